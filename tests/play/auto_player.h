#pragma once
// The automatic player: plays one job of a level as a player would, in this process, on virtual
// time.
//
// It sees only what the screen shows: the open dialogs, the texts, and what the kitchen's things
// say of themselves (customers with their orders and patience, stoves, plates, holders, machines,
// rescue items; platform/screen_facts.h). It acts only through the driver, by taps and waits. It
// reads the waiting customers' orders, builds each dish from the recipe book with the stations its
// kitchen guide names, serves it, follows a tutorial hint by tapping what its frame is drawn
// around, closes the rescue-item introductions, and gives a cupcake or a candy to a customer who
// is about to turn angry; where its kitchen guide says, it buys candies for the gems the map
// showed before the job.
//
// A run ends won (the level-complete screen), lost (the level-failed screen), or stopped: no
// customer in sight and nothing on the way, no game time passing, or no way forward, each for 60 s
// of game time, or past the run's time limit. `why` then says what stopped it.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "tests/play/kitchen_guides.h"

namespace autoplay {

struct JobOutcome {
  enum class End { Won, Lost, Stopped };
  End end = End::Stopped;
  std::string why;  // for Stopped: what stopped it; for Lost: what the screen said
  double gameSeconds = 0;
  std::string screen;  // the text screen when the run ended other than won
};

// A job of the event map's levels, played in the summer restaurant.
struct EventJob {
  int level = 0;
  int job = 0;
};

// One launch of the game straight into a job (as `brazzo --play LEVEL:JOB` does), over a saved
// game that outlives it.
class GameLaunch {
 public:
  GameLaunch(platform::PrefStore& save, int level, int job);
  // An event job: the event's content packs come through the game's own download first, as the
  // event map waits for them, then the job is read from the event levels and its pack scene opens.
  GameLaunch(platform::PrefStore& save, EventJob job);
  // A launch as a player starts the game: the start-up road, then the main menu.
  explicit GameLaunch(platform::PrefStore& save);
  ~GameLaunch();
  // Empty when the job's restaurant stands; else why not.
  const std::string& startError() const { return startError_; }
  platform::Engine& engine() { return *engine_; }
  platform::Driver& driver() { return *driver_; }

 private:
  std::unique_ptr<platform::Engine> engine_;
  std::ostringstream out_, err_;
  std::unique_ptr<platform::Driver> driver_;
  std::string startError_;

  void start(platform::PrefStore& save, std::optional<platform::PlayRequest> play,
             bool eventMap = false);
  void openEventJob(platform::PrefStore& save, platform::PlayRequest job);
};

// Between jobs, as a careful player does: from the main menu to the level map (for the event's
// kitchen, on to the event map), the next level's target screen and its upgrade shop, where it
// buys the offers its kitchen guide wants, most wanted first, while its coins last (it stops at
// the first it cannot pay, to save for it; an offer wished for again later is passed by instead).
// With no energy left for a level it first watches the energy video until one is back.
// Returns what it bought, by offer name, one entry a step; `gemsSeen`, when given, gets the gems
// the map shows.
std::vector<std::string> shopOnMap(GameLaunch& launch, const KitchenGuide& guide, int nextLevel,
                                   int* gemsSeen = nullptr);

class AutoPlayer {
 public:
  AutoPlayer(platform::Engine& engine, platform::Driver& driver, const KitchenGuide& guide);

  // Plays until the job ends or `limitSeconds` of game time have passed.
  JobOutcome play(double limitSeconds);
  // Nobody plays: waits until the job ends or the limit.
  JobOutcome idle(double limitSeconds);
  // Prints the screen to stderr every few seconds of play, to see how a job went.
  void setTrace(bool on) { trace_ = on; }
  // The gems the player saw on the map before the job: what it may spend in the level.
  void setGemsSeen(int gems) { gemsSeen_ = gems; }
  // The job is no tutorial: the kitchen cooks ahead from its start, before the first customer
  // comes (a tutorial's steps want their own taps).
  void setStartsAhead(bool on) { startsAhead_ = on; }

 private:
  using Json = nlohmann::ordered_json;
  static constexpr int kCandiesGems = 20;       // ten candies on their buy dialog
  static constexpr double kSetUpSeconds = 0.5;  // a job's first frames, its kitchen's set-up
  struct View {
    double time = 0;
    std::vector<std::string> dialogs;
    std::vector<std::string> active;           // paths of the objects on screen
    std::map<std::string, std::string> texts;  // by object path, active texts only
    Json things = Json::array();               // screen facts
  };
  struct Order {
    std::string id;
    const std::vector<std::string>* recipe = nullptr;
    double urgency = 0;  // serve lower first
  };

  View look();
  void lookAt(const platform::GameObject& o, View& v) const;
  bool tap(const std::string& path);
  void wait(double seconds);
  // One decision and its action; false when nothing was worth doing.
  bool act(const View& v);
  bool handleDialog(const View& v);
  bool canBuyCandies() const;
  bool followHint(const View& v);
  bool rescue(const View& v);
  bool serveReady(const View& v, const std::vector<Order>& orders);
  bool makeProducts(const View& v, const std::vector<Order>& orders);
  bool makeAddOns(const View& v, const std::vector<Order>& orders);
  bool makeInto(const View& v, const std::string& holders, const std::string& maker, int wanted);
  bool flavourProducts(const View& v, const std::vector<Order>& orders);
  bool topProducts(const View& v, const std::vector<Order>& orders);
  const std::string* servedProduct(const std::vector<std::string>& recipe) const;
  bool takesToppings(const std::string& holders) const;
  bool buildPlates(const View& v, const std::vector<Order>& orders);
  bool cookAhead(const View& v, const std::vector<Order>& orders);
  bool clearBurnt(const View& v);
  bool stockPlates(const View& v);
  bool startingAhead(const View& v) const;
  static bool fitsAnOrder(const std::vector<std::string>& on, const std::vector<Order>& orders);
  int emptyOwnPlates(const View& v, const std::string& ingredient) const;
  bool sendCookedToHolders(const View& v);
  int onTheWay(const View& v, const std::string& ingredient) const;
  std::string rawPieceTap(const View& v, const IngredientSource& s) const;
  bool cooks(const Json& stove, const std::string& ingredient) const;
  const Json* heldReady(const View& v, const IngredientSource& s) const;
  const std::string& missingIngredient(const std::vector<std::string>& missing,
                                       const IngredientSource* s) const;
  std::vector<Order> openOrders(const View& v) const;
  std::vector<const Json*> things(const View& v, const std::string& kind,
                                  const std::string& labelPrefix = {}) const;
  const IngredientSource* source(const std::string& ingredient) const;

  platform::Engine& engine_;
  platform::Driver& driver_;
  const KitchenGuide& guide_;
  std::map<std::string, double> lastTapAt_;  // path -> game time, to let a tap take effect
  double now_ = 0;
  bool trace_ = false;
  bool startsAhead_ = false;
  int gemsSeen_ = 0;  // the gems the map showed before the job, less what the job spent
};

}  // namespace autoplay
