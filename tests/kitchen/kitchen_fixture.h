#pragma once
// What the small test kitchens of the restaurants share: a world on virtual time
// (the engine, the singletons the stations read, a tutorial and a level run that note what they
// are told, and a player's taps), and the parts a kitchen is built from, wired as the scene
// builders wire them. Each kitchen keeps its own layout and the values of its restaurant.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/game_economy.h"
#include "data/products_game.h"
#include "kitchen/customer_manager.h"
#include "kitchen/holders.h"
#include "kitchen/maker.h"
#include "kitchen/plate_manager.h"
#include "kitchen/rescue_items.h"
#include "kitchen/stove.h"
#include "kitchen/table.h"
#include "kitchen/tapping_items.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/prefs.h"
#include "platform/ui.h"

namespace kitchen_fixture {

inline constexpr double kFrame = 1.0 / platform::Engine::kFrameRate;

// One picture per upgrade level: prefix0, prefix1, prefix2.
inline std::vector<std::string> levels(const std::string& prefix) {
  return {prefix + "0", prefix + "1", prefix + "2"};
}

inline platform::Image* imageOf(platform::GameObject* o) {
  return o ? o->getComponent<platform::Image>() : nullptr;
}
inline platform::Image* imageOf(platform::Component* c) {
  return imageOf(c->gameObject());
}

class RecordingTutorial : public Tutorial {
 public:
  std::vector<std::string> sent;
  void sendIDForTutorial(const std::string& id) override { sent.push_back(id); }
};

// The level run without its level start; notes the side-target reports.
template <class Level>
class RecordingTable : public Level {
 public:
  std::vector<int> statuses;
  void start() override {}
  void setSideTargetStatus(int number) override { statuses.push_back(number); }
};

// The engine with the singletons a kitchen reads, played as a player plays: a tap is delivered in
// the next frame, and time passes frame by frame.
class KitchenWorld {
 public:
  platform::Engine engine;
  GameEconomy* economy = nullptr;
  ProductsGame* book = nullptr;
  RecordingTutorial* tutorial = nullptr;
  CustomerManager* customers = nullptr;  // nobody waits: every offered dish is unwanted

  static void store(std::string_view key, int value) { platform::prefs().setInt(key, value); }

  // Returns the time of the frame that delivered the tap.
  double tap(platform::GameObject* o) {
    EXPECT_TRUE(engine.tap(o).delivered) << o->path() << ": " << engine.tapRefusal(o);
    engine.runFrame();
    return engine.time();
  }
  double tap(platform::Component* c) { return tap(c->gameObject()); }

  void runUntil(double time) {
    while (engine.time() < time - 1e-6) engine.runFrame();
  }
  void runFor(double seconds) { runUntil(engine.time() + seconds); }

 protected:
  // The economy, the recipe book and the tutorial; inside a build.
  void addSingletons() {
    economy = engine.createObject("GameEconomy").addComponent<GameEconomy>();
    book = engine.createObject("ProductsGame").addComponent<ProductsGame>();
    tutorial = engine.createObject("Tutorial").addComponent<RecordingTutorial>();
  }

  // The level run of class T and the customer manager beside it; inside a build.
  template <class T>
  T* addLevelRun() {
    auto* table = engine.createObject("Table").addComponent<T>();
    customers = engine.createObject("Customers").addComponent<CustomerManager>();
    customers->table = table;
    table->customerManager = customers;
    return table;
  }
};

// The parts of a kitchen, every object under `kitchen` unless given another parent. The numbers
// a part takes are its restaurant's (the first level its station shows at, its place).
class KitchenParts {
 public:
  platform::GameObject* kitchen = nullptr;

  // Every object of class T in the kitchen, templates included.
  template <class T>
  size_t count() const {
    return kitchen->getComponentsInChildren<T>(true).size();
  }

 protected:
  platform::GameObject& object(const std::string& name, platform::GameObject* parent = nullptr,
                               platform::Vec3 at = {}) {
    platform::GameObject& o = kitchen->engine().createObject(name, parent ? parent : kitchen);
    o.setPosition(at);
    return o;
  }

  // The managers of a line, their bin and the level run, wired both ways.
  static void wireLine(Table& table, StoveManager& stoves, ItemManager& items, PlateManager& plates,
                       Dustbin& bin) {
    stoves.table = &table;
    items.table = &table;
    plates.table = &table;
    bin.table = &table;
    table.stoveManager = &stoves;
    table.itemManager = &items;
    table.plateManager = &plates;
    table.dustbin = &bin;
  }

  // A raw tray `name` + " Tray": the level's raw, cooked and burnt pictures name + level + state,
  // and its first child, the cooked picture, hidden.
  template <class T>
  T* addRawTray(ItemManager& manager, const std::string& name, float x, int unlockAtLevel) {
    platform::GameObject& o = object(name + " Tray", nullptr, {x, -200});
    o.addComponent<platform::Image>(name + "Tray0");
    o.addComponent<platform::SpriteAnimator>();
    o.addComponent<platform::ImageEffect>();
    platform::GameObject& cooked = object("Cooked", &o, {x, -200});
    cooked.addComponent<platform::Image>()->setAlpha(0);
    cooked.addComponent<platform::ImageEffect>();
    auto* tray = o.addComponent<T>();
    dressTray(*tray, manager, name, unlockAtLevel);
    for (int level = 0; level < 3; ++level) {
      const std::string p = name + std::to_string(level);
      std::vector<std::string>& states = level == 0   ? tray->Upgraded0mages
                                         : level == 1 ? tray->Upgraded1Images
                                                      : tray->upgraded2Images;
      states = {p + "Raw", p + "Cooked", p + "Burnt"};
    }
    return tray;
  }

