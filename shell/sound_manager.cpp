/*
 * Plays the game's music and sound effects through two audio sources, one looping track and one
 * for one-shots, each with an on/off switch kept in the preferences. One instance survives scene
 * changes and serves everyone through services::SoundManager; later copies remove themselves in
 * awake. Music goes through changeTrack and playMusic, which check the stored switch. Effects end
 * in playClip, where the enabled state of the effect source acts as the switch, so that state has
 * to be kept in step with the preference. soundManagerTemplate builds the object and fills in the
 * clip names.
 */
#include "shell/sound_manager.h"

#include "data/game_constants.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"

// Clears the shared pointer only if it refers to this object, so the end of a duplicate does not
// unregister the running player. onDestroy makes the same check, and whichever comes second finds
// nothing to do.
SoundManager::~SoundManager() {
  if (_instance == this) _instance = nullptr;
}

void SoundManager::awake() {
  // The first player wins: coming back to the start-up scene builds another copy, which goes away
  // and leaves the running one (and its track) alone. The engine itself runs at the fixed 30
  // frames a second the game wants, so there is no frame rate to set here.
  if (_instance && _instance != this) {
    // The duplicate leaves before it is installed as the service or marked to persist, so callers
    // keep reaching the first player.
    engine().destroy(gameObject());
    return;
  }
  _instance = this;
  services::SoundManager::install(this, *this);
  // Keeps the player, and the track it is playing, through a change of scene.
  engine().dontDestroyOnLoad(gameObject());
}

void SoundManager::onDestroy() {
  if (_instance == this) _instance = nullptr;
}

// ---------------------------------------------------------------- switches

bool SoundManager::isSoundSwitchedOn() {
  // A player who has never touched the switch has no stored value and gets 1, which is on. Any
  // stored value other than 1 counts as off.
  return platform::prefs().getInt(GameConstants::soundStatus, 1) == 1;
}

bool SoundManager::isMusicSwitchedOn() {
  return platform::prefs().getInt(GameConstants::musicStatus, 1) == 1;
}

// The preference is written first because playSound reads it back: called before the write, it
// would still see the old 0 and return without enabling the source.
void SoundManager::setSoundSwitch(bool on) {
  platform::prefs().setInt(GameConstants::soundStatus, on ? 1 : 0);
  if (on) {
    playSound();
  } else {
    stopSound();
  }
}

// As with the sound switch, the write must come before playMusic, which returns early while the
// stored value says off.
void SoundManager::setMusicSwitch(bool on) {
  platform::prefs().setInt(GameConstants::musicStatus, on ? 1 : 0);
  if (on) {
    // Music comes back at volume 1, whatever volume the last changeTrack asked for.
    playMusic(1);
  } else {
    stopMusic();
  }
}

// Brings both sources into line with the stored switches without writing them. With sound stored
// as 0 and music as 1, the effect source is disabled and the current track starts.
void SoundManager::applyStoredSwitches() {
  if (isSoundSwitchedOn()) {
    playSound();
  } else {
    stopSound();
  }
  if (isMusicSwitchedOn()) {
    playMusic(1);
  } else {
    stopMusic();
  }
}

// ---------------------------------------------------------------- music

void SoundManager::playMusic(float volume) {
  // The switch is checked here, so changeTrack can call this method without asking first.
  if (!isMusicSwitchedOn()) return;
  platform::AudioSource* music = musicAudioSource.get();
  if (!music) return;
  music->setVolume(volume);
  // stopMusic leaves the source disabled, so it is enabled again before play() is called.
  music->setEnabled(true);
  music->play();
}

// Shorthand for a track at volume 1.
void SoundManager::changeTrack(const std::string& track) {
  changeTrack(track, 1);
}

void SoundManager::changeTrack(const std::string& track, float volume) {
  // The clip changes even while music is off, so that switching it on plays this track.
  if (platform::AudioSource* music = musicAudioSource.get()) music->setClip(track);
  // Naming the track that is already playing is not a special case: the clip is set and play() is
  // called again.
  playMusic(volume);
}

// Disables the source but leaves its clip in place, so playMusic can later start the same track
// without being told its name.
void SoundManager::stopMusic() {
  if (platform::AudioSource* music = musicAudioSource.get()) music->setEnabled(false);
}

