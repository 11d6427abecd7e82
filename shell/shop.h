#pragma once
// The shop dialog's component (on UI::shopDialogue): a row of tabs, each with a page of offers —
// coin packs, bundles, gem packs and booster packs bought with gems — the free-gems video, the
// booster information dialog and the eight booster counters.
//
// A shop reaches the rest of the game as services::Shop from the moment it is made, not only once
// it wakes: the shop dialog waits hidden in its scene, and a caller switches its page before
// opening it.
//
// Booster packs: the pack sizes are the GameEconomy object's (instantBoostPack, ...), the gem
// prices are the buttons' (kBoosterPrices below). A price below 0 is refused and logged, so no
// scene value can ever credit gems.
//
// Coin, gem and bundle packs cost real money, and no payment exists here: in a player's build their
// buttons grant nothing and log that purchases are not available; in a debug build
// (platform::device().debugBuild) they grant their pack at once through grantPack.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/services.h"
#include "platform/object.h"
#include "platform/ui.h"

class UI;

class Shop : public platform::Component, public services::Shop {
 public:
  // The packs sold for money, in the order of kGrantedPacks.
  enum class Pack {
    Coins500,
    Coins1000,
    Coins1500,
    Coins2000,
    Gems100,
    Gems600,
    Gems1300,
    Gems3400,
    Gems7000,
    Starter,
    SuperStarter,
    Economy,
    SuperEconomy,
    Mega,
    SuperMega,
    WorldFamous,
    SuperWorldFamous,
  };
  // What a pack grants; a coin or gem pack credits only its balance, a bundle every column through
  // giveBundleStuffOnBuy.
  struct GrantedPack {
    Pack pack;
    std::string_view name;  // its button's name
    bool bundle;
    int coins, gems, instCook, stopBurner, noAngry, doubleCoins, secondChance, candies, autoServe,
        increaseTime, addCustomers;
  };
  static const std::array<GrantedPack, 17> kGrantedPacks;

  // The eight booster stocks, in the order of boostersText.
  enum class Booster {
    InstantCook,
    NoBurn,
    NoAngryCustomer,
    DoubleCoins,
    ExtraCustomers,
    ExtraTime,
    AutoServe,
    SecondChance
  };
  // The gem price on each booster-pack button, in the order above.
  static constexpr std::array<int, 8> kBoosterPrices = {25, 30, 35, 40, 30, 30, 35, 50};

  Shop();
  void awake() override;
  void start() override;
  std::string_view typeName() const override { return "Shop"; }

  // The button effect, then page `number` (counted from 0) shown with its tab highlighted and
  // every other page hidden with its tab dimmed. A number with no page changes nothing but the
  // log.
  void clickOnEnableMode(int number) override;

  void buyInstantBoost(int price) { buyBooster(Booster::InstantCook, price); }
  void buyNoBurntBoost(int price) { buyBooster(Booster::NoBurn, price); }
  void buyNoAngryCustomerBoost(int price) { buyBooster(Booster::NoAngryCustomer, price); }
  void buydoubleCurrencyBoost(int price) { buyBooster(Booster::DoubleCoins, price); }
  void buyExtraCustomerBoost(int price) { buyBooster(Booster::ExtraCustomers, price); }
  void buyExtraTimeInSecondsBoost(int price) { buyBooster(Booster::ExtraTime, price); }
  void buyAutoServeBoost(int price) { buyBooster(Booster::AutoServe, price); }
  void buySecondChanceBoost(int price) { buyBooster(Booster::SecondChance, price); }
  // Too few gems: the gems page and nothing bought. Otherwise the price off the gems and the
  // economy's pack size onto the stock.
  void buyBooster(Booster booster, int price);

  void updateBoosterText();
  // The free-gems video was watched: 3 gems, and its button hidden for the rest of the scene.
  void rewardOnRewardedVideo() override;
  void addCoinsInEconomy(int coins);
  void addGemsInEconomy(int gems);
  void giveBundleStuffOnBuy(int gems, int coins, int instCook, int stopBurner, int noAngry,
                            int doubleCoins, int secondChance, int candies, int autoServe,
                            int increaseTime, int addCustomers);
  void grantPack(Pack pack);
  // A pack button: grants nothing in a player's build (logged), the pack in a debug build.
  void buyPack(Pack pack);

  // The booster information dialog; both pops run on real time, so they work while paused.
  void clickOnBoostInfo(const std::string& info);
  void clickOnOKbutton();
  void clickOnOKbuttonofBoosterInfo(platform::Ref<platform::GameObject> dialog);

  // Writes the eight stocks into boostersText.
  void writeBoosterCounters();

  // ---- designer values, one entry per tab in the same order
  std::vector<platform::Ref<platform::GameObject>> pages;
  std::vector<platform::Ref<platform::Image>> tabs;
  std::vector<platform::Ref<platform::Text>> tabTexts;
  // Tab pictures: [0] the highlighted tab, [1] a dimmed one.
  std::vector<std::string> whiteAndBlackSprites;
  platform::Ref<platform::GameObject> freeCoinsButton;
  platform::Ref<platform::GameObject> infoDialogue;
  platform::Ref<platform::Text> infoText;
  std::array<platform::Ref<platform::Text>, 8> boostersText;
  platform::Ref<UI> ui;

  // Tab label colours.
  static constexpr platform::Color kSelectedLabel{162 / 255.f, 80 / 255.f, 11 / 255.f, 1};
  static constexpr platform::Color kSelectedShadow{1, 1, 128 / 255.f, 0.5f};
  static constexpr platform::Color kOtherLabel = platform::Color::white();
  static constexpr platform::Color kOtherShadow{0, 0, 0, 128 / 255.f};

  // The page numbers other dialogs open.
  static constexpr int kGemsPage = 2;
  static constexpr int kBoosterPage = 3;
  static constexpr int kFreeVideoGems = 3;

 private:
  void closeInfo(platform::GameObject* dialog);
};

// Fills an empty shop dialog of a scene with its tabs, pages, buttons and counters, and adds the
// Shop. The map and every restaurant call it through services::shopDialogBuilder().
void buildShopDialog(platform::GameObject& dialog, UI& ui);
