// The tutorial framework on virtual time: one-shot steps and their flags, the map's step table,
// the overlay (frame, bar, pause lock), the bar placement, the shared in-level steps with their
// freeze and auto-close, the side-target hints and the one tutorial per scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"

using platform::Engine;
using platform::GameObject;
using platform::Vec3;

namespace {

// Valid indexes run from 0 to 17. The tests use kObjects itself as the first index past the end
// and kObjects - 1 as the default side-target icon, so a change here moves both.
constexpr int kObjects = 18;  // the map uses 1 to 16, the levels 12 to 16, side targets the last

// googletest builds a new fixture for every test, so each test gets its own Engine and scene. The
// raw pointers refer to objects created in that engine and mean nothing after the test ends.
class TutorialTest : public ::testing::Test {
 protected:
  Engine engine;
  Tutorial* tutorial = nullptr;
  // Frame, bar and hand are children of this object, while the pause button and the targets stand
  // outside it. Switching root off therefore hides the whole overlay but leaves the targets on
  // screen.
  GameObject* root = nullptr;
  GameObject* frame = nullptr;
  GameObject* bar = nullptr;
  GameObject* hand = nullptr;
  platform::Text* words = nullptr;
  platform::Button* pause = nullptr;
  std::vector<GameObject*> objects;

  void SetUp() override {
    engine.beginBuild();
    root = &engine.createObject("Tutorial");
    tutorial = root->addComponent<Tutorial>();
    // The same object goes into both lists at the same index. expectStep relies on this when it
    // looks up objects[position] for a step that the tutorial resolved through objectsForTutorial.
    for (int i = 0; i < kObjects; ++i) {
      GameObject& o = engine.createObject("Target " + std::to_string(i));
      // Spread over the four quarters of the screen, so each step's frame lands somewhere else.
      o.setPosition({float(i % 2 == 0 ? 100 + i : -100 - i), float(i % 4 < 2 ? 50 : -50)});
      // Taps start switched off on each target, so a later true from takesTaps proves that a step
      // turned them on.
      o.addComponent<platform::Image>()->setRaycastTarget(false);
      objects.push_back(&o);
      tutorial->objectsForTutorial.emplace_back(&o);
    }
    frame = &engine.createObject("Highlight", root);
    frame->addComponent<platform::Image>()->setRaycastTarget(false);
    frame->setActive(false);
    tutorial->bgForTutorial = frame;
    bar = &engine.createObject("DialogueBar", root);
    bar->setActive(false);
    tutorial->dialogueBar = bar;
    words = engine.createObject("Text", bar).addComponent<platform::Text>();
    tutorial->textOfCharecter = words;
    GameObject& right = engine.createObject("BarRight", root);
    // The depth of 5 is deliberate: the placement test tells a bar that keeps its place's depth
    // from one that was flattened to 0.
    right.setPosition({200, 0, 5});
    GameObject& left = engine.createObject("BarLeft", root);
    left.setPosition({-200, 0, 5});
    // The order matters: entry 0 is the right-hand place and entry 1 the left-hand one. Swapping
    // them would put the bar on the other side in each placement case.
    tutorial->dialogueBarPositions = {&right, &left};
    hand = &engine.createObject("Hand", root);
    tutorial->hand = hand;
    GameObject& pauseObject = engine.createObject("PauseButton");
    pauseObject.addComponent<platform::Image>();
    pause = pauseObject.addComponent<platform::Button>();
    tutorial->pauseButton = pause;
    engine.endBuild();
    // The frame runs after all the fields are wired, so the tutorial's first frame already sees
    // its complete setup.
    engine.runFrame();
  }

