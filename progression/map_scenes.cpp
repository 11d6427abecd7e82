#include "progression/map_scenes.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/game_constants.h"
#include "kitchen/cup_cake_handler.h"
#include "kitchen/level_manager.h"
#include "kitchen/rescue_items.h"
#include "kitchen/services.h"
#include "kitchen/tutorial.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "platform/view.h"
#include "progression/boost_buttons.h"
#include "progression/boosts.h"
#include "progression/boosts_manager.h"
#include "progression/daily_achievement_screen.h"
#include "progression/daily_reward_handler.h"
#include "progression/diamond_boxes.h"
#include "progression/download_btn_status.h"
#include "progression/energy_handler.h"
#include "progression/free_gem_reward_handler.h"
#include "progression/general_reward_anim.h"
#include "progression/gift.h"
#include "progression/level_and_upgrade_manager.h"
#include "progression/map_start_pop_ups.h"
#include "progression/multiple_rewarded_handler.h"
#include "progression/reward_brill.h"
#include "progression/reward_screens.h"
#include "progression/special_offer.h"
#include "progression/spin_wheel.h"
#include "progression/ticket_manager.h"
#include "progression/ticket_pass_scene.h"
#include "progression/upgrade_items_manager.h"
#include "progression/upgrades_and_level_ui.h"

using platform::GameObject;
using platform::Image;
using platform::Text;
using platform::Vec3;
using C = GameConstants;

