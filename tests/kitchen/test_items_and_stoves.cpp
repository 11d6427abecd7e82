// Tappable items, the item side of the routing, and stoves: level gates, the stove search, the
// cook-then-burn chain a restaurant stove builds on the base, boosters, pause and resume, taking a
// piece off its stove, and routing calls that name something already destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/game_economy.h"
#include "kitchen/kitchen_kinds.h"
#include "kitchen/plate_manager.h"
#include "kitchen/services.h"
#include "kitchen/stove.h"
#include "kitchen/table.h"
#include "kitchen/tapping_items.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui.h"

using namespace platform;

namespace {

// ---------------------------------------------------------------- fakes

// Records the effects that play.
class SoundLog : public services::SoundManager {
 public:
  // Names are appended in the order the effects play, and a test that runs several cases clears
  // the list between them so counts don't add up across cases.
  std::vector<std::string> played;
  // Compares the whole name, case included, with what EFFECT recorded. A misspelled effect
  // therefore gives 0 rather than an error, which would make an "expect none" check pass for the
  // wrong reason.
  int count(const std::string& effect) const {
    return int(std::count(played.begin(), played.end(), effect));
  }
  AudioSource* getSoundAudioSource() override { return nullptr; }
  std::string getMainMenuMusic() const override { return {}; }
  std::vector<std::string> getGamePlayMusic() const override { return {}; }
  void changeTrack(const std::string&, float) override {}
  void changeTrack(const std::string&) override {}
  void stopMusic() override {}
// Each use defines one override that stores its own method name through the # operator, so
// EFFECT(itemTapSound) pushes "itemTapSound". The float argument is dropped. An effect added to
// the interface as pure virtual needs a line here too, or SoundLog becomes abstract and the
// fixture no longer compiles.
#define EFFECT(name)          \
  void name(float) override { \
    played.push_back(#name);  \
  }
  EFFECT(buttonSound)
  EFFECT(popUpSound)
  EFFECT(popDownSound)
  EFFECT(coinsAddSound)
  EFFECT(coinsSubtractSound)
  EFFECT(coinsCountSound)
  EFFECT(sparckleSound)
  EFFECT(levelCompleteSound)
  EFFECT(levelFailSound)
  EFFECT(itemUnlockSound)
  EFFECT(levelButtonAppearSound)
  EFFECT(loadOrderSound)
  EFFECT(maleHappySound)
  EFFECT(femaleHappySound)
  EFFECT(maleAngrySound)
  EFFECT(femaleAngrySound)
  EFFECT(maleWaitingSound)
  EFFECT(femaleWaitingSound)
  EFFECT(wrongPickSound)
  EFFECT(itemThrowSound)
  EFFECT(orderServeSound)
  EFFECT(itemRecieveSound)
  EFFECT(comboActiveSound)
  EFFECT(itemTapSound)
  EFFECT(placePlateSound)
  EFFECT(trashSound)
  EFFECT(grillingSound)
  EFFECT(boilingSound)
  EFFECT(itemCookSound)
  EFFECT(pouringSound)
  EFFECT(ovenSound)
  EFFECT(steamerSound)
  EFFECT(juiceMakingSound)
  EFFECT(fryingCompleteSound)
#undef EFFECT
};

// The level controller with its level start switched off; it keeps the reports it is given.
class RecordingTable : public Table {
 public:
  // Burn and bin reports both arrive here, in call order. Tests compare the whole vector, so a
  // report sent twice fails as surely as a missing one.
  std::vector<int> statuses;
  std::vector<Ref<KitchenPiece>> trashed;
  void start() override {}
  void setSideTargetStatus(int number) override { statuses.push_back(number); }
  void trashItem(Ref<KitchenPiece> item) override { trashed.push_back(item); }
};

// Takes the place of the real plates and keeps the two entry points apart, so a test can tell
// whether a piece was routed as a cooked item or as an ad-on. The overrides neither place nor
// destroy what they get.
class RecordingPlates : public PlateManager {
 public:
  std::vector<Ref<KitchenPiece>> cooked, adOns;
  void placeCookingItemInPlate(Ref<KitchenPiece> item) override { cooked.push_back(item); }
  void adAdOn(Ref<KitchenPiece> item) override { adOns.push_back(item); }
};

// Restaurant pieces, registered under restaurant 1's names.
class FakeSteak : public CookingItem {};
// Has no body of its own because the type itself is what matters: it is registered under a
// different kind name than FakeSteak, and the stove search has to tell the two apart.
class FakeRibs : public CookingItem {};

// An item whose level start does what a restaurant item's does with the base: the level gate.
class GatedItem : public Item {
 public:
  // Optional; null means no recording. Items and stoves can point at the same vector, which lets
  // one test check the order of calls across both managers.
  std::vector<std::string>* trace = nullptr;
  void upgradeItems() override {
    DoActiveItems();
    if (trace) trace->push_back("upgrade " + gameObject()->name());
  }
  void activeInstantCooking() override {
    if (trace) trace->push_back("instant " + gameObject()->name());
  }
};

// A concrete stove as a restaurant writes one, cut down to the chain's contract: the ring fills
// over the cooking time after a short pop, the raw picture fades out over the cooking time (its end
// is the cook end), the cooked picture fades in; then, unless a booster or a tutorial cook stops
// it, the ring fills over the burning time and the piece burns.
class TestStove : public Stove {
 public:
  // Delays the ring but not the raw picture's fade. With a 5 second cook the ring would be full at
  // 5.4 seconds, while the cook ends at 5.0, so the cook end has to cut the ring's tween short.
  static constexpr double kPop = 0.4;
  // The burn report goes out through this manager. When it is null or destroyed the piece still
  // burns, but no report is sent.
  Ref<StoveManager> stoveManager;
  // Preference key holding the number of stoves bought. Stoves made with the default share it, so
  // one stored count unlocks them by rank.
  std::string countKey = "TEST_STOVES_BOUGHT";
  float storedCook = 5;
  float storedBurn = 9;
  // Counts completed cook ends, since playTutorial is called once from each cookEnd. Staying at 0
  // shows that a chain was cut before its end.
  int cookEnds = 0;
  int burnHooks = 0;
  std::vector<std::string>* trace = nullptr;

