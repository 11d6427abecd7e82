#include "tests/play/auto_player.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>

#include "app/game_scenes.h"
#include "data/game_constants.h"
#include "data/products_game.h"
#include "kitchen/tutorial.h"
#include "platform/random.h"
#include "platform/screen_facts.h"
#include "platform/ui.h"
#include "shell/addressable_manager.h"

namespace autoplay {

using Json = nlohmann::ordered_json;

namespace {

// A run is stuck after this much game time with no customer in sight, with the clock standing
// still, or with customers waiting and no tap of the player's taking.
constexpr double kStuckSeconds = 60;
// Game time between two looks at the screen.
constexpr double kStep = 0.2;
// A tap on the same object is repeated only after this much game time: what it started (a piece
// flying to a plate, a machine starting) shows on screen by then.
constexpr double kTapSettle = 0.7;
// Game time a raw piece takes from its tray to its stove, at the most.
constexpr double kFlightSeconds = 1.5;
// A customer whose patience bar is below this share gets a rescue item (the bar turns angry at
// one half, which breaks a side target of no angry customer).
constexpr double kRescueBelow = 0.56;

bool startsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

std::string lastPart(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string str(const Json& j, const char* key) {
  return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

double num(const Json& j, const char* key) {
  return j.contains(key) && j[key].is_number() ? j[key].get<double>() : 0.0;
}

// `part` taken from `whole` as multisets; false when `part` holds something `whole` lacks.
bool within(const std::vector<std::string>& part, std::vector<std::string> whole) {
  for (const std::string& p : part) {
    auto it = std::find(whole.begin(), whole.end(), p);
    if (it == whole.end()) return false;
    whole.erase(it);
  }
  return true;
}

// The order to serve customers in: the least patience left first, an angry customer after every
// calm one, as they give no like and a calm one soon turns angry too.
double urgency(const Json& customer) {
  return num(customer, "patience") + (str(customer, "mood") == "angry" ? 1000.0 : 0.0);
}

std::vector<std::string> ingredientsOf(const Json& plate) {
  std::vector<std::string> out;
  if (plate.contains("facts") && plate["facts"].contains("ingredients"))
    for (const Json& i : plate["facts"]["ingredients"])
      if (i.is_string()) out.push_back(i.get<std::string>());
  return out;
}

std::filesystem::path launchFolder() {
  const char* tmp = std::getenv("BRAZZO_TEST_TMP");
  std::filesystem::path dir =
      std::filesystem::path(tmp ? tmp : std::filesystem::temp_directory_path().string()) /
      "autoplay";
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

// ================================================================ GameLaunch

GameLaunch::GameLaunch(platform::PrefStore& save, int level, int job) {
  start(save, platform::PlayRequest{level, job});
}

GameLaunch::GameLaunch(platform::PrefStore& save) {
  start(save, std::nullopt);
}

void GameLaunch::start(platform::PrefStore& save, std::optional<platform::PlayRequest> play,
                       bool eventMap) {
  // What a new launch of the application starts with.
  Tutorial::isTutorialCall = false;
  Tutorial::isTutorialCall2 = false;
  GameConstants::sceneName.clear();
  // Every launch draws the same numbers, as a script run with `--seed 1` does: a job plays the
  // same whichever jobs this process played before.
  platform::random().seed(1);
  engine_ = std::make_unique<platform::Engine>(&save);
  GameOptions options;
  options.saveDir = launchFolder();
  options.dataDir = BRAZZO_SOURCE_ASSETS;
  options.play = play;
  registerGameScenes(*engine_, options);
  if (!engine_->loadScene(firstSceneName(options))) {
    startError_ = "the first scene is not registered";
    return;
  }
  engine_->flushSceneChange();
  if (eventMap) {
    // The persistent objects stay put, as for a developer start; the job opens once its packs
    // are here.
    driver_ = std::make_unique<platform::Driver>(*engine_, out_, err_);
    openEventJob(save, *play);
    return;
  }
  if (startFirstLevel(*engine_, options, err_)) startError_ = err_.str();
  driver_ = std::make_unique<platform::Driver>(*engine_, out_, err_);
}

GameLaunch::GameLaunch(platform::PrefStore& save, EventJob job) {
  start(save, platform::PlayRequest{job.level, job.job}, true);
}

void GameLaunch::openEventJob(platform::PrefStore& save, platform::PlayRequest job) {
  engine_->runFrame();
  AddressableManager* packs = AddressableManager::instance;
  GameEconomy* economy = GameEconomy::instance;
  if (!packs || !economy) {
    startError_ = "the persistent objects did not start";
    return;
  }
  // The event map and its restaurant's pack, fetched on virtual time as the event button asks.
  packs->DownloadAssets_Of_Event();
  for (int second = 0; second < 120 && packs->getDownloadInProgress(); ++second)
    driver_->execute("wait 1");
  if (save.getInt(std::string(AddressableManager::kEventPackKey), 0) != 1 ||
      !packs->isCached(AddressableManager::kSummerSeason)) {
    startError_ = "the event's content packs did not arrive";
    return;
  }
  // What the event map's level button stores before the target screen opens the job.
  LevelDataStatus status = economy->loadEvent1Data();
  if (status) status = economy->initializeData(job.level, job.job);
  if (!status) {
    startError_ = status.error;
    return;
  }
  save.setInt(std::string(GameConstants::selectedLevelNumber), job.level);
  save.setInt(std::string(GameConstants::selectedSubLevelNumber), job.job);
  save.setString(std::string(GameConstants::selectedEventName), std::string(GameConstants::events));
  const std::optional<std::string> scene =
      AddressableManager::Ref_Of_Addressable_Scene(restaurantSceneName(economy->gpNumber));
  if (!scene) {
    startError_ = "event restaurant " + std::to_string(economy->gpNumber) + " is not a pack scene";
    return;
  }
  engine_->loadScene(*scene);
  engine_->flushSceneChange();
}

GameLaunch::~GameLaunch() {
  driver_.reset();
  if (engine_) engine_->quitApplication();
  engine_.reset();
}

// ================================================================ the upgrade shop

namespace {

// The map's dialogs and buttons, as a player sees them.
class MapHand {
 public:
  explicit MapHand(GameLaunch& launch) : engine_(launch.engine()), driver_(launch.driver()) {}

  bool shows(const std::string& path) const {
    const platform::GameObject* o = engine_.find(path);
    return o && o->activeInHierarchy();
  }
  bool tapIfShown(const std::string& path) {
    if (!shows(path)) return false;
    const bool ok = driver_.execute("tap \"" + path + "\"").ok;
    wait(0.6);
    return ok;
  }
  void wait(double seconds) { driver_.execute("wait " + std::to_string(seconds)); }
  // The target screen's title names the level: "LEVEL 12-1".
  bool showsTargetOf(const std::string& screen, int level) const {
    const platform::GameObject* title = engine_.find(screen + "/Title");
    const auto* text = title ? title->getComponent<platform::Text>() : nullptr;
    return text && text->text().find(" " + std::to_string(level) + "-") != std::string::npos;
  }
  platform::GameObject* find(const std::string& path) const { return engine_.find(path); }
  // The whole number a text shows; 0 when it is not shown or shows none.
  int number(const std::string& path) const {
    const platform::GameObject* o = engine_.find(path);
    const auto* t = o && o->activeInHierarchy() ? o->getComponent<platform::Text>() : nullptr;
    return t ? std::atoi(t->text().c_str()) : 0;
  }

 private:
  platform::Engine& engine_;
  platform::Driver& driver_;
};

// Lost jobs cost energy, and with none left the map opens no level, so its upgrade shop neither:
// as a player does, the energy video, one energy a video, until a level can start.
void refillEnergy(MapHand& hand) {
  constexpr int kMostVideos = 12;
  const std::string panel = "Canvas/EnergyBox/Energy Purchase";
  hand.tapIfShown("Canvas/Dialogs/Info/Close");  // "not enough energy"
  for (int video = 0; video < kMostVideos && hand.number("Canvas/Hut/Energy/Count/Number") < 1;
       ++video) {
    if (!hand.shows(panel)) hand.tapIfShown("Canvas/Hut/Energy");
    if (!hand.tapIfShown(panel + "/Watch Video")) break;
    hand.wait(6);  // the video, then the next one loads
    hand.tapIfShown("Canvas/RewardPopUpBox/Reward PopUp/Tap");
  }
  hand.tapIfShown(panel + "/Close");
}

}  // namespace

std::vector<std::string> shopOnMap(GameLaunch& launch, const KitchenGuide& guide, int nextLevel,
                                   int* gemsSeen) {
  std::vector<std::string> bought;
  if (guide.wishes.empty()) return bought;
  MapHand hand(launch);
  hand.wait(1);
  // The first launch's consent and language pages, then the main menu's play button.
  hand.tapIfShown("Canvas/PrivacyBox/PrivacyDialog/Panel/AgreePage/Agree");
  hand.tapIfShown("Canvas/LanguagesBox/LanguagesDialogue/Close");
  if (!hand.tapIfShown("Canvas/PlayButton")) return bought;
  hand.wait(3);
  // Past level 5 the run's bundle offer opens first. Once it has closed the map opens its key
  // level, which need not be the next one: another level's target screen is closed.
  hand.wait(1);
  if (hand.tapIfShown("Canvas/BundleOfferBox/Bundle Offer/Close")) hand.wait(1);
  // The key level's target screen, opened by itself, hides the top bar: it is closed while the
  // energy and the gems are looked at.
  const std::string target = "Canvas/TargetScreenBox/TargetScreen";
  if (hand.shows(target)) hand.tapIfShown(target + "/Close");
  refillEnergy(hand);
  if (gemsSeen) *gemsSeen = hand.number("Canvas/Hut/Gems/Count");
  const bool eventMap = guide.restaurant == ProductsGame::kSummerTableNumber;
  if (eventMap) {
    // The event's kitchen shops on the event map, whose one window is its own.
    if (hand.shows(target)) hand.tapIfShown(target + "/Close");
    if (!hand.tapIfShown("Canvas/Hut/Event")) return bought;
    hand.wait(3);
    hand.tapIfShown("Map/Levels/Event Level " + std::to_string(nextLevel));
  } else {
    if (hand.shows(target) && !hand.showsTargetOf(target, nextLevel))
      hand.tapIfShown(target + "/Close");
    if (!hand.shows(target)) hand.tapIfShown("Map/Levels/Level " + std::to_string(nextLevel));
  }
  if (!hand.tapIfShown(target + "/Upgrade")) return bought;
  const std::string window =
      "Canvas/Upgrade Windows/Upgrade Window " + std::to_string(eventMap ? 0 : guide.restaurant);
  const std::string dialog = "Canvas/Dialogs/Upgrade";
  for (auto wish = guide.wishes.begin(); wish != guide.wishes.end(); ++wish) {
    // Each buy is one step of the offer; its next step is bought the same way. An offer wished
    // for again further down buys one step here, and only when the coins reach: the coins are
    // saved at its last wish, so the other offers' earlier steps come first.
    const bool again = std::find(wish + 1, guide.wishes.end(), *wish) != guide.wishes.end();
    for (int step = 0; step < (again ? 1 : 4); ++step) {
      if (!hand.tapIfShown(window + "/Offers/" + *wish)) break;
      if (!hand.shows(dialog + "/Buy")) {
        // Not on sale (locked, or every step bought): its information closes.
        hand.tapIfShown("Canvas/Dialogs/Info/Close");
        hand.tapIfShown(dialog + "/Close");
        break;
      }
      // Short of coins the buy asks for gems: no, and the coins are saved for this offer.
      if (hand.shows(dialog + "/Shortfall")) {
        hand.tapIfShown(dialog + "/Close");
        if (again) break;
        hand.tapIfShown(window + "/Continue");
        return bought;
      }
      hand.tapIfShown(dialog + "/Buy");
      if (hand.shows("Canvas/Dialogs/Out Of Currency")) {
        hand.tapIfShown("Canvas/Dialogs/Out Of Currency/Close");
        hand.tapIfShown(dialog + "/Close");
        hand.tapIfShown(window + "/Continue");
        return bought;
      }
      bought.push_back(*wish);
    }
  }
  hand.tapIfShown(window + "/Continue");
  return bought;
}

// ================================================================ AutoPlayer

AutoPlayer::AutoPlayer(platform::Engine& engine, platform::Driver& driver,
                       const KitchenGuide& guide)
    : engine_(engine), driver_(driver), guide_(guide) {}

// What the screen shows, as the driver's screen and dump read it: the open dialogs (objects whose
// blocker covers the screen), the shown texts, what is on screen, and the kitchen's own words.
// Read straight from the objects, as a dump of the whole scene every step would cost more than
// the game itself.
void AutoPlayer::lookAt(const platform::GameObject& o, View& v) const {
  if (o.isDestroyed() || !o.activeSelf()) return;
  const std::string path = o.path();
  for (const auto& c : o.components()) {
    if (c->isDestroyed() || !c->enabled()) continue;
    if (c->isFullScreenBlocker()) v.dialogs.push_back(path);
    if (const auto* t = dynamic_cast<const platform::Text*>(c.get())) v.texts[path] = t->text();
  }
  v.active.push_back(path);
  for (size_t i = 0; i < o.childCount(); ++i) lookAt(*o.child(i), v);
}

AutoPlayer::View AutoPlayer::look() {
  View v;
  v.time = engine_.time();
  for (const platform::GameObject* root : engine_.roots()) lookAt(*root, v);
  for (const platform::ScreenEntry& e : platform::describeScreen(engine_))
    v.things.push_back(platform::toJson(e));
  now_ = v.time;
  return v;
}

bool AutoPlayer::tap(const std::string& path) {
  auto last = lastTapAt_.find(path);
  if (last != lastTapAt_.end() && now_ - last->second < kTapSettle) return false;
  lastTapAt_[path] = now_;
  if (trace_) std::cerr << "TAP " << now_ << " " << path << "\n";
  return driver_.execute("tap \"" + path + "\"").ok;
}

void AutoPlayer::wait(double seconds) {
  driver_.execute("wait " + std::to_string(seconds));
}

std::vector<const Json*> AutoPlayer::things(const View& v, const std::string& kind,
                                            const std::string& labelPrefix) const {
  std::vector<const Json*> out;
  for (const Json& t : v.things)
    if (str(t, "kind") == kind && startsWith(str(t, "label"), labelPrefix)) out.push_back(&t);
  return out;
}

const IngredientSource* AutoPlayer::source(const std::string& ingredient) const {
  auto it = guide_.sources.find(ingredient);
  return it == guide_.sources.end() ? nullptr : &it->second;
}

std::vector<AutoPlayer::Order> AutoPlayer::openOrders(const View& v) const {
  std::vector<Order> out;
  const ProductsGame* book = ProductsGame::instance;
  for (const Json* c : things(v, "customer")) {
    const Json& f = (*c)["facts"];
    for (const Json& o : f["orders"]) {
      if (o.value("served", false)) continue;
      Order order{str(o, "id"), nullptr, urgency(f)};
      if (order.id.empty()) continue;
      if (book) order.recipe = book->getIngridientsList(order.id, guide_.restaurant);
      if (order.recipe) out.push_back(order);
    }
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Order& a, const Order& b) { return a.urgency < b.urgency; });
  return out;
}

// ---------------------------------------------------------------- dialogs

bool AutoPlayer::canBuyCandies() const {
  return guide_.buysCandies && gemsSeen_ >= kCandiesGems;
}

bool AutoPlayer::handleDialog(const View& v) {
  for (const std::string& box : v.dialogs) {
    // The rescue item's introduction: a tap anywhere on it, once it takes taps.
    if (lastPart(box) == "RescueIntroBox") {
      for (const std::string& p : v.active)
        if (startsWith(p, box + "/") && p.find('/', box.size() + 1) == std::string::npos)
          return tap(p);
    }
    // A warning or second chance wants gems for more time or customers: no.
    for (const char* offer : {"WarningDialog", "SecondChanceDialog"})
      if (lastPart(box) == std::string(offer) + "Box") return tap(box + "/" + offer + "/No");
    if (lastPart(box) == "RateDialogBox") return tap(box + "/RateDialog/NotNow");
    // Out of candies the candy offers ten for gems: bought where the guide says, with the gems
    // the map showed.
    if (lastPart(box) == "BuyCandiesDialogBox") {
      if (!canBuyCandies()) return tap(box + "/BuyCandiesDialog/Close");
      if (!tap(box + "/BuyCandiesDialog/Buy")) return false;
      gemsSeen_ -= kCandiesGems;
      return true;
    }
    if (lastPart(box) == "BuyCupcakesDialogBox") return tap(box + "/BuyCupcakesDialog/Close");
    // Fewer gems than thought: the shop opened, and closing it brings its free-gems offer.
    if (lastPart(box) == "ShopDialogBox") {
      gemsSeen_ = 0;
      return tap(box + "/ShopDialog/Close");
    }
    if (lastPart(box) == "FreeGemsDialogBox") return tap(box + "/FreeGemsDialog/Close");
  }
  return false;
}

// A hint draws its frame around the one thing to tap next; on a tutorial level nothing else takes
// taps.
bool AutoPlayer::followHint(const View& v) {
  if (!v.texts.count("Tutorial/DialogueBar/Text")) return false;
  const platform::GameObject* frame = engine_.find("Tutorial/Highlight");
  if (!frame || !frame->activeInHierarchy()) return false;
  const platform::Vec3 at = frame->position();
  for (auto it = v.active.rbegin(); it != v.active.rend(); ++it) {
    if (startsWith(*it, "Tutorial")) continue;
    platform::GameObject* o = engine_.find(*it);
    if (!o) continue;
    const platform::Vec3 d = o->position() - at;
    if (d.x * d.x + d.y * d.y > 1 || !engine_.tapRefusal(o).empty()) continue;
    return tap(*it);
  }
  return false;
}

// ---------------------------------------------------------------- the kitchen

bool AutoPlayer::rescue(const View& v) {
  // A rescue item's hint asks for a tap on it, whatever its count.
  const auto hint = v.texts.find("Tutorial/DialogueBar/Text");
  if (hint != v.texts.end())
    for (const Json* r : things(v, "rescue")) {
      const std::string word = str((*r)["facts"], "item") == "candy" ? "Candy" : "CupCake";
      if (hint->second.find(word) != std::string::npos && !str(*r, "tap").empty() &&
          tap(str(*r, "tap")))
        return true;
    }
  int low = 0;
  for (const Json* c : things(v, "customer")) {
    const Json& f = (*c)["facts"];
    if (f.value("frozen", false) && str(f, "mood") != "angry") continue;
    if (num(f, "patienceFraction") < kRescueBelow || str(f, "mood") == "angry") ++low;
  }
  if (low == 0) return false;
  bool cupcakeLeft = false;
  for (const Json* r : things(v, "rescue"))
    if (str((*r)["facts"], "item") != "candy" && num((*r)["facts"], "count") > 0)
      cupcakeLeft = true;
  for (const Json* r : things(v, "rescue")) {
    const Json& f = (*r)["facts"];
    const bool candy = str(f, "item") == "candy";
    // With none left a tap on the candy offers ten for gems (handleDialog buys them); an empty
    // cupcake does nothing.
    const bool buy = candy && canBuyCandies();
    if ((num(f, "count") <= 0 && !buy) || str(*r, "tap").empty()) continue;
    // The candy calms everyone: kept for a crowd while a cupcake is left for one customer.
    if (candy && low < 2 && cupcakeLeft) continue;
    if (tap(str(*r, "tap"))) return true;
  }
  return false;
}

bool AutoPlayer::serveReady(const View& v, const std::vector<Order>& orders) {
  for (const Json* h : things(v, "holder")) {
    const Json& f = (*h)["facts"];
    if (str(f, "state") != "ready" || str(*h, "tap").empty()) continue;
    const std::string dish = str(f, "dish");
    const bool wanted =
        std::any_of(orders.begin(), orders.end(), [&](const Order& o) { return o.id == dish; });
    if (wanted && tap(str(*h, "tap"))) return true;
  }
  return false;
}

// Makes one more of what the holders labelled `holders` take, when fewer than `wanted` wait there
// or are on their way and a holder has room. A tray makes one at every tap of `maker`; a machine
// when it is ready, through what the screen says to tap on it.
bool AutoPlayer::makeInto(const View& v, const std::string& holders, const std::string& maker,
                          int wanted) {
  int coming = 0;
  bool room = false;
  for (const Json* h : things(v, "holder", holders)) {
    const Json& f = (*h)["facts"];
    const std::string state = str(f, "state");
    // An empty holder that is not free has a piece on its way.
    const bool free = f.value("free", false);
    if (state == "ready" || (state == "empty" && !free)) ++coming;
    if (state == "empty" && free) room = true;
  }
  std::string make = maker;
  bool machineReady = true;
  for (const Json* m : things(v, "machine", lastPart(maker))) {
    const std::string state = str((*m)["facts"], "state");
    if (state == "working") ++coming;
    machineReady = state == "ready";
    if (!str(*m, "tap").empty()) make = str(*m, "tap");
  }
  return coming < wanted && room && machineReady && tap(make);
}

// Whether what lies on a plate goes on to make a dish an open order wants.
bool AutoPlayer::fitsAnOrder(const std::vector<std::string>& on, const std::vector<Order>& orders) {
  return std::any_of(orders.begin(), orders.end(),
                     [&](const Order& o) { return within(on, *o.recipe); });
}

bool AutoPlayer::makeProducts(const View& v, const std::vector<Order>& orders) {
  std::map<std::string, int> wanted;  // by ingredient
  for (const Order& o : orders)
    if (const std::string* product = servedProduct(*o.recipe)) ++wanted[*product];
  // A product whose toppings go on in its holder is made ahead into every free holder: each of
  // its orders starts from a plain one, and its machine is slower than a customer's patience.
  for (const auto& [ingredient, s] : guide_.sources)
    if (s.kind == K::Product && !s.tap.empty() && takesToppings(s.station))
      wanted[ingredient] = std::numeric_limits<int>::max();
  // Where a product keeps, one more than the orders want waits in a holder for the next.
  if (guide_.makesAhead && startingAhead(v))
    for (const auto& [ingredient, s] : guide_.sources)
      if (s.kind == K::Product && !s.tap.empty()) ++wanted[ingredient];
  for (const auto& [ingredient, count] : wanted) {
    const IngredientSource& s = *source(ingredient);
    if (s.tap.empty()) continue;  // it makes itself
    if (makeInto(v, s.station, s.tap, count)) return true;
  }
  return makeAddOns(v, orders);
}

// Add-ons a machine makes into their holders: as many as the open orders still need.
bool AutoPlayer::makeAddOns(const View& v, const std::vector<Order>& orders) {
  for (const auto& [ingredient, s] : guide_.sources) {
    if (s.kind != K::Made) continue;
    int needed = 0;
    for (const Order& o : orders)
      needed += int(std::count(o.recipe->begin(), o.recipe->end(), ingredient));
    for (const Json* p : things(v, "plate")) {
      const auto on = ingredientsOf(*p);
      if (!fitsAnOrder(on, orders)) continue;  // it waits for an order to come, not these
      needed -= int(std::count(on.begin(), on.end(), ingredient));
    }
    if (makeInto(v, s.holder, s.tap, needed)) return true;
  }
  return false;
}

// A flavoured product (a slush): made plain at its machine into a holder, then flavoured there by
// the flavour's button. Ready flavoured ones are served by serveReady. One plain glass is made
// ahead of the orders, as a machine's making time is most of a customer's calm patience.
bool AutoPlayer::flavourProducts(const View& v, const std::vector<Order>& orders) {
  std::vector<std::pair<const Order*, const IngredientSource*>> open;  // order, its flavour
  const IngredientSource* plain = nullptr;
  for (const auto& [ingredient, s] : guide_.sources)
    if (s.kind == K::Flavour)
      for (const auto& [other, p] : guide_.sources)
        if (p.kind == K::Product && p.station == s.station) plain = &p;
  for (const Order& o : orders)
    for (const std::string& ingredient : *o.recipe)
      if (const IngredientSource* s = source(ingredient); s && s->kind == K::Flavour)
        open.push_back({&o, s});
  if (!plain) return false;
  // What the holders hold: flavoured dishes an order wants, plain glasses, glasses on the way.
  std::map<std::string, int> readyDishes;
  int plainReady = 0, coming = 0;
  bool room = false;
  for (const Json* h : things(v, "holder", plain->station)) {
    const Json& f = (*h)["facts"];
    const std::string state = str(f, "state");
    if (state == "ready") {
      const std::string dish = str(f, "dish");
      const bool ordered =
          std::any_of(open.begin(), open.end(), [&](const auto& o) { return o.first->id == dish; });
      if (ordered)
        ++readyDishes[dish];
      else
        ++plainReady;
    } else if (state == "empty") {
      if (f.value("free", false))
        room = true;
      else
        ++coming;
    }
  }
  std::vector<const IngredientSource*> uncovered;
  for (const auto& [order, flavour] : open) {
    if (readyDishes[order->id] > 0) {
      --readyDishes[order->id];
      continue;
    }
    uncovered.push_back(flavour);
  }
  if (plainReady > 0 && !uncovered.empty()) return tap(uncovered.front()->tap);
  for (const Json* m : things(v, "machine", lastPart(plain->tap))) {
    const std::string state = str((*m)["facts"], "state");
    if (state == "working") ++coming;
  }
  if (plainReady + coming > int(uncovered.size()) || !room) return false;
  for (const Json* m : things(v, "machine", lastPart(plain->tap)))
    if (str((*m)["facts"], "state") == "ready" && !str(*m, "tap").empty() &&
        tap(str(*m, "tap") + "/" + plain->holder))
      return true;
  return false;
}

// ---------------------------------------------------------------- toppings in the holders

// The product a dish is, when it is one served from its holder: its recipe holds one product
// and otherwise only what comes with it or the toppings put on it there.
const std::string* AutoPlayer::servedProduct(const std::vector<std::string>& recipe) const {
  const std::string* product = nullptr;
  for (const std::string& i : recipe) {
    const IngredientSource* s = source(i);
    if (!s) return nullptr;
    if (s->kind == K::Product) {
      if (product) return nullptr;
      product = &i;
    } else if (s->kind != K::Comes && s->kind != K::Topping) {
      return nullptr;
    }
  }
  return product;
}

bool AutoPlayer::takesToppings(const std::string& holders) const {
  return std::any_of(guide_.sources.begin(), guide_.sources.end(), [&](const auto& e) {
    return e.second.kind == K::Topping && e.second.station == holders;
  });
}

namespace {

// How well the products waiting in one kind of holder suit the open orders: how many of them go
// to an order whose recipe holds all that is on them, and how many toppings those still lack.
struct Fit {
  int suited = 0;
  int lacking = 0;
  bool betterThan(const Fit& o) const {
    return suited != o.suited ? suited > o.suited : lacking < o.lacking;
  }
};

// The best fit over every way of giving each product its own order (a few holders and orders:
// trying them all is cheap).
Fit bestFit(const std::vector<std::vector<std::string>>& products,
            const std::vector<const std::vector<std::string>*>& recipes, size_t next,
            std::vector<bool>& taken) {
  if (next == products.size()) return {};
  Fit best = bestFit(products, recipes, next + 1, taken);  // this one suits no order
  for (size_t r = 0; r < recipes.size(); ++r) {
    if (taken[r] || !within(products[next], *recipes[r])) continue;
    taken[r] = true;
    Fit f = bestFit(products, recipes, next + 1, taken);
    taken[r] = false;
    f.suited += 1;
    f.lacking += int(recipes[r]->size() - products[next].size());
    if (f.betterThan(best)) best = f;
  }
  return best;
}

Fit bestFit(const std::vector<std::vector<std::string>>& products,
            const std::vector<const std::vector<std::string>*>& recipes) {
  std::vector<bool> taken(recipes.size(), false);
  return bestFit(products, recipes, 0, taken);
}

}  // namespace

// A topping tap goes to the first waiting product of its holders that can take it, whichever
// order that product was meant for; so a topping is put on only where, landing there, the
// products as a whole suit the open orders better than before. A product with a topping that no
// open order wants any more is thrown away (two quick taps) once no holder of its kind is free:
// a bin throw breaks a no-waste target, so only to free a holder for the next one.
bool AutoPlayer::topProducts(const View& v, const std::vector<Order>& orders) {
  const ProductsGame* book = ProductsGame::instance;
  if (!book) return false;
  std::map<std::string, std::vector<std::pair<std::string, const IngredientSource*>>> toppings;
  for (const auto& [ingredient, s] : guide_.sources)
    if (s.kind == K::Topping) toppings[s.station].push_back({ingredient, &s});
  for (const auto& [station, trays] : toppings) {
    // The ready products in their holders' order, as what is on each.
    std::vector<const Json*> holders;
    std::vector<std::vector<std::string>> products;
    for (const Json* h : things(v, "holder", station)) {
      if (str((*h)["facts"], "state") != "ready") continue;
      const std::vector<std::string>* on =
          book->getIngridientsList(str((*h)["facts"], "dish"), guide_.restaurant);
      if (!on) continue;
      holders.push_back(h);
      products.push_back(*on);
    }
    if (products.empty()) continue;
    std::vector<const std::vector<std::string>*> recipes;
    for (const Order& o : orders)
      if (servedProduct(*o.recipe)) recipes.push_back(o.recipe);

    const auto topped = [&](const std::vector<std::string>& on) {
      return std::any_of(on.begin(), on.end(), [&](const std::string& i) {
        const IngredientSource* s = source(i);
        return s && s->kind == K::Topping;
      });
    };
    const auto all = things(v, "holder", station);
    const bool room = std::any_of(all.begin(), all.end(), [](const Json* h) {
      return str((*h)["facts"], "state") == "empty" && (*h)["facts"].value("free", false);
    });
    for (size_t i = 0; i < products.size() && !room; ++i) {
      const bool wanted = std::any_of(recipes.begin(), recipes.end(),
                                      [&](const auto* r) { return within(products[i], *r); });
      const std::string item = str(*holders[i], "tap");
      if (wanted || !topped(products[i]) || item.empty()) continue;
      lastTapAt_.erase(item);
      tap(item);
      lastTapAt_.erase(item);
      return tap(item);
    }

    // What the products would be with `ingredient` from `tray` on: it lands on the first without
    // a topping of its step; none when every product has one.
    const auto toppedWith =
        [&](const std::vector<std::vector<std::string>>& before, const std::string& ingredient,
            const IngredientSource& tray) -> std::optional<std::vector<std::vector<std::string>>> {
      for (size_t i = 0; i < before.size(); ++i) {
        const bool full = std::any_of(before[i].begin(), before[i].end(), [&](const auto& on) {
          const IngredientSource* s = source(on);
          return s && s->kind == K::Topping && s->step == tray.step;
        });
        if (full) continue;
        std::vector<std::vector<std::string>> after = before;
        after[i].push_back(ingredient);
        return after;
      }
      return std::nullopt;
    };
    const Fit now = bestFit(products, recipes);
    for (const auto& [ingredient, tray] : trays) {
      const auto after = toppedWith(products, ingredient, *tray);
      if (after && bestFit(*after, recipes).betterThan(now) && tap(tray->tap)) return true;
    }
    // No single topping helps where the one a half-topped product lacks would land on a plain
    // one ahead of it: then two toppings, the first on that plain product, make the dish there.
    for (const auto& [first, firstTray] : trays) {
      const auto after = toppedWith(products, first, *firstTray);
      if (!after) continue;
      for (const auto& [second, secondTray] : trays) {
        const auto both = toppedWith(*after, second, *secondTray);
        if (both && bestFit(*both, recipes).betterThan(now) && tap(firstTray->tap)) return true;
      }
    }
  }
  return false;
}

bool AutoPlayer::clearBurnt(const View& v) {
  for (const Json* s : things(v, "stove"))
    if (str((*s)["facts"], "state") == "burnt" && !str(*s, "tap").empty() && tap(str(*s, "tap")))
      return true;
  return false;
}

// How many plates named after `ingredient` (a crab's "Crab Plate") stand empty.
int AutoPlayer::emptyOwnPlates(const View& v, const std::string& ingredient) const {
  const std::string words = ProductsGame::ingredientWords(ingredient) + " ";
  int empty = 0;
  for (const Json* p : things(v, "plate")) {
    std::string label = str(*p, "label");
    std::transform(label.begin(), label.end(), label.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (startsWith(label, words) && str((*p)["facts"], "state") == "empty") ++empty;
  }
  return empty;
}

// A job's kitchen sets itself up in its first frames (a tap that lands before finds a tray
// whose piece has no name yet), so cooking ahead of the customers waits a moment.
bool AutoPlayer::startingAhead(const View& v) const {
  return startsAhead_ && v.time >= kSetUpSeconds;
}

// Where a plate keeps a bare main piece, the stoves cook ahead for every empty plate of the
// piece's own, and a cooked piece nobody took goes onto one at once: it waits there for the next
// order of its dish, its stove is free for the next, and nothing burns into the bin (a bin throw
// breaks a no-waste target).
bool AutoPlayer::stockPlates(const View& v) {
  // Only while the day runs with customers who lose patience, or before the first of a job that
  // is no tutorial: a tutorial's customers wait (their bar stands still) and its steps want their
  // own taps.
  const auto customers = things(v, "customer");
  if (!guide_.stockPlates || (customers.empty() && !startingAhead(v)) ||
      std::any_of(customers.begin(), customers.end(),
                  [](const Json* c) { return (*c)["facts"].value("frozen", false); }))
    return false;
  for (const auto& [ingredient, s] : guide_.sources) {
    if (s.kind != K::Cooked) continue;
    const int room = emptyOwnPlates(v, ingredient);
    if (room == 0) continue;
    for (const Json* st : things(v, "stove", s.station)) {
      const std::string state = str((*st)["facts"], "state");
      if ((state == "cooked" || state == "burning") && cooks(*st, ingredient) &&
          !str(*st, "tap").empty() && tap(str(*st, "tap")))
        return true;
    }
    // A raw piece shows on its stove only once it has flown there: one at a time, or a piece
    // that finds no stove is thrown away.
    const auto last = lastTapAt_.find(s.tap);
    if (last != lastTapAt_.end() && now_ - last->second < kFlightSeconds) continue;
    if (onTheWay(v, ingredient) < room)
      if (const std::string raw = rawPieceTap(v, s); !raw.empty() && tap(raw)) return true;
  }
  return false;
}

// Whether a stove's piece is `ingredient`: by the words the stove shows, where one stove kind
// cooks more than one thing.
bool AutoPlayer::cooks(const Json& stove, const std::string& ingredient) const {
  const IngredientSource* s = source(ingredient);
  if (!s) return false;
  const bool shared = std::any_of(guide_.sources.begin(), guide_.sources.end(), [&](const auto& e) {
    return e.first != ingredient && e.second.station == s->station &&
           (e.second.kind == K::Cooked || e.second.kind == K::Held);
  });
  const std::string item = str(stove["facts"], "item");
  return !shared || item.empty() || item == ProductsGame::ingredientWords(ingredient);
}

// How many of `ingredient` are on their way: on its stoves, and for a held piece, in or on the way
// to its holders.
int AutoPlayer::onTheWay(const View& v, const std::string& ingredient) const {
  const IngredientSource& s = *source(ingredient);
  int coming = 0;
  for (const Json* st : things(v, "stove", s.station)) {
    const std::string state = str((*st)["facts"], "state");
    if ((state == "raw" || state == "cooking" || state == "cooked" || state == "burning") &&
        cooks(*st, ingredient))
      ++coming;
  }
  if (s.kind == K::Held)
    for (const Json* h : things(v, "holder", s.holder)) {
      const Json& f = (*h)["facts"];
      const std::string state = str(f, "state");
      if (state == "ready" || (state == "empty" && !f.value("free", true))) ++coming;
    }
  return coming;
}

// The tap that puts a raw piece of `s` on a free stove; empty when every stove is busy.
std::string AutoPlayer::rawPieceTap(const View& v, const IngredientSource& s) const {
  for (const Json* st : things(v, "stove", s.station))
    if (str((*st)["facts"], "state") == "empty")
      return s.rawPerStove ? s.tap + str(*st, "label").substr(s.station.size()) : s.tap;
  return {};
}

bool AutoPlayer::cookAhead(const View& v, const std::vector<Order>& orders) {
  // What a plate being filled waits for comes first: where one stove kind cooks two things, a
  // second main piece would only burn while the plate waits for its side.
  for (const auto& [plateId, plateSource] : guide_.sources) {
    if (plateSource.kind != K::Plate) continue;
    for (const Json* p : things(v, "plate", plateSource.station)) {
      if (str((*p)["facts"], "state") != "filling") continue;
      const std::vector<std::string> on = ingredientsOf(*p);
      for (const Order& o : orders) {
        if (!std::count(o.recipe->begin(), o.recipe->end(), plateId) || !within(on, *o.recipe))
          continue;
        std::vector<std::string> missing = *o.recipe;
        for (const std::string& i : on)
          if (auto it = std::find(missing.begin(), missing.end(), i); it != missing.end())
            missing.erase(it);
        for (const std::string& i : missing) {
          const IngredientSource* s = source(i);
          if (!s || (s->kind != K::Cooked && s->kind != K::Held)) continue;
          if (onTheWay(v, i) > 0) continue;
          if (const std::string raw = rawPieceTap(v, *s); !raw.empty() && tap(raw)) return true;
        }
        break;
      }
    }
  }
  for (const auto& [ingredient, s] : guide_.sources) {
    if (s.kind != K::Cooked && s.kind != K::Held) continue;
    int needed = 0;
    for (const Order& o : orders)
      needed += int(std::count(o.recipe->begin(), o.recipe->end(), ingredient));
    for (const Json* p : things(v, "plate")) {
      const auto on = ingredientsOf(*p);
      if (!fitsAnOrder(on, orders)) continue;  // it waits for an order to come, not these
      needed -= int(std::count(on.begin(), on.end(), ingredient));
    }
    if (onTheWay(v, ingredient) >= needed) continue;
    if (const std::string raw = rawPieceTap(v, s); !raw.empty() && tap(raw)) return true;
  }
  return false;
}

bool AutoPlayer::buildPlates(const View& v, const std::vector<Order>& orders) {
  for (const auto& [plateId, plateSource] : guide_.sources) {
    if (plateSource.kind != K::Plate) continue;
    // The order a plate's contents go to: the most urgent they fit. Where plates cannot be
    // thrown away, one they already make comes first: a plate kept waiting for a richer order
    // blocks its kind.
    auto orderFor = [&](const std::vector<std::string>& on) -> const Order* {
      const Order* fits = nullptr;
      for (const Order& o : orders) {
        if (!std::count(o.recipe->begin(), o.recipe->end(), plateId) || !within(on, *o.recipe))
          continue;
        if (!guide_.platesThrowAway && within(*o.recipe, on)) return &o;
        if (!fits) fits = &o;
      }
      return fits;
    };
    // One plate of a kind at a time: add-ons go to the first plate that can take them. Where
    // plates cannot be thrown away, one that no order wants waits aside for an order to come.
    const Json* plate = nullptr;
    for (const Json* p : things(v, "plate", plateSource.station)) {
      const std::string state = str((*p)["facts"], "state");
      if (state == "filling" || state == "sent") {
        if (!guide_.platesThrowAway && state == "filling" && !orderFor(ingredientsOf(*p))) continue;
        plate = p;
        break;
      }
      if (state == "empty" && !plate) plate = p;
    }
    if (!plate || str((*plate)["facts"], "state") == "sent") continue;
    const std::vector<std::string> on = ingredientsOf(*plate);
    const Order* target = orderFor(on);
    const std::string plateTap = str(*plate, "tap");
    if (!target) {
      // Nobody wants what lies on it any more: two taps throw it away. A bare main piece (the
      // extra crab a bigger pot gives) is kept: every dish of its plate starts so, and a bin
      // throw breaks a job's no-waste target.
      const bool bare = std::all_of(on.begin(), on.end(), [&](const std::string& i) {
        const IngredientSource* s = source(i);
        return s && (s->kind == K::Plate || s->kind == K::Cooked);
      });
      if (on.empty() || bare || plateTap.empty()) continue;
      lastTapAt_.erase(plateTap);
      tap(plateTap);
      lastTapAt_.erase(plateTap);
      return tap(plateTap);
    }
    if (within(*target->recipe, on)) {
      if (tap(plateTap)) return true;
      continue;
    }
    // The next missing ingredient, in the order the plate takes them.
    std::vector<std::string> missing = *target->recipe;
    for (const std::string& i : on)
      if (auto it = std::find(missing.begin(), missing.end(), i); it != missing.end())
        missing.erase(it);
    const IngredientSource* next = nullptr;
    for (const std::string& i : missing) {
      const IngredientSource* s = source(i);
      if (!s || s->kind == K::Plate || s->kind == K::Comes || s->kind == K::Product) continue;
      // Cooked pieces that wait in a holder go on from there, when one waits.
      if ((s->kind == K::Held || s->kind == K::Made) && !heldReady(v, *s)) continue;
      if (!next || s->step < next->step) next = s;
    }
    if (!next) continue;
    if (next->kind == K::Tray) {
      if (tap(next->tap)) return true;
      continue;
    }
    if (next->kind == K::Held || next->kind == K::Made) {
      if (tap(str(*heldReady(v, *next), "tap"))) return true;
      continue;
    }
    const std::string& wantedPiece = missingIngredient(missing, next);
    for (const Json* st : things(v, "stove", next->station)) {
      const std::string state = str((*st)["facts"], "state");
      if ((state == "cooked" || state == "burning") && cooks(*st, wantedPiece) &&
          tap(str(*st, "tap")))
        return true;
    }
  }
  return false;
}

const Json* AutoPlayer::heldReady(const View& v, const IngredientSource& s) const {
  for (const Json* h : things(v, "holder", s.holder))
    if (str((*h)["facts"], "state") == "ready" && !str(*h, "tap").empty()) return h;
  return nullptr;
}

const std::string& AutoPlayer::missingIngredient(const std::vector<std::string>& missing,
                                                 const IngredientSource* s) const {
  for (const std::string& i : missing)
    if (source(i) == s) return i;
  return missing.front();
}

// Cooked pieces bound for a holder go there as soon as they are done, to free their stove.
bool AutoPlayer::sendCookedToHolders(const View& v) {
  for (const auto& [ingredient, s] : guide_.sources) {
    if (s.kind != K::Held) continue;
    for (const Json* st : things(v, "stove", s.station)) {
      const std::string state = str((*st)["facts"], "state");
      if ((state == "cooked" || state == "burning") &&
          str((*st)["facts"], "item") == ProductsGame::ingredientWords(ingredient) &&
          tap(str(*st, "tap")))
        return true;
    }
  }
  return false;
}

bool AutoPlayer::act(const View& v) {
  if (handleDialog(v)) return true;
  const std::vector<Order> orders = openOrders(v);
  return rescue(v) || clearBurnt(v) || serveReady(v, orders) || topProducts(v, orders) ||
         sendCookedToHolders(v) || buildPlates(v, orders) || cookAhead(v, orders) ||
         stockPlates(v) || makeProducts(v, orders) || flavourProducts(v, orders) || followHint(v);
}

// ---------------------------------------------------------------- the run

namespace {

JobOutcome::End endShown(const std::vector<std::string>& dialogs) {
  for (const std::string& d : dialogs) {
    if (d == "ResultCanvas/LevelCompleteBox") return JobOutcome::End::Won;
    if (d == "ResultCanvas/LevelFailBox") return JobOutcome::End::Lost;
  }
  return JobOutcome::End::Stopped;
}

}  // namespace

JobOutcome AutoPlayer::play(double limitSeconds) {
  JobOutcome out;
  double lastCustomer = 0, lastAction = 0, lastClockMove = 0, lastTime = -1;
  double played = 0;  // game time and frozen time alike
  while (played < limitSeconds) {
    const View v = look();
    out.gameSeconds = v.time;
    if (const JobOutcome::End end = endShown(v.dialogs); end != JobOutcome::End::Stopped) {
      out.end = end;
      if (end == JobOutcome::End::Lost) out.screen = driver_.screen();
      return out;
    }
    if (v.time != lastTime) {
      lastTime = v.time;
      lastClockMove = played;
    }
    const bool customers = !things(v, "customer").empty();
    if (customers) lastCustomer = played;
    if (act(v)) lastAction = played;
    if (trace_ && int(played / kStep) % 25 == 0) std::cerr << driver_.screen();
    if (played - lastClockMove > kStuckSeconds || played - lastCustomer > kStuckSeconds ||
        (customers && played - lastAction > kStuckSeconds))
      out.screen = driver_.screen();
    if (played - lastClockMove > kStuckSeconds) {
      out.why = "no game time passed for 60 s (the time scale stays 0)";
      return out;
    }
    if (played - lastCustomer > kStuckSeconds) {
      out.why = "no customer came for 60 s";
      return out;
    }
    if (customers && played - lastAction > kStuckSeconds) {
      out.why = "no way forward for 60 s: nothing to tap for the waiting customers";
      return out;
    }
    wait(kStep);
    played += kStep;
  }
  out.why = "the job did not end within " + std::to_string(int(limitSeconds)) + " s";
  out.screen = driver_.screen();
  return out;
}

JobOutcome AutoPlayer::idle(double limitSeconds) {
  JobOutcome out;
  for (double played = 0; played < limitSeconds; played += 1) {
    const View v = look();
    out.gameSeconds = v.time;
    if (const JobOutcome::End end = endShown(v.dialogs); end != JobOutcome::End::Stopped) {
      out.end = end;
      return out;
    }
    handleDialog(v);
    wait(1);
  }
  out.why = "the job did not end within " + std::to_string(int(limitSeconds)) + " s";
  return out;
}

}  // namespace autoplay