namespace {

// ================================================================================================
// Designer values of the "Levels Upgrades" and "EventMap" scenes. Positions are world positions on
// a 1920 x 1080 screen centred on the origin (y up; the level path climbs upwards and scrolls);
// pictures are sprite names of the map's atlas.
// ================================================================================================

// ---- The level map's buttons: one per level of the level data, in map order.
constexpr int kMapLevels = 160;
struct RestaurantRange {
  int first, last;  // the map levels the restaurant owns
  const char* scene;
  bool fromContentPack;  // its scene is downloaded on demand
};
constexpr std::array<RestaurantRange, 6> kRestaurants = {{
    {1, 15, "Table 0", false},
    {16, 35, "Table 1", false},
    {36, 55, "Table 2", false},
    {56, 95, "Table 3", true},
    {96, 135, "Table 4", true},
    {136, 160, "Table 5", true},
}};
// The locked buttons and the keys each needs: the first level of every restaurant after the
// burgers (the level data is designed so that the levels below can give these keys).
struct Gate {
  int level, keys;
};
constexpr std::array<Gate, 5> kLevelGates = {{{16, 12}, {36, 30}, {56, 48}, {96, 84}, {136, 120}}};

// ---- The event map's buttons: 30 levels of the summer restaurant, letters in place of keys.
constexpr int kEventLevels = 30;
constexpr const char* kEventScene = "summerSeason";
constexpr const char* kEventName = "EventTable";  // the event whose progress the buttons read
constexpr int kEventRestaurant = 101;
constexpr std::array<Gate, 2> kEventGates = {{{11, 8}, {21, 16}}};

// ---- The path of level buttons: rows of five, back and forth, climbing.
constexpr int kButtonsPerRow = 5;
constexpr Vec3 kFirstButtonAt = {-600, -380, 0};
constexpr float kButtonColumnStep = 300;
constexpr float kButtonRowStep = 200;
constexpr const char* kCompleteStone = "levelStoneDone";
constexpr const char* kNextStone = "levelStoneNext";
constexpr const char* kLockedStone = "levelStoneLocked";
constexpr const char* kKeyIcon = "levelKey";
constexpr const char* kLetterIcon = "eventLetter";
constexpr const char* kStarSprite = "levelStar";
// A level button's stone, its stars in a row above it, its number on it and its key beside it.
constexpr platform::Extent kLevelStone = {220, 90};
constexpr float kLevelStarStep = 50;
constexpr platform::Spot kLevelStarSpot = {"", {-kLevelStarStep, 70, 0}, {44, 44}};
constexpr platform::Spot kLevelKeySpot = {"Key", {130, 20, 0}, {56, 56}};
constexpr platform::Spot kLevelKeyStatusSpot = {"Key Status", {0, -70, 0}, {200, 40}};

// ---- Gift boxes (level map only). Levels 1 to 10 stand free; box k (1 to 15) holds the next ten
// buttons, levels 10 * k + 1 to 10 * k + 10, and opens with 10 * k keys. A level gives one key at
// most, so a box opens no earlier than at 10 * k levels done, and then for a player who took every
// key on the way; from then on the key display asks for 10 * (k + 1) keys, the next box's. A box's
// buttons wait inside it, small and hidden, until it lets them out onto the path.
constexpr int kLevelsBeforeGifts = 10;
constexpr int kLevelsPerGift = 10;
constexpr int kKeysPerGift = 10;
constexpr int kGifts = 15;
static_assert(kLevelsBeforeGifts + (kGifts - 1) * kLevelsPerGift < kMapLevels &&
                  kLevelsBeforeGifts + kGifts * kLevelsPerGift >= kMapLevels,
              "every level after the free ones is in a box, and the last box is not empty");
// Box 1 stands between the two rows of its levels (11 to 15, 16 to 20) on the path's middle
// column; every next box two rows higher.
constexpr Vec3 kFirstGiftAt = {0, 120, 0};
constexpr float kGiftStep = 400;
constexpr const char* kGiftSprite = "giftBoxClosed";
constexpr const char* kOpenGiftSprite = "giftBoxOpen";
constexpr float kLevelScaleInGift = 0.3f;  // a waiting button's size; it grows to 1 on its way out

// ---- Coins and gems that fly to the bars after a won level.
constexpr int kFlyingCoins = 6;
constexpr int kFlyingGems = 3;
constexpr float kFlyingIconSpread = 40;  // x distance between the icons' start places

// ---- The top bar.
constexpr Vec3 kCoinBarAt = {-560, 490, 0};
constexpr Vec3 kGemBarAt = {-260, 490, 0};
constexpr Vec3 kEnergyBarAt = {40, 490, 0};
// The energy bar's refill countdown (or "unlimited") under the bar.
constexpr std::array<platform::Spot, 2> kEnergyTimerSpots = {
    {{"Unlimited", {0, -70, 0}, {300, 40}}, {"Refill", {0, -70, 0}, {300, 40}}}};
constexpr Vec3 kKeysAt = {340, 490, 0};
constexpr Vec3 kCupCakeCountAt = {600, 490, 0};
constexpr Vec3 kShopButtonAt = {860, 490, 0};
constexpr Vec3 kMenuButtonAt = {-860, 490, 0};
constexpr Vec3 kEventButtonAt = {860, 330, 0};
constexpr Vec3 kMissionsButtonAt = {860, 170, 0};
constexpr Vec3 kNewsButtonAt = {860, 10, 0};
constexpr Vec3 kKeyInfoButtonAt = {340, 400, 0};
constexpr Vec3 kBackButtonAt = {-860, 490, 0};  // the event map's way back
constexpr Vec3 kGemChainButtonAt = {860, -150, 0};
// The reward pop-up's pictures by slot (gems, energy, coins) and the chain's step icons.
const std::array<std::string, 3> kRewardPopUpSprites = {"gemReward", "energyReward", "coinReward"};
constexpr std::array<const char*, 5> kGemChainIcons = {"gemsFew", "gemsSome", "gemsSome",
                                                       "gemsMany", "gemsPile"};

// ---- Energy: the maximum (also the first-run grant), minutes per refilled energy, gems per
// missing energy.
constexpr int kMaxEnergy = 5;
constexpr int kEnergyRefillMinutes = 20;
constexpr int kGemsPerEnergy = 10;

// ---- The cupcake maker (level map only; it bakes while 10 levels or fewer are done).
constexpr Vec3 kCupCakeMakerAt = {-820, -120, 0};
constexpr int kCupCakeBatchMinutes = 30;
constexpr int kCupCakeMakerUpgradeGems = 50;
constexpr int kCupCakeInstantDeliveryGems = 10;
constexpr int kCupCakeMakerLastLevel = 10;  // above this many levels done the maker shows its lock
constexpr const char* kCupCakeMakerSprite = "cupCakeMaker";

// ---- Target screen.
const std::vector<std::string> kGoalIcons = {"targetCoins", "targetDishes", "targetThumbsUp"};
const std::vector<std::string> kSideTargetIcons = {"", "sideNoAngry", "sideNoBurn", "sideNoBin"};
constexpr int kJobsPerLevel = 3;
constexpr Vec3 kPlayButtonBesideUpgrade = {150, -330, 0};
constexpr Vec3 kPlayButtonMiddle = {0, -330, 0};
constexpr Vec3 kUpgradeButtonAt = {-150, -330, 0};
constexpr std::array<Vec3, 3> kBoosterPlaces = {{{-250, -150, 0}, {0, -150, 0}, {250, -150, 0}}};
// Where the rest of the target screen sits, from its middle, and how large it is drawn.
constexpr std::array<platform::Spot, 24> kTargetScreenSpots = {{
    {"Title", {0, 340, 0}, {700, 80}},
    {"Star 1", {-150, 230, 0}, {110, 110}},
    {"Star 1/Lit", {0, 0, 0}, {110, 110}},
    {"Star 2", {0, 230, 0}, {110, 110}},
    {"Star 2/Lit", {0, 0, 0}, {110, 110}},
    {"Star 3", {150, 230, 0}, {110, 110}},
    {"Star 3/Lit", {0, 0, 0}, {110, 110}},
    {"Job 1 Key", {-180, 140, 0}, {50, 50}},
    {"Job 1 Gems", {-120, 140, 0}, {50, 50}},
    {"Job 1 Gems/Sparkle", {0, 0, 0}, {50, 50}},
    {"Job 2 Key", {-30, 140, 0}, {50, 50}},
    {"Job 2 Gems", {30, 140, 0}, {50, 50}},
    {"Job 2 Gems/Sparkle", {0, 0, 0}, {50, 50}},
    {"Job 3 Key", {120, 140, 0}, {50, 50}},
    {"Job 3 Gems", {180, 140, 0}, {50, 50}},
    {"Job 3 Gems/Sparkle", {0, 0, 0}, {50, 50}},
    {"Clock", {-330, 40, 0}, {90, 90}},
    {"Goal Icon", {-200, 40, 0}, {110, 110}},
    {"Goal", {0, 40, 0}, {260, 70}},
    {"Side Target", {200, 40, 0}, {100, 100}},
    {"Goal Info", {330, 40, 0}, {80, 80}},
    {"Sentence", {0, -50, 0}, {1100, 60}},
    {"Caption", {0, -240, 0}, {500, 50}},
    {"Close", {820, 440, 0}, {100, 100}},
}};

// ---- Booster buttons (progression/boost_buttons.h), by power-up number (no angry, no burn,
// instant cook, double coins, auto serve): the level-job texts on which each is recommended.
const std::array<std::vector<std::string>, 5> kBoosterRecommendedOn = {{
    {"17-1"},
    {"10-1"},
    {"9-1"},
    {"11-1"},
    {"19-1"},
}};
constexpr Vec3 kBoosterIconsAt = {-860, 250, 0};  // the head-up slots (used in levels)
constexpr float kBoosterSlotStep = 120;           // y distance between those slots

// ---- Upgrade shop: one offer window per restaurant number 0 to 7 (the event map: one, the
// summer restaurant's); offers in rows of four.
constexpr int kLevelMapWindows = 8;
constexpr int kOffersPerRow = 4;
constexpr Vec3 kFirstOfferAt = {-540, 250, 0};
constexpr float kOfferColumnStep = 360;
constexpr float kOfferRowStep = 230;
const std::vector<std::string> kPriceLooks = {"offerPriceLocked", "offerPriceAvailable",
                                              "offerPriceTooDear"};
constexpr int kShortfallTexts = 7;

// ---- Restaurants downloaded on demand: their download buttons and the key labels on their signs.
constexpr std::array<const char*, 3> kDownloadScenes = {"Table 3", "Table 4", "Table 5"};
// The level from which each download button shows: where the automatic download of its pack
// begins, ten levels or more before the restaurant opens.
constexpr int downloadButtonFrom(std::string_view scene) {
  return scene == "Table 3" ? 45 : scene == "Table 4" ? 80 : 125;
}

// ---- Tutorial objects by the index the map's steps use: 0 and 1 the upgrade button, 2 and 3 the
// burger restaurant's stove and plate offers, 4 the offer window's continue button, 5 and 6 the
// buy dialog's buy button, 7 unused, 8 the play button, 9 to 13 the booster buttons (no burn,
// instant cook, no angry, double coins, auto serve), 14 the get-free button, 15 and 16 the event
// map's status and claim buttons.
constexpr std::array<const char*, 17> kTutorialObjects = {
    "Upgrade",      "Upgrade",    "Patty Stove", "Burger Plate", "Continue",     "Buy",
    "Buy",          "",           "Play",        "No Burn",      "Instant Cook", "No Angry",
    "Double Coins", "Auto Serve", "Get Free",    "Event Status", "Event Claim"};
constexpr Vec3 kDialogueBarRight = {420, -300, 0};
constexpr Vec3 kDialogueBarLeft = {-420, -300, 0};

// ---- Diamond boxes, right of the level path on both maps: the keys each needs (on the event map,
// letters), which are also its identity in the save, and its unlimited-energy minutes and gems. A
// box that opens with the keys of a new restaurant's gate says so in its dialog. Each stands on
// the row of the level whose number is its key count, where a player who took every key reaches
// it; a locked box is drawn half transparent.
struct DiamondBoxValues {
  int keys, minutes, gems;
  bool newRestaurant;
};
constexpr std::array<DiamondBoxValues, 8> kLevelMapDiamondBoxes = {{
    {5, 10, 5, false},
    {12, 15, 10, true},  // the steak restaurant's gate
    {25, 20, 15, false},
    {30, 20, 15, true},  // the Mexican restaurant's
    {40, 30, 20, false},
    {48, 30, 25, true},   // the seafood restaurant's
    {84, 45, 30, true},   // the bakery's
    {120, 60, 40, true},  // the Asian restaurant's
}};
constexpr std::array<DiamondBoxValues, 3> kEventMapDiamondBoxes = {{
    {4, 10, 5, false},
    {8, 15, 10, false},
    {16, 20, 15, false},
}};
constexpr float kDiamondBoxX = 820;
constexpr float kLockedDiamondBoxAlpha = 0.5f;
constexpr const char* kDiamondBoxSprite = "diamondBox";
constexpr const char* kNewRestaurantLine = "A new restaurant opens with this box!";
constexpr int kFlyingDiamonds = 10;  // as many as the double claim shows
constexpr Vec3 kDiamondDialogGemsAt = {0, 40, 0};

// ---- The bundle offer (level map only): what each bundle adds to the player's stocks.
// In the order of BundleContents: no-angry boosters, second chances, candies, auto-serve boosters,
// extra time, extra customers, coins, gems, unlimited-energy minutes.
constexpr SpecialOffer::BundleContents kSpecialBundle = {1, 1, 0, 1, 1, 1, 500, 150, 60};
constexpr SpecialOffer::BundleContents kGoldenBundle = {8, 8, 10, 8, 8, 8, 9000, 500, 1200};
constexpr double kBundleOfferAfter = 1;  // seconds after the map starts
constexpr double kTicketTipAfter = 0.3;  // the ticket pass's first tip, at the earliest
// ---- The daily reward calendar (level map only): its 14 day cells in day order, as (type,
// amount, picture). Only "Candies" and "CupCake" cells pay, so every cell is one of those two.
struct CalendarCell {
  const char* type;
  int amount;
  const char* picture;
};
constexpr std::array<CalendarCell, 14> kCalendarCells = {{
    {"Candies", 2, "dailyCandies"},
    {"CupCake", 1, "dailyCupCake"},
    {"Candies", 3, "dailyCandies"},
    {"CupCake", 2, "dailyCupCake"},
    {"Candies", 4, "dailyCandies"},
    {"CupCake", 3, "dailyCupCake"},
    {"Candies", 5, "dailyCandies"},
    {"CupCake", 3, "dailyCupCake"},
    {"Candies", 6, "dailyCandies"},
    {"CupCake", 4, "dailyCupCake"},
    {"Candies", 7, "dailyCandies"},
    {"CupCake", 4, "dailyCupCake"},
    {"Candies", 8, "dailyCandies"},
    {"CupCake", 5, "dailyCupCake"},
}};
constexpr int kCalendarCellsPerRow = 7;
constexpr Vec3 kFirstCalendarCellAt = {-600, 220, 0};  // from the panel's middle
constexpr float kCalendarColumnStep = 200;
constexpr float kCalendarRowStep = 180;
constexpr const char* kCalendarTick = "dailyTick";
constexpr Vec3 kCalendarRewardAt = {0, -110, 0};  // the big picture; the copies start there
constexpr Vec3 kCalendarClaimAt = {-200, -330, 0};
constexpr Vec3 kCalendarDoubleAt = {200, -330, 0};
constexpr Vec3 kCalendarCopiesGoTo = kCupCakeCountAt;  // the top bar's cupcake count

// ---- The prize wheel (level map only): its prize pictures by prize number (extra customers,
// auto serve, extra time, second chance, double coins, instant cook, no burn, no angry) and the
// cooldown after a spin.
const std::vector<std::string> kWheelPrizes = {
    "prizeExtraCustomers", "prizeAutoServe",   "prizeExtraTime", "prizeSecondChance",
    "prizeDoubleCoins",    "prizeInstantCook", "prizeNoBurn",    "prizeNoAngry"};
constexpr int kWheelCooldownMinutes = 120;
constexpr Vec3 kWheelButtonAt = {-780, 200, 0};  // the top bar's way to the wheel's dialog
constexpr Vec3 kWheelTimerAt = {-780, 130, 0};   // the cooldown, under that button
constexpr Vec3 kWheelAt = {0, 60, 0};            // in the dialog
constexpr Vec3 kWheelSpinAt = {0, -330, 0};

// ================================================================================================

std::string num(int n) {
  return std::to_string(n);
}

int requiredFor(const Gate* first, const Gate* last, int level) {
  for (const Gate* g = first; g != last; ++g)
    if (g->level == level) return g->keys;
  return 0;
}

const RestaurantRange& restaurantOf(int level) {
  for (const RestaurantRange& r : kRestaurants)
    if (level >= r.first && level <= r.last) return r;
  return kRestaurants.back();
}

Vec3 pathPlace(int index) {
  const int row = index / kButtonsPerRow;
  int column = index % kButtonsPerRow;
  if (row % 2 == 1) column = kButtonsPerRow - 1 - column;
  return {kFirstButtonAt.x + kButtonColumnStep * float(column),
          kFirstButtonAt.y + kButtonRowStep * float(row), 0};
}

class Builder {
 public:
  Builder(platform::Engine& e, bool eventMap) : engine_(e), eventMap_(eventMap) {}

