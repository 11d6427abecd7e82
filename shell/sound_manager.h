#pragma once
// The one music and sound-effect player of the game. It lives for the whole run on an object that
// survives scene changes; everything reaches it through `_instance` (the kitchen and the screens
// built on it through services::SoundManager).
//
// Two sources: the music source plays one background track at a time, and every effect is a
// one-shot on the shared effect source, layered over whatever already sounds. An effect plays only
// while the effect source is enabled, which is how "sound off" works: the stored switch is applied
// to the source (at the main menu's start and by its toggles), not checked on each effect.
//
// Clips are names. Every clip field and both sources are designer values, set in one place by
// soundManagerTemplate().
#include <string>
#include <vector>

#include "kitchen/services.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/ui.h"

class SoundManager : public platform::Component, public services::SoundManager {
 public:
  // The live player; empty until the first one wakes. A later copy destroys its object.
  static inline SoundManager* _instance = nullptr;

  ~SoundManager() override;
  void awake() override;
  void onDestroy() override;
  std::string_view typeName() const override { return "SoundManager"; }

  // ---- designer values
  platform::Ref<platform::AudioSource> soundAudioSource;  // the effect source
  platform::Ref<platform::AudioSource> musicAudioSource;  // its clip is the current track
  std::vector<std::string> gamePlayMusic;  // restaurant tracks; an event table plays gpNumber - 100
  std::string mainMenuMusic;
  std::string levelSelectionMusic;

  // Effect clips. A list gives one clip at random on each call (unless its effect says otherwise);
  // every list must hold at least one clip.
  std::vector<std::string> buttons, popDown, popUp, levelComplete, levelFail, coinsAdd,
      coinsSubtract, clock, customerEnter, customerLeave, sparckles, maleWaiting, maleHappy,
      maleAngry, femaleWaiting, femaleHappy, femaleAngry, itemUnlock, itemPlaced, trash;
  std::string coinsCount, coinsThrough, orderServe, itemRecieve, orderGoing, comboActive,
      powerUpActive, levelButtonAppear, upgradeItem, achievementUnlockSound, itemTap, itemPick,
      wrongPick, itemThrow, placePlate, cakeOrPiePlace, itemCook, itemBurnt, grilling, frying,
      fryingComplete, boiling, steamer, pouring, saucePouring, juiceMaking, mixSalad, machinePress,
      oven, ovenDoorOpen, ovenDoorClose, spining, spinStoped;

  // ---- the stored switches ("SoundStatus", "MusicStatus"; 1 = on, anything else off, absent = on)
  static bool isSoundSwitchedOn();
  static bool isMusicSwitchedOn();
  // Stores the switch (0 or 1) and applies it: playSound / stopSound.
  void setSoundSwitch(bool on);
  // Stores the switch (0 or 1) and applies it: playMusic(1) / stopMusic.
  void setMusicSwitch(bool on);
  // Applies both stored switches to the sources, as the main menu does when it starts.
  void applyStoredSwitches();

  // ---- music
  // Restarts the current track from its beginning at `volume`, when music is switched on.
  void playMusic(float volume);
  void changeTrack(const std::string& track) override;
  void changeTrack(const std::string& track, float volume) override;
  std::string getLevelSelectionMusic() const override { return levelSelectionMusic; }
  // Silences the music source; the stored switch is left alone, so a later track change plays.
  void stopMusic() override;
  // Enables the effect source, when sound is switched on.
  void playSound();
  // Disables the effect source; the stored switch is left alone.
  void stopSound();

  // ---- services::SoundManager fields
  platform::AudioSource* getSoundAudioSource() override { return soundAudioSource.get(); }
  std::string getMainMenuMusic() const override { return mainMenuMusic; }
  std::vector<std::string> getGamePlayMusic() const override { return gamePlayMusic; }

  // ---- effects: each plays once on the effect source at the caller's volume scale (0 to 1)
  void buttonSound(float volume) override;
  void popDownSound(float volume) override;
  void popUpSound(float volume) override;
  void loadOrderSound(float volume) override;  // always the first popUp clip
  void levelCompleteSound(float volume) override;
  void levelFailSound(float volume) override;
  void coinsAddSound(float volume) override;
  void coinsSubtractSound(float volume) override;
  void coinsCountSound(float volume) override;
  void coinsThroughSound(float volume) override;
  void clockSound(float volume);
  void customerEnterSound(float volume);
  void customerLeaveSound(float volume);
  void sparckleSound(float volume) override;
  void maleWaitingSound(float volume) override;
  void maleHappySound(float volume) override;
  void maleAngrySound(float volume) override;
  void femaleWaitingSound(float volume) override;
  void femaleHappySound(float volume) override;
  void femaleAngrySound(float volume) override;
  void orderServeSound(float volume) override;
  void itemRecieveSound(float volume) override;
  void orderGoingSound(float volume);
  void comboActiveSound(float volume) override;
  void powerUpActiveSound(float volume) override;
  void levelButtonAppearSound(float volume) override;
  void itemUnlockSound(float volume) override;
  void upgradeItemSound(float volume) override;
  void AchievementUnlockSound(int volume) override;
  void itemTapSound(float volume) override;
  void itemPickSound(float volume);
  void wrongPickSound(float volume) override;
  void itemPlacedSound(float volume);
  void itemThrowSound(float volume) override;
  void trashSound(float volume) override;
  void placePlateSound(float volume) override;
  void cakeOrPiePlaceSound(float volume);
  void itemCookSound(float volume) override;
  void itemBurntSound(float volume);
  void grillingSound(float volume) override;
  void fryingSound(float volume);
  void fryingCompleteSound(float volume) override;
  void boilingSound(float volume) override;
  void steamerSound(float volume) override;
  void pouringSound(float volume) override;
  void saucePouringSound(float volume);
  void juiceMakingSound(float volume) override;
  void saladMixSound(float volume) override;
  void machinePressSound(float volume);
  void ovenSound(float volume) override;
  void ovenDoorOpenSound(float volume) override;
  void ovenDoorCloseSound(float volume) override;
  void spiningSound(float volume);
  void spinStopedSound(float volume);

 private:
  void playClip(const std::string& clip, float volume);
  void playAny(const std::vector<std::string>& clips, const char* field, float volume);
  void playFirst(const std::vector<std::string>& clips, const char* field, float volume);
};

// Builds the player's object with its designer values: the player on the root, the music source
// ("MusicSource", looping) and the effect source ("SoundSource") as its children, and every clip.
// The start-up scene instantiates it; the player moves itself to the persistent root when it wakes.
platform::Template soundManagerTemplate();