  // Called for each landing piece, so a booster switched on between pieces counts from the next
  // one. Instant cooking sets just the cooking time to 0; the burning time stays whole, so such a
  // piece still takes 9 seconds to burn.
  void setTimes() override {
    timeOfStoveForCook = isInstantCook ? 0 : storedCook;
    timeOfStoveForBurn = storedBurn;
  }
  // A stove opens once the bought count reaches its rank: with 0 bought, rank 0 passes (0 >= 0)
  // and rank 1 does not. A stove that does not qualify is left as it was, not locked again here.
  void upgradeItems() override {
    if (trace) trace->push_back("stove " + gameObject()->name());
    if (engine().prefs().getInt(countKey, 0) >= unlockedNumber) {
      isLocked = false;
      isFree = true;
      if (lockOfStove) lockOfStove->setActive(false);
    }
    // Has to come after the unlock above, because the gate may lock the stove again when its level
    // is not reached. Run the other way round, the unlock would undo the gate. Stoves of a higher
    // rank depend on the bought count alone.
    if (unlockedNumber == 0) DoActiveItems();
  }
  void playTutorial() override { ++cookEnds; }
  void foodBurnt() override { ++burnHooks; }

  Image* ringPicture() const { return timer ? timer->getComponent<Image>() : nullptr; }
  // The fill image is found by position: it is the ring's first child. Returns null when there is
  // no ring or the ring has no children.
  Image* ringFill() const {
    return timer && timer->firstChild() ? timer->firstChild()->getComponent<Image>() : nullptr;
  }

  // Starts the chain. The stove and the piece are linked in both directions, which is what lets
  // either side free the other later. Three tweens then run side by side, and the raw picture's
  // fade is the one whose completion moves the chain on.
  void getItem(Ref<KitchenPiece> item) override {
    CookingItem* piece = pieceAs<CookingItem>(item);
    // A handle that is empty or not a cooking item leaves before any state changes, so the stove
    // stays free.
    if (!piece) return;
    // Must precede the tweens below, which read timeOfStoveForCook as their duration.
    setTimes();
    itemOnStove = piece;
    isFree = false;
    piece->occupiesStove = this;
    GameObject* object = piece->gameObject();
    if (positionOfItem) object->setPosition(positionOfItem->position());
    showRing(0);
    showSmoke(0);
    // The callback holds a Ref instead of this, because the tween runs on the piece's picture and
    // can outlive the stove. Once the stove is destroyed the Ref tests false and the callback does
    // nothing.
    Ref<TestStove> self(this);
    fillTo(ringFill(), 1, timeOfStoveForCook).setDelay(kPop).setEase(Ease::Linear);
    // The cooked picture is fully in one second before the cook ends: 4 seconds for a 5 second
    // cook. For instant cooking 0 - 1 would be negative, so max holds the duration at 0.
    if (GameObject* cooked = object->firstChild())
      fadeTo(cooked->getComponent<Image>(), 1, std::max(0.0f, timeOfStoveForCook - 1));
    // The tween belongs to the piece's own picture, so if the piece is destroyed mid-cook the cook
    // end is not reached and no burn follows.
    fadeTo(object->getComponent<Image>(), 0, timeOfStoveForCook).onComplete([self] {
      if (self) self->cookEnd();
    });
  }

