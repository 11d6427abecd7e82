#pragma once
// Everything a customer can be served, plates, and the ticket's flight along a curve.
//
// OrderServingScript is the base of everything a customer can take (a plate, a glass, a ready item
// in a holder): the ingredient ids it holds, the order id they make (named by the recipe book), its
// price and the state of its trip to a customer. A tap offers it to the waiting customers.
//
// Plate adds the assembly of a dish: a main item (the cooked piece) and up to four add-ons, a
// squash on every addition, serving by itself under the auto-serve booster, and the reset once the
// dish has been served or thrown away. The restaurant plate classes supply the order lookup
// (findId), the main-item placing and the serve test (serveOrder).
//
// CurveMover flies a picture along a curve (the event ticket a plate carries).
//
// Delayed calls registered by name: Plate "PlayParticle", CurveMover "OnPathComplete".
#include <string>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "kitchen/kitchen_piece.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/screen_facts.h"
#include "platform/ui.h"

class OrderServingScript : public KitchenPiece {
 public:
  // ---- Run state and values the restaurant code sets.
  std::vector<std::string> orderNames;  // ingredient ids held, in the order added
  std::string idOfProduct;              // the order id they make; "" once matched to a customer
  int priceOfServingItem = 0;           // coins the customer pays
  std::string nameOfItem;               // the item's own ingredient id (a plate's id for a plate)
  bool isServed = false;                // reached its customer
  bool isSentToCustomer = false;        // matched and on its way
  bool isClickable = false;             // a tap offers it for serving
  bool isAutoServeOn = false;
  int doubleTap = 0;  // unmatched taps within the current double-tap window
  platform::CoroutineHandle doubleTapCorouitne;
  platform::CoroutineHandle autoServeCoroutine;
  // ---- Designer values.
  platform::Ref<platform::GameObject> unlockParticles;
  int unlockLevelNo = 0;  // the first level at which the item is shown
  bool isDrink = false;
  bool byDefaultUnlock = false;  // not read
  bool hasTicket = false;        // carries an event ticket while the ticket event is on
  platform::Ref<platform::Image> eventTicket;
  platform::Ref<platform::GameObject> ticketMovePos;  // not read
  std::string mainItemName;  // the dish's name for the daily serve counters

  // The price as a property.
  int PRICE_OF_SERVING_ITEM() const { return priceOfServingItem; }
  void PRICE_OF_SERVING_ITEM(int price) { priceOfServingItem = price; }

  // ---- Virtual operations.
  // Shown when the level being played is at least unlockLevelNo, hidden otherwise.
  void DoActiveItems() override;
  // The tap handler: serveOrder when clickable, else the item's "Click Item" animation.
  // Restaurant plates, glasses and ready items override it and call this from their override.
  void onTap() override;
  virtual void resetProductID() { idOfProduct.clear(); }
  virtual void onServingAction() {}  // after the item was served or thrown away
  virtual void autoServePowerUpisActive() { isAutoServeOn = true; }
  virtual void findId() {}      // restaurants: idOfProduct from the recipe lookup
  virtual void serveOrder() {}  // restaurants: hand the item to its manager for serving
  virtual void increaseDoubleTapCounter() {}  // restaurants: the double tap
  virtual void MoveTicketAnim() {}
  // A plate carrying a ticket shows the ticket pass's ticket picture while the pass runs.
  void showEventTicket();

  // The double-tap window: 0.5 s of game time, then doubleTap = 0.
  void startDoubleTapCoroutine();
  void stopDoubleTapCoroutine();

  std::string_view typeName() const override { return "OrderServingScript"; }

 protected:
  platform::Routine doubleTapWindow();
};