  // Both parts must be on. A false result proves only that at least one of them is hidden.
  bool overlayShown() const { return frame->activeSelf() && bar->activeSelf(); }
  // A key that was never written and a stored 0 both read as 0 here. Tests that must tell them
  // apart use hasKey or compare snapshots.
  int flag(std::string_view key) { return engine.prefs().getInt(key, 0); }
  // The object must carry an Image, because the component is used without a null check.
  bool takesTaps(GameObject* o) const {
    return o->getComponent<platform::Image>()->raycastTarget();
  }
  // The overlay shows `text` over objectsForTutorial[position].
  void expectStep(const std::string& text, int position) const {
    // A failed ASSERT leaves only this helper, not the calling test, so the caller's later checks
    // still run and may add follow-on failures.
    ASSERT_TRUE(overlayShown());
    EXPECT_EQ(words->rawText(), text);
    EXPECT_EQ(words->phrase(), text) << "the English text is the phrase key";
    // No two targets share an x value (index 2 sits at 102, index 3 at -103), so equal positions
    // identify exactly one target.
    EXPECT_EQ(frame->position(), objects[size_t(position)]->position());
    EXPECT_TRUE(takesTaps(objects[size_t(position)]));
    EXPECT_TRUE(takesTaps(frame)) << "the frame blocks the rest of the screen";
    EXPECT_FALSE(pause->interactable());
  }
};

// ---------------------------------------------------------------- the map's steps

struct MapCase {
  const char* id;
  // Equal to the id except in the two event rows, EventStatus and EventClaimBtn, which store their
  // flag under a different name.
  const char* flagKey;
  // False for the two "Get Free Booster" rows. Sending those ids leaves the flag at 0, so they
  // show again each time they are sent.
  bool setsFlag;
  const char* text;
  // An index into objectsForTutorial. Index 7 has no row in the map table.
  int position;
};

// Each row is sent three times: fresh, again after closing, and once more after its flag is
// deleted. The three sends separate "shown once" from "shown while the flag is unset".
TEST_F(TutorialTest, EveryMapStepShowsItsTextOnItsObjectOnceUnlessTheMapScreenSetsTheFlag) {
  // The two rows with an empty text still expect the full overlay, so an empty phrase must not be
  // treated as "nothing to show".
  const std::vector<MapCase> cases = {
      {"upgradeBtnTurorial", "upgradeBtnTurorial", true,
       "Better equipment lets you cook faster and serve more customers.", 1},
      {"stoveUpgradeTutorial", "stoveUpgradeTutorial", true, "Upgrade Stove to cook faster", 2},
      {"plateUpgradeTutorial", "plateUpgradeTutorial", true, "Upgrade Plates", 3},
      {"continueUpgradeTutorial", "continueUpgradeTutorial", true,
       "Click Continue Button To Go Back On Level Map", 4},
      {"upgradeDialogueBtnTutorial", "upgradeDialogueBtnTutorial", true, "", 5},
      {"upgradeDialogueBtnTutorial1", "upgradeDialogueBtnTutorial1", true, "", 6},
      {"playButtonTutorialForMap", "playButtonTutorialForMap", false, "Get Free Booster", 8},
      {"noBurnBoosterTutorialForMap", "noBurnBoosterTutorialForMap", true,
       "NO Burn Booster will keep your food never getting burned again", 9},
      {"instantCookBoosterTutorialForMap", "instantCookBoosterTutorialForMap", true,
       "Quick Cook Booster will cook your food instantly", 10},
      {"noAngryBoosterTutorialForMap", "noAngryBoosterTutorialForMap", true,
       "No Angry Booster will keep your customers always happy", 11},
      {"doubleCoinBoosterTutorialForMap", "doubleCoinBoosterTutorialForMap", true,
       "Double Coin Booster will double your earned coins", 12},
      {"autoServeBoosterTutorialForMap", "autoServeBoosterTutorialForMap", true,
       "Auto Serve Booster Will serve your food automatically", 13},
      {"getFreeBoosterTutorialForMap", "getFreeBoosterTutorialForMap", false, "Get Free Booster",
       14},
      {"EventStatus", "eventBtnClickTutorial", true, "Tap on Event Status Button", 15},
      {"EventClaimBtn", "eventClaimBtnTutorial", true, "Tap on Claim Reward", 16},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.id);
    tutorial->sendIDForTutorial(c.id);
    expectStep(c.text, c.position);
    EXPECT_EQ(flag(c.flagKey), c.setsFlag ? 1 : 0);
    // For rows whose id equals the flag key the right-hand side is false and the check passes. It
    // bites only for the event rows, where a value stored under the id as well would fail.
    EXPECT_FALSE(engine.prefs().hasKey(c.id) && std::string(c.id) != c.flagKey)
        << "the event steps keep their flag under another key";

    // The overlay has to be closed before the second send, or the first showing would still be up
    // and the check would say nothing about the flag.
    tutorial->offTutorial();
    tutorial->sendIDForTutorial(c.id);
    EXPECT_EQ(overlayShown(), !c.setsFlag) << "a flagged step shows once";
    tutorial->offTutorial();

    engine.prefs().deleteKey(c.flagKey);
    tutorial->sendIDForTutorial(c.id);
    EXPECT_TRUE(overlayShown()) << "a forgotten flag shows the step again";
    tutorial->offTutorial();
  }
}

