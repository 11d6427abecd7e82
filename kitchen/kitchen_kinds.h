#pragma once
// KitchenKinds: type tests by class name, for the few base bodies that name restaurant classes.
//
// Some routings of the generic managers were written for particular restaurants: the base stove
// and plate routing place restaurant 1's steak and ribs (with their add-ons), the base holder
// routing places the Table00 set's coffee cups and restaurant 1's juice and cake, the base topping
// routes put restaurant 3's toppings on its ice creams and skewers, and the upgrade-offer button
// sends a map tutorial step for two Table00 offers. The kitchen folder must not include restaurant
// headers, so those bodies test classes by name through this registry, and each restaurant library
// registers its classes once, when it registers its scenes:
//
//   KitchenKinds::add<Table1_Steak>(KitchenKinds::Table1_Steak);
//
// A test matches the registered class and every class derived from it. An unregistered name
// matches nothing, so a base body whose restaurant is not linked (or a kitchen test that did not
// register fakes) simply finds no match and takes its "nothing fits" path.
//
// Restaurant 3's products also need two things done to them, not only tested: the two small
// interfaces at the end of this file are implemented by Table3_Ice_Cream and Table3_Skewer beside
// their ReadyToServeItems base, and the topping routes reach them with dynamic_cast.
#include <map>
#include <string>
#include <string_view>

#include "kitchen/kitchen_fwd.h"
#include "platform/object.h"

class KitchenKinds {
 public:
  using Test = bool (*)(const platform::Component&);

  // Registers class T under `className` (one of the names below). A second registration of the
  // same name replaces the first.
  template <class T>
  static void add(std::string_view className) {
    tests()[std::string(className)] = [](const platform::Component& c) {
      return dynamic_cast<const T*>(&c) != nullptr;
    };
  }
  // Forgets a name (for tests that register fakes).
  static void remove(std::string_view className) {
    auto& t = tests();
    if (auto it = t.find(className); it != t.end()) t.erase(it);
  }
  static bool has(std::string_view className) { return tests().count(className) > 0; }

  // Whether `c` is of the class registered under `className`; false for null and for names
  // nobody registered.
  static bool isA(const platform::Component* c, std::string_view className) {
    if (!c) return false;
    const auto& t = tests();
    auto it = t.find(className);
    return it != t.end() && it->second(*c);
  }
  template <class T>
  static bool isA(const platform::Ref<T>& ref, std::string_view className) {
    return isA(static_cast<const platform::Component*>(ref.get()), className);
  }

  // ---- Restaurant 1 (steak and ribs): base stove and plate routing.
  static constexpr std::string_view Table1_SteakStove = "Table1_SteakStove";
  static constexpr std::string_view Table1_RibsStove = "Table1_RibsStove";
  static constexpr std::string_view Table1_Steak = "Table1_Steak";
  static constexpr std::string_view Table1_Ribs = "Table1_Ribs";
  static constexpr std::string_view Table1_Plate = "Table1_Plate";
  static constexpr std::string_view Table1_SteakPlate = "Table1_SteakPlate";
  static constexpr std::string_view Table1_RibsPlate = "Table1_RibsPlate";
  static constexpr std::string_view Table1_Salad_Lettuce = "Table1_Salad_Lettuce";
  static constexpr std::string_view Table1_Sauce_Brown = "Table1_Sauce_Brown";
  static constexpr std::string_view Table1_Rib_Corn = "Table1_Rib_Corn";
  static constexpr std::string_view Table1_Sauce_Red = "Table1_Sauce_Red";

  // ---- Base holder routing: the Table00 set's coffee, restaurant 1's juice and cake.
  static constexpr std::string_view Table00_CofeeCup = "Table00_CofeeCup";
  static constexpr std::string_view Table00_CofeeHolder = "Table00_CofeeHolder";
  static constexpr std::string_view Table1_Juice = "Table1_Juice";
  static constexpr std::string_view Tabl1_JuiceHolder = "Tabl1_JuiceHolder";
  static constexpr std::string_view Table1_Cake = "Table1_Cake";
  static constexpr std::string_view Tabl1_CakeHolder = "Tabl1_CakeHolder";

  // ---- Restaurant 3 (seafood): base topping routes.
  static constexpr std::string_view Table3_Ice_Cream_CupHolder = "Table3_Ice_Cream_CupHolder";
  static constexpr std::string_view Table3_Ice_Cream = "Table3_Ice_Cream";
  static constexpr std::string_view Table3_IceCreamAdon = "Table3_IceCreamAdon";
  static constexpr std::string_view Table3_SkewerHolder = "Table3_SkewerHolder";
  static constexpr std::string_view Table3_Skewer = "Table3_Skewer";
  static constexpr std::string_view Table3_SkewerAdon = "Table3_SkewerAdon";
  static constexpr std::string_view Table3_SkwerTomato = "Table3_SkwerTomato";
  static constexpr std::string_view Table3_SkewerCucumber = "Table3_SkewerCucumber";
  static constexpr std::string_view Table3_SkewrOnion = "Table3_SkewrOnion";

  // ---- The upgrade-offer button's map tutorial (Table00 set).
  static constexpr std::string_view Table00PattyStoveUpgrade = "Table00PattyStoveUpgrade";
  static constexpr std::string_view Table00BurgerPlateUpgrade = "Table00BurgerPlateUpgrade";

 private:
  static std::map<std::string, Test, std::less<>>& tests() {
    static std::map<std::string, Test, std::less<>> registered;
    return registered;
  }
};

// Restaurant 3's ice cream as the base ice-cream topping route sees it. Table3_Ice_Cream derives
// from ReadyToServeItems and from this.
class IceCreamToppingHook {
 public:
  virtual ~IceCreamToppingHook() = default;
  // The cup already has its topping (Table3_Ice_Cream's isAdOnAdded).
  virtual bool hasTopping() const = 0;
  // Puts the topping copy on the cup (Table3_Ice_Cream.addAdon); called only when the cup sits in
  // a holder and has no topping yet.
  virtual void addAdon(platform::Ref<KitchenPiece> adOn) = 0;
};

// Restaurant 3's skewer as the base skewer route sees it. Table3_Skewer derives from
// ReadyToServeItems and from this. Slot 1 takes the tomato, 2 the cucumber, 3 the onion; the
// adAdon calls do not test again.
class SkewerAdOnHook {
 public:
  virtual ~SkewerAdOnHook() = default;
  virtual bool canAddAdOn1() const = 0;
  virtual bool canAddAdOn2() const = 0;
  virtual bool canAddAdOn3() const = 0;
  virtual void adAdon1(platform::Ref<KitchenPiece> adOn) = 0;
  virtual void adAdon2(platform::Ref<KitchenPiece> adOn) = 0;
  virtual void adAdon3(platform::Ref<KitchenPiece> adOn) = 0;
};
