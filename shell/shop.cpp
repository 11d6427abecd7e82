/*
 * Switches the shop between its pages of offers, sells booster packs for gems, credits coin, gem
 * and bundle packs, and builds the whole dialog from tables. buildShopDialog creates the objects
 * and wires the buttons; a booster tap then goes to buyBooster, and a pack tap to buyPack, which
 * in a debug build runs on through grantPack to the add methods. Balances and stocks are kept
 * behind AddingInt rather than in Shop, so the texts are copies that have to be rewritten after a
 * change. The tables are indexed straight from the Pack and Booster enums, so rows and enumerators
 * must keep the same order.
 */
#include "shell/shop.h"

#include <exception>
#include <string>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/pref_property.h"
#include "kitchen/dialog_helpers.h"
#include "kitchen/ui_base.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "progression/reward_brill.h"
#include "shell/ads_manager.h"
#include "shell/interface_effects.h"

using platform::GameObject;
using platform::Ref;
using C = GameConstants;

namespace {

// set() on an AddingInt adds to the stored number instead of replacing it, so callers pass the
// amount to grant: kCoins.set(500) is a credit of 500, not a balance of 500.
const AddingInt kCoins{C::totalCoins};
const AddingInt kGems{C::totalGems};
const AddingInt kCandies{C::totalCandies};

// The stocks in the order of Shop::Booster (and of boostersText).
const std::array<AddingInt, 8> kStocks = {
    AddingInt{C::numberOfInstantCookBoosts},       AddingInt{C::numberOfNoBurnBoosts},
    AddingInt{C::numberOfCustomerBoosts},          AddingInt{C::numberOfDoubleCoinsBoosts},
    AddingInt{C::numberOfExtraVailableCustomers},  AddingInt{C::numberOfExtraVailableTime},
    AddingInt{C::numberOfAutoServeCustomerBoosts}, AddingInt{C::numberOfSecondChance},
};

// Reads the size from the economy object at the moment of sale. The switch has no default, so a
// compiler can warn when a new Booster has no case here.
int packSize(const GameEconomy& e, Shop::Booster b) {
  switch (b) {
    case Shop::Booster::InstantCook:
      return e.instantBoostPack;
    case Shop::Booster::NoBurn:
      return e.noBurntBoostPack;
    case Shop::Booster::NoAngryCustomer:
      return e.noAngryBoostPack;
    case Shop::Booster::DoubleCoins:
      return e.doubeleCoinsBoostPack;
    case Shop::Booster::ExtraCustomers:
      return e.extraCustomerPack;
    case Shop::Booster::ExtraTime:
      return e.extraTimePack;
    case Shop::Booster::AutoServe:
      return e.autoServeBoostPack;
    case Shop::Booster::SecondChance:
      return e.secondChancePack;
  }
  // Reached only by a value that is none of the enumerators; it counts as an empty pack.
  return 0;
}

// Looks the service up on every call instead of keeping a reference, so a sound manager installed
// later is picked up.
services::SoundManager& sound() {
  return services::SoundManager::get();
}

}  // namespace

