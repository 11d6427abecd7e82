// The music and sound-effect player: effects on the shared effect source, the stored switches,
// track changes, the one persistent copy and the kitchen's way in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "kitchen/services.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "shell/sound_manager.h"

using platform::AudioSource;
using platform::Engine;
using platform::PrefStore;

namespace {

// The start-up scene holds the player; the menu scene holds nothing of it.
void registerScenes(Engine& e) {
  // The builder runs on every load of the scene, so coming back to it makes another player; the
  // persistence test relies on that.
  e.registerScene("singletonScene", [](Engine& en) {
    en.instantiate(soundManagerTemplate(), nullptr, {}, "SoundManager");
  });
  // This scene builds no player, so one found here can only have been carried over.
  e.registerScene("Main Menu", [](Engine& en) { en.createObject("Menu"); });
}

// Brings up the start-up scene and returns the player it made. The player belongs to the engine,
// so the reference must not be used after the engine has gone.
SoundManager& startPlayer(Engine& e) {
  registerScenes(e);
  e.loadScene("singletonScene");
  // Puts the scene in place before the frame, so that the frame already includes the player.
  e.flushSceneChange();
  e.runFrame();
  return *SoundManager::_instance;
}

class SoundManagerTest : public ::testing::Test {
 protected:
  // A fresh engine and store for each test mean that both switches start out absent, which counts
  // as on.
  void SetUp() override { sound = &startPlayer(engine); }
  AudioSource& effects() { return *sound->soundAudioSource; }
  AudioSource& music() { return *sound->musicAudioSource; }

