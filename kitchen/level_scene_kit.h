#pragma once
// What every restaurant scene builds around its own stations: the managers' wiring and the bin,
// the counter with its customers, the in-level interface (HUD, dialogs and their buttons), the
// level result, the rescue items and the tutorial object, plus the pieces of the kitchen's own
// stations (trays, stoves, plates, ready-item holders, machines) that look the same everywhere.
//
// A restaurant's scene builder derives from LevelSceneKit. It creates its level controller and its
// managers of its own classes, sets the fields its own classes add (a tray's item manager, a
// stove's stove manager, ...), and hands the kit its designer values as one LevelSceneValues block
// written at the top of its builder. The kit only names kitchen classes.
//
// The object names made here are the ones driver scripts, tests and the tutorial lists name
// ("Canvas/GamePlayUI/TargetBar/Current", "ResultCanvas/WinTitle", "Tutorial/DialogueBar/Text"):
// they are part of every restaurant scene's outside.
#include <functional>
#include <string>
#include <vector>

#include "kitchen/customer.h"
#include "kitchen/holders.h"
#include "kitchen/kitchen_fwd.h"
#include "kitchen/maker.h"
#include "kitchen/serving.h"
#include "kitchen/stove.h"
#include "kitchen/tapping_items.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/ui.h"

// A restaurant scene's designer values for the parts the kit builds. Positions are world
// positions on a 1920 x 1080 screen centred on the origin (y up); pictures are sprite names of the
// restaurant's atlas.
//
// The values given here are the kitchen's standard layout: the counter along the top of the
// screen, the bin bottom right, the HUD, dialogs and rescue items where every restaurant has them.
// A scene's own block names only what differs for it (and what has no standard: the parts of its
// dishes and its tutorial's objects), so a change to the standard is made once, here.
struct LevelSceneValues {
  platform::Vec3 binAt = {860, -420, 0};

  // A plate's event ticket: where it sits on the plate and where it flies when served.
  struct Ticket {
    platform::Vec3 offset = {60, 50, 0};
    platform::Vec3 counterAt = {-860, 470, 0};
    platform::Vec3 curvePull = {-300, 200, 0};  // the flight's bend, from the counter
    float flightSeconds = 1;
  } ticket{};

  // Customers walk from the waiting point to one of the places and out at the exit.
  struct Counter {
    int customerFigures = 10;
    int orderSlots = 3;
    int orderSlotPictures = 0;  // pictures per order slot: the parts of a dish (no standard)
    std::vector<platform::Vec3> places = {
        {-600, 330, 0}, {-250, 330, 0}, {100, 330, 0}, {450, 330, 0}};
    platform::Vec3 waitingPoint = {-1150, 330, 0};
    platform::Vec3 exit = {1150, 330, 0};
    float walkInSeconds = 1.2f;
    float walkOutSeconds = 1.2f;
    std::vector<std::string> patienceBars = {"patienceCalm", "patienceAngry"};  // calm, angry
    // Coins, dishes, likes: the task icons of the customers, the target bar and the result.
    std::vector<std::string> taskIcons = {"coinsIcon", "dishesIcon", "likesIcon"};
    std::vector<std::string> comboSprites = {"combo2", "combo3", "combo4", "combo5"};
    std::string servedTick = "orderTick";
  } counter{};

  struct Interface {
    float extraSecondsPerBuy = 40;  // the clock's "extra time" pack
    float comboWindow = 3;          // seconds between serves that keep a combo going
    int comboLights = 4;
    std::vector<std::string> counterIcons = {"clockIcon", "customersIcon"};  // clock, customers
    std::vector<std::string> sideTargetIcons = {"noSide", "noAngry", "noBurn", "noBin"};
    std::string sideTargetName = "SideIcon";  // the target bar's side-target icon object
    std::vector<std::string> resultSideIcons = {"", "noAngry", "noBurn", "noBin"};
    std::vector<std::string> alertIcons = {"timeIcon", "customersIcon"};
    std::vector<std::string> secondChanceIcons = {"angryIcon", "burnIcon", "binIcon"};
    int rewardRows = 4;         // rows of the level-complete reward list
    int candiesPackGems = 20;   // gems for 10 candies, on the buy dialog's button
    int cupcakesPackGems = 15;  // gems for 10 cupcakes
  } ui{};

  // The rescue items' tutorials are set against the stored highest level of the first
  // restaurant, so in the other restaurants they never run.
  struct Rescue {
    int cupCakeTutorialLevel = 6;
    int candiesTutorialLevel = 14;
    platform::Vec3 cupCakeAt = {-880, 120, 0};
    platform::Vec3 candyAt = {-880, 0, 0};
    // Each item takes taps through its own layer (a Canvas), which its tutorial switches off and
    // on. A scene whose rescue tutorials never run can do without.
    bool ownTapLayers = false;
  } rescue{};