// clang-format off
const std::array<Shop::GrantedPack, 17> Shop::kGrantedPacks = {{
    // pack                 name                      bundle coins gems  ic  nb  na  dc  sc  ca  as  et  ec
    {Pack::Coins500,         "Coins 500",               false, 500,  0,    0,  0,  0,  0,  0,  0,  0,  0,  0},
    {Pack::Coins1000,        "Coins 1000",              false, 1000, 0,    0,  0,  0,  0,  0,  0,  0,  0,  0},
    {Pack::Coins1500,        "Coins 1500",              false, 1500, 0,    0,  0,  0,  0,  0,  0,  0,  0,  0},
    {Pack::Coins2000,        "Coins 2000",              false, 2000, 0,    0,  0,  0,  0,  0,  0,  0,  0,  0},
    {Pack::Gems100,          "Gems 100",                false, 0,    100,  0,  0,  0,  0,  0,  0,  0,  0,  0},
    {Pack::Gems600,          "Gems 600",                false, 0,    600,  0,  0,  0,  0,  0,  0,  0,  0,  0},
    {Pack::Gems1300,         "Gems 1300",               false, 0,    1300, 0,  0,  0,  0,  0,  0,  0,  0,  0},
    {Pack::Gems3400,         "Gems 3400",               false, 0,    3400, 0,  0,  0,  0,  0,  0,  0,  0,  0},
    {Pack::Gems7000,         "Gems 7000",               false, 0,    7000, 0,  0,  0,  0,  0,  0,  0,  0,  0},
    {Pack::Starter,          "Starter Pack",            true,  0,    60,   1,  1,  1,  1,  1,  3,  1,  1,  1},
    {Pack::SuperStarter,     "Super Starter Pack",      true,  60,   60,   1,  1,  1,  1,  1,  5,  1,  1,  1},
    {Pack::Economy,          "Economy Pack",            true,  0,    250,  5,  5,  5,  5,  4,  6,  4,  4,  4},
    {Pack::SuperEconomy,     "Super Economy Pack",      true,  500,  250,  5,  5,  5,  5,  4,  8,  4,  4,  4},
    {Pack::Mega,             "Mega Pack",               true,  0,    550,  12, 12, 13, 12, 10, 12, 10, 10, 10},
    {Pack::SuperMega,        "Super Mega Pack",         true,  1000, 550,  12, 12, 13, 12, 10, 14, 10, 10, 10},
    {Pack::WorldFamous,      "World Famous Pack",       true,  0,    2000, 24, 24, 25, 24, 22, 24, 22, 22, 22},
    {Pack::SuperWorldFamous, "Super World Famous Pack", true,  3000, 2000, 24, 24, 25, 24, 22, 26, 22, 22, 22},
}};
// clang-format on

Shop::Shop() {
  services::Shop::install(this, *this);
}

void Shop::awake() {
  // The newest shop is the scene's (the one made with the scene being built).
  services::Shop::install(this, *this);
}

// buildShopDialog creates every counter with the text "0"; this replaces those with the real
// stocks before the player relies on them.
void Shop::start() {
  writeBoosterCounters();
  services::Analytics::get().LogEvent("shop_opened");
}

void Shop::clickOnEnableMode(int number) {
  sound().buttonSound(1);
  // The sign is tested before the cast, because a negative int turned into size_t becomes a huge
  // number. With four pages, 0 to 3 pass, while -1 and 4 are logged and leave the current page
  // showing.
  if (number < 0 || size_t(number) >= pages.size()) {
    platform::log("Shop: no page " + std::to_string(number));
    return;
  }
  // One pass both shows the chosen page and hides the others, so exactly one index is selected.
  // The tab and label lists are checked separately and may be shorter than pages, or hold empty
  // references, without stopping the switch.
  for (size_t i = 0; i < pages.size(); ++i) {
    const bool selected = i == size_t(number);
    if (GameObject* page = pages[i].get()) page->setActive(selected);
    if (i < tabs.size())
      if (platform::Image* tab = tabs[i].get(); tab && whiteAndBlackSprites.size() >= 2)
        tab->setSprite(whiteAndBlackSprites[selected ? 0 : 1]);
    if (i < tabTexts.size())
      if (platform::Text* label = tabTexts[i].get()) {
        label->setColor(selected ? kSelectedLabel : kOtherLabel);
        label->setShadowColor(selected ? kSelectedShadow : kOtherShadow);
      }
  }
}

// Every outcome falls through to the interface refresh at the end. The price is compared before
// anything is taken: with a price of 25, a player holding 24 gems is sent to the gems page, and
// one holding 25 buys and is left with 0.
void Shop::buyBooster(Booster booster, int price) {
  sound().buttonSound(1);
  const size_t index = size_t(booster);
  UI* scene = ui.get();
  // These three boosters also have a warning number in the interface, which has to be refreshed
  // along with the gems.
  const bool warnings = booster == Booster::ExtraCustomers || booster == Booster::ExtraTime ||
                        booster == Booster::SecondChance;
  if (price < 0) {
    // A negative price would credit gems for a booster.
    platform::log("Shop: booster pack " + std::to_string(index) + " has the price " +
                  std::to_string(price) + "; refused");
  } else if (kGems.get() < price) {
    // This plays the button sound a second time, as the page switch has its own.
    clickOnEnableMode(kGemsPage);
  } else if (GameEconomy* economy = GameEconomy::instance) {
    // The economy object is known to exist by now, so gems are never taken without a pack size to
    // add. The price goes through the economy, while the stock is raised directly.
    economy->SUBTRACT_TOTAL_GEMS_OF_GAME(price);
    kStocks[index].set(packSize(*economy, booster));
    if (platform::Text* counter = boostersText[index].get())
      counter->setText(std::to_string(kStocks[index].get()));
    // The extra-customer stock has no booster text of the interface to refresh.
    if (scene && booster != Booster::ExtraCustomers) scene->updateBoosterText();
  } else {
    platform::log("Shop: no game economy, no booster pack sold");
  }
  // The interface is optional: without one the sale still counts, and only the display is skipped.
  if (scene) {
    scene->showGems();
    if (warnings) scene->RefreshWarningNumberCustomerorSeconds();
  }
}