  template <class T>
  T* addAdOnTray(ItemManager& manager, const std::string& name, float x, int unlockAtLevel) {
    platform::GameObject& o = object(name + " Tray", nullptr, {x, -100});
    o.addComponent<platform::Image>(name + "Tray0");
    o.addComponent<platform::SpriteAnimator>();
    auto* tray = o.addComponent<T>();
    dressTray(*tray, manager, name, unlockAtLevel);
    return tray;
  }

  // A stove with its ring (fill and top pictures), two smokes, the place of its piece and the
  // drop-in point; `lid` gives it a lid picture as its first child. Ranks above 0 are locked.
  template <class T>
  T* addStove(StoveManager& manager, const std::string& name, int rank, float x, int unlockAtLevel,
              bool lid = false) {
    platform::GameObject& o = object(name, nullptr, {x, 0});
    o.addComponent<platform::Image>("stove");
    if (lid) object("Lid", &o, {x, 0}).addComponent<platform::Image>("lid");
    auto* stove = o.addComponent<T>();
    platform::GameObject& ring = object("Ring", &o, {x, 60});
    ring.addComponent<platform::Image>();
    object("Fill", &ring).addComponent<platform::Image>();
    object("Top", &ring).addComponent<platform::Image>();
    ring.setActive(false);
    stove->timer = &ring;
    for (int i = 0; i < 2; ++i) {
      platform::GameObject& smoke = object("Smoke" + std::to_string(i), &o);
      smoke.setActive(false);
      stove->smoke.emplace_back(&smoke);
    }
    stove->positionOfItem = &object("Place", &o, {x, 20});
    stove->dropPos = &object("Drop", &o, {x, 200});
    stove->counterImages = {"ringCook", "ringBurn"};
    stove->counterChildImages = {"fillCook", "fillBurn"};
    stove->counterChild1Images = {"topCook", "topBurn"};
    stove->unlockedNumber = rank;
    stove->isLocked = rank > 0;
    stove->unlockAtLevlel = unlockAtLevel;
    stove->scaleOfItem = 0.9f;
    stove->stoveManager = &manager;
    manager.stoves.emplace_back(stove);
    return stove;
  }

  // A plate under its holder (hidden above rank 0), with its items, the spot of the main item and
  // its home place.
  template <class T>
  T* addPlate(PlateManager& manager, const std::string& name, int rank, float x,
              platform::Vec3 spot) {
    platform::GameObject& holder = object(name + " Holder", nullptr, {x, -400});
    platform::GameObject& o = object(name, &holder, {x, -400});
    o.addComponent<platform::Image>("plate");
    auto* plate = o.addComponent<T>();
    plate->parentOfItems = &object("Items", &o, {x, -400});
    plate->positionOfItems = &object("Spot", &o, spot);
    plate->originalPosition = &object("Home", &holder, {x, -400});
    plate->plateManager = &manager;
    plate->isClickable = true;
    plate->unlockedNumber = rank;
    plate->isLocked = rank > 0;
    if (rank > 0) holder.setActive(false);
    manager.plates.emplace_back(plate);
    return plate;
  }

  // The machine's progress ring `name` + "Ring", its fill the first child; returns the ring.
  platform::GameObject& addRing(MakerManager& manager, Maker& maker, const std::string& name,
                                platform::GameObject& o, int unlockAtLevel) {
    platform::GameObject& ring = object(name + "Ring", &o);
    ring.addComponent<platform::Image>();
    object("Fill", &ring).addComponent<platform::Image>();
    ring.setActive(false);
    maker.timer = &ring;
    maker.makerManager = &manager;
    maker.unlockAtLevel = unlockAtLevel;
    manager.makers.emplace_back(&maker);
    return ring;
  }

  // A holder at (x, 150) whose products come in over a waypoint above it, 0.2 s a leg.
  template <class T>
  T* addHolder(ReadyToServeItemHolderManager& manager, const std::string& name, int rank, float x,
               int unlockLevelNo) {
    platform::GameObject& o = object(name, nullptr, {x, 150});
    o.addComponent<platform::Image>("holder");
    auto* holder = o.addComponent<T>();
    holder->positionOfItem = {&object("Way", nullptr, {x, 250}), &object("Rest", &o, {x, 150})};
    holder->reachingTime = 0.2f;
    holder->unlockNumber = rank;
    holder->unlockLevelNo = unlockLevelNo;
    holder->readyToServeItemHolderManager = &manager;
    manager.readyToServeHolder.emplace_back(holder);
    return holder;
  }

 private:
  template <class T>
  static void dressTray(T& tray, ItemManager& manager, const std::string& name, int unlockAtLevel) {
    tray.itemManager = &manager;
    tray.isClickable = true;
    tray.unlockAtLevel = unlockAtLevel;
    tray.itemUpgradeRaw = levels(name + "Tray");
    tray.itemUpgradeInPlate = levels(name + "OnPlate");
    manager.items.emplace_back(&tray);
  }
};

}  // namespace kitchen_fixture
