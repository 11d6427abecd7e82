/*
 * Fills the upgrade windows of seven restaurants and puts the two map scenes on the engine.
 * registerMapScenes is the way in: it pairs restaurant numbers with the functions of map_offers,
 * then registers the scene builders. Such a function receives a shelf, adds offers to it by class
 * and name, and sets up the ones that need more than that. A machine offer gets a pointer to the
 * price offer of its product and a list of picture names from perStep, so the price offer has to
 * be added before the machine is wired. The functions share no state beyond the shelf they are
 * given.
 */
#pragma once
// The level map scenes: "Levels Upgrades" (the main map) and "EventMap".
//
// The map scenes are built in progression/, which never sees a restaurant class; the upgrade
// offers are restaurant classes, so this file hands each restaurant's offers to the map through
// registerLevelMapOffers (registerEventMapOffers for the event map's summer restaurant). A
// restaurant whose offers are not registered here gets an empty offer window, and the target
// screen then never shows its upgrade button. To add a restaurant: write its add...Offers below
// (one shelf.add<Offer>(name) per offer, in the order of its window) and register it.
#include <string>
#include <vector>

#include "app/game_options.h"
#include "platform/engine.h"
#include "progression/map_scenes.h"
#include "restaurants/bakery_asian_summer/summer_upgrades.h"
#include "restaurants/bakery_asian_summer/table4_upgrades.h"
#include "restaurants/bakery_asian_summer/table5_upgrades.h"
#include "restaurants/burger_steak/table0_upgrades.h"
#include "restaurants/burger_steak/table1_upgrades.h"
#include "restaurants/mexican_seafood/table2_upgrades.h"
#include "restaurants/mexican_seafood/table3_upgrades.h"