void Shop::updateBoosterText() {
  if (UI* scene = ui.get()) scene->updateBoosterText();
}

// Credits the gems directly rather than through addGemsInEconomy, so neither its sound nor its
// particles play here.
void Shop::rewardOnRewardedVideo() {
  kGems.set(kFreeVideoGems);
  if (UI* scene = ui.get()) scene->showGems();
  if (GameObject* button = freeCoinsButton.get()) button->setActive(false);
}

// The balance is raised before the interface is told to show it, so the display does not lag one
// grant behind.
void Shop::addCoinsInEconomy(int coins) {
  sound().coinsAddSound(1);
  kCoins.set(coins);
  if (UI* scene = ui.get()) {
    scene->showCoins();
    scene->PlayCoinParticle();
  }
}

void Shop::addGemsInEconomy(int gems) {
  sound().coinsAddSound(1);
  kGems.set(gems);
  if (UI* scene = ui.get()) {
    scene->showGems();
    scene->PlayGemParticle();
  }
}

// The amounts are all plain ints, so the compiler cannot catch a swapped pair. Gems come before
// coins here, the reverse of the GrantedPack columns, and the boosters follow neither the Booster
// order nor that of boostersText; hence each stock is addressed by its enumerator.
void Shop::giveBundleStuffOnBuy(int gems, int coins, int instCook, int stopBurner, int noAngry,
                                int doubleCoins, int secondChance, int candies, int autoServe,
                                int increaseTime, int addCustomers) {
  kStocks[size_t(Booster::InstantCook)].set(instCook);
  kStocks[size_t(Booster::NoBurn)].set(stopBurner);
  kStocks[size_t(Booster::NoAngryCustomer)].set(noAngry);
  kStocks[size_t(Booster::DoubleCoins)].set(doubleCoins);
  kStocks[size_t(Booster::SecondChance)].set(secondChance);
  kCandies.set(candies);
  kStocks[size_t(Booster::AutoServe)].set(autoServe);
  kStocks[size_t(Booster::ExtraTime)].set(increaseTime);
  kStocks[size_t(Booster::ExtraCustomers)].set(addCustomers);
  addCoinsInEconomy(coins);
  addGemsInEconomy(gems);
  // The counters are written last, once all the stocks have changed.
  writeBoosterCounters();
}

// Credits the pack with no payment or build check of its own; buyPack is where that gate sits.
void Shop::grantPack(Pack pack) {
  // The row is found by position, not by searching for the pack field, so a new enumerator needs
  // its row at the same place in kGrantedPacks.
  const GrantedPack& p = kGrantedPacks[size_t(pack)];
  platform::log("Shop: granting " + std::string(p.name));
  // The bundle flag decides first, since a bundle can hold coins and gems together. Among the
  // rest, coins above 0 mark a coin pack: Coins1000 adds 1000 coins, while Gems600 has 0 coins and
  // falls to the last branch.
  if (p.bundle)
    giveBundleStuffOnBuy(p.gems, p.coins, p.instCook, p.stopBurner, p.noAngry, p.doubleCoins,
                         p.secondChance, p.candies, p.autoServe, p.increaseTime, p.addCustomers);
  else if (p.coins > 0)
    addCoinsInEconomy(p.coins);
  else
    addGemsInEconomy(p.gems);
}