TEST_F(TutorialTest, IdsMissingFromTheMapTableChangeNothing) {
  // Comparing the whole store catches a flag written under any name, which checks of single keys
  // would miss.
  const auto before = engine.prefs().snapshot();
  // The list mixes ids of in-level steps with near misses: one in lower case and one with a
  // trailing space. Lookup must match the whole id exactly, including case.
  for (const char* id : {"", "masterKeyTutorial2", "cupCakeTurorial", "pauseButtonTutorial",
                         "UseForSidetutprial1", "upgradebtnturorial", "EventStatus "}) {
    SCOPED_TRACE(id);
    tutorial->sendIDForTutorial(id);
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(pause->interactable());
  }
  EXPECT_EQ(engine.prefs().snapshot(), before);
}

// ---------------------------------------------------------------- the overlay

TEST_F(TutorialTest, ClosingTheOverlayUnlocksPauseAndLeavesThePointedObjectTappable) {
  // Time is stopped first so that the return to 1 at the end can only come from offTutorial. The
  // step itself does not touch the time scale here.
  engine.setTimeScale(0);
  tutorial->typeWordOnDialogueOfCharacter("Tap on steak", 3);
  expectStep("Tap on steak", 3);
  tutorial->offTutorial();
  EXPECT_FALSE(overlayShown());
  // Closing takes the frame's tap blocking away but leaves the pointed object tappable, so the
  // player can still act on what the step showed.
  EXPECT_FALSE(takesTaps(frame));
  EXPECT_TRUE(pause->interactable());
  EXPECT_TRUE(takesTaps(objects[3]));
  EXPECT_EQ(engine.timeScale(), 1) << "closing always gives the game its time back";
}

// The second call arrives with the overlay still open, so it has to replace text, frame position
// and bar in place. The first target keeps its taps, as nothing resets them.
TEST_F(TutorialTest, ANewStepMovesTheOpenOverlayWithoutClosingIt) {
  tutorial->typeWordOnDialogueOfCharacter("first", 2);
  tutorial->typeWordOnDialogueOfCharacter("second", 5);
  expectStep("second", 5);
  EXPECT_TRUE(takesTaps(objects[2]));
}

TEST_F(TutorialTest, AStepWithNoObjectOrAHiddenTutorialShowsNothingAndIsLost) {
  // These are the two edges of the range check: one past the last index, and below zero.
  tutorial->typeWordOnDialogueOfCharacter("beyond", kObjects);
  tutorial->typeWordOnDialogueOfCharacter("negative", -1);
  EXPECT_FALSE(overlayShown());

  // With root inactive the step is dropped, not queued: switching root back on does not bring it
  // up, and its target never becomes tappable.
  root->setActive(false);
  tutorial->sendIDForTutorial("stoveUpgradeTutorial");
  root->setActive(true);
  EXPECT_FALSE(overlayShown());
  EXPECT_FALSE(takesTaps(objects[2]));
  EXPECT_EQ(flag("stoveUpgradeTutorial"), 1) << "the flag is set before the step is tried";
  // The flag was already written by the dropped attempt, so this second send finds it set and
  // shows nothing.
  tutorial->sendIDForTutorial("stoveUpgradeTutorial");
  EXPECT_FALSE(overlayShown());
}

TEST_F(TutorialTest, TheBarSitsOppositeTheFrameAndDropsUnderAFrameInTheUpperHalf) {
  struct Case {
    Vec3 target;
    Vec3 bar;
  };
  // The sign of x picks the place and a positive y drops the bar. For (-120, 40) the left place
  // (-200, 0, 5) is chosen, then y becomes -300 and z becomes 0. Zero counts as not positive on
  // both axes.
  const std::vector<Case> cases = {
      {{120, 40}, {200, -300, 0}},    // upper right: right place, lower and flat
      {{120, -40}, {200, 0, 5}},      // lower right
      {{-120, 40}, {-200, -300, 0}},  // upper left: left place, lower and flat
      {{-120, -40}, {-200, 0, 5}},    // lower left
      {{0, 0}, {-200, 0, 5}},         // the centre counts as left and lower
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.target.x) + "," + std::to_string(c.target.y));
    objects[0]->setPosition(c.target);
    // Resets the bar before each case with a depth that no case expects, so a position left over
    // from the previous case cannot pass.
    bar->setLocalPosition({0, 0, 7});
    tutorial->typeWordOnDialogueOfCharacter("hint", 0);
    EXPECT_EQ(bar->position(), c.bar);
  }
}