namespace map_offers {

// Picture names by step: <art>0, <art>1, <art>2.
inline std::vector<std::string> perStep(const std::string& art) {
  // The position in the list equals the digit in the name, so perStep("steakOrder") gives
  // steakOrder0 at index 0 and steakOrder2 at index 2. The length is fixed at three; an offer with
  // another number of steps would need a list of its own.
  return {art + "0", art + "1", art + "2"};
}

// The burger restaurant's window: the Table00 set, the one the shipped "Table 0" scene plays. The
// stove and plate offers keep the names the map's upgrade tutorial points at.
inline void addBurgerOffers(OfferShelf& shelf) {
  shelf.add<Table00_Patty_Burger_Upgrade>("Patty", "Burger Patty");
  // The bun is the one offer in this window whose class has the Table0 prefix; the other eleven
  // are Table00 classes.
  shelf.add<Table0BurgerBreadUpgrade>("Bun", "Burger Bun");
  // The add call returns a reference to the offer on the shelf, so the assignment at the end of
  // the chain changes that offer itself. Here it receives tomatoSaladOrder0, tomatoSaladOrder1 and
  // tomatoSaladOrder2.
  shelf.add<Table00TomatoSaladUpgrade>("Tomato Salad").upgradeOrderImages =
      perStep("tomatoSaladOrder");
  shelf.add<Table00CheeseUpgrade>("Cheese");
  shelf.add<Table00SauceUpgrade>("Sauce");
  shelf.add<Table00ChickenUpgrade>("Chicken");
  shelf.add<Table00PattyStoveUpgrade>("Patty Stove");
  shelf.add<Table00BurgerPlateUpgrade>("Burger Plate");
  // Keep the & in these declarations. With plain auto, drink would be a local copy, and the
  // pointer stored in the machine below would dangle as soon as this function returned.
  auto& drink = shelf.add<Table00ColdDrinkUpgrade>("Drink Price", "Cold Drink");
  auto& fries = shelf.add<Table00FriesUpgrade>("Fries Price", "Fries");
  auto& drinkMachine = shelf.add<Table00ColdDrinkMachineUpgrade>("Drink Machine");
  // The pointer is kept while two more offers are added (in the bakery window it is fifteen), so
  // this wiring relies on offers staying at the same address as the shelf grows.
  drinkMachine.drinkUpgrade = &drink;
  // The field is named for fries, but on the drink machine it takes the cold drink pictures. The
  // fries maker below has a field of the same name and fills it with the fries pictures.
  drinkMachine.upgradedFriesImages = perStep("coldDrink");
  auto& friesMaker = shelf.add<Table00FriesMakerUpgrade>("Fries Maker");
  friesMaker.friesUpgrade = &fries;
  friesMaker.upgradedFriesImages = perStep("fries");
}

// The steak restaurant's window: its fourteen offers.
inline void addSteakOffers(OfferShelf& shelf) {
  // The six food and sauce offers of this window carry order pictures of their own; the stove and
  // plate offers after them are added without any.
  shelf.add<Table1_SteakUpgrade>("Steak").upgradeOrderImages = perStep("steakOrder");
  shelf.add<Table1_RibsUpgrade>("Ribs").upgradeOrderImages = perStep("ribsOrder");
  shelf.add<Table1_Salad_LettuceUpgrade>("Lettuce").upgradeOrderImages = perStep("lettuceOrder");
  shelf.add<Table1_Ribs_Corns_Upgrade>("Corn").upgradeOrderImages = perStep("cornOrder");
  shelf.add<Table1_Sauce_RedUpgrade>("Red Sauce").upgradeOrderImages = perStep("redSauceOrder");
  shelf.add<Table1_Sauce_BrownUpgrade>("Brown Sauce").upgradeOrderImages =
      perStep("brownSauceOrder");
  shelf.add<Table1_Steak_StoveUpgrade>("Steak Stove");
  shelf.add<Table1_Ribs_StoveUpgrade>("Ribs Stove");
  shelf.add<Table1_Steak_PlatesUpgrade>("Steak Plates");
  shelf.add<Table1_Ribs_PlatesUpgrade>("Ribs Plates");
  // Both price offers come before both machines, which also fixes their places in the window:
  // Juice Price, Cake Price, Juicer, Cake Maker. Moving a machine above its price offer would
  // leave no reference to point it at.
  auto& juice = shelf.add<Table1_Glass_CoinsUpgrade>("Juice Price", "Juice");
  auto& cake = shelf.add<Table1_Cake_CoinsUpgrade>("Cake Price", "Cake");
  auto& juicer = shelf.add<Table1_Juicer_MachineUpgrade>("Juicer");
  juicer.glassCoinsUpgrade = &juice;
  // The juicer takes two separate sets of names, juiceOrder0 to juiceOrder2 here and juicerGlass0
  // to juicerGlass2 in the next line. The cake maker follows the same pattern with cakeOrder and
  // cakeMakerCake.
  juicer.upgradeOrderImages = perStep("juiceOrder");
  juicer.upgradedGlassImages = perStep("juicerGlass");
  auto& cakeMaker = shelf.add<Table1_Cake_MakerUpgrade>("Cake Maker");
  cakeMaker.cakeCoinsUpgrade = &cake;
  cakeMaker.upgradeOrderImages = perStep("cakeOrder");
  cakeMaker.upgradedCakeImages = perStep("cakeMakerCake");
}

// The Mexican restaurant's window: its sixteen offers.
inline void addMexicanOffers(OfferShelf& shelf) {
  shelf.add<Table2TacoUpgrade>("Taco");
  shelf.add<Table2MixSaladUpgrade>("Mix Salad");
  shelf.add<Table2FriedBeansUpgrade>("Fried Beans");
  shelf.add<Table2RanchaVeggieSaladUpgrade>("Ranch Salad");
  shelf.add<Table2GuacamoleUpgrade>("Guacamole");
  shelf.add<Table2BBQUpgrade>("BBQ");
  shelf.add<Table2BBQ_VegetablesUpgrade>("Vegetables");
  shelf.add<Table2TacoStoveUpgrade>("Taco Stove");
  shelf.add<Table2BBQStoveUpgrade>("Grill Stove");
  shelf.add<Table2TacoPlateUpgrade>("Taco Plates");
  shelf.add<Table2BBQPlateUpgrade>("BBQ Plates");
  shelf.add<Table2VegetablesPlateUpgrade>("Vegetable Holders");
  // Only the last four of the sixteen offers are tied together: two price offers, then the two
  // machines that point at them. The twelve above stand alone and need nothing beyond their name.
  auto& elote = shelf.add<Table2EloteUpgrade>("Elote Price", "Elote");
  auto& juice = shelf.add<Table2OrangejuiceUpgrade>("Juice Price", "Orange Juice");
  auto& eloteMaker = shelf.add<Table2EloteMakerUpgrade>("Elote Machine");
  eloteMaker.table2EloteUpgrade = &elote;
  eloteMaker.upgradedEloteImages = perStep("eloteServing");
  auto& juicer = shelf.add<Table2OrangeJuiceMakerUpgrade>("Juicer");
  juicer.table2OrangejuiceUpgrade = &juice;
  juicer.upgradedJuiceGlassImages = perStep("orangeJuiceServing");
}

// The bakery's window: its twenty-three offers, the base items first, then the toppings in the
// order the levels bring them.
inline void addBakeryOffers(OfferShelf& shelf) {
  shelf.add<Table4_WaferUpgrade>("Wafer");
  shelf.add<Table4_CakeUpgrade>("Cake");
  // Class names and shelf names part ways in this window: the CupCake stove and plates are listed
  // as the wafer's. Look an offer up by both when changing it.
  shelf.add<Table4_CupCake_StoveUpgrade>("Wafer Stove");
  shelf.add<Table4_Cake_BhattiUpgrade>("Cake Oven");
  shelf.add<Table4_CupCake_PlatesUpgrade>("Wafer Plates");
  shelf.add<Table4_Cake_PlatesUpgrade>("Cake Plates");
  // Unlike the steak window, each price offer here is followed directly by its machine, so the
  // order runs Ice Cream Price, Ice Cream Machine, Brownies Price, Brownies Oven, and the thirteen
  // topping and pastry offers come after.
  auto& iceCream = shelf.add<Table4_IceCream_Upgrade>("Ice Cream Price", "Ice Cream");
  auto& machine = shelf.add<Table4_IceCreamMachineUpgrade>("Ice Cream Machine");
  machine.table4IceCreamUpgrade = &iceCream;
  // The field name speaks of coffee, yet it receives the ice cream cup pictures; in the same way
  // the oven's upgradedCookiesImages below receives the brownies tray.
  machine.upgradedCofeeImages = perStep("iceCreamMachineCup");
  auto& brownies = shelf.add<Table4_BrowniesUpgrade>("Brownies Price", "Brownies");
  auto& oven = shelf.add<Table4_BrowniesOvenUpgrade>("Brownies Oven");
  oven.table4BrowniesUpgrade = &brownies;
  oven.upgradedCookiesImages = perStep("browniesOvenTray");
  shelf.add<Table4_PestriesUpgrade>("Pastries");
  shelf.add<Table4_WaferChoclateUpgrade>("Wafer Chocolate");
  shelf.add<Table4_CakeChoclateUpgrade>("Cake Chocolate Cream");
  shelf.add<Table4_WaferMangoFlavourUpgrade>("Wafer Mango");
  shelf.add<Table4_CakeStrawberyFlavourUpgrade>("Cake Strawberry Cream");
  shelf.add<Table4_WaferCreamFlavourUpgrade>("Wafer Cream");
  shelf.add<Table4_CakeCreamUpgrade>("Cake Mango Cream");
  shelf.add<Table4_CupCakeCookiesUpgrade>("Cookies");
  shelf.add<Table4_CakeBarriesUpgrade>("Berries");
  shelf.add<Table4_WaferStrawberyUpgrade>("Wafer Strawberries");
  shelf.add<Table4_CakeStraberyUpgrade>("Cake Strawberry");
  shelf.add<Table4_WaferCherryUpgrade>("Cherries");
  shelf.add<Table4_CakePineAppleUpgrade>("Pineapple");
}

// The event map's summer restaurant: its twelve offers; each machine offer re-skins its product's
// price offer.
inline void addSummerOffers(OfferShelf& shelf) {
  // This machine is added without a product pointer or pictures. The juice, slush and kebab
  // machines further down are the ones linked to a price offer.
  shelf.add<Table_SS_IceCreamMachineUpgrade>("Ice Cream Machine");
  shelf.add<Table_SS_IceCreamPlatesUpgrade>("Cup Plates");
  shelf.add<Table_SS_IceCreamUpgrades>("Ice Cream");
  shelf.add<Table_SS_SprinklesUpgrade>("Sprinkles");
  shelf.add<Table_SS_ChocolateUpgrade>("Chocolate");
  shelf.add<Table_SS_WaferSticksUpgrade>("Wafer Sticks");
  auto& juice = shelf.add<Table_SS_JuiceUpgrade>("Juice Price", "Juice");
  auto& slush = shelf.add<Table_SS_SlushUpgrade>("Slush Price", "Slush");
  auto& kebab = shelf.add<Table_SS_FruitKebabUpgrade>("Kebab Price", "Fruit Kebab");
  auto& juiceMachine = shelf.add<Table_SS_JuiceMakerUpgrade>("Juice Machine");
  juiceMachine.table_SS_JuiceUpgrade = &juice;
  juiceMachine.upgradedJuiceGlassImages = perStep("juiceServing");
  auto& slushMachine = shelf.add<Table_SS_SlushMakerUpgrade>("Slush Machine");
  slushMachine.table_SS_SlushUpgrade = &slush;
  // On the slush machine the hot drink field holds the slush pictures, and on the kebab machine
  // the fruit cake field holds the kebab pictures. Go by the perStep argument, not by the field
  // name.
  slushMachine.upgradedHotDrinkImages = perStep("slushServing");
  auto& kebabMachine = shelf.add<Table_SS_FruitKebabMakerUpgrade>("Kebab Machine");
  kebabMachine.table_SS_FruitKebabUpgrade = &kebab;
  kebabMachine.upgradedFruitCakeImages = perStep("kebabServing");
}

// The Asian restaurant's window: its 26 offers. The ice, coconut and lemon machines hand their
// product's picture to the product's coins offer.
inline void addAsianOffers(OfferShelf& shelf) {
  shelf.add<Table5_RiceUpgrade>("Rice");
  // The Chicken classes of this restaurant, here and for the pan and plates below, appear on the
  // shelf as cuttlefish.
  shelf.add<Table5_ChickenUpgrade>("Cuttlefish");
  shelf.add<Table5_Rice_Stove_Upgrade>("Rice Stove");
  shelf.add<Table5_Chicken_Stove_Upgrade>("Cuttlefish Pan");
  shelf.add<Table5_Rice_PlatesUpgrade>("Rice Plates");
  shelf.add<Table5_Chicken_PlatesUpgrade>("Cuttlefish Plates");
  shelf.add<Table5_Ice_CupUpgrade>("Ice Cups");
  shelf.add<Table5_RedFlavourUpgrade>("Red Syrup");
  shelf.add<Table5_CrabUpgrade>("Crab");
  shelf.add<Table5_RedSauceUpgrade>("Red Sauce");
  shelf.add<Table5_PurpleFlavourUpgrade>("Purple Syrup");
  shelf.add<Table5_SushiAdonUpgrade>("Sushi");
  // Although its class is named as a maker, this offer is added like a plain one, with no product
  // pointer; only the crusher, cutter and slicer at the end are wired.
  shelf.add<Table5_RiceMakerUpgrade>("Sushi Roller");
  shelf.add<Table5_WhiteSauceUpgrade>("White Sauce");
  shelf.add<Table5_BananaUpgrade>("Banana");
  shelf.add<Table5_MusselsUpgrade>("Mussels");
  shelf.add<Table5_BerryUpgrade>("Berries");
  shelf.add<Table5_ShrimpsUpgrade>("Shrimps");
  shelf.add<Table5_StraberyUpgrade>("Strawberry");
  shelf.add<Table5_ChilliUpgrade>("Chilli");
  auto& ice = shelf.add<Table5_IceUpgrade>("Ice Price", "Ice");
  auto& coconut = shelf.add<Table5_Coconut_Upgrade>("Coconut Price", "Coconut");
  auto& lemon = shelf.add<Table5_LemonUpgrade>("Lemon Price", "Lemon");
  auto& crusher = shelf.add<Table5_IceMakerUpgrade>("Ice Crusher");
  crusher.table5IceUpgrade = &ice;
  crusher.upgradedIceImages = perStep("iceServing");
  auto& cutter = shelf.add<Table5_CoconutMakerUpgrade>("Coconut Cutter");
  cutter.table5CoconutUpgrade = &coconut;
  cutter.upgradedCoconutImages = perStep("coconutServing");
  auto& slicer = shelf.add<Table5_LemonMakerUpgrade>("Lemon Slicer");
  slicer.table5LemonUpgrade = &lemon;
  slicer.upgradedLemonImages = perStep("lemonServing");
}

// The seafood restaurant's window: its 24 offers.
inline void addSeafoodOffers(OfferShelf& shelf) {
  shelf.add<UpgradeTable3_Crab>("Crab");
  shelf.add<Table3_Crab_StoveUpgrade>("Crab Pot");
  shelf.add<Table3_Crab_PlatesUpgrade>("Crab Plates");
  shelf.add<Table3_LemonSauce_Upgrade>("Lemon Sauce");
  shelf.add<Table3_GarlicSauceUpgrade>("Garlic Sauce");
  shelf.add<Table3_Octopus_Upgrades>("Octopus");
  shelf.add<Table3_Octopus_StoveUpgrade>("Octopus Stove");
  shelf.add<Table3_Octopus_PlatesUpgrade>("Octopus Plates");
  shelf.add<Table3_OctopusSalad_Upgrade>("Octopus Salad");
  shelf.add<Table3_OctopusPotato_Upgrade>("Octopus Potato");
  shelf.add<Table3_OctopusLemon_Upgrade>("Octopus Lemon");
  shelf.add<Table3_Skewer_PlatesUpgrade>("Skewer Plates");
  shelf.add<Table3_SkewerTomato_Upgrade>("Tomato");
  shelf.add<Table3_SkewerOnion_Upgrade>("Onion");
  shelf.add<Table3_SkewerCucumber_Upgrade>("Cucumber");
  shelf.add<Table3_BiscuitsUpgrade>("Biscuits");
  shelf.add<Table3_Cream_Upgrade>("Cream");
  shelf.add<Table3_Cheery_Upgrade>("Cherry");
  // The three price offers stand together ahead of the three machines, and each machine is matched
  // to its product by the pointer set below, not by its place in the window.
  auto& skewer = shelf.add<Table3_Skewer_CoinsUpgrade>("Skewer Price", "Skewer");
  auto& iceCream = shelf.add<Table3_Ice_Cream_CoinsUpgrade>("Ice Cream Price", "Ice Cream");
  auto& glass = shelf.add<Table3_Glass_CoinsUpgrade>("Juice Price", "Juice");
  auto& skewerMaker = shelf.add<Table3_SkewerMaker_Upgrade>("Skewer Machine");
  skewerMaker.table_3_SkewerCoinsUpgrade = &skewer;
  skewerMaker.upgradedSkewerImages = perStep("skewerServing");
  auto& iceCreamMaker = shelf.add<Table3_Ice_Cream_MakerUpgrade>("Ice Cream Machine");
  iceCreamMaker.iceCreamCoinsUpgrade = &iceCream;
  iceCreamMaker.upgradedCuposImages = perStep("iceCreamServing");
  auto& juicer = shelf.add<Table3_JuicerMachineUpgrade>("Juicer");
  juicer.glassCoinsUpgrade = &glass;
  juicer.upgradedGlassImages = perStep("juiceServing");
  // The juicer is the one machine here with a second set of pictures: juiceServing0 to
  // juiceServing2 for the glass and juiceOrder0 to juiceOrder2 for the order box.
  juicer.glassOrderboxSprites = perStep("juiceOrder");
}

}  // namespace map_offers

