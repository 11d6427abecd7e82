// The upgrade-offer base, driven through a small concrete offer written the way the restaurants
// write theirs (saved step 0..2 under a key of its own, a price per step, an unlock level): the
// button's looks when locked, on sale, recommended and complete, the stored step never passing 2,
// and the tap that opens the shop's buy dialog, with the map tutorial step on level 3.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "kitchen/kitchen_kinds.h"
#include "kitchen/services.h"
#include "kitchen/tutorial.h"
#include "kitchen/upgrade_items.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"

using platform::Engine;
using platform::GameObject;
using platform::Image;

namespace {

using C = GameConstants;

// ---------------------------------------------------------------- fakes

struct Shop final : services::UpgradeItemsManager, services::LevelAndUpgradeManager {
  // Counts recommendOption calls; the looks test expects exactly one after an offer's first
  // refresh.
  int repaints = 0;
  // Offers in the order their dialogs were asked for, kept as bare pointers that the tests only
  // compare by address.
  std::vector<UpgradeItems*> buyDialogs;
  Shop() {
    services::UpgradeItemsManager::install(this);
    services::LevelAndUpgradeManager::install(this);
  }
  ~Shop() override {
    services::UpgradeItemsManager::uninstall(this);
    services::LevelAndUpgradeManager::uninstall(this);
  }
  void recommendOption(platform::Ref<UpgradeItems>) override { ++repaints; }
  void clickOnItemForUpgrade(platform::Ref<UpgradeItems> offer) override {
    buyDialogs.push_back(offer.get());
  }
};

// Keeps each id instead of passing it to the base class, so a test can compare the whole sequence,
// an empty one included.
class RecordingTutorial : public Tutorial {
 public:
  std::vector<std::string> steps;
  void sendIDForTutorial(const std::string& id) override { steps.push_back(id); }
};

// A concrete offer as a restaurant writes one: saved step 0, 1 or 2 under its own key.
class TestOffer : public UpgradeItems {
 public:
  // The tests write and read this key as a literal, so a change here has to be made there too.
  std::string savedKey = "testOfferUpgradeLevel";
  // Indexed by the saved step: step 0 costs 150 and step 1 costs 400. Step 2 is complete and has
  // no entry.
  std::vector<int> prices = {150, 400};
  // Level from which each step is recommended, in step order. No case reaches 1000, so the second
  // step never shows its badge.
  std::vector<int> recommendedFrom = {4, 1000};

  // Hooks up the tap and does the first refresh, so saved values and list changes must be in place
  // before the first frame runs.
  void start() override {
    if (auto* b = gameObject()->getComponent<platform::Button>())
      b->addListener([this] { clickOnUpgrade(); });
    updateStatusOfUpgrade();
  }
  // Rebuilds the offer's state from the stored level and step. The unlock test comes first and
  // returns early, so a locked offer keeps its old unlockedNumber and price. Reaching the unlock
  // level is enough: with unlock level 2, a stored 2 opens the offer and 1 does not.
  void updateStatusOfUpgrade() override {
    isUnlocked = platform::prefs().getInt(C::levelNumber, 0) >= unlockLevelNumber;
    if (!isUnlocked) {
      lockUpgradeHandling();
      return;
    }
    const int step = platform::prefs().getInt(savedKey, 0);
    // One ahead of the saved step, so steps 0, 1 and 2 give 1, 2 and 3, and 3 means nothing is
    // left to buy.
    unlockedNumber = step + 1;
    // Step 2 would index past the two prices, so a complete offer skips the lookup and keeps the
    // previous price.
    if (step < 2) priceOfUpgrade = prices[size_t(step)];
    changeStatusOfUpgradeItem(unlockedNumber == 3);
  }
  void levelNumberForRecommendation() override { levelNumbersForUpgrade = recommendedFrom; }
  // The base call must come first, because the value saved is whatever it leaves in
  // unlockedNumber. Nothing here caps that value, so the limit of 2 rests on the base. The refresh
  // then moves unlockedNumber one past the step just saved.
  void upgradeClickedItem() override {
    UpgradeItems::upgradeClickedItem();
    platform::prefs().setInt(savedKey, unlockedNumber);
    updateStatusOfUpgrade();
  }
};
// These two add no behaviour; they are distinct types so that each can be registered under its own
// kind.
class PattyStoveOffer : public TestOffer {};
class BurgerPlateOffer : public TestOffer {};

class ShopScene {
 public:
  // Declared before the engine so that it is built first and destroyed last, which keeps both
  // services installed for as long as the engine exists.
  Shop shop;
  Engine engine;
  GameEconomy* economy = nullptr;
  RecordingTutorial* tutorial = nullptr;
  std::vector<TestOffer*> offers;