TEST_F(TutorialTest, TurnOnObjectRaycastReachesOnlyObjectsThatExist) {
  tutorial->TurnOnObjectRaycast(7);
  EXPECT_TRUE(takesTaps(objects[7]));
  EXPECT_FALSE(takesTaps(objects[6]));
  // No expectation follows for the two bad indexes. The test passes if the calls return without
  // touching memory outside the list.
  tutorial->TurnOnObjectRaycast(kObjects);
  tutorial->TurnOnObjectRaycast(-1);
}

TEST_F(TutorialTest, TheOnButtonHidesItsObject) {
  tutorial->clickOnOnButton(hand);
  EXPECT_FALSE(hand->activeSelf());
  // Only checks that a null object is tolerated; a crash would be the failure.
  tutorial->clickOnOnButton(nullptr);
}

TEST_F(TutorialTest, CurrentLevelIsTheStoredHighestCompletedLevel) {
  // With nothing stored yet the level reads as 0, not as an error.
  EXPECT_EQ(tutorial->currentLevel(), 0);
  engine.prefs().setInt("LevelNumber", 17);
  EXPECT_EQ(tutorial->currentLevel(), 17);
}

// ---------------------------------------------------------------- shared in-level steps

struct SharedCase {
  const char* id;
  const char* text;
  int position;
};

// The steps that freeze the level and close themselves. The five booster steps share index 13 and
// the three side-target steps share the last object; pauseButtonTutorial is left out because it
// waits for a tap.
const std::vector<SharedCase> kFreezingSteps = {
    {"pauseButtonBoostTutorial", "You can also select boosters from here", 16},
    {"cupCakeTurorial", "Give CupCake To Make Angry Customer Happy", 12},
    {"candiesTurorial", "Give Candy To Make All Angry Customer Happy", 14},
    {"noBurnBoosterTutorial", "NO Burn Booster will keep your food never getting burned again", 13},
    {"instantCookBoosterTutorial", "Quick Cook Booster will cook your food instantly", 13},
    {"doubleCoinBoosterTutorial", "Double Coin Booster will double your earned coins", 13},
    {"noAngryBoosterTutorial", "No Angry Booster will keep your customers always happy", 13},
    {"autoServeBoosterTutorial", "Auto Serve Booster Will serve your food automatically", 13},
    {"UseForSidetutprial1", "No Customer should get ANGRY!", kObjects - 1},
    {"UseForSidetutprial2", "No Item should BURN!", kObjects - 1},
    {"UseForSidetutprial3", "Don't DISPOSE any item!", kObjects - 1},
};

// What a restaurant step table does first with every id.
void sendShared(Tutorial& t, const std::string& id) {
  // Both handlers receive each id, whatever the first did with it. An id meant for one must
  // therefore be ignored by the other.
  t.CommonTutorialForAllTables(id);
  t.SideTargetTutorial(id);
}

TEST_F(TutorialTest, ASharedStepFreezesTheLevelAfterASecondAndReleasesItThreeRealSecondsLater) {
  for (const SharedCase& c : kFreezingSteps) {
    SCOPED_TRACE(c.id);
    // The previous round left the hand hidden, so it is switched on again; otherwise the check
    // that the step hides it would pass by itself.
    hand->setActive(true);
    // Measured on the unscaled clock, because game time stands still during the freeze and could
    // not measure the three seconds.
    const double shownAt = engine.unscaledTime();
    sendShared(*tutorial, c.id);
    expectStep(c.text, c.position);
    EXPECT_FALSE(hand->activeSelf());

    // The checks sit on both sides of the one-second mark: at 0.9 s the level still runs, at 1.1 s
    // it is frozen.
    engine.advance(0.9);
    EXPECT_EQ(engine.timeScale(), 1) << "the level runs on for a second";
    engine.advance(0.2);
    EXPECT_EQ(engine.timeScale(), 0);
    const double frozenAt = engine.time();
    while (engine.unscaledTime() - shownAt < 2.95) engine.runFrame();
    EXPECT_TRUE(overlayShown()) << "the player cannot close it early";
    EXPECT_EQ(engine.time(), frozenAt);
    // Moves from about 2.95 s to about 3.05 s after the step appeared, just across the auto-close.
    engine.advance(0.1);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(engine.timeScale(), 1);
    EXPECT_TRUE(pause->interactable());

    sendShared(*tutorial, c.id);
    EXPECT_FALSE(overlayShown()) << "once only";
    // Waits longer than the one-second delay, so a freeze scheduled by the refused second send
    // would show up here.
    engine.advance(1.5);
    EXPECT_EQ(engine.timeScale(), 1);
  }
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(flag("RunTutorialForSideTarget_" + std::to_string(n)), 1);
  EXPECT_EQ(flag("UseForSidetutprial1"), 0) << "side-target steps keep their flag elsewhere";
}