  void build() {
    hub_ = object("LevelAndUpgradeManager", nullptr).addComponent<LevelAndUpgradeManager>();
    object("FreeGemsAnim", nullptr);  // where flying gems are made
    map_ = &object("Map", nullptr);   // the world first: the interface is drawn over it
    buildScreen();
    buildTopBar();
    buildLevels();
    buildShop();  // beneath the target screen and the dialogs that open over it
    buildTargetScreen();
    buildBoosters();
    buildDialogs();
    buildEnergy();
    if (!eventMap_) {
      buildGemChain();
      buildRewardScreens({ui_, hub_, canvas_, dialogs_});
      buildDailyAchievementScreen({ui_, hub_, canvas_, dialogs_});
      buildCupCakeMaker();
      buildRestaurantSigns();
      buildGifts();
      buildDailyReward();
      buildPrizeWheel();
    }
    buildDiamondBoxes();
    if (!eventMap_) buildBundleOffer();
    buildTicketPass();
    buildTutorial();
    buildStartPopUps();
  }

 private:
  platform::Engine& engine_;
  bool eventMap_;
  LevelAndUpgradeManager* hub_ = nullptr;
  UpgradesAndLevelUI* ui_ = nullptr;
  GameObject* canvas_ = nullptr;
  GameObject* dialogs_ = nullptr;
  GameObject* keyIcon_ = nullptr;
  GameObject* map_ = nullptr;
  SpecialOffer* bundleOffer_ = nullptr;
  DailyRewardHandler* calendar_ = nullptr;
  GameObject* tutorialFrame_ = nullptr;
  std::vector<GameObject*> built_;  // every named object, for the tutorial list

  GameObject& object(const std::string& name, GameObject* parent, Vec3 at = {}) {
    GameObject& o = engine_.createObject(name, parent);
    o.setPosition(at);
    built_.push_back(&o);
    return o;
  }
  GameObject* named(const std::string& name) const {
    for (const auto& [alias, o] : aliases_)
      if (alias == name) return o;
    for (GameObject* o : built_)
      if (o->name() == name) return o;
    return nullptr;
  }
  // Objects the tutorial finds under another name than their own.
  std::vector<std::pair<std::string, GameObject*>> aliases_;
  Text* text(GameObject& parent, const std::string& name, const std::string& shown = {}) {
    return object(name, &parent, parent.position()).addComponent<Text>(shown);
  }
  Image* image(GameObject& parent, const std::string& name, const std::string& sprite = {}) {
    return object(name, &parent, parent.position()).addComponent<Image>(sprite);
  }
  GameObject& button(GameObject& parent, const std::string& name, std::function<void()> onTap,
                     Vec3 at) {
    GameObject& o = object(name, &parent, at);
    o.addComponent<Image>(name + "Button");
    o.addComponent<platform::Button>()->addListener(std::move(onTap));
    return o;
  }
  GameObject& button(GameObject& parent, const std::string& name, std::function<void()> onTap) {
    return button(parent, name, std::move(onTap), parent.position());
  }
  // A rewarded-video button: a tap asks for a video, and the targets `configure` sets are paid
  // once it has been watched.
  RewardBrill* videoButton(GameObject& parent, const std::string& name,
                           const std::function<void(RewardBrill&)>& configure) {
    GameObject& o = object(name, &parent, parent.position());
    o.addComponent<Image>("watchVideo");
    auto* brill = o.addComponent<RewardBrill>();
    configure(*brill);
    brill->gemUiPos =
        ui_->gemsForShowOnBar.empty() ? nullptr : ui_->gemsForShowOnBar.front()->gameObject();
    brill->gemPrefab = [](GameObject& gem) { gem.addComponent<Image>("gem"); };
    platform::Ref<RewardBrill> b = brill;
    o.addComponent<platform::Button>()->addListener([b] {
      if (RewardBrill* r = b.get()) r->Show_Mediation_Rewarded_Ad();
    });
    return brill;
  }
  // A hidden object under `parent` whose container covers the screen while it is open (what is
  // drawn beneath takes no taps, the dialog's own buttons do).
  GameObject& container(const std::string& name) {
    GameObject& box = object(name, canvas_);
    box.addComponent<Image>("dialogShade");
    box.addComponent<platform::Blocker>();
    box.setActive(false);
    return box;
  }
  GameObject& dialog(GameObject& box, const std::string& name) {
    GameObject& d = object(name, &box);
    d.addComponent<Image>(name + "Panel");
    d.setActive(false);
    return d;
  }
  // A bar icon with its bump and its balance text.
  Image* bar(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 at,
             Text** count) {
    GameObject& o = object(name, &parent, at);
    auto* icon = o.addComponent<Image>(sprite);
    o.addComponent<platform::SpriteAnimator>()->setDefaultClip("bump");
    *count = text(o, "Count");
    return icon;
  }

  // ------------------------------------------------------------------------------ screen

  void buildScreen() {
    canvas_ = &object("Canvas", nullptr);
    ui_ = canvas_->addComponent<UpgradesAndLevelUI>();
    ui_->levelAndUpgradeManager = hub_;
    hub_->upgradesAndLevelUI = ui_;
    hub_->upgradeItemsManager =
        object("UpgradeItemsManager", nullptr).addComponent<UpgradeItemsManager>();
    hub_->upgradeItemsManager->levelAndUpgradeManager = hub_;
  }

  void buildTopBar() {
    GameObject& hut = object("Hut", canvas_);
    ui_->uiHut = &hut;
    Text* count = nullptr;
    ui_->coinsForShowOnBar.emplace_back(bar(hut, "Coins", "coinBar", kCoinBarAt, &count));
    ui_->textForCoins.emplace_back(count);
    ui_->gemsForShowOnBar.emplace_back(bar(hut, "Gems", "gemBar", kGemBarAt, &count));
    ui_->textForGems.emplace_back(count);
    if (const auto& fill = services::debugPanelBuilder()) fill(hut);

    GameObject& keys = object("Keys", &hut, kKeysAt);
    keyIcon_ = &object("Icon", &keys, kKeysAt);
    keyIcon_->addComponent<Image>(eventMap_ ? kLetterIcon : kKeyIcon);
    ui_->totalKeysForGiftInfol = text(keys, "Held");
    ui_->requiredKeysTextForGiftInfo = text(keys, "Needed");

    UpgradesAndLevelUI* ui = ui_;
    button(
        hut, "Shop", [ui] { ui->clickOnShopButton(); }, kShopButtonAt);
    button(
        hut, "Missions", [ui] { ui->clickOnAchievmentButton(); }, kMissionsButtonAt);
    button(
        hut, "Key Info", [ui] { ui->ShowkeyConcept(); }, kKeyInfoButtonAt);
    if (eventMap_) {
      button(
          hut, "Back", [ui] { ui->LoadPerviousScene(); }, kBackButtonAt);
    } else {
      button(
          hut, "Menu", [ui] { ui->GoToMainMenu(); }, kMenuButtonAt);
      button(
          hut, "Event", [ui] { ui->LoadEventMap(); }, kEventButtonAt);
      button(
          hut, "News", [ui] { ui->ShowChristmasDialogue(); }, kNewsButtonAt);
    }

    // The download progress of a restaurant or of the event map.
    GameObject& progressBox = object("DownloadBox", canvas_);
    GameObject& progress = object("DownloadProgress", &progressBox);
    ui_->downloadProgress = &progress;
    ui_->downloadBar = image(progress, "Bar", "downloadBar");
    text(*ui_->downloadBar->gameObject(), "Percent");
    progress.setActive(false);
    progressBox.setActive(false);
  }

  // ------------------------------------------------------------------------------ level buttons