  ShopScene() {
    engine.beginBuild();
    economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
    tutorial = engine.createObject("Tutorial").addComponent<RecordingTutorial>();
    engine.endBuild();
    Tutorial::instance = tutorial;
  }

  // Builds the object tree an offer expects and fills its fields by hand. Child order matters:
  // badge() finds its object by position under the first child, and the locked test reads the
  // price as the panel's second child.
  template <class Offer = TestOffer>
  Offer* addOffer(const std::string& name) {
    engine.beginBuild();
    GameObject& o = engine.createObject(name);
    // The starting sprite names differ from those in the offer's lists, so a test can tell a
    // replaced sprite from an untouched one.
    o.addComponent<Image>("scene picture");
    o.addComponent<platform::Button>();
    GameObject& frame = engine.createObject("Frame", &o);  // first child: its last is the badge
    engine.createObject("Glow", &frame);
    // Starts hidden, so finding it active proves that a refresh turned it on.
    engine.createObject("Badge", &frame).setActive(false);
    Offer* offer = o.addComponent<Offer>();
    offer->upgradeImages = {"step1", "step2", "step3"};
    offer->differentButtons = {"locked", "available", "short"};
    GameObject& panel = engine.createObject("PriceInfo", &o);
    panel.addComponent<Image>("scene panel");
    engine.createObject("CoinIcon", &panel);
    offer->coinsInfoText = engine.createObject("Price", &panel).addComponent<platform::Text>();
    offer->priceInfo = &panel;
    GameObject& finish = engine.createObject("Finished", &o);
    finish.setActive(false);
    offer->finishUpgradeImage = finish.addComponent<Image>();
    offer->boxImage = engine.createObject("Box", &o).addComponent<Image>();
    // The locked test uses level 1, just below this, and then 2, which meets it exactly.
    offer->unlockLevelNumber = 2;
    offer->nameOfItem = name;
    engine.endBuild();
    offers.push_back(offer);
    return offer;
  }