  // The engine holds a pointer to the store, so the store is declared first and outlives it.
  PrefStore store;
  Engine engine{&store};
  SoundManager* sound = nullptr;
};

// ---------------------------------------------------------------- effects

enum class Pick { Random, First, Single };

// One row of the effects table: how to call the effect, which clips it may play and how it chooses
// among them. The clips are read through a function from the live player, so a row can be built
// before any player exists.
struct Effect {
  std::string name;
  std::function<void(SoundManager&, float)> play;
  std::function<std::vector<std::string>(const SoundManager&)> clips;
  Pick pick;
  // Half volume shows that the argument is passed on, since a method that ignored it and played at
  // 1 would fail.
  float volume = 0.5f;  // what the call passes and the one-shot must carry
};

// Makes a row for an effect with a list of clips. The method and the field are given as member
// pointers, so a pair that does not belong together is caught by the clip check. The volume is
// left out and stays at 0.5.
Effect anyOf(std::string name, void (SoundManager::*op)(float),
             std::vector<std::string> SoundManager::*field) {
  return {std::move(name), [op](SoundManager& s, float v) { (s.*op)(v); },
          [field](const SoundManager& s) { return s.*field; }, Pick::Random};
}
// Wraps the single clip in a list of one, so that the test loop treats both kinds of row alike.
Effect one(std::string name, void (SoundManager::*op)(float), std::string SoundManager::*field) {
  return {std::move(name), [op](SoundManager& s, float v) { (s.*op)(v); },
          [field](const SoundManager& s) { return std::vector<std::string>{s.*field}; },
          Pick::Single};
}

// Builds 52 rows in the table and adds two that do not fit the helpers, which makes the 54 the
// test expects. A new effect needs a row here and a higher count there.
std::vector<Effect> allEffects() {
  using S = SoundManager;
  std::vector<Effect> t = {
      anyOf("buttonSound", &S::buttonSound, &S::buttons),
      anyOf("popDownSound", &S::popDownSound, &S::popDown),
      anyOf("popUpSound", &S::popUpSound, &S::popUp),
      anyOf("levelCompleteSound", &S::levelCompleteSound, &S::levelComplete),
      anyOf("levelFailSound", &S::levelFailSound, &S::levelFail),
      anyOf("coinsAddSound", &S::coinsAddSound, &S::coinsAdd),
      anyOf("coinsSubtractSound", &S::coinsSubtractSound, &S::coinsSubtract),
      one("coinsCountSound", &S::coinsCountSound, &S::coinsCount),
      one("coinsThroughSound", &S::coinsThroughSound, &S::coinsThrough),
      anyOf("clockSound", &S::clockSound, &S::clock),
      anyOf("customerEnterSound", &S::customerEnterSound, &S::customerEnter),
      anyOf("customerLeaveSound", &S::customerLeaveSound, &S::customerLeave),
      anyOf("sparckleSound", &S::sparckleSound, &S::sparckles),
      anyOf("maleWaitingSound", &S::maleWaitingSound, &S::maleWaiting),
      anyOf("maleHappySound", &S::maleHappySound, &S::maleHappy),
      anyOf("maleAngrySound", &S::maleAngrySound, &S::maleAngry),
      anyOf("femaleWaitingSound", &S::femaleWaitingSound, &S::femaleWaiting),
      anyOf("femaleHappySound", &S::femaleHappySound, &S::femaleHappy),
      anyOf("femaleAngrySound", &S::femaleAngrySound, &S::femaleAngry),
      one("orderServeSound", &S::orderServeSound, &S::orderServe),
      one("itemRecieveSound", &S::itemRecieveSound, &S::itemRecieve),
      one("orderGoingSound", &S::orderGoingSound, &S::orderGoing),
      one("comboActiveSound", &S::comboActiveSound, &S::comboActive),
      one("powerUpActiveSound", &S::powerUpActiveSound, &S::powerUpActive),
      one("levelButtonAppearSound", &S::levelButtonAppearSound, &S::levelButtonAppear),
      anyOf("itemUnlockSound", &S::itemUnlockSound, &S::itemUnlock),
      one("upgradeItemSound", &S::upgradeItemSound, &S::upgradeItem),
      one("itemTapSound", &S::itemTapSound, &S::itemTap),
      one("itemPickSound", &S::itemPickSound, &S::itemPick),
      one("wrongPickSound", &S::wrongPickSound, &S::wrongPick),
      anyOf("itemPlacedSound", &S::itemPlacedSound, &S::itemPlaced),
      one("itemThrowSound", &S::itemThrowSound, &S::itemThrow),
      anyOf("trashSound", &S::trashSound, &S::trash),
      one("placePlateSound", &S::placePlateSound, &S::placePlate),
      one("cakeOrPiePlaceSound", &S::cakeOrPiePlaceSound, &S::cakeOrPiePlace),
      one("itemCookSound", &S::itemCookSound, &S::itemCook),
      one("itemBurntSound", &S::itemBurntSound, &S::itemBurnt),
      one("grillingSound", &S::grillingSound, &S::grilling),
      one("fryingSound", &S::fryingSound, &S::frying),
      one("fryingCompleteSound", &S::fryingCompleteSound, &S::fryingComplete),
      one("boilingSound", &S::boilingSound, &S::boiling),
      one("steamerSound", &S::steamerSound, &S::steamer),
      one("pouringSound", &S::pouringSound, &S::pouring),
      one("saucePouringSound", &S::saucePouringSound, &S::saucePouring),
      one("juiceMakingSound", &S::juiceMakingSound, &S::juiceMaking),
      one("saladMixSound", &S::saladMixSound, &S::mixSalad),
      one("machinePressSound", &S::machinePressSound, &S::machinePress),
      one("ovenSound", &S::ovenSound, &S::oven),
      one("ovenDoorOpenSound", &S::ovenDoorOpenSound, &S::ovenDoorOpen),
      one("ovenDoorCloseSound", &S::ovenDoorCloseSound, &S::ovenDoorClose),
      one("spiningSound", &S::spiningSound, &S::spining),
      one("spinStopedSound", &S::spinStopedSound, &S::spinStoped),
  };
  // A customer's orders always open with the first pop-up clip.
  Effect loadOrder = anyOf("loadOrderSound", &S::loadOrderSound, &S::popUp);
  // anyOf marks its rows as random; this one must give the same clip every time.
  loadOrder.pick = Pick::First;
  t.push_back(loadOrder);
  // The achievement effect takes a whole-number volume.
  t.push_back({"AchievementUnlockSound", [](S& s, float v) { s.AchievementUnlockSound(int(v)); },
               [](const S& s) { return std::vector<std::string>{s.achievementUnlockSound}; },
               Pick::Single, 1.0f});
  return t;
}

// Runs each row through the same steps: the clips must be its own, 40 plays must each leave one
// matching one-shot, and with the source off the call must leave none.
TEST_F(SoundManagerTest, EveryEffectPlaysOneOfItsOwnClipsOnceOnTheEffectSourceWhileSoundIsOn) {
  const auto table = allEffects();
  // Catches a row that was dropped from the table, which the loops below could not notice.
  ASSERT_EQ(table.size(), 54u);

  // Every effect has clips of its own, so a play of the wrong field shows.
  std::set<std::string> seen;
  // insert() reports false for a clip already seen, so two effects with the same clip fail here
  // under the name of the second.
  for (const auto& e : table) {
    if (e.name == "loadOrderSound") continue;  // shares popUp on purpose
    for (const auto& clip : e.clips(*sound)) {
      EXPECT_FALSE(clip.empty()) << e.name;
      EXPECT_TRUE(seen.insert(clip).second) << e.name << " shares " << clip;
    }
  }

  for (const auto& e : table) {
    SCOPED_TRACE(e.name);
    const auto clips = e.clips(*sound);
    // With a single clip in the list the check that every clip comes up would prove nothing about
    // a random choice.
    if (e.pick == Pick::Random) {
      EXPECT_GE(clips.size(), 2u);
    }
    // Likewise, "the first" can only be told from "any" when there is a second clip.
    if (e.pick == Pick::First) {
      ASSERT_GE(clips.size(), 2u);
    }
    std::set<std::string> played;
    // Forty plays make a missed clip very unlikely: for a list of two, fair picks leave one out
    // with a chance of 2 in 2 to the 40th.
    for (int i = 0; i < 40; ++i) {
      // Emptied before each play, so a size of 1 means that this one call played exactly once.
      effects().clearHistory();
      e.play(*sound, e.volume);
      ASSERT_EQ(effects().history().size(), 1u);
      const auto& p = effects().history().back();
      EXPECT_TRUE(p.oneShot);
      EXPECT_FLOAT_EQ(p.volume, e.volume);
      EXPECT_NE(std::find(clips.begin(), clips.end(), p.clip), clips.end()) << p.clip;
      played.insert(p.clip);
    }
    // The clips of a list are distinct, as checked above, so equal sizes mean that the whole list
    // was heard.
    if (e.pick == Pick::Random) {
      EXPECT_EQ(played.size(), clips.size());  // every clip of the list comes up
    } else {
      EXPECT_EQ(played, std::set<std::string>{clips.front()});
    }
    // No track was started in this test, so a playing music source could only come from an effect.
    EXPECT_FALSE(music().isPlaying());  // effects never touch the music source

    // With the effect source switched off the call is silent.
    sound->stopSound();
    effects().clearHistory();
    e.play(*sound, e.volume);
    EXPECT_TRUE(effects().history().empty());
    // Switches the source back on for the next row. This works because no switch is stored, and an
    // absent switch counts as on.
    sound->playSound();
  }
}

// Records twelve picks, seeds again with the same number and draws the same picks by hand. The two
// runs agree only if trashSound takes exactly one number per call, in this range, from the shared
// generator.
TEST_F(SoundManagerTest, TheRandomPickIsTheGamesOwnSeededSource) {
  platform::random().seed(77);
  std::vector<std::string> played;
  for (int i = 0; i < 12; ++i) {
    sound->trashSound(1);
    played.push_back(effects().history().back().clip);
  }
  platform::random().seed(77);
  for (int i = 0; i < 12; ++i) {
    // The upper bound is exclusive: the result is used directly as an index into a list of that
    // size.
    EXPECT_EQ(played[size_t(i)],
              sound->trash[size_t(platform::random().range(0, int(sound->trash.size())))]);
  }
}

// An empty list must neither play nor index into nothing, and the log names the field concerned.
// loadOrderSound and popUpSound both draw on popUp, so emptying it silences the two of them.
TEST_F(SoundManagerTest, AnEmptyClipListIsSilentAndSaysSo) {
  platform::clearLogHistory();
  sound->buttons.clear();
  sound->popUp.clear();
  effects().clearHistory();
  sound->buttonSound(1);
  sound->loadOrderSound(1);
  sound->popUpSound(1);
  EXPECT_TRUE(effects().history().empty());
  EXPECT_TRUE(platform::logContains("no clip in buttons"));
  EXPECT_TRUE(platform::logContains("no clip in popUp"));
  sound->coinsAddSound(1);  // the other effects go on
  EXPECT_EQ(effects().history().size(), 1u);
}

// ---------------------------------------------------------------- switches

TEST_F(SoundManagerTest, SwitchesAreOnWhileAbsentAndStoreZeroOrOneUnderTheirKeys) {
  EXPECT_TRUE(SoundManager::isSoundSwitchedOn());
  EXPECT_TRUE(SoundManager::isMusicSwitchedOn());
  sound->changeTrack(sound->mainMenuMusic);
  EXPECT_TRUE(music().isPlaying());

  sound->setSoundSwitch(false);
  // Reading with a default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(store.getInt("SoundStatus", -1), 0);
  EXPECT_FALSE(effects().enabled());
  // playSound looks at the stored switch before it enables the source, so a general "sound on"
  // call cannot override the player's choice.
  sound->playSound();  // a stored 0 keeps the source off
  EXPECT_FALSE(effects().enabled());
  effects().clearHistory();
  sound->buttonSound(1);
  sound->maleAngrySound(1);
  EXPECT_TRUE(effects().history().empty());

  sound->setMusicSwitch(false);
  EXPECT_EQ(store.getInt("MusicStatus", -1), 0);
  EXPECT_FALSE(music().enabled());
  // The track started above was still running, so the switch has to stop it as well as disable the
  // source.
  EXPECT_FALSE(music().isPlaying());

  sound->setSoundSwitch(true);
  EXPECT_EQ(store.getInt("SoundStatus", -1), 1);
  EXPECT_TRUE(effects().enabled());
  sound->buttonSound(1);
  // The history was last cleared before the two silent calls, so this single entry is the button
  // played after switching on.
  EXPECT_EQ(effects().history().size(), 1u);

  // Only 1 means on.
  store.setInt("SoundStatus", 2);
  // Written past the setters, which store only 0 or 1, to pin down how any other number is read.
  store.setInt("MusicStatus", 2);
  EXPECT_FALSE(SoundManager::isSoundSwitchedOn());
  EXPECT_FALSE(SoundManager::isMusicSwitchedOn());
  // Stopping first makes the next call decide afresh from the stored value instead of finding the
  // source already on.
  sound->stopSound();
  sound->playSound();
  EXPECT_FALSE(effects().enabled());
}

// Two engines share one store, which stands for closing the game and starting it again.
TEST(SoundManagerRuns, TheStoredSwitchesHoldInTheNextRun) {
  PrefStore store;
  {
    // The block ends the first run completely before the second engine is made, so the two players
    // never exist together.
    Engine engine(&store);
    SoundManager& sound = startPlayer(engine);
    sound.setSoundSwitch(false);
    sound.setMusicSwitch(false);
  }
  Engine engine(&store);
  SoundManager& sound = startPlayer(engine);
  // With music stored as off this only selects the track; it is heard once the switch goes on
  // further down.
  sound.changeTrack(sound.mainMenuMusic);
  sound.applyStoredSwitches();  // what the main menu does when it starts
  EXPECT_FALSE(sound.soundAudioSource->enabled());
  EXPECT_FALSE(sound.musicAudioSource->isPlaying());
  sound.levelFailSound(1);
  EXPECT_TRUE(sound.soundAudioSource->history().empty());

  sound.setMusicSwitch(true);
  sound.setSoundSwitch(true);
  sound.applyStoredSwitches();
  EXPECT_TRUE(sound.soundAudioSource->enabled());
  EXPECT_TRUE(sound.musicAudioSource->isPlaying());
  // The track chosen while music was off is the one that starts, with no second changeTrack.
  EXPECT_EQ(sound.musicAudioSource->clip(), sound.mainMenuMusic);
}

// ---------------------------------------------------------------- music

TEST_F(SoundManagerTest, TrackChangesPlayTheTrackFromItsStartAtTheGivenVolume) {
  // The volume is a property of the track change: 0.2 here, 0.3 further down, and 1.0 when the
  // argument is left out, so an earlier value does not carry over.
  sound->changeTrack(sound->levelSelectionMusic, 0.2f);
  EXPECT_EQ(music().clip(), sound->levelSelectionMusic);
  EXPECT_FLOAT_EQ(music().volume(), 0.2f);
  EXPECT_TRUE(music().isPlaying());
  ASSERT_FALSE(music().history().empty());
  // A track is played as the source's own clip and not as a one-shot, which is how the effects are
  // played.
  EXPECT_FALSE(music().history().back().oneShot);
  EXPECT_TRUE(effects().history().empty());  // music never plays on the effect source

  // The end of a level silences the music without touching the switch ...
  sound->stopMusic();
  EXPECT_FALSE(music().enabled());
  EXPECT_FALSE(music().isPlaying());
  // The key must stay absent: storing a 0 here would keep the music off in later levels and runs.
  EXPECT_FALSE(store.hasKey("MusicStatus"));

  // ... and the next track change plays again.
  sound->changeTrack(sound->gamePlayMusic.at(1), 0.3f);
  // changeTrack has to enable the source again itself, because stopMusic left it disabled.
  EXPECT_TRUE(music().enabled());
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(music().clip(), sound->gamePlayMusic.at(1));
  EXPECT_FLOAT_EQ(music().volume(), 0.3f);

  sound->changeTrack(sound->mainMenuMusic);
  EXPECT_EQ(music().clip(), sound->mainMenuMusic);
  EXPECT_FLOAT_EQ(music().volume(), 1.0f);
  EXPECT_TRUE(music().isPlaying());
}

TEST_F(SoundManagerTest, ATrackChosenWhileMusicIsOffPlaysFromItsStartOnceMusicIsSwitchedOn) {
  sound->changeTrack(sound->mainMenuMusic);
  sound->setMusicSwitch(false);
  // Drops the start of the main menu track, so the history below holds only what follows the
  // switch-off.
  music().clearHistory();

  sound->changeTrack(sound->levelSelectionMusic, 0.2f);
  // The choice is remembered while nothing plays, and this is what the switch later starts.
  EXPECT_EQ(music().clip(), sound->levelSelectionMusic);
  EXPECT_FALSE(music().isPlaying());
  // A direct request to play must respect the switch too.
  sound->playMusic(1);
  EXPECT_FALSE(music().isPlaying());
  EXPECT_TRUE(music().history().empty());

  sound->setMusicSwitch(true);
  EXPECT_TRUE(music().isPlaying());
  // Exactly one start: neither the track change nor playMusic may leave a play waiting that would
  // show up now.
  ASSERT_EQ(music().history().size(), 1u);
  EXPECT_EQ(music().history().back().clip, sound->levelSelectionMusic);
  // The track comes back at full volume and not at the 0.2 it was chosen with.
  EXPECT_FLOAT_EQ(music().history().back().volume, 1.0f);
}

// ---------------------------------------------------------------- one player for the run

TEST_F(SoundManagerTest, ThePlayerOutlivesSceneChangesAndASecondCopyDestroysItself) {
  SoundManager* first = sound;
  // Objects under the persistent root stay when a scene is replaced; under the scene root the
  // player would go with the start-up scene.
  EXPECT_EQ(first->gameObject()->parent(), &engine.persistentRoot());
  sound->changeTrack(sound->mainMenuMusic);

  engine.loadScene("Main Menu");
  engine.runFrame();
  ASSERT_EQ(SoundManager::_instance, first);
  EXPECT_TRUE(music().isPlaying());

  // Back at the start-up scene: it builds another player, which goes away when it wakes.
  engine.loadScene("singletonScene");
  // Two frames leave time for the second copy to wake and for its destruction to be carried out.
  engine.runFrames(2);
  EXPECT_EQ(SoundManager::_instance, first);
  EXPECT_EQ(services::SoundManager::installed(), first);
  // One child under the persistent root and none in the scene: the second copy is gone as an
  // object and not merely unused.
  EXPECT_EQ(engine.persistentRoot().childCount(), 1u);
  EXPECT_EQ(engine.sceneRoot().childCount(), 0u);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(music().clip(), first->mainMenuMusic);
}

// ---------------------------------------------------------------- the kitchen's way in

TEST(SoundManagerService, TheKitchenReachesThePlayerOnceItIsInstalledAndNotAfterItGoes) {
  Engine engine;
  registerScenes(engine);
  // Holds only if the players of earlier tests removed themselves on the way out, since the
  // installed pointer is shared by the whole process.
  EXPECT_EQ(services::SoundManager::installed(), nullptr);
  // get() gives a usable object even with no player installed, so kitchen code need not check
  // first.
  services::SoundManager::get().buttonSound(1);  // the stand-in: nothing happens

  engine.loadScene("singletonScene");
  engine.flushSceneChange();
  SoundManager* sound = SoundManager::_instance;
  ASSERT_NE(sound, nullptr);
  services::SoundManager& kitchen = services::SoundManager::get();
  // The kitchen must get the same object as the shell and not a second one with its own sources.
  ASSERT_EQ(&kitchen, sound);

  kitchen.grillingSound(0.5f);
  ASSERT_EQ(sound->soundAudioSource->history().size(), 1u);
  EXPECT_EQ(sound->soundAudioSource->history().back().clip, sound->grilling);
  EXPECT_EQ(kitchen.getSoundAudioSource(), sound->soundAudioSource.get());
  EXPECT_EQ(kitchen.getMainMenuMusic(), sound->mainMenuMusic);
  ASSERT_EQ(kitchen.getGamePlayMusic().size(), 2u);  // entry 1 is the summer event table's
  kitchen.changeTrack(kitchen.getGamePlayMusic()[1], 0.3f);
  EXPECT_EQ(sound->musicAudioSource->clip(), sound->gamePlayMusic[1]);
  EXPECT_TRUE(sound->musicAudioSource->isPlaying());

  // The in-level home button switches the effect source off through the field.
  kitchen.getSoundAudioSource()->setEnabled(false);
  kitchen.buttonSound(1);
  // The one entry is still the grilling sound; the button added nothing.
  EXPECT_EQ(sound->soundAudioSource->history().size(), 1u);

  // The destruction takes effect by the end of the next frame, and both pointers must then be null
  // so that nobody reaches a dead player.
  engine.destroy(sound->gameObject());
  engine.runFrame();
  EXPECT_EQ(SoundManager::_instance, nullptr);
  EXPECT_EQ(services::SoundManager::installed(), nullptr);
}

// The effects the interface gives a body of its own must still reach the player's clips, not the
// interface's silent default.
TEST_F(SoundManagerTest, TheLaterKitchensEffectsReachThePlayerThroughTheKitchensInterface) {
  // The calls go through the interface type, so they reach the player only if its methods really
  // override the interface's. A signature that differed would leave the silent default in place
  // and the history empty.
  services::SoundManager& kitchen = services::SoundManager::get();
  ASSERT_EQ(&kitchen, sound);
  struct Case {
    const char* name;
    // Each call is kept as a function, so that the loop can clear the history first and then make
    // the call.
    std::function<void()> play;
    std::string clip;
  };
  const Case cases[] = {
      {"ovenDoorOpenSound", [&] { kitchen.ovenDoorOpenSound(1); }, sound->ovenDoorOpen},
      {"ovenDoorCloseSound", [&] { kitchen.ovenDoorCloseSound(1); }, sound->ovenDoorClose},
      {"saladMixSound", [&] { kitchen.saladMixSound(1); }, sound->mixSalad},
      {"coinsThroughSound", [&] { kitchen.coinsThroughSound(1); }, sound->coinsThrough},
      {"AchievementUnlockSound", [&] { kitchen.AchievementUnlockSound(1); },
       sound->achievementUnlockSound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    effects().clearHistory();
    c.play();
    ASSERT_EQ(effects().history().size(), 1u);
    EXPECT_EQ(effects().history().back().clip, c.clip);
  }
}

}  // namespace