  void levelLooks(Level& b, GameObject& o, int n, int keysNeeded) {
    b.selfImage = o.addComponent<Image>(kLockedStone);
    o.setSize(kLevelStone);
    // Taps count once the button's refresh has opened it (the next level and those done).
    o.addComponent<platform::Button>()->setInteractable(false);
    GameObject& stars = object("Stars", &o, o.position());
    for (int s = 0; s < kJobsPerLevel; ++s) {
      GameObject& star = object("Star " + num(s + 1), &stars, o.position());
      star.addComponent<Image>(kStarSprite);
      star.setLocalPosition(kLevelStarSpot.at + Vec3{kLevelStarStep * float(s), 0, 0});
      star.setSize(kLevelStarSpot.size);
      star.setActive(false);
    }
    b.starParent = &stars;
    for (auto [field, name] : {std::pair{&b.profilePic, "Profile"}, std::pair{&b.circle, "Circle"},
                               std::pair{&b.particles, "Particles"}}) {
      GameObject& part = object(name, &o, o.position());
      part.setActive(false);
      *field = &part;
    }
    GameObject& label = object("Text", &o, o.position());
    label.addComponent<Text>(num(n));
    label.setActive(false);
    b.text = &label;
    GameObject& key = object("Key", &o, o.position());
    key.addComponent<Image>(eventMap_ ? kLetterIcon : kKeyIcon);
    key.addComponent<platform::SpriteAnimator>()->setDefaultClip("keyIdle");
    key.setActive(false);
    platform::placeSpots(o, std::array{kLevelKeySpot});
    b.keyObject = &key;
    b.keyConcept = keyIcon_;
    b.completeLevelStone = kCompleteStone;
    b.unlockLevelStone = kNextStone;
    b.lockImage = kLockedStone;
    if (keysNeeded > 0) {
      b.slotKeys = keysNeeded;
      b.keyStatus = text(o, "Key Status");
      platform::placeSpots(o, std::array{kLevelKeyStatusSpot});
    }
  }

  void buildLevels() {
    auto* levels = object("LevelManager", nullptr).addComponent<LevelManager>();
    levels->levelAndUpgradeManager = hub_;
    hub_->levelManager = levels;
    GameObject& map = *map_;
    levels->scrollValueBar = object("Map Scroll", &map).addComponent<platform::Scrollbar>();
    GameObject& path = object("Levels", &map);
    if (eventMap_) {
      for (int n = 1; n <= kEventLevels; ++n) {
        GameObject& o = object("Event Level " + num(n), &path, pathPlace(n - 1));
        auto* b = o.addComponent<EventLevel>();
        const int letters =
            requiredFor(kEventGates.data(), kEventGates.data() + kEventGates.size(), n);
        levelLooks(*b, o, n, letters);
        b->levelManager = levels;
        b->requiredLetters = letters;
        b->eventName = kEventName;
        b->sceneName = kEventScene;
        levels->eventLevels.emplace_back(b);
      }
    } else {
      for (int n = 1; n <= kMapLevels; ++n) {
        GameObject& o = object("Level " + num(n), &path, pathPlace(n - 1));
        auto* b = o.addComponent<Level>();
        const int keys =
            requiredFor(kLevelGates.data(), kLevelGates.data() + kLevelGates.size(), n);
        levelLooks(*b, o, n, keys);
        b->levelManager = levels;
        b->requiredKeys = keys;
        const RestaurantRange& r = restaurantOf(n);
        b->sceneName = r.scene;
        b->isAssetBundleScene = r.fromContentPack;
        levels->level.emplace_back(b);
      }
    }
    auto flying = [&](const std::string& name, int count, const std::string& sprite) {
      GameObject& icons = object(name, &map);
      GameObject& places = object(name + " Places", &map);
      for (int i = 0; i < count; ++i) {
        GameObject& icon = object(sprite + " " + num(i + 1), &icons);
        icon.addComponent<Image>(sprite);
        icon.setActive(false);
        object("Place " + num(i + 1), &places, {kFlyingIconSpread * float(i), 0, 0});
      }
      icons.setActive(false);
      return std::pair{&icons, &places};
    };
    auto [coins, coinPlaces] = flying("Flying Coins", kFlyingCoins, "coin");
    auto [gems, gemPlaces] = flying("Flying Gems", kFlyingGems, "gem");
    levels->coinsForAnimation = coins;
    levels->coinsForAnimationPos = coinPlaces;
    levels->gemsForAnimation = gems;
    levels->gemsForAnimationPos = gemPlaces;
  }

  // ------------------------------------------------------------------------------ target screen

  void buildTargetScreen() {
    // Closing the target screen hides the screen but leaves its container up, so the screen
    // itself covers the map while it shows.
    GameObject& box = object("TargetScreenBox", canvas_);
    box.setActive(false);
    GameObject& screen = dialog(box, "TargetScreen");
    screen.addComponent<platform::Blocker>();
    ui_->targetScreen = &screen;
    ui_->textForLevelNumber = text(screen, "Title");
    for (int s = 0; s < kJobsPerLevel; ++s) {
      GameObject& star = object("Star " + num(s + 1), &screen);
      star.addComponent<Image>("targetStarEmpty");
      GameObject& lit = object("Lit", &star);
      lit.addComponent<Image>("targetStarLit");
      lit.setActive(false);
      ui_->levelCounterStars.emplace_back(&star);
    }
    for (int j = 0; j < kJobsPerLevel; ++j) {
      GameObject& key = object("Job " + num(j + 1) + " Key", &screen);
      key.addComponent<Image>(eventMap_ ? kLetterIcon : kKeyIcon);
      key.setActive(false);
      ui_->keysOnLevelTarget.emplace_back(&key);
      GameObject& gem = object("Job " + num(j + 1) + " Gems", &screen);
      gem.addComponent<Image>("jobGems");
      object("Sparkle", &gem).addComponent<Image>("jobGemsSparkle");
      gem.setActive(false);
      ui_->gemsOnLevelTarget.emplace_back(&gem);
    }
    ui_->targetImage = image(screen, "Goal Icon");
    ui_->targetText = text(screen, "Goal");
    ui_->notificationText = text(screen, "Sentence");
    ui_->sideTarget = image(screen, "Side Target");
    ui_->sideTarget->gameObject()->setActive(false);
    ui_->targetedIcons = kGoalIcons;
    ui_->sideTargetImages = kSideTargetIcons;
    GameObject& clock = object("Clock", &screen);
    clock.addComponent<Image>("targetClock");
    clock.setActive(false);
    ui_->timer = &clock;
    GameObject& caption = object("Caption", &screen);
    caption.addComponent<Image>("targetCaption");
    caption.setActive(false);
    ui_->captionForShowTarget = &caption;

    UpgradesAndLevelUI* ui = ui_;
    button(screen, "Goal Info", [ui] { ui->clickOnShowTargetContent(); });
    ui_->playButton = &button(
        screen, "Play", [ui] { ui->clickOnPlayButtonOfTargetScreen(); }, kPlayButtonMiddle);
    ui_->placeOfPlayButton = &object("Play Place", &screen, kPlayButtonBesideUpgrade);
    ui_->placeOfPlayButtonmid = &object("Play Place Middle", &screen, kPlayButtonMiddle);
    GameObject& upgrade = button(
        screen, "Upgrade", [ui] { ui->openUpgradeWindow(); }, kUpgradeButtonAt);
    GameObject& attention = object("Attention", &upgrade, kUpgradeButtonAt);
    attention.addComponent<Image>("attentionMark");
    auto* mark = attention.addComponent<ExclaimationAnimationHandler>();
    mark->upgradeAndLevelUI = ui_;
    mark->animationOfUpgradeButton = attention.addComponent<platform::SpriteAnimator>();
    mark->animationOfUpgradeButton->setDefaultClip("attention");
    upgrade.setActive(false);
    ui_->upgradeButton = &upgrade;
    button(screen, "Close", [ui] { ui->hideTargetScreen(); });
    platform::placeSpots(screen, kTargetScreenSpots);
  }

  void buildBoosters() {
    auto* panel = object("BoostsManager", nullptr).addComponent<BoostsManager>();
    panel->ui = ui_;
    panel->isevent = eventMap_;
    ui_->boostManager = panel;
    hub_->boostsManager = panel;
    GameObject& screen = *ui_->targetScreen;
    for (const Vec3& at : kBoosterPlaces)
      panel->BoostPositions.emplace_back(&object("Booster Place", &screen, at));
    for (size_t n = 0; n < kBoosterRecommendedOn.size(); ++n) {
      Boosts& booster =
          addBoosterButton(screen, kBoosterPlaces[n % kBoosterPlaces.size()], n, *panel);
      GameObject& b = *booster.gameObject();
      adopt(b);
      booster.recomendedLevels = kBoosterRecommendedOn[n];
      GameObject& recommended = object("Recommended", &b, b.position());
      recommended.addComponent<Image>("boosterRecommended");
      recommended.setActive(false);
      booster.Recomended = &recommended;
      b.setActive(false);  // the level button chooses which three show
      panel->boosts.emplace_back(&booster);

      // The head-up icons of boosters in use (shown in levels; kept for the panel's set-up).
      const BoosterButtonLook& look = boosterButtonLooks()[n];
      GameObject& icon = object(std::string(look.name) + " Icon", canvas_, kBoosterIconsAt);
      icon.addComponent<Image>(look.unlockedLook);
      icon.setActive(false);
      panel->powerUpImages.emplace_back(icon.getComponent<Image>());
      panel->positions.emplace_back(
          &object("Booster Slot " + num(int(n) + 1), canvas_,
                  {kBoosterIconsAt.x, kBoosterIconsAt.y - kBoosterSlotStep * float(n), 0}));
    }

    // The booster's buy dialog and the locked-booster message.
    GameObject& box = container("BoosterDialogs");
    addBoosterDialogs(box, *panel);
    adopt(box);
  }