class Plate : public OrderServingScript, public platform::DescribesOnScreen {
 public:
  // ---- Designer values.
  platform::Ref<platform::GameObject> originalPosition;  // where the plate returns when freed
  platform::Ref<platform::GameObject> positionOfItems;   // where the main item and add-ons go
  // The container of everything on the plate; its grandparent is the holder that squashes.
  platform::Ref<platform::GameObject> parentOfItems;
  // The plate's rank among its kind: unlocked once the saved count of bought plates of that kind
  // is at least this.
  int unlockedNumber = 0;

  // ---- Run state.
  bool isAdOn1Added = false;
  bool isAdOn2Added = false;
  bool isMainItemPlaced = false;
  bool isLocked = false;    // not bought yet
  bool isUpgraded = false;  // set by restaurant code
  bool isAdOn3Added = false;
  bool isAdOn4Added = false;
  platform::Vec3 _intScale;  // the squashing holder's scale (x, y), taken when the scene starts

  // ---- Engine hooks.
  void awake() override;  // registers "PlayParticle"
  void start() override;  // takes _intScale

  // ---- Overrides.
  void onServingAction() override;  // doFreePlates
  void autoServePowerUpisActive() override;
  void MoveTicketAnim() override;  // the ticket's flight to the counter, as the plate is served

  // ---- Virtual operations.
  virtual void upgradeItems() {}  // restaurant plates: unlock by bought count, id, level gate
  virtual void placeMainItemInPlate(platform::Ref<KitchenPiece> /*item*/) {}
  // One addition: sound, id appended, squash, price added, findId, serveAutoITem.
  virtual void scalePlate(platform::Ref<KitchenPiece> item);
  // Main item placed and that add-on slot still empty.
  virtual bool canAdOn1Added();
  virtual bool canAdOn2Added();
  virtual bool canAdOn3Added();
  virtual bool canAdOn4Added();
  // Fill that add-on slot, then commonThings.
  virtual void adAdOn1(platform::Ref<KitchenPiece> item);
  virtual void adAdOn2(platform::Ref<KitchenPiece> item);
  virtual void adAdOn3(platform::Ref<KitchenPiece> item);
  virtual void adAdOn4(platform::Ref<KitchenPiece> item);
  // Tap sound, the add-on onto the plate, scalePlate.
  virtual void commonThings(platform::Ref<KitchenPiece> item);
  virtual void doFreePlates();  // back to empty
  // Under auto-serve with a main item placed: (re)starts servePlateAuto.
  virtual void serveAutoITem();
  // Waits 0.5 s of game time, then serveOrder.
  virtual platform::Routine servePlateAuto();

  void serveReadyItems();  // serveAutoITem
  void PlayParticle();     // the ticket has arrived: the pass's particles and one more ticket

  // What the text screen shows of it.
  bool describeOnScreen(platform::ScreenFacts& out) const override;

  std::string_view typeName() const override { return "Plate"; }
};

// A picture flown along a curve: from startPos through the curve to endPos, then a pop and back.
class CurveMover : public platform::Component {
 public:
  // ---- Designer values.
  platform::Ref<platform::GameObject> startPos;
  platform::Ref<platform::GameObject> endPos;
  // The curve: splinePath's position is its pull point, splineStartPos and splineEndPos its ends.
  platform::Ref<platform::GameObject> splineStartPos;
  platform::Ref<platform::GameObject> splineEndPos;
  platform::Ref<platform::GameObject> splinePath;
  float moveTime = 1;  // seconds
  bool callInEnable = false;
  bool isLifeObject = false;

  // ---- Run state.
  platform::Ref<platform::CurveWalker> walkWithTime;  // the walker added for a flight
  float xScale = 0;                                   // the x scale when created

  // ---- Engine hooks.
  void awake() override;     // xScale; registers "OnPathComplete"
  void onEnable() override;  // with callInEnable: restore scale and colour, fly from startPos

  void addwalker();
  void setSplinePos(platform::Ref<platform::GameObject> end,
                    platform::Ref<platform::GameObject> start);
  void SetWalkerValue();
  void OnPathComplete();

  std::string_view typeName() const override { return "CurveMover"; }
};