// Starts no sound itself; it only enables the source so that later one-shots are heard.
void SoundManager::playSound() {
  if (!isSoundSwitchedOn()) return;
  if (platform::AudioSource* effects = soundAudioSource.get()) effects->setEnabled(true);
}

// Does not look at the preference, so a direct call silences effects until playSound or
// applyStoredSwitches runs, even with the switch stored as on.
void SoundManager::stopSound() {
  if (platform::AudioSource* effects = soundAudioSource.get()) effects->setEnabled(false);
}

// ---------------------------------------------------------------- effects

void SoundManager::playClip(const std::string& clip, float volume) {
  // A disabled effect source refuses the one-shot: that is the sound switch.
  if (platform::AudioSource* effects = soundAudioSource.get()) effects->playOneShot(clip, volume);
}

// Picks one of several variants at random, so a frequent effect does not sound identical each
// time. field is used only in the log line, to tell which list was empty.
void SoundManager::playAny(const std::vector<std::string>& clips, const char* field, float volume) {
  if (clips.empty()) {
    // A list left empty in the scene would have us read past its end; stay silent instead.
    platform::log(std::string("SoundManager: no clip in ") + field);
    return;
  }
  // The upper bound is the list size and is not itself drawn: two clips give range(0, 2), so index
  // 0 or 1. The empty list has to be turned away before this, as it has no index to draw.
  playClip(clips[size_t(platform::random().range(0, int(clips.size())))], volume);
}

// Takes the front entry every time, for an effect that should not vary, so the order of the list
// matters to its callers.
void SoundManager::playFirst(const std::vector<std::string>& clips, const char* field,
                             float volume) {
  if (clips.empty()) {
    platform::log(std::string("SoundManager: no clip in ") + field);
    return;
  }
  playClip(clips.front(), volume);
}