void Shop::buyPack(Pack pack) {
  sound().buttonSound(1);
  if (!platform::device().debugBuild) {
    platform::log("Shop: purchases are not available; " +
                  std::string(kGrantedPacks[size_t(pack)].name) + " not granted");
    return;
  }
  grantPack(pack);
}

// The text is filled in before the dialog appears, so the previous booster's description is not
// seen. Without a dialog the sounds still play and nothing opens. A standard exception is logged
// here and does not travel on into the button's caller.
void Shop::clickOnBoostInfo(const std::string& info) {
  try {
    platform::log("Info " + info);
    if (platform::Text* text = infoText.get())
      text->setText(platform::localization().translate(info));
    sound().buttonSound(1);
    sound().popUpSound(1);
    GameObject* dialog = infoDialogue.get();
    if (!dialog) return;
    dialog_helpers::showWithContainer(dialog);
    dialog_helpers::popDialog(dialog, 1.2f, 1.0f, 0.2, true);
  } catch (const std::exception& e) {
    platform::log(std::string("ClickOnBoostInfo Exception : ") + e.what());
  }
}

void Shop::clickOnOKbutton() {
  closeInfo(infoDialogue.get());
}

void Shop::clickOnOKbuttonofBoosterInfo(Ref<GameObject> dialog) {
  closeInfo(dialog.get());
}

// Shared by both OK handlers. The dialog is hidden in the callback given to popDialog, not at
// once, so the pop can still be seen.
void Shop::closeInfo(GameObject* dialog) {
  sound().buttonSound(1);
  sound().popUpSound(1);
  if (!dialog) return;
  // The callback holds a Ref and checks it, because the dialog may be destroyed, for example with
  // its scene, before the callback runs.
  Ref<GameObject> target = dialog;
  dialog_helpers::popDialog(dialog, 1.2f, 1.0f, 0.2, true, [target] {
    if (GameObject* d = target.get()) dialog_helpers::hideWithContainer(d);
  });
}

// Index i means the same booster in kStocks and in boostersText. A counter that was not set is
// skipped.
void Shop::writeBoosterCounters() {
  for (size_t i = 0; i < kStocks.size(); ++i)
    if (platform::Text* counter = boostersText[i].get())
      counter->setText(std::to_string(kStocks[i].get()));
}

// ================================================================ the dialog's content

namespace {

// The tabs in page order; Shop::kGemsPage and Shop::kBoosterPage count in it.
constexpr std::array<const char*, 4> kPages = {"Coin Packs", "Bundles", "Gem Packs",
                                               "Booster Packs"};
// Entry i belongs to Booster(i), because buildShopDialog casts the loop index to the enum.
// Reordering the names alone would sell one booster under the name of another.
constexpr std::array<const char*, 8> kBoosterNames = {
    "Instant Cook",    "No Burn",    "No Angry Customer", "Double Coins",
    "Extra Customers", "Extra Time", "Auto Serve",        "Second Chance"};
// These sentences are also the keys that clickOnBoostInfo passes to the translation, so rewording
// one changes its lookup key too.
constexpr std::array<const char*, 8> kBoosterInfo = {
    "Cooks everything on the stoves at once",
    "Nothing burns for the whole level",
    "No customer gets angry for the whole level",
    "Doubles the coins of the level",
    "More customers when the level runs out of them",
    "More seconds when the clock runs out",
    "Serves a waiting customer by itself",
    "Another try when a level is lost"};
constexpr const char* kTabSprites[2] = {"shop/tab_white", "shop/tab_black"};

// Starts the new object at its parent's position.
GameObject& child(GameObject& parent, const std::string& name) {
  GameObject& o = parent.engine().createObject(name, &parent);
  o.setPosition(parent.position());
  return o;
}

platform::Text* label(GameObject& parent, const std::string& name, const std::string& text) {
  return child(parent, name).addComponent<platform::Text>(text);
}

GameObject& button(GameObject& parent, const std::string& name, std::function<void()> onTap) {
  GameObject& o = child(parent, name);
  o.addComponent<platform::Image>("shop/button");
  o.addComponent<platform::Button>()->addListener(std::move(onTap));
  return o;
}

}  // namespace

