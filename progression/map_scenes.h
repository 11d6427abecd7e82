#pragma once
// The builders of the two map scenes: "Levels Upgrades" (the level map with its target screen,
// upgrade shop, boosters, energy and cupcake maker) and "EventMap" (the summer event's map).
//
// Every designer value of both scenes (positions, pictures, counts, prices, the locked buttons and
// their keys, the level map's gift boxes and the levels each holds, the diamond boxes' keys and
// rewards, the bundles' contents) sits in one block at the top of map_scenes.cpp; only the booster
// buttons' looks, which a level's pause dialog shares, are in boost_buttons.cpp.
//
// The upgrade offers are restaurant classes, and progression/ never includes a restaurant header.
// So each restaurant's offers come in through a registration list that the application fills
// before a map scene is built (app/map_scenes.h): one MapOfferSet per restaurant, whose builder
// adds that restaurant's offers to its window through an OfferShelf. A restaurant with no set
// registered gets an empty window; its upgrade button then stays hidden (nothing to upgrade).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/upgrade_items.h"
#include "platform/engine.h"
#include "platform/object.h"

class UpgradeItemsManager;

inline constexpr std::string_view kLevelsUpgradesSceneName = "Levels Upgrades";
inline constexpr std::string_view kEventMapSceneName = "EventMap";

// Lays out offer buttons in one restaurant's offer window and lists them in the map's offer list.
//
// An offer button is laid out as the shop draws it: the offer's own picture (an Image) and Button
// on the button object; its first child the frame, whose last child is the badge (sale badge and
// recommendation mark); the price panel (an Image with the coin icon and the price text); the
// finished look; and the box image. The offer gets its pictures (<name> + "Step1", "Step2",
// "Done"), the price-panel looks, its restaurant number, its title and the offer list.
class OfferShelf {
 public:
  OfferShelf(platform::GameObject& window, UpgradeItemsManager& offers, int tableNumber);

  // One offer button named `name` with the offer component T; `title` is the buy dialog's title
  // (the name when empty). The offer is appended to the map's offer list.
  template <class T>
  T& add(const std::string& name, const std::string& title = {}) {
    platform::GameObject& o = button(name);
    T* offer = o.addComponent<T>();
    list(*offer, name, title.empty() ? name : title);
    return *offer;
  }

  int tableNumber() const { return tableNumber_; }
  platform::GameObject& window() { return window_; }
  size_t count() const { return count_; }

 private:
  platform::GameObject& button(const std::string& name);
  void list(UpgradeItems& offer, const std::string& name, const std::string& title);

  platform::GameObject& window_;
  UpgradeItemsManager& offers_;
  int tableNumber_;
  size_t count_ = 0;
};

// One restaurant's part of a map's upgrade shop.
struct MapOfferSet {
  int gpNumber = 0;  // the restaurant; its window is upgradeWindows[gpNumber]
  std::function<void(OfferShelf&)> addOffers;  // adds the restaurant's offers to its window
};

// The offer sets of the level map and of the event map (the event map's summer restaurant is
// 101). The application fills them once, before any map scene is built; a later set for the same
// restaurant replaces the earlier one.
std::vector<MapOfferSet>& levelMapOfferSets();
std::vector<MapOfferSet>& eventMapOfferSets();
void registerLevelMapOffers(int gpNumber, std::function<void(OfferShelf&)> addOffers);
void registerEventMapOffers(int gpNumber, std::function<void(OfferShelf&)> addOffers);

// The scene builders (registered under the two names above by the application).
void buildLevelsUpgradesScene(platform::Engine& engine);
void buildEventMapScene(platform::Engine& engine);
