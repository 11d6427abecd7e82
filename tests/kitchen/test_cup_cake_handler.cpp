// The map's cupcake maker on virtual time and a movable local clock: the first gift, batches
// counting down on the map, the countdown carried across a pause and a scene change by the
// clock, the clamp when the player moves the clock, collecting a batch; then the rescue-item
// intro dialog of the cupcake and candy tutorial levels, and the customer's clip event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/cup_cake_handler.h"
#include "kitchen/exit_dialog.h"
#include "kitchen/tutorial.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"

using platform::Engine;
using platform::GameObject;
using platform::Image;

namespace {

using C = GameConstants;
// The flag the first visit stores as 1. A saved game that already holds it gets no first gift,
// which the stale-value cases below rely on. The spelling is part of the key, so keep it exactly
// as it is.
constexpr const char* kStarted = "isCupCakeMakerStartMAking";

// ---------------------------------------------------------------- the map with the maker

class MakerScene {
 public:
  // Owns the objects the raw pointers below refer to. When a scene goes out of scope the engine
  // goes with it, and that counts as leaving the map.
  Engine engine;
  GameEconomy* economy = nullptr;
  CupCakeHandler* maker = nullptr;
  GameObject* collection = nullptr;

  // `store` (when given) is the saved game, kept across visits of the map.
  explicit MakerScene(int timerMinutes = 10, platform::PrefStore* store = nullptr) : engine(store) {
    // The whole map is wired before open() runs the first frame, so the maker finds its fields set
    // when it starts.
    engine.beginBuild();
    economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
    GameObject& o = engine.createObject("CupCakeMaker");
    maker = o.addComponent<CupCakeHandler>();
    maker->timer = timerMinutes;
    maker->upgradeButton = &engine.createObject("UpgradeButton", &o);
    maker->timerPart = &engine.createObject("Timer", &o);
    GameObject& ready = engine.createObject("ReadyCupCakes", &o);
    ready.addComponent<Image>("ready");
    // A local copy lets the listener capture the handler itself. Naming the member in the lambda
    // would capture this scene instead.
    CupCakeHandler* handler = maker;
    ready.addComponent<platform::Button>()->addListener([handler] { handler->collectCupCakes(); });
    // Starts hidden because ready() reads this object's active flag as "the batch is done".
    ready.setActive(false);
    maker->cupCakeAppear = &ready;
    GameObject& templ = engine.createObject("CupCakeTemplate", &o);
    templ.addComponent<Image>("cupcake");
    templ.setPosition({-200, 0});
    maker->cupCakeForCloning = &templ;
    collection = &engine.createObject("CupCakeBalance", &o);
    collection->setPosition({300, 800});
    // The resting scale. The collecting test expects the balance to come back to 0.7 once the
    // flights are over.
    collection->setLocalScale(0.7f);
    maker->cupCakeForCollection = collection;
    maker->cupCakeText = engine.createObject("Balance", &o).addComponent<platform::Text>();
    GameObject& face = engine.createObject("Maker", &o);
    maker->maker = face.addComponent<Image>("scene face");
    // The face starts with a placeholder sprite and a dead button, so a test can tell whether the
    // maker set itself up: the first visit changes both, while above level ten the sprite stays.
    face.addComponent<platform::Button>()->setInteractable(false);
    maker->makerSprite = "maker";
    engine.endBuild();
  }