  // ------------------------------------------------------------------------------ dialogs

  void buildDialogs() {
    dialogs_ = &container("Dialogs");
    ui_->parentDialoug = dialogs_;
    ui_->DialougParent = dialogs_;
    UpgradesAndLevelUI* ui = ui_;
    auto closeWithCross = [ui](GameObject& d) {
      platform::Ref<GameObject> ref = &d;
      return [ui, ref] { ui->clickOnCrossOfDialogues(ref); };
    };

    GameObject& info = dialog(*dialogs_, "Info");
    ui_->infoDialogue = &info;
    ui_->infoDialogueText = text(info, "Text");
    GameObject& getEnergy = button(info, "Get Energy", [ui] { ui->clickOnGetEnergyButton(); });
    getEnergy.setActive(false);
    ui_->getEnergyButton = &getEnergy;
    button(info, "Close", closeWithCross(info));

    GameObject& noJob = dialog(*dialogs_, "No Job");
    ui_->noJobAvaiableDialogue = &noJob;
    button(noJob, "OK", [ui] { ui->clickOnOkbuttonOfFindJob(); });
    platform::Ref<GameObject> noJobRef = &noJob;
    button(noJob, "Close", [ui, noJobRef] { ui->clickOnCrossButtonOfDialogue(noJobRef); });

    // The upgrade buy dialog: the price (text 0) and the shortfall part (texts 1 to 6), the
    // before/after parts, the buy button.
    GameObject& upgrade = dialog(*dialogs_, "Upgrade");
    ui_->upgradeItemDialogue = &upgrade;
    ui_->nameOfUpgrade = text(upgrade, "Name");
    ui_->textOfInformation.emplace_back(text(upgrade, "Price"));
    GameObject& shortfall = object("Shortfall", &upgrade);
    shortfall.setActive(false);
    ui_->dialogueInformationPart = &shortfall;
    for (int i = 1; i < kShortfallTexts; ++i)
      ui_->textOfInformation.emplace_back(text(shortfall, "Text " + num(i)));
    auto beforeAfter = [&](const std::string& name, std::vector<platform::Ref<Image>>& images,
                           std::vector<platform::Ref<Text>>& texts) {
      GameObject& part = object(name, &upgrade);
      part.setActive(false);
      for (const char* side : {"Before", "After"}) {
        images.emplace_back(image(part, std::string(side) + " Picture"));
        texts.emplace_back(text(part, side));
      }
      return &part;
    };
    ui_->quatityInformationPart =
        beforeAfter("Quantity", ui_->quantityImageOfDialogue, ui_->textQuantityOfDialogue);
    ui_->advantageInformationPart =
        beforeAfter("Advantage", ui_->advatageImageOfDialogue, ui_->textAdvantageOfDialogue);
    button(upgrade, "Buy", [ui] { ui->clickOnBuyUpgradeButton(); });
    button(upgrade, "Close", [ui] { ui->clickOnCrossButtonOfUpgradeDialogue(); });

    GameObject& outOfCurrency = dialog(*dialogs_, "Out Of Currency");
    ui_->outOfCurrencyDialogue = &outOfCurrency;
    button(outOfCurrency, "Buy With Gems",
           [ui] { ui->clickOnBuyUpgradeFromOutOfCurrencyButton(); });
    button(outOfCurrency, "Close", closeWithCross(outOfCurrency));

    for (auto [field, name] : {std::pair{&ui_->missionAndAchievmentDialogue, "Missions"},
                               std::pair{&ui_->comingUpDialogue, "Coming Up"},
                               std::pair{&ui_->EventDialogue, "Event News"}}) {
      GameObject& d = dialog(*dialogs_, name);
      *field = &d;
      button(d, "Close", closeWithCross(d));
    }

    // The key explanation: a panel of its own whose first child pops.
    GameObject& keyConcept = object("Key Concept", canvas_);
    keyConcept.addComponent<Image>("dialogShade");
    keyConcept.addComponent<platform::Blocker>();
    GameObject& content = object("Content", &keyConcept);
    content.addComponent<Image>("keyConcept");
    button(keyConcept, "Close", [ui] { ui->CloseKeyConcept(); });
    keyConcept.setActive(false);
    ui_->keyConcept = &keyConcept;
    if (const auto& prompt = services::downloadPromptBuilder(); prompt && !eventMap_)
      prompt(*canvas_);

    // The shop and the free-gem offer that follows it, each in a container of its own (the
    // shop opens from dialogs whose container closes behind them).
    GameObject& shopBox = container("ShopBox");
    GameObject& shop = dialog(shopBox, "Shop");
    ui_->shopDialogue = &shop;
    button(shop, "Close", [ui] { ui->clickOnCrossButtonOfShop(); });
    if (const auto& fill = services::shopDialogBuilder()) fill(shop, *ui_);
    GameObject& freeGemsBox = container("FreeGemsBox");
    GameObject& freeGems = dialog(freeGemsBox, "Free Gems");
    ui_->freeGemPanel = &freeGems;
    auto* offer = object("FreeGemRewardHandler", nullptr).addComponent<FreeGemRewardHandler>();
    offer->ui = ui_;
    offer->fillingBar = image(freeGems, "Bar", "freeGemsBar");
    offer->timer = text(freeGems, "Countdown");
    ui_->fGR = offer;
    videoButton(freeGems, "Watch Video", [offer](RewardBrill& b) { b.freegemsHandler = offer; });
    button(freeGems, "Close", [ui] { ui->OnClickCrossOfFreeGemPanel(); });

    // The back key's exit dialog, in a container of its own: the key opens it only while that
    // container is hidden, whatever else is open.
    GameObject& exit = dialog(container("ExitBox"), "Exit");
    ui_->exitDialogue = &exit;
    text(exit, "Question", std::string(UI::kExitQuestion));
    button(exit, "Stay", [ui] { ui->clickOnPlayOn(); });
    button(exit, "Quit", [ui] { ui->clickOnQuitButton(); });
  }

  // The reward pop-up: a picture and "x" + the quantity over a backdrop; a tap collects it.
  GeneralRewardAnim* buildRewardPopUp() {
    GameObject& back = container("RewardPopUpBox");
    back.addComponent<Image>("popUpBackdrop");
    GameObject& panel = dialog(back, "Reward PopUp");
    GameObject& tapArea = object("Tap", &panel);
    GameObject& holder = object("Holder", &tapArea);
    auto* anim = holder.addComponent<GeneralRewardAnim>();
    anim->rewardPanel = &panel;
    anim->dailoguePanel = &back;
    anim->rewardImage = image(holder, "Picture");
    anim->rewardQuantitytxt = text(holder, "Quantity");
    anim->tapToCollectTxt = &object("Tap To Collect", &panel);
    anim->rewardSprites = kRewardPopUpSprites;
    const std::array<Image*, 3> ends = {
        ui_->gemsForShowOnBar.empty() ? nullptr : ui_->gemsForShowOnBar.front().get(), nullptr,
        ui_->coinsForShowOnBar.empty() ? nullptr : ui_->coinsForShowOnBar.front().get()};
    for (size_t i = 0; i < ends.size(); ++i) {
      if (ends[i]) anim->rewardEndPos[i] = ends[i]->gameObject();
      GameObject& trail = object("Trail " + num(int(i)), &panel);
      trail.addComponent<platform::ParticleSystem>();
      anim->rewardParticleTrails[i] = &trail;
    }
    platform::Ref<GeneralRewardAnim> a = anim;
    tapArea.addComponent<platform::Button>()->addListener([a] {
      if (GeneralRewardAnim* g = a.get()) g->tapToCollectReward();
    });
    back.setActive(false);
    return anim;
  }

  // The video gem chain: five videos in an eight-hour window, opened from the top bar.
  void buildGemChain() {
    GameObject& box = container("GemChainBox");
    GameObject& panel = dialog(box, "Gem Chain");
    auto* chain =
        object("MultipleRewardedHandler", nullptr).addComponent<MultipleRewardedHandler>();
    chain->ui = ui_;
    chain->multiRewardedVideoPanel = &panel;
    chain->fillingBar = image(panel, "Bar", "gemChainBar");
    chain->timerText = text(panel, "Timer");
    chain->cliamtext = text(panel, "Claim");
    chain->FreeGemsAnim = engine_.find("FreeGemsAnim");
    chain->gemUiPos =
        ui_->gemsForShowOnBar.empty() ? nullptr : ui_->gemsForShowOnBar.front()->gameObject();
    chain->gemPrefab = [](GameObject& gem) { gem.addComponent<Image>("gem"); };
    for (int step = 1; step <= MultipleRewardedHandler::kSteps; ++step) {
      GameObject& cell = object("Step " + num(step), &panel);
      image(cell, "Icon", kGemChainIcons[size_t(step - 1)]);
      chain->freeGemRewardText.emplace_back(text(cell, "Amount"));
      GameObject& marker = object("Paid", &cell);
      marker.addComponent<Image>("stepPaid");
      marker.setActive(false);
      chain->rewardHideImages.emplace_back(&marker);
    }
    RewardBrill* video = videoButton(
        panel, "Watch Video", [chain](RewardBrill& b) { b.multipleRewardedHandler = chain; });
    chain->watchVideoButton = video->gameObject();
    text(*video->gameObject(), "Label");
    text(*video->gameObject(), "Next");
    platform::Ref<MultipleRewardedHandler> c = chain;
    button(panel, "Close", [c] {
      if (MultipleRewardedHandler* h = c.get()) h->CloseMultiRewardPanel();
    });
    button(
        *ui_->uiHut, "Gem Chain",
        [c] {
          if (MultipleRewardedHandler* h = c.get()) h->ShowMultiRewardPanel();
        },
        kGemChainButtonAt);
  }