// This and the effect methods below only choose a clip field and how to pick from it: playAny for
// a list of variants, playClip for a single name. The sound switch needs no check in them, as
// playClip meets it at the source.
void SoundManager::buttonSound(float volume) {
  playAny(buttons, "buttons", volume);
}
void SoundManager::popDownSound(float volume) {
  playAny(popDown, "popDown", volume);
}
void SoundManager::popUpSound(float volume) {
  playAny(popUp, "popUp", volume);
}
// Has no list of its own: it borrows the first pop-up clip, so changing the front entry of popUp
// changes this sound too.
void SoundManager::loadOrderSound(float volume) {
  playFirst(popUp, "popUp", volume);
}
void SoundManager::levelCompleteSound(float volume) {
  playAny(levelComplete, "levelComplete", volume);
}
void SoundManager::levelFailSound(float volume) {
  playAny(levelFail, "levelFail", volume);
}
void SoundManager::coinsAddSound(float volume) {
  playAny(coinsAdd, "coinsAdd", volume);
}
void SoundManager::coinsSubtractSound(float volume) {
  playAny(coinsSubtract, "coinsSubtract", volume);
}
// A single name goes straight to playClip, with neither a random draw nor the log line that an
// empty list produces.
void SoundManager::coinsCountSound(float volume) {
  playClip(coinsCount, volume);
}
void SoundManager::coinsThroughSound(float volume) {
  playClip(coinsThrough, volume);
}
void SoundManager::clockSound(float volume) {
  playAny(clock, "clock", volume);
}
void SoundManager::customerEnterSound(float volume) {
  playAny(customerEnter, "customerEnter", volume);
}
void SoundManager::customerLeaveSound(float volume) {
  playAny(customerLeave, "customerLeave", volume);
}
void SoundManager::sparckleSound(float volume) {
  playAny(sparckles, "sparckles", volume);
}
void SoundManager::maleWaitingSound(float volume) {
  playAny(maleWaiting, "maleWaiting", volume);
}
void SoundManager::maleHappySound(float volume) {
  playAny(maleHappy, "maleHappy", volume);
}
void SoundManager::maleAngrySound(float volume) {
  playAny(maleAngry, "maleAngry", volume);
}
void SoundManager::femaleWaitingSound(float volume) {
  playAny(femaleWaiting, "femaleWaiting", volume);
}
void SoundManager::femaleHappySound(float volume) {
  playAny(femaleHappy, "femaleHappy", volume);
}
void SoundManager::femaleAngrySound(float volume) {
  playAny(femaleAngry, "femaleAngry", volume);
}
void SoundManager::orderServeSound(float volume) {
  playClip(orderServe, volume);
}
void SoundManager::itemRecieveSound(float volume) {
  playClip(itemRecieve, volume);
}
void SoundManager::orderGoingSound(float volume) {
  playClip(orderGoing, volume);
}
void SoundManager::comboActiveSound(float volume) {
  playClip(comboActive, volume);
}
void SoundManager::powerUpActiveSound(float volume) {
  playClip(powerUpActive, volume);
}
void SoundManager::levelButtonAppearSound(float volume) {
  playClip(levelButtonAppear, volume);
}
void SoundManager::itemUnlockSound(float volume) {
  playAny(itemUnlock, "itemUnlock", volume);
}
void SoundManager::upgradeItemSound(float volume) {
  playClip(upgradeItem, volume);
}
// The volume is a whole number here, unlike in the other effects, so a caller passing 0.5 would
// have it cut to 0 before the conversion to float.
void SoundManager::AchievementUnlockSound(int volume) {
  playClip(achievementUnlockSound, float(volume));
}
void SoundManager::itemTapSound(float volume) {
  playClip(itemTap, volume);
}
void SoundManager::itemPickSound(float volume) {
  playClip(itemPick, volume);
}
void SoundManager::wrongPickSound(float volume) {
  playClip(wrongPick, volume);
}
void SoundManager::itemPlacedSound(float volume) {
  playAny(itemPlaced, "itemPlaced", volume);
}
void SoundManager::itemThrowSound(float volume) {
  playClip(itemThrow, volume);
}
void SoundManager::trashSound(float volume) {
  playAny(trash, "trash", volume);
}
void SoundManager::placePlateSound(float volume) {
  playClip(placePlate, volume);
}
void SoundManager::cakeOrPiePlaceSound(float volume) {
  playClip(cakeOrPiePlace, volume);
}
void SoundManager::itemCookSound(float volume) {
  playClip(itemCook, volume);
}
void SoundManager::itemBurntSound(float volume) {
  playClip(itemBurnt, volume);
}
void SoundManager::grillingSound(float volume) {
  playClip(grilling, volume);
}
void SoundManager::fryingSound(float volume) {
  playClip(frying, volume);
}
void SoundManager::fryingCompleteSound(float volume) {
  playClip(fryingComplete, volume);
}
void SoundManager::boilingSound(float volume) {
  playClip(boiling, volume);
}
void SoundManager::steamerSound(float volume) {
  playClip(steamer, volume);
}
void SoundManager::pouringSound(float volume) {
  playClip(pouring, volume);
}
void SoundManager::saucePouringSound(float volume) {
  playClip(saucePouring, volume);
}
void SoundManager::juiceMakingSound(float volume) {
  playClip(juiceMaking, volume);
}
// The method and its field have their words in a different order: the clip comes from mixSalad.
void SoundManager::saladMixSound(float volume) {
  playClip(mixSalad, volume);
}
void SoundManager::machinePressSound(float volume) {
  playClip(machinePress, volume);
}
void SoundManager::ovenSound(float volume) {
  playClip(oven, volume);
}
void SoundManager::ovenDoorOpenSound(float volume) {
  playClip(ovenDoorOpen, volume);
}
void SoundManager::ovenDoorCloseSound(float volume) {
  playClip(ovenDoorClose, volume);
}
void SoundManager::spiningSound(float volume) {
  playClip(spining, volume);
}
void SoundManager::spinStopedSound(float volume) {
  playClip(spinStoped, volume);
}

// ---------------------------------------------------------------- designer values