  struct Hints {
    // The tutorial's objects by the index its hints use, found by name among the built objects
    // (no standard).
    std::vector<std::string> objects;
    // Where in that list the steps every restaurant shares point (cupcake, boosters, candy, pause
    // button, side target).
    Tutorial::SharedStepObjects shared;
    platform::Vec3 dialogueBarRight = {420, -300, 0};
    platform::Vec3 dialogueBarLeft = {-420, -300, 0};
  } tutorial{};
};

class LevelSceneKit {
 public:
  // A ready-item holder's drawn size: narrower than the column step between holders.
  static constexpr platform::Extent kHolder = {100, 90};

  // A tray: `art` is the picture prefix (<art>Tray<level>, <art>OnPlate<level>,
  // <art><level>Raw ...); gate = the first level the tray shows.
  struct TrayValues {
    const char* name;
    const char* art;
    platform::Vec3 at;
    int gate;
  };
  struct StoveValues {
    int gate = 0;                       // the first level the stoves can be used (on every stove)
    float pieceScale = 0;               // the piece's size while it cooks
    std::vector<std::string> ring;      // the progress ring: [0] cooking, [1] burning
    std::vector<std::string> ringFill;  // its fill layer, likewise
    std::vector<std::string> ringTop;   // its top layer, likewise (a restaurant stove's own field)
  };
  struct HolderValues {
    float reachingTime = 0;  // seconds of each leg of a trip to a holder
    float wayUp = 0;         // the trip's first leg ends this far above the rest
  };

  // The picture names of the three upgrade levels: prefix0, prefix1, prefix2.
  static std::vector<std::string> perLevel(const std::string& prefix);
  // The object name of a station's copy of that rank: "<kind>", "<kind> 1", "<kind> 2", ...
  static std::string ranked(const std::string& kind, int rank);

 protected:
  // `values` is read during the build and must outlive it (a scene's constant block).
  LevelSceneKit(platform::Engine& engine, const LevelSceneValues& values)
      : engine_(engine), values_(values) {}

  platform::Engine& engine_;
  const LevelSceneValues& values_;
  Table* table_ = nullptr;  // the restaurant sets it first: everything below wires to it
  platform::GameObject* kitchen_ = nullptr;
  platform::GameObject* canvas_ = nullptr;
  UiMAnager* ui_ = nullptr;
  CustomerManager* customers_ = nullptr;
  StoveManager* stoves_ = nullptr;
  ItemManager* items_ = nullptr;
  PlateManager* plates_ = nullptr;
  ReadyToServeItemHolderManager* holders_ = nullptr;
  MakerManager* makers_ = nullptr;
  CoolCandiesManager* rescue_ = nullptr;
  platform::Button* pauseButton_ = nullptr;
  std::vector<platform::GameObject*> built_;  // every named object, for the tutorial list

  // ---- Named objects.
  platform::GameObject& object(const std::string& name, platform::GameObject* parent,
                               platform::Vec3 at = {});
  // The first built object of that name, or nullptr.
  platform::GameObject* named(const std::string& name) const;
  platform::Text* text(platform::GameObject& parent, const std::string& name);
  platform::Image* image(platform::GameObject& parent, const std::string& name,
                         const std::string& sprite = {});
  // A button with the picture <name>Button.
  platform::Button* button(platform::GameObject& parent, const std::string& name,
                           std::function<void()> onTap);
  // A dialog lies in a container that covers the screen while it is open: what is drawn beneath
  // takes no taps, the dialog's own buttons do. Both start hidden.
  platform::GameObject* dialog(platform::GameObject& parent, const std::string& name);