  void buildEnergy() {
    auto* energy = object("EnergyHandler", nullptr).addComponent<EnergyHandler>();
    hub_->energyHandler = energy;
    energy->ui = ui_;
    energy->energyBuyAndAdd = kMaxEnergy;
    energy->energyRefillTimer = kEnergyRefillMinutes;
    energy->gemsPerEnergy = kGemsPerEnergy;
    energy->dialougsParent = dialogs_;
    energy->shopParent = ui_->shopDialogue->parent();

    GameObject& hut = *ui_->uiHut;
    GameObject& barObject = object("Energy", &hut, kEnergyBarAt);
    energy->energyForShowOnBar = barObject.addComponent<Image>("energyBar");
    barObject.addComponent<platform::SpriteAnimator>()->setDefaultClip("bump");
    platform::Ref<EnergyHandler> e = energy;
    barObject.addComponent<platform::Button>()->addListener([e] {
      if (EnergyHandler* h = e.get()) h->clickOnBuyEnergyDialogue();
    });
    GameObject& countHolder = object("Count", &barObject, kEnergyBarAt);
    energy->energyText = &countHolder;
    energy->textForEnergy = text(countHolder, "Number");
    energy->energyTimerText = text(barObject, "Unlimited");
    energy->energyTimerText->gameObject()->setActive(false);
    energy->textForEnergyRefillTimer = text(barObject, "Refill");
    platform::placeSpots(barObject, kEnergyTimerSpots);

    GameObject& box = container("EnergyBox");
    GameObject& buy = dialog(box, "Energy Purchase");
    energy->energyBuyDialogue = &buy;
    energy->fullEnergyText = text(buy, "Sentence");
    GameObject& buyButton = button(buy, "Buy", [e] {
      if (EnergyHandler* h = e.get()) h->clickOnBuyEnergyButton();
    });
    energy->buyButtonOfBuyEnergy = &buyButton;
    energy->energyBuyInfo = text(buyButton, "Price");
    GeneralRewardAnim* popUp = buildRewardPopUp();
    RewardBrill* video = videoButton(buy, "Watch Video", [energy, popUp](RewardBrill& b) {
      b.energyHandler = energy;
      b.rewardGeneralAnim = popUp;
    });
    energy->watchVideoButton = video->gameObject();
    platform::Ref<GameObject> buyRef = &buy;
    button(buy, "Close", [e, buyRef] {
      if (EnergyHandler* h = e.get()) h->clickOnCrossOfDialogues(buyRef);
    });
  }

  // ------------------------------------------------------------------------------ upgrade shop

  void buildShop() {
    GameObject& windows = object("Upgrade Windows", canvas_);
    UpgradesAndLevelUI* ui = ui_;
    const int count = eventMap_ ? 1 : kLevelMapWindows;
    for (int w = 0; w < count; ++w) {
      GameObject& window = object("Upgrade Window " + num(w), &windows);
      window.addComponent<Image>("upgradeWindow");
      window.addComponent<platform::Blocker>();
      object("Offers", &window);
      button(window, "Continue", [ui] { ui->clickOnContineuButton(); });
      window.setActive(false);
      ui_->upgradeWindows.emplace_back(&window);
    }
    const std::vector<MapOfferSet>& sets = eventMap_ ? eventMapOfferSets() : levelMapOfferSets();
    for (const MapOfferSet& set : sets) {
      const int w = set.gpNumber == kEventRestaurant ? 0 : set.gpNumber;
      if (w < 0 || w >= count || !set.addOffers) {
        platform::log("map scene: no offer window for restaurant " + num(set.gpNumber));
        continue;
      }
      GameObject& window = *ui_->upgradeWindows[size_t(w)];
      OfferShelf shelf(*window.find("Offers"), *hub_->upgradeItemsManager, set.gpNumber);
      set.addOffers(shelf);
      collect(*window.find("Offers"));
    }
  }

  // Objects made elsewhere (the offers, the booster buttons and dialogs), so the tutorial can
  // point at them by name: the descendants of `o`, and with adopt `o` itself.
  void collect(GameObject& o) {
    for (size_t i = 0; i < o.childCount(); ++i) {
      built_.push_back(o.child(i));
      collect(*o.child(i));
    }
  }
  void adopt(GameObject& o) {
    built_.push_back(&o);
    collect(o);
  }

  // ------------------------------------------------------------------------------ level map only

  void buildCupCakeMaker() {
    GameObject& o = object("CupCake Maker", map_, kCupCakeMakerAt);
    auto* maker = o.addComponent<CupCakeHandler>();
    hub_->cupCakeHandler = maker;
    maker->ui = ui_;
    maker->maker = o.addComponent<Image>(kCupCakeMakerSprite);
    maker->makerSprite = kCupCakeMakerSprite;
    maker->timer = kCupCakeBatchMinutes;
    maker->priceOfUpgradeMaker = kCupCakeMakerUpgradeGems;
    maker->priceOfInstantDelivery = kCupCakeInstantDeliveryGems;
    GameObject& timerPart = object("Timer", &o, kCupCakeMakerAt);
    maker->textForMakerTimer.emplace_back(text(timerPart, "Time"));
    timerPart.setActive(false);
    maker->timerPart = &timerPart;
    platform::Ref<CupCakeHandler> m = maker;
    GameObject& ready = button(o, "Ready", [m] {
      if (CupCakeHandler* h = m.get()) h->collectCupCakes();
    });
    ready.setActive(false);
    maker->cupCakeAppear = &ready;
    GameObject& upgrade = object("Upgrade", &o, kCupCakeMakerAt);
    upgrade.addComponent<Image>("cupCakeMakerUpgrade");
    upgrade.setActive(false);
    maker->upgradeButton = &upgrade;
    GameObject& clone = object("Flying CupCake", &o, kCupCakeMakerAt);
    clone.addComponent<Image>("cupCake");
    clone.setActive(false);
    maker->cupCakeForCloning = &clone;
    GameObject& count = object("CupCakes", ui_->uiHut.get(), kCupCakeCountAt);
    count.addComponent<Image>("cupCakeBar");
    maker->cupCakeText = text(count, "Count");
    maker->cupCakeForCollection = &count;
    // Past its levels the maker stands idle behind a lock that says when it opens.
    UpgradesAndLevelUI* ui = ui_;
    GameObject& lock = button(o, "Lock", [ui] { ui->clickOnCupCakeMaker(); });
    lock.setActive(platform::prefs().getInt(C::levelNumber, 0) > kCupCakeMakerLastLevel);
  }

  void buildRestaurantSigns() {
    GameObject& map = *map_;
    UpgradesAndLevelUI* ui = ui_;
    for (const Gate& g : kLevelGates) {
      GameObject& sign = object("Eatery " + num(g.level), &map, pathPlace(g.level - 1));
      sign.addComponent<Image>("eaterySign");
      ui_->newEateryText.emplace_back(text(sign, "Keys"));
    }
    for (const char* scene : kDownloadScenes) {
      const RestaurantRange* r = nullptr;
      for (const RestaurantRange& x : kRestaurants)
        if (std::string(x.scene) == scene) r = &x;
      GameObject& b =
          object("Download " + std::string(scene), &map, pathPlace(r ? r->first - 1 : 0));
      b.addComponent<Image>("downloadButton");
      platform::Ref<GameObject> self = &b;
      const std::string name = scene;
      b.addComponent<platform::Button>()->addListener(
          [ui, name, self] { ui->DownLoadAssetBundle(name, self); });
      auto* status = b.addComponent<DownLoadBtnStatus>();
      status->sceneName = name;
      status->levelNo = downloadButtonFrom(name);
    }
    button(
        map, "Coming Up Board", [ui] { ui->clickOnComingUpBoard(); }, pathPlace(40));
  }