// Adds the Shop first, because the handlers below need a reference to it, then fills in its fields
// as the objects are made. It appends to pages and tabs, which is why the dialog must start empty.
void buildShopDialog(GameObject& dialog, UI& ui) {
  Shop* shop = dialog.addComponent<Shop>();
  shop->ui = &ui;
  shop->whiteAndBlackSprites = {kTabSprites[0], kTabSprites[1]};
  // The handlers capture this Ref instead of the raw pointer, so a tap that arrives after the shop
  // is gone does nothing.
  Ref<Shop> s = shop;
  for (size_t i = 0; i < kPages.size(); ++i) {
    const std::string name = kPages[i];
    const int number = int(i);
    GameObject& tab = button(dialog, name + " Tab", [s, number] {
      if (Shop* x = s.get()) x->clickOnEnableMode(number);
    });
    platform::Image* tabImage = tab.getComponent<platform::Image>();
    // The opening state, with page 0 showing, is set directly; clickOnEnableMode would also play
    // the button sound.
    tabImage->setSprite(kTabSprites[i == 0 ? 0 : 1]);
    shop->tabs.push_back(tabImage);
    shop->tabTexts.push_back(label(tab, "Label", name));
    GameObject& page = child(dialog, name);
    page.setActive(i == 0);
    shop->pages.push_back(&page);
  }
  // These positions follow kPages. Moving a tab there means changing them here, along with
  // kGemsPage and kBoosterPage.
  GameObject& coins = *shop->pages[0];
  GameObject& bundles = *shop->pages[1];
  GameObject& gems = *shop->pages[2];
  GameObject& boosters = *shop->pages[3];

  for (const Shop::GrantedPack& p : Shop::kGrantedPacks) {
    // The bundle test has to come first: SuperStarter grants 60 coins and 60 gems, and a coin test
    // before it would place it among the coin packs.
    GameObject& page = p.bundle ? bundles : p.coins > 0 ? coins : gems;
    const Shop::Pack pack = p.pack;
    button(page, std::string(p.name), [s, pack] {
      if (Shop* x = s.get()) x->buyPack(pack);
    });
  }

  // The free-gems video pays through the rewarded-video dispatcher.
  GameObject& video = child(gems, "Free Gems Video");
  video.addComponent<platform::Image>("shop/freeGemsVideo");
  // A tap only asks this component for an ad and credits nothing itself; the gems are added in
  // rewardOnRewardedVideo.
  auto* brill = video.addComponent<RewardBrill>();
  brill->shop = shop;
  Ref<RewardBrill> b = brill;
  video.addComponent<platform::Button>()->addListener([b] {
    if (RewardBrill* r = b.get()) r->Show_Mediation_Rewarded_Ad();
  });
  // Kept so that rewardOnRewardedVideo can hide the offer once it has paid.
  shop->freeCoinsButton = &video;
  video.addComponent<DotweenCustomAnimation>();  // the free offer pulses

  for (size_t i = 0; i < kBoosterNames.size(); ++i) {
    const std::string name = kBoosterNames[i];
    const auto booster = Shop::Booster(i);
    // The same constant feeds both the handler and the price label, so the price shown is the
    // price charged. For index 0 both are 25.
    const int price = Shop::kBoosterPrices[i];
    GameObject& row = child(boosters, name);
    button(row, "Buy", [s, booster, price] {
      if (Shop* x = s.get()) x->buyBooster(booster, price);
    });
    label(row, "Price", std::to_string(price));
    shop->boostersText[i] = label(row, "Count", "0");
    const std::string info = kBoosterInfo[i];
    button(row, "Info", [s, info] {
      if (Shop* x = s.get()) x->clickOnBoostInfo(info);
    });
  }

  // The box is the container and the inner object is the dialog that pops. infoDialogue refers to
  // the inner one, and both start hidden until showWithContainer is called on it.
  GameObject& infoBox = child(dialog, "Booster Info Box");
  GameObject& info = child(infoBox, "Booster Info");
  info.addComponent<platform::Image>("shop/infoDialog");
  shop->infoDialogue = &info;
  shop->infoText = label(info, "Text", "");
  button(info, "OK", [s] {
    if (Shop* x = s.get()) x->clickOnOKbutton();
  });
  info.setActive(false);
  infoBox.setActive(false);
}