platform::Template soundManagerTemplate() {
  // The returned function does the building, so each object made from the template gets its own
  // sources and its own SoundManager.
  return [](platform::GameObject& root) {
    // A name given by the caller is kept; the default fills in only an empty one.
    if (root.name().empty()) root.setName("SoundManager");
    // Music and effects need separate sources because each switch works by disabling a whole
    // source; with a shared one, turning music off would silence the effects as well.
    auto* music = root.addChild("MusicSource").addComponent<platform::AudioSource>();
    // Only the music repeats; the effect source is used for one-shots.
    music->setLoop(true);
    auto* effects = root.addChild("SoundSource").addComponent<platform::AudioSource>();

    auto* s = root.addComponent<SoundManager>();
    s->musicAudioSource = music;
    s->soundAudioSource = effects;

    // Setting these names starts nothing. A track is heard once its name is passed to changeTrack.
    s->mainMenuMusic = "music/main_menu";
    s->levelSelectionMusic = "music/level_map";
    // Entry 0 for the restaurants, entry 1 for the summer event table (101 - 100).
    s->gamePlayMusic = {"music/restaurant", "music/summer_season"};

    // A variant can be added to a list without touching the methods, since playAny takes the range
    // from the list's size.
    s->buttons = {"sfx/button_1", "sfx/button_2"};
    s->popDown = {"sfx/pop_down_1", "sfx/pop_down_2"};
    s->popUp = {"sfx/pop_up_1", "sfx/pop_up_2"};
    s->levelComplete = {"sfx/level_complete_1", "sfx/level_complete_2"};
    s->levelFail = {"sfx/level_fail_1", "sfx/level_fail_2"};
    s->coinsAdd = {"sfx/coins_add_1", "sfx/coins_add_2"};
    s->coinsSubtract = {"sfx/coins_subtract_1", "sfx/coins_subtract_2"};
    s->coinsCount = "sfx/coins_count";
    s->coinsThrough = "sfx/coins_through";
    s->clock = {"sfx/clock_1", "sfx/clock_2"};
    s->customerEnter = {"sfx/customer_enter_1", "sfx/customer_enter_2"};
    s->customerLeave = {"sfx/customer_leave_1", "sfx/customer_leave_2"};
    s->sparckles = {"sfx/sparkle_1", "sfx/sparkle_2"};
    // Three variants per mood, so each is drawn from range(0, 3), giving index 0, 1 or 2.
    s->maleWaiting = {"voice/male_waiting_1", "voice/male_waiting_2", "voice/male_waiting_3"};
    s->maleHappy = {"voice/male_happy_1", "voice/male_happy_2", "voice/male_happy_3"};
    s->maleAngry = {"voice/male_angry_1", "voice/male_angry_2", "voice/male_angry_3"};
    s->femaleWaiting = {"voice/female_waiting_1", "voice/female_waiting_2",
                        "voice/female_waiting_3"};
    s->femaleHappy = {"voice/female_happy_1", "voice/female_happy_2", "voice/female_happy_3"};
    s->femaleAngry = {"voice/female_angry_1", "voice/female_angry_2", "voice/female_angry_3"};
    s->orderServe = "sfx/order_serve";
    // The clip name is spelled differently from the field, as it is for spining and spinStoped
    // below, so a search for one does not find the other.
    s->itemRecieve = "sfx/item_receive";
    s->orderGoing = "sfx/order_going";
    s->comboActive = "sfx/combo_active";
    s->powerUpActive = "sfx/power_up_active";
    s->levelButtonAppear = "sfx/level_button_appear";
    s->itemUnlock = {"sfx/item_unlock_1", "sfx/item_unlock_2"};
    s->upgradeItem = "sfx/upgrade_item";
    s->achievementUnlockSound = "sfx/achievement_unlock";
    s->itemTap = "sfx/item_tap";
    s->itemPick = "sfx/item_pick";
    s->wrongPick = "sfx/wrong_pick";
    s->itemPlaced = {"sfx/item_placed_1", "sfx/item_placed_2"};
    s->itemThrow = "sfx/item_throw";
    s->trash = {"sfx/trash_1", "sfx/trash_2", "sfx/trash_3"};
    s->placePlate = "sfx/place_plate";
    s->cakeOrPiePlace = "sfx/cake_or_pie_place";
    s->itemCook = "sfx/item_cook";
    s->itemBurnt = "sfx/item_burnt";
    s->grilling = "sfx/grilling";
    s->frying = "sfx/frying";
    s->fryingComplete = "sfx/frying_complete";
    s->boiling = "sfx/boiling";
    s->steamer = "sfx/steamer";
    s->pouring = "sfx/pouring";
    s->saucePouring = "sfx/sauce_pouring";
    s->juiceMaking = "sfx/juice_making";
    s->mixSalad = "sfx/salad_mix";
    s->machinePress = "sfx/machine_press";
    s->oven = "sfx/oven";
    s->ovenDoorOpen = "sfx/oven_door_open";
    s->ovenDoorClose = "sfx/oven_door_close";
    s->spining = "sfx/spinning";
    s->spinStoped = "sfx/spin_stopped";
  };
}