  // The boxes take their buttons off the path: each button waits hidden in its box, and the box
  // knows the place on the path where the button lands.
  void buildGifts() {
    auto* manager = object("GiftManager", nullptr).addComponent<GiftManager>();
    manager->levelAndUpgradeMAnager = hub_;
    hub_->giftManager = manager;
    GameObject& gifts = object("Gifts", map_);
    const std::vector<platform::Ref<Level>>& buttons = hub_->levelManager->level;
    UpgradesAndLevelUI* ui = ui_;
    for (int k = 1; k <= kGifts; ++k) {
      const Vec3 at = {kFirstGiftAt.x, kFirstGiftAt.y + kGiftStep * float(k - 1), 0};
      GameObject& o = object("Gift " + num(k), &gifts, at);
      o.addComponent<Image>(kGiftSprite);
      auto* box = o.addComponent<Gift>();
      manager->gift.emplace_back(box);
      box->giftMAnager = manager;
      box->giftNumber = k;
      box->keysRequired = kKeysPerGift * k;
      box->openGiftSprite = kOpenGiftSprite;
      box->keysText = text(o, "Keys");
      // A tap on the box tells how many keys it still wants.
      platform::Ref<Gift> self = box;
      o.addComponent<platform::Button>()->addListener([ui, self] {
        if (Gift* g = self.get()) ui->giftInformationsShow(g->keysRequired);
      });
      GameObject& places = object("Places", &o, at);
      const int first = kLevelsBeforeGifts + kLevelsPerGift * (k - 1) + 1;
      const int last = std::min(first + kLevelsPerGift - 1, kMapLevels);
      for (int n = first; n <= last; ++n) {
        box->levelPositions.emplace_back(
            &object("Level " + num(n) + " Place", &places, pathPlace(n - 1)));
        Level* button = buttons[size_t(n - 1)].get();
        GameObject& b = *button->gameObject();
        b.setPosition(at);
        b.setLocalScale(kLevelScaleInGift);
        b.setActive(false);
        box->levels.emplace_back(button);
      }
    }
  }

  // ------------------------------------------------------------------------------ map rewards

  // The boxes beside the path, their dialog (claim, video, close) and the gems that fly to the bar.
  void buildDiamondBoxes() {
    auto* manager = object("DiamondBoxManager", nullptr).addComponent<DiamondBoxManager>();
    manager->ui = ui_;
    manager->energyHandler = hub_->energyHandler;
    manager->levelManager = hub_->levelManager;
    platform::Ref<DiamondBoxManager> m = manager;

    GameObject& boxes = object("Diamond Boxes", map_);
    const auto place = [&](const DiamondBoxValues& v) {
      const Vec3 at = {kDiamondBoxX, pathPlace(v.keys - 1).y, 0};
      GameObject& o = object("Diamond Box " + num(v.keys), &boxes, at);
      o.addComponent<Image>(kDiamondBoxSprite)->setAlpha(kLockedDiamondBoxAlpha);
      auto* box = o.addComponent<LevelDiamondBox>();
      box->diamondBoxManager = manager;
      box->boxUnlockKey = v.keys;
      box->lifeRewardTime = v.minutes;
      box->diamondReward = v.gems;
      box->isNewTableBox = v.newRestaurant;
      box->boxButton = o.addComponent<platform::Button>();
      box->boxButton->setInteractable(false);  // until the keys are there
      box->keyStatus = text(o, "Keys");
      manager->_levelGemBoxes.emplace_back(box);
    };
    if (eventMap_)
      for (const DiamondBoxValues& v : kEventMapDiamondBoxes) place(v);
    else
      for (const DiamondBoxValues& v : kLevelMapDiamondBoxes) place(v);

    GameObject& dialog = this->dialog(container("DiamondBoxBox"), "Diamond Box");
    manager->diamondUiGO = &dialog;
    GameObject& picture = object("Box", &dialog);
    picture.addComponent<Image>(kDiamondBoxSprite);
    manager->boxAnimation = picture.addComponent<platform::SpriteAnimator>();
    manager->boxAnimation->setDefaultClip("diamondBoxOpen");
    manager->gemText = text(dialog, "Gems");
    manager->gemText->gameObject()->setPosition(kDiamondDialogGemsAt);
    GameObject& newRestaurant = object("New Restaurant", &dialog);
    newRestaurant.addComponent<Text>(kNewRestaurantLine);
    newRestaurant.setActive(false);
    manager->newTableUnlockText = &newRestaurant;
    button(dialog, "Claim", [m] {
      if (DiamondBoxManager* d = m.get()) d->ClaimReward();
    });
    videoButton(dialog, "Watch Video",
                [manager](RewardBrill& b) { b.diamondBoxManager = manager; });
    button(dialog, "Close", [m] {
      if (DiamondBoxManager* d = m.get()) d->HidePanel();
    });

    GameObject& gems = object("Flying Diamonds", canvas_);
    GameObject* bar =
        ui_->gemsForShowOnBar.empty() ? nullptr : ui_->gemsForShowOnBar.front()->gameObject();
    for (int i = 0; i < kFlyingDiamonds; ++i) {
      GameObject& gem = object("Diamond " + num(i + 1), &gems);
      gem.addComponent<Image>("gem");
      auto* flying = gem.addComponent<Diamonds>();
      flying->startPositino = &dialog;
      flying->targetPosition = bar;
      gem.setActive(false);
      manager->diamonds.emplace_back(flying);
    }
    gems.setActive(false);
  }

  // The bundle pop-up over a backdrop of its own: the two bundles and its close.
  void buildBundleOffer() {
    auto* offer = object("SpecialOffer", nullptr).addComponent<SpecialOffer>();
    bundleOffer_ = offer;
    offer->ui = ui_;
    offer->energyHander = hub_->energyHandler;
    offer->dialougParent = dialogs_;
    offer->specialBundle = kSpecialBundle;
    offer->goldenBundle = kGoldenBundle;
    GameObject& panel = dialog(container("BundleOfferBox"), "Bundle Offer");
    offer->halloweenOffer = &panel;
    platform::Ref<SpecialOffer> o = offer;
    button(panel, "Special Bundle", [o] {
      if (SpecialOffer* s = o.get()) s->buyBundle(SpecialOffer::Bundle::Special);
    });
    button(panel, "Golden Bundle", [o] {
      if (SpecialOffer* s = o.get()) s->buyBundle(SpecialOffer::Bundle::Golden);
    });
    platform::Ref<GameObject> p = &panel;
    button(panel, "Close", [o, p] {
      if (SpecialOffer* s = o.get()) s->CloseOffer(p);
    });
  }

  // The pop-ups that open when the map starts take turns, in the order they are added; the key
  // level opens after the last. The order: the daily reward calendar, the bundle offer (1 s after
  // the map starts at the earliest), the ticket pass's first tip (0.3 s at the earliest).
  void buildStartPopUps() {
    auto* popUps = object("MapStartPopUps", nullptr).addComponent<MapStartPopUps>();
    popUps->levelManager = hub_->levelManager;
    hub_->levelManager->keyLevelGate = popUps;
    // The calendar offers itself in the map's first frame; its turn lasts while its panel is up,
    // and its close asks for the key level again.
    if (DailyRewardHandler* calendar = calendar_) {
      platform::Ref<DailyRewardHandler> c = calendar;
      popUps->add({"daily reward calendar", 0, [c] { return c && c->canClaim; }, [] {},
                   [c] {
                     const DailyRewardHandler* h = c.get();
                     return h && h->dailyRewardPanel && h->dailyRewardPanel->activeInHierarchy();
                   }});
    }
    if (SpecialOffer* offer = bundleOffer_) {
      offer->tutorialObject = tutorialFrame_;
      platform::Ref<SpecialOffer> o = offer;
      popUps->add({"bundle offer", kBundleOfferAfter, [o] { return o && o->wantsToShowOffer(); },
                   [o] {
                     if (SpecialOffer* s = o.get()) s->ShowOffer(s->halloweenOffer);
                   },
                   [o] {
                     SpecialOffer* s = o.get();
                     return s && s->halloweenOffer && s->halloweenOffer->activeInHierarchy();
                   }});
    }
    // The ticket pass's first tip points at its button, through the tutorial's frame.
    if (TicketManager* pass = hub_->ticketManager.get()) {
      pass->opensFirstTipItself = false;
      platform::Ref<TicketManager> t = pass;
      platform::Ref<GameObject> frame = tutorialFrame_;
      popUps->add({"ticket pass tip", kTicketTipAfter, [t] { return t && t->wantsFirstTip(); },
                   [t] {
                     if (TicketManager* m = t.get()) m->showFirstTip();
                   },
                   [frame] { return frame && frame->activeInHierarchy(); }});
    }
  }

  // ------------------------------------------------------------------------------ calendar, wheel