 private:
  // Index 0 is the cooking look and 1 the burning look. A missing sprite entry leaves the previous
  // picture in place, but the fill goes back to 0 in either case, so the burn ring starts empty.
  // Expects a ring that has a fill child.
  void showRing(size_t index) {
    if (!timer) return;
    timer->setActive(true);
    if (index < counterImages.size()) ringPicture()->setSprite(counterImages[index]);
    if (index < counterChildImages.size()) ringFill()->setSprite(counterChildImages[index]);
    ringFill()->setFillAmount(0);
  }
  // Shows the smoke at index and hides the others, so cooking and burnt smoke are not on together.
  // Empty entries are skipped, and an index past the end hides them all.
  void showSmoke(size_t index) {
    for (size_t i = 0; i < smoke.size(); ++i)
      if (smoke[i]) smoke[i]->setActive(i == index);
  }
  // Runs when the raw picture has faded out. It closes the cooking phase first, then either stops
  // there or starts the burn ring, which in turn leads to burn.
  void cookEnd() {
    hasDoneCook = true;
    if (timer) timer->setActive(false);
    // The ring's tween still has its 0.4 second pop delay left to run at this point. Left alive,
    // it would fill the same image as the burn tween started below.
    engine().tweens().kill(ringFill());
    playTutorial();
    // The piece may be gone by now, so it is looked up again through the Ref instead of being
    // carried along in the callback.
    if (CookingItem* piece = itemOnStove.get()) piece->isCooked = true;
    // Both flags are read at the cook end, not at landing, so either one set during the cook still
    // prevents the burn. The ring is already hidden, and the piece stays cooked.
    if (isTutorialLevel || noBurnMode) return;
    showRing(1);
    Ref<TestStove> self(this);
    // This fill has no delay, so its completion falls exactly timeOfStoveForBurn after the cook
    // end: with 5 and 9 seconds, 14 seconds after landing. It is also the burn's clock, so killing
    // the ring's tween cancels the burn.
    fillTo(ringFill(), 1, timeOfStoveForBurn).setEase(Ease::Linear).onComplete([self] {
      if (self) self->burn();
    });
  }
  // Ends the chain. The ring is hidden even when the piece has gone, but the smoke, the burnt
  // marks and the report need a piece, so an empty stove reports nothing.
  void burn() {
    if (timer) timer->setActive(false);
    CookingItem* piece = itemOnStove.get();
    if (!piece) return;
    showSmoke(1);
    if (GameObject* cooked = piece->gameObject()->firstChild())
      if (piece->imagesTransforamtion.size() > 2)
        cooked->getComponent<Image>()->setSprite(piece->imagesTransforamtion[2]);
    // Cooked and burnt exclude each other: clearing one while setting the other keeps a burnt
    // piece from counting as cooked.
    piece->isCooked = false;
    piece->isBurnt = true;
    foodBurnt();
    // The status number comes from the economy, and 0 is sent when none exists. The manager passes
    // the report on to the table.
    if (StoveManager* m = stoveManager.get())
      m->itemIsBurnt(GameEconomy::instance ? GameEconomy::instance->burnStatusNumber : 0);
  }
};
// The two stove types behave alike and differ in type alone, which is what the kind registry goes
// by. A bare TestStove is deliberately in no registered kind.
class SteakStove : public TestStove {};
class RibsStove : public TestStove {};

enum class Kind { Steak, Ribs, Plain };

// ---------------------------------------------------------------- the scene

class KitchenTest : public ::testing::Test {
 protected:
  // Owns the scene objects that the raw pointers below refer to. The test framework builds a new
  // fixture for each test, so objects do not carry over, unlike the global registrations made in
  // SetUp.
  Engine engine;
  SoundLog sound;
  GameEconomy* economy = nullptr;
  RecordingTable* table = nullptr;
  StoveManager* stoveManager = nullptr;
  ItemManager* itemManager = nullptr;
  RecordingPlates* plates = nullptr;

  // The kinds and the sound manager are registered before any scene object exists. The managers
  // and the table are then linked both ways, since items reach stoves and plates through the
  // table. One frame runs before the test body starts.
  void SetUp() override {
    KitchenKinds::add<SteakStove>(KitchenKinds::Table1_SteakStove);
    KitchenKinds::add<RibsStove>(KitchenKinds::Table1_RibsStove);
    KitchenKinds::add<FakeSteak>(KitchenKinds::Table1_Steak);
    KitchenKinds::add<FakeRibs>(KitchenKinds::Table1_Ribs);
    services::SoundManager::install(&sound);
    // The log history is shared by the whole process. Without this, logContains could find a
    // message left by an earlier test.
    clearLogHistory();

    economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
    // The level gates are checked against this number: things unlocked at 16 or below are open,
    // and those at 17 or above are not.
    economy->levelNumber = 16;
    table = engine.createObject("Table").addComponent<RecordingTable>();
    stoveManager = engine.createObject("StoveManager").addComponent<StoveManager>();
    itemManager = engine.createObject("ItemManager").addComponent<ItemManager>();
    plates = engine.createObject("PlateManager").addComponent<RecordingPlates>();
    stoveManager->table = table;
    itemManager->table = table;
    plates->table = table;
    table->stoveManager = stoveManager;
    table->itemManager = itemManager;
    table->plateManager = plates;
    engine.runFrame();
  }
  // The sound log is a member of the fixture, so it must be uninstalled before the fixture goes,
  // or the global would point at a dead object. The kind names are global too and would otherwise
  // leak into the next test.
  void TearDown() override {
    services::SoundManager::uninstall(&sound);
    for (auto name : {KitchenKinds::Table1_SteakStove, KitchenKinds::Table1_RibsStove,
                      KitchenKinds::Table1_Steak, KitchenKinds::Table1_Ribs})
      KitchenKinds::remove(name);
  }

  // A stove as the scene builder sets one up: ring (fill child, second child), two smokes, the
  // piece's place; free and unlocked unless told otherwise.
  TestStove& addStove(Kind kind, const std::string& name, bool withLock = false) {
    GameObject& o = engine.createObject(name);
    // The casts give all branches the common type TestStove*, which the conditional operator
    // needs; the object still carries the concrete type that the kind lookup sees.
    TestStove* s = kind == Kind::Steak  ? static_cast<TestStove*>(o.addComponent<SteakStove>())
                   : kind == Kind::Ribs ? static_cast<TestStove*>(o.addComponent<RibsStove>())
                                        : o.addComponent<TestStove>();
    GameObject& ring = o.addChild("Timer");
    ring.addComponent<Image>();
    // Fill has to be added before Second, because ringFill takes the first child.
    ring.addChild("Fill").addComponent<Image>();
    ring.addChild("Second").addComponent<Image>();
    ring.setActive(false);
    s->timer = &ring;
    // The order matters: showSmoke(0) is the cooking smoke and showSmoke(1) the burnt one.
    for (const char* smokeName : {"Smoke", "BurntSmoke"}) {
      GameObject& sm = o.addChild(smokeName);
      sm.setActive(false);
      s->smoke.push_back(&sm);
    }
    GameObject& place = o.addChild("ItemPosition");
    place.setLocalPosition({0, 1, 0});
    s->positionOfItem = &place;
    // Without a lock the pointer stays null, which changes what the level gate does: it hides the
    // whole stove instead of showing a lock on it.
    if (withLock) s->lockOfStove = &o.addChild("Lock");
    s->counterImages = {"ring cooking", "ring burning"};
    s->counterChildImages = {"fill cooking", "fill burning"};
    s->stoveManager = stoveManager;
    s->isFree = true;
    // The search goes through this list from the front, so the order of addStove calls decides
    // which of two suitable stoves takes a piece.
    stoveManager->stoves.push_back(s);
    return *s;
  }

