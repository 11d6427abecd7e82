#pragma once
// Customer: one figure of the scene's customer pool.
//
// When the level run sends it, it walks to a free place at the counter, opens its order bubble,
// shows one to three orders as ingredient pictures and starts its patience bar. Served orders are
// ticked off one by one; when every order is served, or its patience runs out, it pays what it was
// served, flies its task icon to the target bar, books itself with the level run and walks out.
// It turns angry at half patience and leaves sad at zero, reporting an angry-customer side-target
// event 2 s later. Rescue items and the no-angry booster restore or freeze its patience; on a
// restaurant's tutorial level its orders drive the tutorial steps.
//
// Restaurants 2, 4, 5 and the summer restaurant override loadOrders (calling this one first).
//
// Delayed calls registered by name (in awake): "CupcakeTutorial", "CandiesTutorial",
// "DelayForAngryReactionOnCustomer".
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/kitchen_fwd.h"
#include "platform/coroutine.h"
#include "platform/object.h"
#include "platform/screen_facts.h"
#include "platform/ui.h"

class Customer : public platform::Component, public platform::DescribesOnScreen {
 public:
  // The text a served order is replaced with in orderId.
  static constexpr std::string_view kOrderServed = "Order Served";

  // ---- Designer values.
  platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
  platform::Ref<CustomerManager> customerManager;
  platform::Ref<platform::GameObject> orderBox;  // the order bubble
  // The bubble's order slots: a slot's children are one order's ingredient pictures, its last
  // child the served mark.
  std::vector<platform::Ref<platform::GameObject>> orders;
  // [0] the exit point, [1] the waiting point the customer is put back at after leaving.
  std::vector<platform::Ref<platform::GameObject>> positionsOfCustomer;
  // [0] where the coin text flies to, [1] the coin text's rest position (also the cupcake's two
  // flights: first [1], then [0]).
  std::vector<platform::Ref<platform::GameObject>> textPositions;
  std::vector<platform::Ref<platform::GameObject>> ordersPositions;  // each slot's home
  platform::Ref<platform::Image> patienceBar;      // its parent object is the bar's frame
  platform::Ref<platform::Image> targetedImage;    // the task icon that flies to the target bar
  platform::Ref<platform::Text> coinsText;         // the combo text
  platform::Ref<platform::Text> coinsCollectText;  // "+" and the coins earned
  std::vector<std::string> patienceBars;           // [0] calm, [1] angry
  std::vector<std::string> imagesOfTarget;         // task icons: 0 coins, 1 dishes, 2 likes
  bool isOnRight = false;                          // mirrored (x scale negated) while walking
  bool isMan = false;                              // male voice when set
  // [0], [1] badge and inner picture for combo 3; [2], [3] for combo 4.
  std::vector<std::string> comboSprites;
  // The combo badge; it has one child image and a sprite animation with the clip "combo".
  platform::Ref<platform::Image> comboImage;
  // The flying task icon: first stop, last stop (at the target bar) and start.
  platform::Ref<platform::GameObject> stayPos;
  platform::Ref<platform::GameObject> endPos;
  platform::Ref<platform::GameObject> targetStartPos;
  platform::Ref<platform::ParticleSystem> coinBurstParticles;
  platform::Ref<platform::ParticleSystem> coinTrailParticles;
  std::string idleState = "Idle";
  std::string angryState = "Angry";
  std::string walkState = "Walk";
  std::string happyState = "Happy";
  std::string sadState = "Sad";
  bool ispremium = false;  // cycles through idleStateArray when idle
  std::vector<std::string> idleStateArray;
  bool flag = false;  // listens to the end of every animation

  // ---- Run state.
  platform::Ref<CustomerStayPosition> customerStayPosition;  // the counter place held, if any
  bool isAutoServeOn = false;
  std::vector<std::string> orderId;  // orders in slot order; served ones read kOrderServed
  float timeOfCustomer = 0;          // remaining patience in seconds
  bool isWaiting = false;            // at the counter with its orders shown
  bool isSent = false;               // taken from the pool
  bool isAngry = false;
  int rewardOfItems = 0;   // coins earned from this customer
  int targetedNumber = 0;  // the level's task kind
  int dishesServed = 0;
  int totalTime = 0;         // full patience in seconds (the level's customer time)
  bool noAngryMode = false;  // patience does not run down
  int IdleCouter = 0;        // index of the next premium idle animation
  bool islocked = false;     // not used
  platform::CoroutineHandle timerCoroutineOfCustomer;  // the running patience sequence
  bool _isOrderCompleted = true;         // every order was served; decides the happy exit
  bool isRewardCollected = false;        // payment made; guards collectReward
  platform::CoroutineHandle _coroutine;  // the running auto-serve sequence

  // ---- Engine hooks.
  // Registers the delayed calls; attaches ChangeAnimation2 to the skeleton when `flag` is set.
  void awake() override;
  // The task icon goes back to targetStartPos at scale 1 and the walk animation plays.
  void onEnable() override;

  // ---- Virtual operations.
  virtual void AnimateOrderBox();  // the bubble's bounce after a serve
  virtual void loadOrders();       // shows the order pictures and starts patience
  virtual void ScaleOrdersInBox(platform::Ref<platform::GameObject> curOrder);
  virtual void gotFood(int orderNumber);  // order slot orderNumber has been served
  virtual void resetThing();

  // ---- Called by the pool.
  void SendCustomerWithOrder(const std::vector<std::string>& orderIDs, int targetedObjectNumber);
  void getDishesAndSet();
  void collectReward();  // pays and leaves, once
  void showComboText(int comboNumber, int orderNumber);
  void startTimerCountingOfCustomer();
  void stopGame();
  void stopTimer();
  void candiesEffect();
  void refreshCustomer();
  void giveCupCakeToCustomer(platform::Ref<platform::GameObject> cupCake);
  void ResetCustomer();
  void autoServePowerUpisActive();
  void SetTimeOfCustomer(int setTimer);
  void removeIdFromList(const std::string& id);

  // ---- Voices and animations.
  void happySound();
  void angrySound();
  void waitSound();
  void ChangeAnimation(const std::string& animationState);
  // End-of-animation handler: a premium customer moves on to its next idle animation.
  void ChangeAnimation2(const std::string& trackentry);
  void IsAnimationPresentInStringArray(const std::string& animationName);
  void playidlenew() {}

  // ---- Delayed calls (by name).
  void CupcakeTutorial();
  void CandiesTutorial();
  void DelayForAngryReactionOnCustomer();

  // ---- Steps of the visit.
  void openOrderBox();
  void quitCustomer();      // walks out
  void sendNextCustomer();  // frees the counter place and reports the departure

  // What the text screen shows of it.
  bool describeOnScreen(platform::ScreenFacts& out) const override;

  std::string_view typeName() const override { return "Customer"; }

 protected:
  // The patience sequence: 1 s ticks, angry at half, leaves at zero.
  platform::Routine patienceSequence();
  // While patience lasts: every 5 s, serve what is ready and check for payment.
  platform::Routine autoServeSequence();
};