TEST_F(TutorialTest, ThePauseButtonStepLocksNothingInTimeAndNeverFreezes) {
  hand->setActive(true);
  sendShared(*tutorial, "pauseButtonTutorial");
  expectStep("Press Pause Button", 15);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_EQ(flag("pauseButtonTutorial"), 1);
  // Five seconds covers both the freeze delay and the three-second auto-close, so neither can
  // still be pending when the overlay is checked.
  engine.advance(5);
  EXPECT_EQ(engine.timeScale(), 1);
  EXPECT_TRUE(overlayShown()) << "it waits for the player's tap";
  tutorial->offTutorial();
  sendShared(*tutorial, "pauseButtonTutorial");
  EXPECT_FALSE(overlayShown());
}

TEST_F(TutorialTest, ATapThatClosesTheStepBeforeTheFreezeCancelsIt) {
  sendShared(*tutorial, "cupCakeTurorial");
  // The step is closed at 0.5 s. The checks then fall at 1.5 s and 3.5 s, after the moments when
  // the freeze and the auto-close would have come.
  engine.advance(0.5);
  tutorial->offTutorial();  // the cupcake was tapped
  engine.advance(1);
  EXPECT_EQ(engine.timeScale(), 1) << "no freeze with no overlay up";
  engine.advance(2);
  EXPECT_EQ(engine.timeScale(), 1);
}

TEST_F(TutorialTest, AStepShownOverAStoppedGameLeavesTheTimeScaleToTheDialog) {
  // The pause dialog holds the level at 0 when its booster step shows.
  engine.setTimeScale(0);
  sendShared(*tutorial, "pauseButtonBoostTutorial");
  // The auto-close runs on real time, so it fires although game time stands at 0. It must not set
  // the scale back to 1 here, since the step did not stop the game itself.
  engine.advance(3.1);
  EXPECT_FALSE(overlayShown());
  EXPECT_EQ(engine.timeScale(), 0) << "the pause dialog is still open";

  // The player continues: the level must not freeze later with nothing on screen.
  engine.setTimeScale(1);
  engine.advance(3);
  EXPECT_EQ(engine.timeScale(), 1);
}

TEST_F(TutorialTest, AStepClosedAfterThePauseDialogWentAwayKeepsTheLevelRunning) {
  engine.setTimeScale(0);
  sendShared(*tutorial, "pauseButtonBoostTutorial");
  // The game resumes one second in and the step closes by itself before 3.5 s. The extra two
  // seconds after that catch a freeze delay that started counting only when time ran again.
  engine.advance(1);
  engine.setTimeScale(1);  // continue, while the step is still up
  engine.advance(2.5);
  EXPECT_FALSE(overlayShown());
  EXPECT_EQ(engine.timeScale(), 1);
  engine.advance(2);
  EXPECT_EQ(engine.timeScale(), 1);
}

TEST_F(TutorialTest, ASharedStepThatCannotShowNeitherFreezesNorWaits) {
  // Indexes 0 to 11 remain, so the booster step's index 13 no longer exists.
  tutorial->objectsForTutorial.resize(12);  // no object 12 to 16
  sendShared(*tutorial, "noBurnBoosterTutorial");
  EXPECT_FALSE(overlayShown());
  engine.advance(2);
  EXPECT_EQ(engine.timeScale(), 1);

  tutorial->objectsForTutorial.clear();  // no last object for a side target
  sendShared(*tutorial, "UseForSidetutprial2");
  engine.advance(2);
  EXPECT_EQ(engine.timeScale(), 1);
  EXPECT_EQ(flag("RunTutorialForSideTarget_2"), 1) << "lost, like any step that cannot show";
}