  // The calendar's panel under a backdrop of its own; the handler offers it in the map's first
  // frame (DailyRewardHandler::TimerUpdate).
  void buildDailyReward() {
    auto* calendar = object("DailyRewardHandler", nullptr).addComponent<DailyRewardHandler>();
    calendar_ = calendar;
    GameObject& box = container("DailyRewardBox");
    GameObject& panel = dialog(box, "Daily Reward");
    calendar->dailyRewardPanel = &panel;
    GameObject& days = object("Days", &panel);
    for (size_t i = 0; i < kCalendarCells.size(); ++i) {
      const CalendarCell& c = kCalendarCells[i];
      const int row = int(i) / kCalendarCellsPerRow, column = int(i) % kCalendarCellsPerRow;
      GameObject& o = object("Day " + num(int(i) + 1), &days,
                             kFirstCalendarCellAt + Vec3{kCalendarColumnStep * float(column),
                                                         -kCalendarRowStep * float(row), 0});
      auto* cell = o.addComponent<DailyReward>();
      cell->rewardType = c.type;
      cell->rewardValue = c.amount;
      cell->rewardImage = o.addComponent<Image>(c.picture);
      text(o, "Amount", num(c.amount));
      GameObject& tick = object("Tick", &o, o.position());
      cell->tick = tick.addComponent<Image>(kCalendarTick);
      tick.setActive(false);
      calendar->Dailyreward.emplace_back(cell);
    }
    GameObject& reward = object("Reward", &panel, kCalendarRewardAt);
    calendar->claimRewardImage = reward.addComponent<Image>();
    GameObject& spawn = object("Copies", &panel, kCalendarRewardAt);
    calendar->spawningPosition = &spawn;
    calendar->boostPosition = &object("Copies Target", &panel, kCalendarCopiesGoTo);
    GameObject& claim = object("Claim", &panel, kCalendarClaimAt);
    claim.addComponent<Image>("ClaimButton");
    calendar->claimButton = claim.addComponent<platform::Button>();
    calendar->claimSingleText = text(claim, "Amount");
    RewardBrill* video = videoButton(
        panel, "Claim Double", [calendar](RewardBrill& b) { b.dailyRewardHandler = calendar; });
    video->gameObject()->setPosition(kCalendarDoubleAt);
    calendar->claimdoubleBtn = video->gameObject()->getComponent<platform::Button>();
    for (const char* name : {"Picture 1", "Picture 2"})
      calendar->doubleREwardImage.emplace_back(image(*video->gameObject(), name));
    calendar->claimDoubleText = text(*video->gameObject(), "Amount");
  }

  // The wheel turns in a dialog of its own, opened from the top bar; the top bar shows the
  // cooldown.
  void buildPrizeWheel() {
    auto* wheel = object("SpinWheel", nullptr).addComponent<SpinWheel>();
    wheel->ui = ui_;
    wheel->prize_Sprites = kWheelPrizes;
    wheel->timer = kWheelCooldownMinutes;
    GameObject& box = container("SpinWheelBox");
    GameObject& panel = dialog(box, "Spin Wheel");
    wheel->ClaimingPanel = &panel;
    GameObject& stand = object("Stand", &panel, kWheelAt);
    stand.setLocalScale(0.0f);  // grows in when the map starts
    GameObject& disc = object("Wheel", &stand, kWheelAt);
    disc.addComponent<Image>("prizeWheel");
    wheel->wheel = &disc;
    platform::Ref<SpinWheel> w = wheel;
    GameObject& spin = button(
        panel, "Spin",
        [w] {
          if (SpinWheel* s = w.get()) s->spin();
        },
        kWheelSpinAt);
    wheel->spinButton = spin.getComponent<platform::Button>();
    UpgradesAndLevelUI* ui = ui_;
    platform::Ref<GameObject> dialogRef = &panel;
    button(panel, "Close", [ui, dialogRef] { ui->clickOnCrossButtonOfDialogue(dialogRef); });
    GameObject& open = button(
        *ui_->uiHut, "Prize Wheel", [ui, dialogRef] { ui->showDialogue(dialogRef); },
        kWheelButtonAt);
    wheel->textForMakerTimer = text(object("Timer", &open, kWheelTimerAt), "Time");
  }

  // ------------------------------------------------------------------------------ tutorial

  // ------------------------------------------------------------------------------ ticket pass

  void buildTicketPass() {
    const MapTicketPass pass = buildMapTicketPass(engine_, *canvas_, *ui_->uiHut.get());
    hub_->ticketManager = pass.manager;
    aliases_.emplace_back("Event Status", pass.ticketButton);
    aliases_.emplace_back("Event Claim", pass.firstClaim);
  }

  void buildTutorial() {
    GameObject& o = object("Tutorial", canvas_);
    auto* tutorial = o.addComponent<Tutorial>();
    GameObject& frame = object("Frame", &o);
    frame.addComponent<Image>("tutorialFrame");
    frame.setActive(false);
    tutorial->bgForTutorial = &frame;
    tutorialFrame_ = &frame;
    GameObject& barObject = object("Dialogue Bar", &o, kDialogueBarRight);
    barObject.addComponent<Image>("tutorialBar");
    tutorial->textOfCharecter = text(barObject, "Text");
    barObject.setActive(false);
    tutorial->dialogueBar = &barObject;
    tutorial->dialogueBarPositions = {&object("Bar Right", &o, kDialogueBarRight),
                                      &object("Bar Left", &o, kDialogueBarLeft)};
    GameObject& hand = object("Hand", &o);
    hand.addComponent<Image>("tutorialHand");
    hand.setActive(false);
    tutorial->hand = &hand;
    platform::Ref<Tutorial> t = tutorial;
    GameObject& ok = button(barObject, "OK", [t] {
      if (Tutorial* x = t.get()) x->offTutorial();
    });
    tutorial->okBtn = &ok;
    for (const char* name : kTutorialObjects)
      tutorial->objectsForTutorial.emplace_back(*name ? named(name) : nullptr);
  }
};

}  // namespace

// ================================================================ OfferShelf

OfferShelf::OfferShelf(GameObject& window, UpgradeItemsManager& offers, int tableNumber)
    : window_(window), offers_(offers), tableNumber_(tableNumber) {}

GameObject& OfferShelf::button(const std::string& name) {
  platform::Engine& e = window_.engine();
  const int row = int(count_) / kOffersPerRow;
  const int column = int(count_) % kOffersPerRow;
  GameObject& o = e.createObject(name, &window_);
  o.setPosition({kFirstOfferAt.x + kOfferColumnStep * float(column),
                 kFirstOfferAt.y - kOfferRowStep * float(row), 0});
  o.addComponent<Image>(name + "Step1");
  platform::Ref<platform::Button> offerButton = o.addComponent<platform::Button>();
  GameObject& frame = e.createObject("Frame", &o);
  e.createObject("Glow", &frame);
  GameObject& badge = e.createObject("Badge", &frame);
  badge.addComponent<Image>("offerBadge");
  badge.setActive(false);
  GameObject& panel = e.createObject("Price Info", &o);
  panel.addComponent<Image>(kPriceLooks[1]);
  // A locked offer switches its picture off and keeps only this panel, in its locked look: a tap
  // on the panel is a tap on the offer, so the shop can say from which level it unlocks.
  panel.addComponent<platform::Button>()->addListener([offerButton] {
    if (platform::Button* b = offerButton.get()) b->onTap();
  });
  e.createObject("Coin Icon", &panel).addComponent<Image>("coinIcon");
  e.createObject("Price", &panel).addComponent<Text>();
  GameObject& finished = e.createObject("Finished", &o);
  finished.addComponent<Image>("offerFinished");
  finished.setActive(false);
  e.createObject("Box", &o).addComponent<Image>("offerBox");
  ++count_;
  return o;
}

void OfferShelf::list(UpgradeItems& offer, const std::string& name, const std::string& title) {
  GameObject& o = *offer.gameObject();
  offer.upgradeItemsManager = &offers_;
  offer.upgradeImages = {name + "Step1", name + "Step2", name + "Done"};
  offer.differentButtons = kPriceLooks;
  offer.priceInfo = o.find("Price Info");
  offer.coinsInfoText = o.find("Price Info/Price")->getComponent<Text>();
  offer.finishUpgradeImage = o.find("Finished")->getComponent<Image>();
  offer.boxImage = o.find("Box")->getComponent<Image>();
  offer.tableNumber = tableNumber_;
  offer.nameOfItem = title;
  offers_.upgradeItems.emplace_back(&offer);
}

// ================================================================ registration and builders

std::vector<MapOfferSet>& levelMapOfferSets() {
  static std::vector<MapOfferSet> sets;
  return sets;
}
std::vector<MapOfferSet>& eventMapOfferSets() {
  static std::vector<MapOfferSet> sets;
  return sets;
}

namespace {

void registerInto(std::vector<MapOfferSet>& sets, int gpNumber,
                  std::function<void(OfferShelf&)> addOffers) {
  for (MapOfferSet& s : sets)
    if (s.gpNumber == gpNumber) {
      s.addOffers = std::move(addOffers);
      return;
    }
  sets.push_back({gpNumber, std::move(addOffers)});
}

}  // namespace

void registerLevelMapOffers(int gpNumber, std::function<void(OfferShelf&)> addOffers) {
  registerInto(levelMapOfferSets(), gpNumber, std::move(addOffers));
}
void registerEventMapOffers(int gpNumber, std::function<void(OfferShelf&)> addOffers) {
  registerInto(eventMapOfferSets(), gpNumber, std::move(addOffers));
}

void buildLevelsUpgradesScene(platform::Engine& engine) {
  Builder(engine, false).build();
}

void buildEventMapScene(platform::Engine& engine) {
  Builder(engine, true).build();
}