// registerGameScenes calls this last, after the restaurant scenes. The options parameter is left
// unnamed because nothing in the body reads it.
inline void registerMapScenes(platform::Engine& engine, const GameOptions& /*options*/) {
  // These numbers must agree with restaurantSceneName, where 3 opens the Table3 scene, 4 the
  // Table4 scene and 5 the Table5 scene. Exchanging two of them would show one restaurant's offers
  // for another. The function itself is handed over, not a filled shelf.
  registerLevelMapOffers(0, map_offers::addBurgerOffers);
  registerLevelMapOffers(1, map_offers::addSteakOffers);
  registerLevelMapOffers(2, map_offers::addMexicanOffers);
  registerLevelMapOffers(3, map_offers::addSeafoodOffers);
  registerLevelMapOffers(4, map_offers::addBakeryOffers);
  registerLevelMapOffers(5, map_offers::addAsianOffers);
  // 101 is the number restaurantSceneName maps to the summer scene. It goes through the event
  // map's own registration call, apart from restaurants 0 to 5.
  registerEventMapOffers(101, map_offers::addSummerOffers);
  // The lambda captures nothing and builds on the engine passed to it, so the stored builder holds
  // no reference to this function's parameter.
  engine.registerScene(std::string(kLevelsUpgradesSceneName),
                       [](platform::Engine& e) { buildLevelsUpgradesScene(e); });
  engine.registerScene(std::string(kEventMapSceneName),
                       [](platform::Engine& e) { buildEventMapScene(e); });
}