  static platform::PrefStore& prefs() { return platform::prefs(); }
  static GameObject* badge(const UpgradeItems* o) {
    return o->gameObject()->firstChild()->lastChild();
  }
  static Image* picture(const UpgradeItems* o) { return o->gameObject()->getComponent<Image>(); }
  static std::string panelLook(const UpgradeItems* o) {
    return o->priceInfo->getComponent<Image>()->sprite();
  }
  static bool tapsTaken(const UpgradeItems* o) {
    return o->gameObject()->getComponent<platform::Button>()->interactable();
  }
};

// ================================================================ looks

TEST(UpgradeOffer, ALockedOfferShowsTheLockedPanelAndNoPicture) {
  ShopScene scene;
  ShopScene::prefs().setInt(C::levelNumber, 1);
  TestOffer* offer = scene.addOffer("Patty stove");
  scene.engine.runFrame();
  EXPECT_FALSE(offer->isUnlocked);
  EXPECT_EQ(ShopScene::panelLook(offer), "locked");
  // The panel itself stays visible to show its locked look; only its children, the coin icon and
  // the price, are hidden.
  for (size_t i = 0; i < offer->priceInfo->childCount(); ++i)
    EXPECT_FALSE(offer->priceInfo->child(i)->activeSelf());
  EXPECT_FALSE(ShopScene::picture(offer)->enabled());

  // The shop's next refresh after the unlock level puts step 1 on sale.
  ShopScene::prefs().setInt(C::levelNumber, 2);
  offer->updateStatusOfUpgrade();
  EXPECT_TRUE(offer->isUnlocked);
  EXPECT_TRUE(ShopScene::picture(offer)->enabled());
  EXPECT_EQ(ShopScene::picture(offer)->sprite(), "step1");
  EXPECT_TRUE(offer->priceInfo->child(1)->activeSelf());
}

TEST(UpgradeOffer, EachSavedStepShowsItsPicturePriceAndBadge) {
  struct Case {
    int savedStep;
    int levelNumber;
    const char* picture;
    const char* price;  // "" when complete
    bool badge;
  };
  const std::vector<Case> cases = {
      {0, 3, "step1", "150", false},  // below step 1's recommendation level
      {0, 4, "step1", "150", true},
      {1, 999, "step2", "400", false},  // step 2 is recommended from 1000: never
      {2, 50, "step3", "", false},      // complete
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.savedStep) + " at level " +
                 std::to_string(c.levelNumber));
    ShopScene scene;
    // Both values are stored before the frame runs, since the offer reads them in its first
    // refresh.
    ShopScene::prefs().setInt(C::levelNumber, c.levelNumber);
    ShopScene::prefs().setInt("testOfferUpgradeLevel", c.savedStep);
    TestOffer* offer = scene.addOffer("Patty stove");
    scene.engine.runFrame();

    const bool complete = c.savedStep == 2;
    EXPECT_EQ(offer->unlockedNumber, c.savedStep + 1);
    EXPECT_EQ(ShopScene::picture(offer)->sprite(), c.picture);
    EXPECT_TRUE(ShopScene::picture(offer)->nativeSize());
    EXPECT_EQ(ShopScene::badge(offer)->activeSelf(), c.badge);
    EXPECT_EQ(offer->isRecommendationAvailable, c.badge);
    EXPECT_EQ(offer->isUpgradedComplete, complete);
    EXPECT_EQ(offer->priceInfo->activeSelf(), !complete);
    // The text sits inside the panel, so this checks the whole parent chain: hiding the panel is
    // enough to hide the price.
    EXPECT_EQ(offer->coinsInfoText->gameObject()->activeInHierarchy(), !complete);
    if (!complete) {
      EXPECT_EQ(offer->coinsInfoText->text(), c.price);
    }
    EXPECT_EQ(offer->finishUpgradeImage->gameObject()->activeSelf(), complete);
    EXPECT_EQ(ShopScene::tapsTaken(offer), !complete);
    EXPECT_FALSE(offer->boxImage->gameObject()->activeSelf());
    EXPECT_EQ(scene.shop.repaints, 1) << "the shop repaints every price panel once";
  }
}

TEST(UpgradeOffer, BuyingStepsSavesOneThenTwoAndNeverThree) {
  ShopScene scene;
  ShopScene::prefs().setInt(C::levelNumber, 10);
  TestOffer* offer = scene.addOffer("Burger plate");
  scene.engine.runFrame();
  // The key is not set here, so the step starts from the fallback 0. The first purchase saves 1
  // and the refresh makes unlockedNumber 2; the second saves 2 and makes it 3. Further calls must
  // still save 2.
  for (int expected : {1, 2, 2, 2}) {
    offer->upgradeClickedItem();  // the shop calls it once the step is paid
    EXPECT_EQ(ShopScene::prefs().getInt("testOfferUpgradeLevel"), expected);
  }
  EXPECT_EQ(offer->unlockedNumber, 3);
  EXPECT_TRUE(offer->isUpgradedComplete);
}