  // A tap's clone of a raw tray: the raw picture on itself, the cooked one (transparent) in its
  // first child, a sprite animation.
  CookingItem& addPiece(Kind kind, const std::string& name = "Piece") {
    // The pieces are built fresh and not run through a tap. The stove's chain relies on this
    // layout: an Image on the object itself for the raw fade, and another on its first child for
    // the cooked fade.
    GameObject& o = engine.createObject(name);
    o.addComponent<Image>("raw");
    CookingItem* p = kind == Kind::Steak  ? static_cast<CookingItem*>(o.addComponent<FakeSteak>())
                     : kind == Kind::Ribs ? static_cast<CookingItem*>(o.addComponent<FakeRibs>())
                                          : o.addComponent<CookingItem>();
    o.addChild("Cooked").addComponent<Image>("cooked")->setAlpha(0);
    // Left playing so that tests can see whether doFreeStove went all the way: it stops the
    // animation when the piece had a live stove and leaves it alone otherwise.
    o.addComponent<SpriteAnimator>()->play();
    // Entry 2 is the picture that burn puts on; a piece with two entries or fewer would keep its
    // cooked picture.
    p->imagesTransforamtion = {"raw", "cooked", "burnt"};
    return *p;
  }

  static Image* pictureOf(CookingItem& piece) { return piece.gameObject()->getComponent<Image>(); }
  static Image* cookedPictureOf(CookingItem& piece) {
    return piece.gameObject()->firstChild()->getComponent<Image>();
  }
};

// ---------------------------------------------------------------- the stove search

struct StoveSetUp {
  Kind kind;
  bool free = true;
  bool locked = false;
  // The stove is destroyed after it was added, so its emptied entry stays in the manager's list,
  // and the search has to step over it.
  bool gone = false;
};
struct RoutingCase {
  const char* name;
  std::vector<StoveSetUp> stoves;
  Kind piece;
  int takenBy;  // index into stoves, or -1: the clone is destroyed
};

TEST_F(KitchenTest, ARawPieceGoesToTheFirstFreeUnlockedStoveOfItsKindOrIsDestroyed) {
  const std::vector<RoutingCase> cases = {
      {"the earlier of two free steak stoves", {{Kind::Steak}, {Kind::Steak}}, Kind::Steak, 0},
      {"busy and locked steak stoves are passed over",
       {{Kind::Steak, false}, {Kind::Steak, true, true}, {Kind::Steak}},
       Kind::Steak,
       2},
      {"a steak never goes on a ribs stove", {{Kind::Ribs}}, Kind::Steak, -1},
      {"ribs go past a free steak stove", {{Kind::Steak}, {Kind::Ribs}}, Kind::Ribs, 1},
      {"every steak stove busy or locked",
       {{Kind::Steak, false}, {Kind::Steak, true, true}, {Kind::Ribs}},
       Kind::Steak,
       -1},
      {"a destroyed stove entry is skipped",
       {{Kind::Steak, true, false, true}, {Kind::Steak}},
       Kind::Steak,
       1},
      {"a piece of no registered kind fits nowhere",
       {{Kind::Steak}, {Kind::Ribs}},
       Kind::Plain,
       -1},
      {"a stove of no registered kind takes nothing", {{Kind::Plain}}, Kind::Steak, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one scene, so the stove list and the sound log are emptied here, and the
    // objects are destroyed at the end of each round.
    stoveManager->stoves.clear();
    sound.played.clear();
    std::vector<TestStove*> stoves;
    for (size_t i = 0; i < c.stoves.size(); ++i) {
      TestStove& s =
          addStove(c.stoves[i].kind, std::string(c.name) + " stove " + std::to_string(i));
      s.isFree = c.stoves[i].free;
      s.isLocked = c.stoves[i].locked;
      stoves.push_back(&s);
    }
    for (size_t i = 0; i < c.stoves.size(); ++i)
      if (c.stoves[i].gone) engine.destroy(stoves[i]->gameObject());
    CookingItem& clone = addPiece(c.piece, "Clone");
    // Tells after the frame whether the clone still exists. The plain reference clone must not be
    // read once the object is destroyed, so the checks on it below are guarded by takenBy.
    Ref<GameObject> cloneObject = clone.gameObject();

    itemManager->assignMeatToStove(&clone);  // the tap's hand-over, through the table
    engine.runFrame();

    for (size_t i = 0; i < stoves.size(); ++i) {
      // The raw pointer to a destroyed stove is no longer valid after the frame, so it is skipped
      // here and again in the cleanup.
      if (c.stoves[i].gone) continue;
      const bool takes = int(i) == c.takenBy;
      EXPECT_EQ(stoves[i]->itemOnStove.get() == &clone, takes) << "stove " << i;
      // The stoves that did not take the piece must keep the state the case gave them, so a search
      // that marks a stove busy in passing would fail.
      EXPECT_EQ(stoves[i]->isFree, takes ? false : c.stoves[i].free) << "stove " << i;
    }
    EXPECT_EQ(bool(cloneObject), c.takenBy >= 0);
    if (c.takenBy >= 0) {
      EXPECT_EQ(clone.occupiesStove.get(), stoves[size_t(c.takenBy)]);
    }
    EXPECT_EQ(sound.count("itemTapSound"), c.takenBy >= 0 ? 1 : 0);
    for (size_t i = 0; i < stoves.size(); ++i)
      if (!c.stoves[i].gone) engine.destroy(stoves[i]->gameObject());
    if (cloneObject) engine.destroy(cloneObject.get());
    engine.runFrame();
  }
}

// ---------------------------------------------------------------- level gates and bought counts

TEST_F(KitchenTest, ItemsShowFromTheirUnlockLevelOfThePlayedLevel) {
  struct Case {
    int unlockAt;
    bool shown;
  };
  // The played level is 16.
  const std::vector<Case> cases = {{15, true}, {16, true}, {17, false}, {0, true}};
  std::vector<GatedItem*> items;
  for (const auto& c : cases) {
    GatedItem* item =
        engine.createObject("Item " + std::to_string(c.unlockAt)).addComponent<GatedItem>();
    item->unlockAtLevel = c.unlockAt;
    // Each item starts in the opposite state of the expected one, so the check fails if the gate
    // does nothing.
    item->gameObject()->setActive(!c.shown);
    items.push_back(item);
    itemManager->items.push_back(item);
  }
  itemManager->upgradeItems();
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(items[i]->gameObject()->activeSelf(), cases[i].shown)
        << "unlock " << cases[i].unlockAt;

  // The level read is the one being played now, not the one of the scene's first start.
  economy->levelNumber = 17;
  // Entry 2 unlocks at 17: it was hidden at level 16 and must appear now, since the gate compares
  // with the current number on each refresh.
  itemManager->upgradeItems();
  EXPECT_TRUE(items[2]->gameObject()->activeSelf());
}

TEST_F(KitchenTest, StovesBelowTheirLevelShowTheirLockOrHideAndTakeNothing) {
  struct Case {
    const char* name;
    int unlockAt;
    bool withLock;
    bool stoveShown, lockShown, usable;
  };
  const std::vector<Case> cases = {
      {"below, with a lock", 17, true, true, true, false},
      {"below, without a lock", 17, false, false, false, false},
      {"at its level, with a lock", 16, true, true, false, true},
      {"above its level, without a lock", 10, false, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    stoveManager->stoves.clear();
    TestStove& stove = addStove(Kind::Steak, c.name, c.withLock);
    stove.unlockAtLevlel = c.unlockAt;
    // The lock, too, starts opposite to what is expected, so both showing and hiding it are really
    // tested.
    if (stove.lockOfStove) stove.lockOfStove->setActive(!c.lockShown);
    // Rank 0: the bought count unlocks it first, then the level gate has the last word.
    stoveManager->upgradeStoves();
    EXPECT_EQ(stove.gameObject()->activeSelf(), c.stoveShown);
    if (stove.lockOfStove) {
      EXPECT_EQ(stove.lockOfStove->activeSelf(), c.lockShown);
    }
    EXPECT_EQ(stove.isLocked, !c.usable);
    EXPECT_EQ(stove.isFree, c.usable);

    CookingItem& clone = addPiece(Kind::Steak);
    Ref<GameObject> cloneObject = clone.gameObject();
    // Goes straight to the stove manager, past the table. With this single stove in the list, a
    // locked one leaves the clone nowhere to go, and it is destroyed.
    stoveManager->placeItemOnStove(&clone);
    engine.runFrame();
    EXPECT_EQ(bool(stove.itemOnStove), c.usable);
    EXPECT_EQ(bool(cloneObject), c.usable);
    engine.destroy(stove.gameObject());
    if (cloneObject) engine.destroy(cloneObject.get());
    engine.runFrame();
  }
}

TEST_F(KitchenTest, ExtraStovesAreUsableOnlyOnceEnoughAreBoughtAndTheGateKeepsABusyStoveBusy) {
  TestStove& first = addStove(Kind::Steak, "Steak 1");
  TestStove& second = addStove(Kind::Steak, "Steak 2", true);
  // Both start busy, so a true isFree after the refresh can come from the refresh alone: rank 0 is
  // freed, while rank 1 fails 0 >= 1 and is left untouched.
  first.isFree = second.isFree = false;
  second.unlockedNumber = 1;
  stoveManager->upgradeStoves();  // none bought yet
  EXPECT_TRUE(first.isFree);
  EXPECT_FALSE(second.isFree);
  stoveManager->placeItemOnStove(&addPiece(Kind::Steak, "A"));
  CookingItem& b = addPiece(Kind::Steak, "B");
  Ref<GameObject> bObject = b.gameObject();
  stoveManager->placeItemOnStove(&b);
  engine.runFrame();
  EXPECT_FALSE(bObject) << "the second stove is not bought";

  // The level gate again (a later refresh) must not free a stove that holds a piece.
  first.DoActiveItems();
  EXPECT_FALSE(first.isFree);

  // Now 1 >= 1 holds for the second stove. Its key is the same default as the first one's, so
  // setting it through first works for both.
  engine.prefs().setInt(first.countKey, 1);
  stoveManager->upgradeStoves();
  EXPECT_TRUE(second.isFree);
  EXPECT_FALSE(second.lockOfStove->activeSelf());
}

// ---------------------------------------------------------------- cook, burn and boosters

TEST_F(KitchenTest, APieceCooksThenBurnsAndTheBurnIsReportedUnlessABoosterOrTutorialStopsIt) {
  struct Case {
    const char* name;
    std::function<void(TestStove&)> setUp;
    double cookedAt;  // seconds after it lands
    bool burns;
  };
  const std::vector<Case> cases = {
      {"plain", [](TestStove&) {}, 5, true},
      {"no-burn booster", [this](TestStove&) { stoveManager->noBurntPowerUp(); }, 5, false},
      {"instant-cook booster", [this](TestStove&) { stoveManager->activeInstantCooking(); }, 0,
       true},
      {"tutorial cook", [](TestStove& s) { s.isTutorialLevel = true; }, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    stoveManager->stoves.clear();
    table->statuses.clear();
    TestStove& stove = addStove(Kind::Steak, c.name);
    // Must follow addStove, because the boosters act on the stoves already in the manager's list,
    // and precede the landing, where the cooking time is chosen.
    c.setUp(stove);
    CookingItem& steak = addPiece(Kind::Steak);
    itemManager->assignMeatToStove(&steak);
    // Later steps are measured from this moment with engine.time(), so the check times don't
    // depend on how far each earlier advance really went.
    const double landed = engine.time();
    ASSERT_EQ(stove.itemOnStove.get(), &steak);
    EXPECT_TRUE(stove.timer->activeSelf());
    EXPECT_EQ(stove.ringPicture()->sprite(), "ring cooking");
    EXPECT_TRUE(stove.smoke[0]->activeSelf());

    if (c.cookedAt > 0) {
      engine.advance(c.cookedAt - 0.2);
      EXPECT_FALSE(steak.isCooked);
      EXPECT_FALSE(stove.hasDoneCook);
    }
    // Brings the clock to 0.2 seconds past the cook end. For a 5 second cook that is 5.2 - 4.8 =
    // 0.4 more; for the instant one it is 0.2 from landing.
    engine.advance(c.cookedAt + 0.2 - (engine.time() - landed));
    EXPECT_TRUE(steak.isCooked);
    EXPECT_TRUE(stove.hasDoneCook);
    EXPECT_EQ(pictureOf(steak)->alpha(), 0);
    EXPECT_EQ(stove.cookEnds, 1);

    // The burn takes the full burning time after the cook end, whatever the cooking time was.
    engine.advance(9 - 0.4);
    EXPECT_FALSE(steak.isBurnt);
    // The ring is hidden at the cook end and comes back just for the burn, so a visible ring here
    // means the burn is under way.
    EXPECT_EQ(stove.timer->activeSelf(), c.burns);
    if (c.burns) {
      EXPECT_EQ(stove.ringPicture()->sprite(), "ring burning");
    }
    engine.advance(0.4);
    EXPECT_EQ(steak.isBurnt, c.burns);
    EXPECT_EQ(steak.isCooked, !c.burns);
    EXPECT_EQ(table->statuses,
              c.burns ? std::vector<int>{economy->burnStatusNumber} : std::vector<int>{});
    if (c.burns) {
      EXPECT_TRUE(stove.smoke[1]->activeSelf());
      EXPECT_FALSE(stove.smoke[0]->activeSelf());
      EXPECT_EQ(cookedPictureOf(steak)->sprite(), "burnt");
      EXPECT_EQ(stove.burnHooks, 1);
      EXPECT_FALSE(stove.timer->activeSelf());
    }
    engine.advance(60);  // a stopped chain stays cooked for good, a burnt piece stays burnt
    EXPECT_EQ(steak.isCooked, !c.burns);
    EXPECT_EQ(table->statuses.size(), c.burns ? 1u : 0u);
    engine.destroy(stove.gameObject());
    engine.destroy(steak.gameObject());
    engine.runFrame();
  }
}

// ---------------------------------------------------------------- taking a piece off its stove

TEST_F(KitchenTest, APieceTakenOffItsStoveFreesItAndNothingOfTheOldChainRunsOn) {
  TestStove& stove = addStove(Kind::Steak, "Steak stove");
  CookingItem& steak = addPiece(Kind::Steak);
  itemManager->assignMeatToStove(&steak);
  // The cook ended at 5 seconds, so 1 of the 9 burning seconds has passed when the piece is taken
  // off.
  engine.advance(6);  // cooked; the burn ring runs
  ASSERT_TRUE(steak.isCooked);
  ASSERT_TRUE(stove.timer->activeSelf());

  steak.doFreeStove();  // what a plate does when it takes the piece
  EXPECT_TRUE(stove.isFree);
  EXPECT_FALSE(stove.hasDoneCook);
  EXPECT_FALSE(stove.itemOnStove);
  EXPECT_FALSE(steak.occupiesStove);
  EXPECT_FALSE(stove.timer->activeSelf());
  // Freeing also puts the ring's scale back to its resting size, ready for the next piece.
  EXPECT_EQ(stove.timer->localScale(), Vec3(0.7f, 0.7f, 0.7f));
  EXPECT_FALSE(stove.smoke[0]->activeSelf());
  EXPECT_FALSE(stove.smoke[1]->activeSelf());
  EXPECT_FALSE(steak.gameObject()->getComponent<SpriteAnimator>()->isPlaying());
  // Far beyond the 8 seconds the burn had left, so a surviving tween would have burnt the piece
  // and sent a report.
  engine.advance(30);
  EXPECT_FALSE(steak.isBurnt);
  EXPECT_TRUE(table->statuses.empty());

  // Free again: the next piece lands on it; a second free of the old piece does nothing.
  CookingItem& next = addPiece(Kind::Steak, "Next");
  itemManager->assignMeatToStove(&next);
  ASSERT_EQ(stove.itemOnStove.get(), &next);
  // The old piece lost its link to the stove when it was first freed. If it had kept it, this call
  // would throw the new piece off.
  steak.doFreeStove();
  EXPECT_EQ(stove.itemOnStove.get(), &next);
  EXPECT_FALSE(stove.isFree);

  // Freeing every stove mid-cook stops the chain where it stands: no cook end, no burn.
  engine.advance(2);
  stoveManager->doFreeStoves();
  EXPECT_FALSE(engine.tweens().isTweening(stove.ringFill()));
  EXPECT_FALSE(engine.tweens().isTweening(pictureOf(next)));
  engine.advance(30);
  EXPECT_FALSE(next.isCooked);
  // The one cook end counted is the first steak's; the second piece was stopped 2 seconds into its
  // cook and adds none.
  EXPECT_EQ(stove.cookEnds, 1);
  EXPECT_TRUE(table->statuses.empty());
}

TEST_F(KitchenTest, TheItemManagerHandsEachPieceOnThroughTheTable) {
  CookingItem& cooked = addPiece(Kind::Steak, "Cooked");
  CookingItem& burnt = addPiece(Kind::Steak, "Burnt");
  GameObject& adOnCopy = engine.createObject("AdOn copy");
  AdOns* adOn = adOnCopy.addComponent<AdOns>();

  // Four different calls, four different destinations: the two plate lists, the table's reports
  // and the table's trashed list. Each list must hold exactly its own entry, so a call sent down
  // the wrong route shows up.
  itemManager->placeMeatInPlate(&cooked);
  itemManager->placeItemInPlate(adOn);
  itemManager->itemIsInBin(economy->binStatusNumber);
  itemManager->trashItem(&burnt);

  ASSERT_EQ(plates->cooked.size(), 1u);
  EXPECT_EQ(plates->cooked[0].get(), &cooked);
  ASSERT_EQ(plates->adOns.size(), 1u);
  EXPECT_EQ(plates->adOns[0].get(), adOn);
  EXPECT_EQ(table->statuses, std::vector<int>{economy->binStatusNumber});
  ASSERT_EQ(table->trashed.size(), 1u);
  EXPECT_EQ(table->trashed[0].get(), &burnt);
}

TEST_F(KitchenTest, UpgradesAndInstantCookingReachEveryLiveEntryInOrder) {
  std::vector<std::string> trace;
  // Empty arrays: nothing happens.
  itemManager->upgradeItems();
  itemManager->instantCookPowerUp();
  itemManager->activeInstantCooking();
  stoveManager->upgradeStoves();
  EXPECT_TRUE(trace.empty());

  for (const char* name : {"B", "gone", "A"}) {
    GatedItem* item = engine.createObject(name).addComponent<GatedItem>();
    item->trace = &trace;
    itemManager->items.push_back(item);
    TestStove& stove = addStove(Kind::Steak, name);
    stove.trace = &trace;
  }
  // The middle entries are destroyed with no frame run before the calls, so the loops have to skip
  // them at once and still reach the entries behind them.
  engine.destroy(itemManager->items[1]->gameObject());
  engine.destroy(stoveManager->stoves[1]->gameObject());
  itemManager->upgradeItems();
  stoveManager->upgradeStoves();
  // The instant-cook booster calls both item operations.
  itemManager->instantCookPowerUp();
  itemManager->activeInstantCooking();
  stoveManager->activeInstantCooking();
  // Each of the two item calls reaches activeInstantCooking on the live items, hence the repeated
  // pair. The stove manager's call leaves no trace line, so it is checked through isInstantCook
  // below.
  EXPECT_EQ(trace, (std::vector<std::string>{"upgrade B", "upgrade A", "stove B", "stove A",
                                             "instant B", "instant A", "instant B", "instant A"}));
  for (const auto& s : stoveManager->stoves)
    if (s) {
      EXPECT_TRUE(s->isInstantCook);
    }
}

// ---------------------------------------------------------------- pause and resume

TEST_F(KitchenTest, StoppedStovesHoldTheirTweensAndResumeRewindsThemWithTheirDelays) {
  TestStove& stove = addStove(Kind::Steak, "Steak stove");
  CookingItem& steak = addPiece(Kind::Steak);
  itemManager->assignMeatToStove(&steak);
  const double landed = engine.time();
  engine.advance(2);
  const float fill = stove.ringFill()->fillAmount();
  const float raw = pictureOf(steak)->alpha();
  const float cooked = cookedPictureOf(steak)->alpha();
  // At 2 seconds the ring has filled for 1.6 of its 5 seconds, about 0.32, so the pause really
  // catches it in motion and the rewind to 0 can be seen.
  ASSERT_GT(fill, 0.2f);
  ASSERT_GT(cooked, 0.3f);

  stoveManager->stopGame();
  engine.advance(20);
  EXPECT_EQ(stove.ringFill()->fillAmount(), fill);
  EXPECT_EQ(pictureOf(steak)->alpha(), raw);
  EXPECT_EQ(cookedPictureOf(steak)->alpha(), cooked);
  EXPECT_FALSE(steak.isCooked);

  const double resumedAt = engine.time();
  stoveManager->resumeGame();
  // The ring and the cooked picture start their step again, the ring's pop delay included.
  EXPECT_EQ(stove.ringFill()->fillAmount(), 0);
  EXPECT_EQ(cookedPictureOf(steak)->alpha(), 0);
  // 0.3 seconds after resuming, the ring is still within its 0.4 second delay and must be empty;
  // at 0.6 seconds it has begun to fill.
  engine.advance(TestStove::kPop - 0.1);
  EXPECT_EQ(stove.ringFill()->fillAmount(), 0);
  engine.advance(0.3);
  EXPECT_GT(stove.ringFill()->fillAmount(), 0);
  EXPECT_GT(cookedPictureOf(steak)->alpha(), 0);
  // The raw picture fades on from where it stood, so the cook ends on its time (less the pause).
  const double cookLeft = 5 - (resumedAt - 20 - landed);
  engine.advance(cookLeft - 0.2 - (engine.time() - resumedAt));
  EXPECT_FALSE(steak.isCooked);
  engine.advance(0.4);
  EXPECT_TRUE(steak.isCooked);
  // The burn takes 9 seconds from the cook end at 3, so it is due 12 seconds after the resume;
  // this brings the clock to about 12.7.
  engine.advance(9.5);
  EXPECT_TRUE(steak.isBurnt);
}

// ---------------------------------------------------------------- things that are gone

TEST_F(KitchenTest, APieceDestroyedWhileCookingIsNeverTouchedAgainAndItsStoveCanBeFreed) {
  TestStove& stove = addStove(Kind::Steak, "Steak stove");
  CookingItem& steak = addPiece(Kind::Steak);
  // The handle is kept so that the dead piece can still be named in the calls below; it turns
  // false once the object is destroyed.
  Ref<KitchenPiece> handle = &steak;
  itemManager->assignMeatToStove(handle);
  engine.advance(1);
  engine.destroy(steak.gameObject());  // a scene change, a stray delete
  engine.runFrame();
  ASSERT_FALSE(handle);

  engine.advance(20);  // past the cook end and the burn time
  EXPECT_EQ(stove.cookEnds, 0);
  EXPECT_TRUE(table->statuses.empty());
  // The stopped and resumed tweens include some whose picture was destroyed, so this checks that
  // pausing copes with a stove that lost its piece.
  stoveManager->stopGame();
  stoveManager->resumeGame();

  // Every routing call that names the dead piece does nothing.
  itemManager->assignMeatToStove(handle);
  itemManager->placeMeatInPlate(handle);
  itemManager->placeItemInPlate(handle);
  itemManager->trashItem(handle);
  stoveManager->placeItemOnStove(handle);
  EXPECT_TRUE(plates->cooked.empty());
  EXPECT_TRUE(plates->adOns.empty());
  EXPECT_TRUE(table->trashed.empty());
  // The single tap sound is from the first landing; routing the dead handle must not add another.
  EXPECT_EQ(sound.count("itemTapSound"), 1);

  // The stove still counts as busy, since the piece went without freeing it. Freeing has to work
  // from the stove's side even with no piece to unlink.
  stoveManager->doFreeStoves();
  EXPECT_TRUE(stove.isFree);
  EXPECT_FALSE(stove.timer->activeSelf());
  CookingItem& next = addPiece(Kind::Steak, "Next");
  itemManager->assignMeatToStove(&next);
  EXPECT_EQ(stove.itemOnStove.get(), &next);
}

TEST_F(KitchenTest, APieceWhoseStoveIsGoneFreesNothingAndKeepsItsTapState) {
  TestStove& stove = addStove(Kind::Steak, "Steak stove");
  CookingItem& steak = addPiece(Kind::Steak);
  itemManager->assignMeatToStove(&steak);
  engine.advance(1);
  engine.destroy(stove.gameObject());
  engine.runFrame();
  engine.advance(20);  // the raw fade still ends, but the stove's chain is gone with the stove
  EXPECT_FALSE(steak.isCooked);
  // The stove link is cleared, but with no live stove behind it the call goes no further, so the
  // animation plays on, unlike for a piece taken off a stove that still exists.
  steak.doFreeStove();
  EXPECT_FALSE(steak.occupiesStove);
  EXPECT_TRUE(steak.gameObject()->getComponent<SpriteAnimator>()->isPlaying());

  // A piece that was never on a stove: nothing at all.
  CookingItem& loose = addPiece(Kind::Steak, "Loose");
  loose.doFreeStove();
  EXPECT_TRUE(loose.gameObject()->getComponent<SpriteAnimator>()->isPlaying());
}

TEST_F(KitchenTest, WithoutATableCopiesAreDroppedAndReportsAreLogged) {
  // Just the managers' links are cut; the table object itself lives on, which lets the last check
  // show that no report reached it by another way.
  itemManager->table = nullptr;
  stoveManager->table = nullptr;
  CookingItem& clone = addPiece(Kind::Steak, "Clone");
  GameObject& adOnCopy = engine.createObject("AdOn copy");
  AdOns* adOn = adOnCopy.addComponent<AdOns>();
  CookingItem& cooked = addPiece(Kind::Steak, "Cooked");
  Ref<GameObject> cloneObject = clone.gameObject(), adOnObject = &adOnCopy,
                  cookedObject = cooked.gameObject();

  itemManager->assignMeatToStove(&clone);
  itemManager->placeItemInPlate(adOn);
  itemManager->placeMeatInPlate(&cooked);
  // The cooked piece is offered to both the plate and the trash, and has to survive both calls.
  itemManager->trashItem(&cooked);
  itemManager->itemIsInBin(3);
  stoveManager->itemIsBurnt(2);
  engine.runFrame();

  EXPECT_FALSE(cloneObject);
  EXPECT_FALSE(adOnObject);
  EXPECT_TRUE(cookedObject);  // a cooked piece stays where it is, as when no plate is free
  EXPECT_TRUE(logContains("no table, bin report 3 lost"));
  EXPECT_TRUE(logContains("no table, burn report 2 lost"));
  EXPECT_TRUE(table->statuses.empty());
}

TEST_F(KitchenTest, WithoutTheGameEconomyTheLevelGatesLeaveTheSceneAsItIs) {
  TestStove& stove = addStove(Kind::Steak, "Steak stove");
  // Far above the played level of 16, so a gate that still ran would hide both objects; finding
  // them active shows that it was left out.
  stove.unlockAtLevlel = 99;
  GatedItem* item = engine.createObject("Item").addComponent<GatedItem>();
  item->unlockAtLevel = 99;
  // Destroying the economy also clears its static instance, which the gates read; the assert below
  // makes sure of this before they are called.
  engine.destroy(economy->gameObject());
  engine.runFrame();
  ASSERT_EQ(GameEconomy::instance, nullptr);
  stove.DoActiveItems();
  item->DoActiveItems();
  EXPECT_TRUE(stove.gameObject()->activeSelf());
  EXPECT_TRUE(stove.isFree);
  EXPECT_TRUE(item->gameObject()->activeSelf());
  EXPECT_TRUE(logContains("no GameEconomy"));
}

}  // namespace