  static platform::PrefStore& prefs() { return platform::prefs(); }
  void open() { engine.runFrame(); }
  void run(double seconds) { engine.advance(seconds); }
  // Folds the three countdown fields into seconds, so 0 h 59 min 59 s reads as 3599. Tests compare
  // this one number and needn't care how the fields borrow from each other.
  int remaining() const {
    return maker->hourForCountDown * 3600 + maker->minForCountDown * 60 + maker->secForCountDown;
  }
  bool ready() const { return maker->cupCakeAppear->activeSelf(); }
  bool baking() const { return prefs().getInt(C::isTimerRunningForCupCakeMaker) == 1; }
  // The player is away from the game (or changes its clock) for `seconds`.
  void pauseFor(double seconds) {
    // The clock has to move between the two calls: pausing stores the rest, and resuming subtracts
    // what the clock says has passed. No frame runs here, so the countdown itself doesn't tick.
    // Negative seconds set the clock back.
    engine.pauseApplication(true);
    platform::localClock().move(seconds);
    engine.pauseApplication(false);
  }
};

// The store is declared outside the scenes, so it outlives the first visit and carries its values
// into the second.
TEST(CupCakeMaker, TheFirstVisitGivesTenCupcakesOnceAndStartsTheFirstBatch) {
  platform::PrefStore saved;
  saved.setInt(C::levelNumber, 3);
  {
    MakerScene scene(10, &saved);
    scene.open();
    EXPECT_EQ(saved.getInt(C::totalCupCakes), 10);
    EXPECT_EQ(saved.getInt(kStarted), 1);
    EXPECT_TRUE(scene.baking());
    EXPECT_EQ(scene.remaining(), 600);
    EXPECT_EQ(saved.getString(C::cupCakeMakerTimeInMiliSecondsToStore),
              std::to_string(platform::localClock().now().milliseconds()));
    EXPECT_EQ(scene.maker->maker->sprite(), "maker");
    EXPECT_TRUE(scene.maker->maker->gameObject()->getComponent<platform::Button>()->interactable());
    EXPECT_FALSE(scene.maker->upgradeButton->activeSelf());
    EXPECT_FALSE(scene.ready());
    scene.run(100);
  }
  // Read after the inner scene is destroyed: 600 s for ten minutes less the 100 s played leaves
  // 500.
  EXPECT_EQ(saved.getInt(C::cupCakeMakerTimeToStore), 500) << "leaving the map saves the rest";
  MakerScene again(10, &saved);
  // The clock isn't moved between the visits, so the second one resumes at the same 500 s, and the
  // flag keeps the gift at 10.
  again.open();
  EXPECT_EQ(saved.getInt(C::totalCupCakes), 10);
  EXPECT_EQ(again.remaining(), 500);
}

// Sixty minutes must show as 1:00:00 rather than 0:60:00, and the first second has to borrow
// through both lower fields to reach 0:59:59.
TEST(CupCakeMaker, AnHourBatchCountsDownOnTheMapAndTurnsReady) {
  MakerScene scene(60);
  scene.open();
  EXPECT_EQ(scene.maker->hourForCountDown, 1);
  EXPECT_EQ(scene.maker->minForCountDown, 0);
  EXPECT_EQ(scene.maker->secForCountDown, 0);
  scene.run(1);
  EXPECT_EQ(scene.maker->hourForCountDown, 0);
  EXPECT_EQ(scene.maker->minForCountDown, 59);
  EXPECT_EQ(scene.maker->secForCountDown, 59);
  // With the second already played this makes 3599 of 3600 s, the last moment at which the batch
  // must still be baking.
  scene.run(3598);
  EXPECT_EQ(scene.remaining(), 1);
  EXPECT_FALSE(scene.ready());
  // The extra tenth of a second carries the run safely past the final tick.
  scene.run(1.1);
  EXPECT_TRUE(scene.ready());
  EXPECT_FALSE(scene.baking());
  EXPECT_FALSE(scene.maker->timerPart->activeSelf());
}

TEST(CupCakeMaker, ThePauseIsBridgedByTheLocalClock) {
  MakerScene scene(10);
  scene.open();
  scene.run(60);
  // The tolerance allows for a tick falling on either side of the 60 s mark. The later checks use
  // the value actually read, so they can be exact.
  ASSERT_NEAR(scene.remaining(), 540, 1);
  const int before = scene.remaining();
  scene.engine.pauseApplication(true);
  EXPECT_EQ(MakerScene::prefs().getInt(C::cupCakeMakerTimeToStore), before);
  platform::localClock().move(300);
  scene.engine.pauseApplication(false);
  EXPECT_EQ(scene.remaining(), before - 300);
  EXPECT_TRUE(scene.maker->timerPart->activeSelf());
  scene.run(before - 300 + 1.1);
  EXPECT_TRUE(scene.ready());
}

TEST(CupCakeMaker, AClockMovedBackNeverLengthensTheBatch) {
  MakerScene scene(10);
  scene.open();
  scene.run(60);
  const int before = scene.remaining();
  // Two hours back gives a negative time away. It must count as zero, because subtracting it would
  // add 7200 s to the batch.
  scene.pauseFor(-2 * 3600);
  EXPECT_EQ(scene.remaining(), before) << "no time counted, and none added";
  EXPECT_LE(scene.remaining(), int(scene.maker->fullTimeInSeconds()));
  scene.run(before + 1.1);
  EXPECT_TRUE(scene.ready());
}

TEST(CupCakeMaker, ClockJumpsAndStaleValuesStayWithinTheBatchLength) {
  // One saved game per case: the stamp and rest as stored, how far the clock moves before the map
  // opens, and the countdown expected then.
  struct Case {
    const char* name;
    const char* stamp;  // "now" for the local clock at the save
    int secondsLeft;
    double away;
    int expected;
    bool ready;
  };
  // The batch is 10 minutes, so a stored rest of 99999 is cut to 600. Being away 501 s with 500
  // left stops at 0 and not at -1. With an unreadable stamp the time away can't be worked out, so
  // the 300 s stay although the clock moved 1000.
  const std::vector<Case> cases = {
      {"30 days forward", "now", 500, 30.0 * 24 * 3600, 0, true},
      {"away longer than the rest", "now", 500, 501, 0, true},
      {"a year back", "now", 500, -365.0 * 24 * 3600, 500, false},
      {"a stored rest longer than a batch", "now", 99999, 0, 600, false},
      {"a stamp that does not parse", "12ab", 300, 1000, 300, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::PrefStore saved;
    saved.setInt(C::levelNumber, 2);
    saved.setInt(kStarted, 1);
    saved.setInt(C::isTimerRunningForCupCakeMaker, 1);
    saved.setInt(C::cupCakeMakerTimeToStore, c.secondsLeft);
    // The stamp is taken before the clock moves, so the distance between them is exactly the time
    // away. Each case reads the clock afresh, since earlier cases have moved it.
    saved.setString(C::cupCakeMakerTimeInMiliSecondsToStore,
                    std::string(c.stamp) == "now"
                        ? std::to_string(platform::localClock().now().milliseconds())
                        : c.stamp);
    platform::localClock().move(c.away);
    // Built last, because the maker reads the stored values and the clock as the map opens.
    MakerScene scene(10, &saved);
    scene.open();
    EXPECT_EQ(scene.remaining(), c.expected);
    EXPECT_EQ(scene.ready(), c.ready);
    EXPECT_EQ(saved.getInt(C::totalCupCakes), 0) << "no second first gift";
  }
}

TEST(CupCakeMaker, CollectingABatchPaysItOnceAndStartsTheNext) {
  MakerScene scene(10);
  scene.open();
  scene.maker->makeAppearCupCakes();  // the map screen's instant delivery
  ASSERT_TRUE(scene.ready());
  ASSERT_TRUE(scene.engine.tap(scene.maker->cupCakeAppear.get()));
  // The second tap comes before a frame has run. It must not pay a second batch, which would make
  // the total 16.
  scene.engine.tap(scene.maker->cupCakeAppear.get());  // a double tap in the same frame
  scene.engine.runFrame();

  EXPECT_EQ(MakerScene::prefs().getInt(C::totalCupCakes), 13);  // the gift and one batch of 3
  EXPECT_EQ(scene.maker->cupCakeText->text(), "13");
  EXPECT_FALSE(scene.ready());
  EXPECT_TRUE(scene.maker->timerPart->activeSelf());
  EXPECT_TRUE(scene.baking());
  EXPECT_EQ(scene.remaining(), 600);
  // The cupcakes in flight are children of the balance object, one for each cupcake paid, so its
  // child count tells how many are still flying.
  ASSERT_EQ(scene.collection->childCount(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(scene.collection->child(i)->getComponent<Image>()->sprite(), "cupcake");
    EXPECT_EQ(scene.collection->child(i)->localScale(), platform::Vec3(0.4f, 0.4f, 0.4f));
  }

  // Collecting while the next batch bakes pays nothing.
  scene.maker->collectCupCakes();
  EXPECT_EQ(MakerScene::prefs().getInt(C::totalCupCakes), 13);

  scene.run(4.1);  // every flight is over within 4 s
  EXPECT_EQ(scene.collection->childCount(), 0u);
  // The balance gets a further second to settle back to its resting scale after the last flight
  // has landed.
  scene.run(1.1);
  EXPECT_NEAR(scene.collection->localScale().x, 0.7f, 1e-4);
}

TEST(CupCakeMaker, AnEmptyBatchAddsNothingAndRestartsTheTimer) {
  MakerScene scene(10);
  // Set before the map opens. Collecting then leaves the 10 of the first gift untouched, but it
  // must still start the next batch, or the maker would stand idle.
  scene.economy->deliveryOfCupCakes = 0;
  scene.open();
  scene.maker->makeAppearCupCakes();
  scene.maker->collectCupCakes();
  EXPECT_EQ(MakerScene::prefs().getInt(C::totalCupCakes), 10);
  EXPECT_TRUE(scene.baking());
  EXPECT_EQ(scene.collection->childCount(), 0u);
}

TEST(CupCakeMaker, AboveLevelTenTheMakerDoesNothingAtAll) {
  platform::PrefStore saved;
  saved.setInt(C::levelNumber, 11);
  {
    MakerScene scene(10, &saved);
    scene.open();
    // Pausing, resuming and collecting are the moments that write to the store at lower levels, so
    // all are tried here.
    scene.pauseFor(60);
    scene.maker->collectCupCakes();
    EXPECT_EQ(scene.maker->maker->sprite(), "scene face");
    EXPECT_TRUE(scene.maker->timerPart->activeSelf());
  }
  // Taken after the scene is gone, so anything saved on leaving the map would show up as an extra
  // key.
  const auto keys = saved.snapshot();
  EXPECT_EQ(keys.size(), 1u) << "only the level: nothing of the maker is stored";
}

// ---------------------------------------------------------------- the rescue-item intro dialog

class RecordingTutorial : public Tutorial {
 public:
  std::vector<std::string> steps;
  void sendIDForTutorial(const std::string& id) override { steps.push_back(id); }
};

class IntroScene {
 public:
  Engine engine;
  RecordingTutorial* tutorial = nullptr;
  ExitDialogueWithoutBtn* dialog = nullptr;
  platform::Canvas* cupCakeCanvas = nullptr;
  platform::Canvas* candyCanvas = nullptr;

  explicit IntroScene(const std::string& type) {
    engine.beginBuild();
    GameObject& t = engine.createObject("Tutorial");
    tutorial = t.addComponent<RecordingTutorial>();
    tutorial->okBtn = &engine.createObject("Ok", &t);
    GameObject& frame = engine.createObject("Highlight", &t);
    // Starts off, so the later check that it is on proves the dialog's tap switched it.
    frame.addComponent<Image>()->setRaycastTarget(false);
    tutorial->bgForTutorial = &frame;

    // Builds an item under its own canvas, hands the canvas back through the reference and returns
    // the image. Raycasts start off, so an item becomes tappable only if something turns its
    // canvas on.
    auto rescueItem = [&](const std::string& name, platform::Canvas*& canvas) {
      GameObject& holder = engine.createObject(name + "Canvas");
      canvas = holder.addComponent<platform::Canvas>();
      canvas->setRaycastEnabled(false);
      return engine.createObject(name, &holder).addComponent<Image>();
    };
    Image* cupCake = rescueItem("CupCake", cupCakeCanvas);
    Image* candy = rescueItem("Candy", candyCanvas);

    GameObject& parent = engine.createObject("DialougParent");
    GameObject& d = engine.createObject("CupCakeTutorialDialogue", &parent);
    d.addComponent<Image>();
    dialog = d.addComponent<ExitDialogueWithoutBtn>();
    dialog->Type = type;
    dialog->cupCake = cupCake;
    dialog->candy = candy;
    // Dialog and parent both start inactive, so the two-second wait can't begin before show()
    // turns them on.
    d.setActive(false);
    parent.setActive(false);
    engine.endBuild();
    // Points the shared instance at the recorder, so steps sent through it land in its list.
    Tutorial::instance = tutorial;
  }

  // The customer shows the dialog.
  void show() {
    dialog->gameObject()->parent()->setActive(true);
    dialog->gameObject()->setActive(true);
    engine.runFrame();
  }
  bool open() const { return dialog->gameObject()->activeInHierarchy(); }
};

TEST(RescueIntroDialog, TapsCountOnlyAfterTwoSeconds) {
  IntroScene scene("CupCake");
  scene.show();
  EXPECT_FALSE(scene.engine.tap(scene.dialog->gameObject()));
  // Calls the handler directly, past the engine's own refusal, to show that the dialog keeps the
  // waiting time itself.
  scene.dialog->onTap();  // even a tap that got through does nothing yet
  scene.engine.advance(1.9);
  EXPECT_FALSE(scene.engine.tap(scene.dialog->gameObject()));
  EXPECT_TRUE(scene.open());
  EXPECT_TRUE(scene.tutorial->steps.empty());
  // 1.9 s and 0.2 s make 2.1 s, just past the limit.
  scene.engine.advance(0.2);
  ASSERT_TRUE(scene.engine.tap(scene.dialog->gameObject()));
  scene.engine.runFrame();
  EXPECT_FALSE(scene.open());
  EXPECT_FALSE(scene.dialog->gameObject()->parent()->activeSelf());
}

TEST(RescueIntroDialog, TheTapMakesItsRescueItemTappableAndStartsItsStep) {
  struct Case {
    const char* type;
    bool cupCakeTaps, candyTaps;
    std::vector<std::string> steps;
  };
  // The step ids are compared letter for letter, odd spelling included. The third type matches
  // neither item: no canvas opens and no step is sent, yet the dialog must still close.
  for (const Case& c :
       {Case{"CupCake", true, false, {"cupCakeTurorial"}},
        Case{"Candies", false, true, {"candiesTurorial"}}, Case{"Neither", false, false, {}}}) {
    SCOPED_TRACE(c.type);
    IntroScene scene(c.type);
    scene.show();
    scene.engine.advance(2.1);
    ASSERT_TRUE(scene.engine.tap(scene.dialog->gameObject()));
    scene.engine.runFrame();
    EXPECT_EQ(scene.cupCakeCanvas->raycastEnabled(), c.cupCakeTaps);
    EXPECT_EQ(scene.candyCanvas->raycastEnabled(), c.candyTaps);
    EXPECT_EQ(scene.tutorial->steps, c.steps);
    // Whatever the type, the overlay is left to the highlighted item and the dialog closes.
    EXPECT_FALSE(scene.tutorial->okBtn->activeSelf());
    EXPECT_TRUE(scene.tutorial->bgForTutorial->getComponent<Image>()->raycastTarget());
    EXPECT_FALSE(scene.open());
  }
}

TEST(CustomerClipEvents, TheNormalStateEventSetsTheAnimatorParameter) {
  Engine engine;
  engine.beginBuild();
  GameObject& customer = engine.createObject("Customer");
  auto* animator = customer.addComponent<platform::SpriteAnimator>();
  customer.addComponent<MISCL>();
  engine.endBuild();
  // Starts from the angry state so that the event has something to change.
  animator->setInteger(std::string(C::customerState), C::angryAnimCustomer);
  EXPECT_TRUE(animator->fireEvent("changeConditionOfCustomerToNormal"));
  // Uses the literal name and value where the setup used constants, so changing either constant
  // makes this fail.
  EXPECT_EQ(animator->getInteger("Customer State"), 2);
  // Checks just that the clip's sound event finds a receiver on the customer.
  EXPECT_TRUE(animator->fireEvent("ButtonPopSound"));
}

}  // namespace