TEST(UpgradeOffer, AnOfferWithShortPictureListsRefreshesWithoutThem) {
  ShopScene scene;
  ShopScene::prefs().setInt(C::levelNumber, 10);
  TestOffer* offer = scene.addOffer("Odd offer");
  offer->upgradeImages = {"only"};
  offer->differentButtons.clear();
  offer->recommendedFrom.clear();
  scene.engine.runFrame();
  // Set by hand to ask for a second picture that the one-entry list lacks; the earlier sprite has
  // to stay.
  offer->unlockedNumber = 2;
  offer->changeStatusOfUpgradeItem(false);
  EXPECT_EQ(ShopScene::picture(offer)->sprite(), "only");
  EXPECT_EQ(ShopScene::panelLook(offer), "scene panel");
  EXPECT_FALSE(ShopScene::badge(offer)->activeSelf());
  // Below the 1 to 3 that a refresh produces, so there is no matching picture at this end either.
  // The calls only have to return.
  offer->unlockedNumber = 0;
  offer->changeStatusOfUpgradeItem(false);
  offer->lockUpgradeHandling();
  EXPECT_FALSE(offer->isUnlocked);
}

// ================================================================ the tap

TEST(UpgradeOffer, ATapOpensTheBuyDialogWithTheLevelThreeTutorialStep) {
  KitchenKinds::add<PattyStoveOffer>(KitchenKinds::Table00PattyStoveUpgrade);
  KitchenKinds::add<BurgerPlateOffer>(KitchenKinds::Table00BurgerPlateUpgrade);
  struct Case {
    const char* offer;
    int playedLevel;
    std::vector<std::string> steps;
  };
  for (const Case& c : {Case{"patty", 3, {"upgradeDialogueBtnTutorial"}},
                        Case{"plate", 3, {"upgradeDialogueBtnTutorial1"}}, Case{"other", 3, {}},
                        Case{"patty", 4, {}}}) {
    SCOPED_TRACE(std::string(c.offer) + " on level " + std::to_string(c.playedLevel));
    ShopScene scene;
    // The stored level unlocks the offer, while the level set on the economy below is the one
    // being played, which decides the tutorial step.
    ShopScene::prefs().setInt(C::levelNumber, 2);
    // The plain TestOffer in the last branch gives the expression its common pointer type; the two
    // sibling classes alone would not convert to each other.
    TestOffer* offer = std::string(c.offer) == "patty"   ? scene.addOffer<PattyStoveOffer>("patty")
                       : std::string(c.offer) == "plate" ? scene.addOffer<BurgerPlateOffer>("plate")
                                                         : scene.addOffer("other");
    scene.economy->levelNumber = c.playedLevel;
    scene.engine.runFrame();
    // The tap has to follow a frame, because the listener is added in start().
    ASSERT_TRUE(scene.engine.tap(offer->gameObject()));
    scene.engine.runFrame();
    EXPECT_EQ(scene.tutorial->steps, c.steps);
    // The dialog is expected once in every case, with or without a tutorial step.
    EXPECT_EQ(scene.shop.buyDialogs, std::vector<UpgradeItems*>{offer});
  }
  KitchenKinds::remove(KitchenKinds::Table00PattyStoveUpgrade);
  KitchenKinds::remove(KitchenKinds::Table00BurgerPlateUpgrade);
}

TEST(UpgradeOffer, ACompleteOffersButtonOpensNothing) {
  ShopScene scene;
  ShopScene::prefs().setInt(C::levelNumber, 10);
  ShopScene::prefs().setInt("testOfferUpgradeLevel", 2);
  TestOffer* offer = scene.addOffer("Done");
  scene.engine.runFrame();
  // The tap's result is ignored: a complete offer's button takes no taps, and only the absence of
  // a dialog matters.
  scene.engine.tap(offer->gameObject());
  scene.engine.runFrame();
  EXPECT_TRUE(scene.shop.buyDialogs.empty());
}

}  // namespace