  // ---- The level's parts, in the order a scene builds them.
  // The managers of the restaurant's own classes (object names "CustomerManager", ...), then the
  // maker manager and the bin, all wired to the level controller.
  template <class Customers, class Stoves, class Items, class Plates, class Holders>
  void buildManagers() {
    customers_ = object("CustomerManager", nullptr).addComponent<Customers>();
    stoves_ = object("StoveManager", nullptr).addComponent<Stoves>();
    items_ = object("ItemManager", nullptr).addComponent<Items>();
    plates_ = object("PlateManager", nullptr).addComponent<Plates>();
    holders_ = object("HolderManager", nullptr).addComponent<Holders>();
    wireManagers();
  }
  // The counter and its customers, of class C: the kitchen's Customer unless the restaurant has
  // its own.
  template <class C = Customer>
  void buildCounter() {
    buildCounterWith([](platform::GameObject& o) -> Customer* { return o.addComponent<C>(); });
  }
  void buildInterface();
  void buildResult();
  void buildRescueItems();
  // Makes `plate` one that carries the event's ticket: a hidden "Ticket" picture on it that flies
  // to the top of the screen when the plate is served while the ticket pass runs.
  void carryTicket(OrderServingScript& plate);
  // The tutorial object of the restaurant's class, last: it finds its objects by name.
  template <class T>
  T* buildTutorial() {
    platform::GameObject& o = object("Tutorial", nullptr);
    T* tutorial = o.addComponent<T>();
    wireTutorial(*tutorial, o);
    return tutorial;
  }

  // ---- Station pieces. Each adds the station to its manager's search list; the fields the
  // restaurant's own classes add are the restaurant's to set.
  template <class T>
  T* tray(const TrayValues& v) {
    platform::GameObject& o = object(v.name, kitchen_, v.at);
    o.addComponent<platform::Image>(std::string(v.art) + "Tray0");
    o.addComponent<platform::SpriteAnimator>();
    T* item = o.addComponent<T>();
    wireTray(*item, v);
    return item;
  }
  // A tray whose class takes the scene's item manager, as every restaurant's trays do.
  template <class T>
  T* itemTray(const TrayValues& v) {
    T* item = tray<T>(v);
    item->itemManager = items_;
    return item;
  }
  // A tray of raw pieces: the cooked picture its copy shows from its cook end, and the raw,
  // cooked and burnt pictures of each upgrade level.
  void addCookingStates(CookingItem& item, const TrayValues& v);
  // Everything of a stove below its object (made with its pictures and its class by the
  // restaurant): the ring, smoke, lock, unlock particles, the piece's place and, with a drop
  // height above 0, where a piece drops in from. Rank 0 is usable from the gate on.
  void addStovePieces(Stove& s, platform::Vec3 at, int rank, const StoveValues& v,
                      float dropHeight);
  // A plate inside its holder ("<name> Holder"), which it returns to; a plate of rank above 0 is
  // locked and its holder hidden until bought.
  template <class T>
  T* plate(const std::string& name, const std::string& picture, platform::Vec3 at, int rank,
           platform::Vec3 itemsOffset) {
    platform::GameObject& holder = object(name + " Holder", kitchen_, at);
    platform::GameObject& o = object(name, &holder, at);
    o.addComponent<platform::Image>(picture);
    T* p = o.addComponent<T>();
    wirePlate(*p, holder, at, rank, itemsOffset);
    return p;
  }
  // A holder a made product travels to, by way of a point above it.
  template <class T>
  T* holder(const std::string& name, platform::Vec3 at, int rank, int gate, const HolderValues& v) {
    platform::GameObject& o = object(name, kitchen_, at);
    o.addComponent<platform::Image>("holder");
    o.setSize(kHolder);
    T* h = o.addComponent<T>();
    wireHolder(*h, at, rank, gate, v);
    return h;
  }
  // A row of `count` ready-item holders of one kind (named by rank), `columnStep` apart from `at`
  // to the right, wired to the scene's holder manager; those of rank above 0 stay hidden until
  // their unlock shows them.
  template <class T>
  void holderRow(const std::string& kind, platform::Vec3 at, float columnStep, int gate,
                 const HolderValues& v, int count = 3) {
    for (int r = 0; r < count; ++r) {
      T* h =
          holder<T>(ranked(kind, r), at + platform::Vec3{columnStep * float(r), 0, 0}, r, gate, v);
      h->readyToServeItemHolderManager = holders_;
      if (r > 0) h->gameObject()->setActive(false);
    }
  }
  // A machine's progress ring ("<name> Ring") and unlock particles.
  void addMakerPieces(Maker& m);

 private:
  void wireManagers();
  void buildCounterWith(const std::function<Customer*(platform::GameObject&)>& addCustomer);
  void buildDialogButtons(const std::vector<platform::GameObject*>& dialogs);
  void buildRescueIntros(platform::Image& cupCake, platform::Image& candy);
  void wireTutorial(Tutorial& tutorial, platform::GameObject& o);
  void wireTray(Item& item, const TrayValues& v);
  void wirePlate(Plate& p, platform::GameObject& holder, platform::Vec3 at, int rank,
                 platform::Vec3 itemsOffset);
  void wireHolder(ReadyToServeItemHolder& h, platform::Vec3 at, int rank, int gate,
                  const HolderValues& v);
};