// A later kitchen lists 25 objects of its own before the shared ones: the shared steps follow the
// scene's own positions, not where the burger and steak kitchens keep theirs.
TEST_F(TutorialTest, SharedStepsPointAtTheScenesOwnObjectsBehindAKitchenOf25Objects) {
  engine.beginBuild();
  // The loop continues the numbering and the position formula up to index 31, so both lists still
  // agree index for index and each x stays unique.
  for (int i = kObjects; i < 32; ++i) {
    GameObject& o = engine.createObject("Target " + std::to_string(i));
    o.setPosition({float(i % 2 == 0 ? 100 + i : -100 - i), float(i % 4 < 2 ? 50 : -50)});
    o.addComponent<platform::Image>()->setRaycastTarget(false);
    objects.push_back(&o);
    tutorial->objectsForTutorial.emplace_back(&o);
  }
  engine.endBuild();
  // 0-24 the kitchen, then the cupcake, the boosters, the candy, the pause button twice and the
  // side-target icon; one more object after it, so "the last entry" would be wrong.
  tutorial->sharedStepObjects = {.cupCake = 25,
                                 .boosters = 26,
                                 .candy = 27,
                                 .pauseButton = 28,
                                 .pauseButtonBoost = 29,
                                 .sideTarget = 30};
  const SharedCase cases[] = {
      {"cupCakeTurorial", "Give CupCake To Make Angry Customer Happy", 25},
      {"autoServeBoosterTutorial", "Auto Serve Booster Will serve your food automatically", 26},
      {"candiesTurorial", "Give Candy To Make All Angry Customer Happy", 27},
      {"pauseButtonTutorial", "Press Pause Button", 28},
      {"pauseButtonBoostTutorial", "You can also select boosters from here", 29},
      {"UseForSidetutprial2", "No Item should BURN!", 30},
  };
  for (const SharedCase& c : cases) {
    SCOPED_TRACE(c.id);
    // The expected indexes differ from the default ones in every row, so a step that ignored
    // sharedStepObjects would put the frame over another object.
    sendShared(*tutorial, c.id);
    expectStep(c.text, c.position);
    tutorial->offTutorial();
    engine.advance(4);  // past the auto-close of the freezing ones
  }
}

TEST_F(TutorialTest, SideTargetIdsOutsideOneToThreeAreNotSteps) {
  const auto before = engine.prefs().snapshot();
  // The id ending in 12 starts with a valid digit, so reading only the first character of the
  // suffix would wrongly accept it. The others cover no number, both neighbours of the range and a
  // letter.
  for (const char* id : {"UseForSidetutprial", "UseForSidetutprial0", "UseForSidetutprial4",
                         "UseForSidetutprial12", "UseForSidetutprialX"}) {
    SCOPED_TRACE(id);
    sendShared(*tutorial, id);
    EXPECT_FALSE(overlayShown());
  }
  EXPECT_EQ(engine.prefs().snapshot(), before);
}

// ---------------------------------------------------------------- one tutorial per scene

TEST_F(TutorialTest, TheFirstTutorialOfASceneHoldsTheSlotAndALaterOneRemovesItself) {
  EXPECT_EQ(Tutorial::instance.get(), tutorial);
  GameObject& second = engine.createObject("Tutorial 2");
  // A Ref, not a raw pointer, because the component is expected to be destroyed: the Ref then
  // tests false, where a raw pointer would dangle.
  platform::Ref<Tutorial> intruder(second.addComponent<Tutorial>());
  engine.runFrame();
  EXPECT_EQ(Tutorial::instance.get(), tutorial);
  EXPECT_FALSE(intruder) << "the later tutorial took its object away";

  // Destroying the holder must also empty the slot. Otherwise the next scene's tutorial would find
  // it taken and remove itself.
  engine.destroy(root);
  engine.runFrame();
  EXPECT_FALSE(Tutorial::instance);
  GameObject& next = engine.createObject("Next scene's tutorial");
  Tutorial* successor = next.addComponent<Tutorial>();
  engine.runFrame();
  EXPECT_EQ(Tutorial::instance.get(), successor);
}

}  // namespace
