// What the kitchen's things say of themselves on the text screen (platform/screen_facts.h).
//
// Each kind's facts, by name (numbers are whole numbers unless said):
//   customer  place (1 up, 0 when unknown), orders (list of {id, dish, served}: a served slot has
//             served true and an empty id and dish, as the bubble only ticks it off), served,
//             ordered, patience (seconds left, rounded up), patienceFraction (the bar's fill,
//             0..1), mood ("happy" or "angry"), frozen (patience does not run down)
//   stove     state ("locked", "empty", "raw", "cooking", "cooked", "burning", "burnt"), item
//             (the piece's words, "" when empty), percent (cooking or burning, 0..100)
//   plate     state ("locked", "empty", "filling", "sent"), contents (list of ingredient words,
//             in the order added), ingredients (their ids), dish (order id the contents make, ""
//             while they make none), dishName, price
//   holder    state ("locked", "empty", "ready"), free (takes the next product), item (words),
//             dish (order id)
//   machine   state ("locked", "working", "ready": ready to start a run), percent (while
//             working), makes (words)
//   rescue    item ("cupcake" or "candy"), count (as the item shows it; -1 when it shows none)
//   hud       what ("time", "customers", "target", "combo"), value, and for the target: target,
//             task ("coins", "dishes", "likes")
// A tap, where there is one: the stove's cooked or burnt piece, the plate, the holder's item, the
// machine, the rescue item.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "data/products_game.h"
#include "kitchen/combo.h"
#include "kitchen/customer.h"
#include "kitchen/customer_manager.h"
#include "kitchen/holders.h"
#include "kitchen/maker.h"
#include "kitchen/rescue_items.h"
#include "kitchen/serving.h"
#include "kitchen/stove.h"
#include "kitchen/tapping_items.h"
#include "kitchen/targeted_script.h"
#include "kitchen/timer_or_customer.h"
#include "platform/engine.h"
#include "platform/ui.h"

using platform::GameObject;
using platform::ScreenFacts;
using Json = nlohmann::ordered_json;

namespace {

std::string nameOf(const platform::Component& c) {
  return c.gameObject() ? c.gameObject()->name() : std::string();
}

// The fill of a progress ring's first child, when the ring is on screen.
std::optional<double> ringFill(const platform::Ref<GameObject>& ring) {
  const GameObject* r = ring.get();
  if (!r || !r->activeInHierarchy() || r->childCount() == 0) return std::nullopt;
  const auto* fill = r->child(0)->getComponent<platform::Image>();
  if (!fill) return std::nullopt;
  return double(fill->fillAmount());
}

std::string percentText(int percent) {
  return std::to_string(percent) + " %";
}

// A ready item by its own ingredient id, else by the dish it is, else by its object's name.
std::string itemWords(const OrderServingScript& item) {
  if (!item.nameOfItem.empty()) return ProductsGame::ingredientWords(item.nameOfItem);
  if (std::string dish = ProductsGame::dishName(item.idOfProduct); !dish.empty()) return dish;
  return ProductsGame::ingredientWords(nameOf(item));
}

void locked(ScreenFacts& out) {
  out.facts["state"] = "locked";
  out.line = "locked";
}

}  // namespace

// ---------------------------------------------------------------- customers

bool Customer::describeOnScreen(ScreenFacts& out) const {
  if (!isWaiting) return false;
  out.kind = "customer";
  int place = 0;
  if (const CustomerManager* m = customerManager.get())
    for (size_t i = 0; i < m->customerStayPosition.size(); ++i)
      if (m->customerStayPosition[i].get() && m->customerStayPosition[i] == customerStayPosition)
        place = int(i) + 1;
  out.label = place > 0 ? "Customer at place " + std::to_string(place) : "Customer";

  Json orders = Json::array();
  std::string words;
  int served = 0;
  for (const std::string& id : orderId) {
    const bool done = id == kOrderServed;
    served += done ? 1 : 0;
    const std::string dish = done ? std::string() : ProductsGame::dishName(id);
    orders.push_back({{"id", done ? std::string() : id}, {"dish", dish}, {"served", done}});
    if (!words.empty()) words += " | ";
    words += done ? std::string("(served)") : id + " " + (dish.empty() ? std::string("?") : dish);
  }
  const int seconds = std::max(0, int(std::ceil(timeOfCustomer - 1e-4f)));
  const platform::Image* bar = patienceBar.get();
  const double fraction = bar ? double(bar->fillAmount()) : 1.0;
  const char* mood = isAngry ? "angry" : "happy";

  out.facts["place"] = place;
  out.facts["orders"] = std::move(orders);
  out.facts["served"] = served;
  out.facts["ordered"] = int(orderId.size());
  out.facts["patience"] = seconds;
  out.facts["patienceFraction"] = std::clamp(fraction, 0.0, 1.0);
  out.facts["mood"] = mood;
  out.facts["frozen"] = noAngryMode;
  out.line = words + "  served " + std::to_string(served) + "/" + std::to_string(orderId.size()) +
             "  patience " + platform::textBar(fraction) + " " + std::to_string(seconds) + " s" +
             (noAngryMode ? " (frozen)" : "") + "  " + mood;
  return true;
}

// ---------------------------------------------------------------- stoves

bool Stove::describeOnScreen(ScreenFacts& out) const {
  out.kind = "stove";
  out.label = nameOf(*this);
  if (isLocked) {
    locked(out);
    out.facts["item"] = "";
    return true;
  }
  const CookingItem* item = itemOnStove.get();
  if (!item) {
    out.facts["state"] = "empty";
    out.facts["item"] = "";
    out.line = "empty";
    return true;
  }
  const std::string words = ProductsGame::ingredientWords(item->nameOfItem);
  const std::optional<double> fill = ringFill(timer);
  std::string state;
  if (item->isBurnt)
    state = "burnt";
  else if (item->isCooked)
    state = fill ? "burning" : "cooked";
  else
    state = fill ? "cooking" : "raw";
  out.facts["state"] = state;
  out.facts["item"] = words;
  out.line = words + " " + state;
  if (fill) {
    const int percent = platform::percentOf(*fill);
    out.facts["percent"] = percent;
    out.line += " " + percentText(percent);
  }
  if (item->isCooked || item->isBurnt) out.tap = item->gameObject();
  return true;
}

// ---------------------------------------------------------------- plates

bool Plate::describeOnScreen(ScreenFacts& out) const {
  out.kind = "plate";
  out.label = nameOf(*this);
  if (isLocked) {
    locked(out);
    return true;
  }
  Json contents = Json::array();
  std::string words;
  for (const std::string& id : orderNames) {
    const std::string w = ProductsGame::ingredientWords(id);
    contents.push_back(w);
    // The plate itself is in the list too; the line names only what lies on it.
    if (w.ends_with("plate") || w.ends_with("plates")) continue;
    words += (words.empty() ? "" : ", ") + w;
  }
  const std::string dishName = ProductsGame::dishName(idOfProduct);
  const std::string dish = dishName.empty() ? std::string() : idOfProduct;
  const char* state = isSentToCustomer ? "sent" : orderNames.empty() ? "empty" : "filling";
  out.facts["state"] = state;
  out.facts["contents"] = std::move(contents);
  out.facts["ingredients"] = orderNames;
  out.facts["dish"] = dish;
  out.facts["dishName"] = dishName;
  out.facts["price"] = priceOfServingItem;
  if (isSentToCustomer)
    out.line = "on its way to a customer";
  else if (orderNames.empty())
    out.line = "empty";
  else
    out.line = (words.empty() ? std::string("nothing on it") : words) + "  makes " +
               (dish.empty() ? std::string("no dish yet") : dish);
  out.tap = gameObject();
  return true;
}

// ---------------------------------------------------------------- holders and machines

bool ReadyToServeItemHolder::describeOnScreen(ScreenFacts& out) const {
  out.kind = "holder";
  out.label = nameOf(*this);
  // A holder whose station is not upgraded far enough is never opened: it is as good as locked,
  // not waiting for an item.
  if (isLocked || !isOpened) {
    locked(out);
    return true;
  }
  const ReadyToServeItems* item = itemInHolder.get();
  out.facts["free"] = isFree;
  if (!item) {
    out.facts["state"] = "empty";
    out.facts["item"] = "";
    out.facts["dish"] = "";
    out.line = "empty";
    return true;
  }
  const std::string words = itemWords(*item);
  out.facts["state"] = "ready";
  out.facts["item"] = words;
  out.facts["dish"] = item->idOfProduct;
  out.line = words + " ready";
  out.tap = item->gameObject();
  return true;
}

bool Maker::describeOnScreen(ScreenFacts& out) const {
  out.kind = "machine";
  out.label = nameOf(*this);
  const ReadyToServeItems* product = readyToServeItem.get();
  out.facts["makes"] = product ? itemWords(*product) : "";
  if (isLocked) {
    locked(out);
    return true;
  }
  const std::string makes = out.facts["makes"].get<std::string>();
  const std::string what = makes.empty() ? std::string() : " " + makes;
  if (isWorking) {
    out.facts["state"] = "working";
    out.line = "making" + what;
    if (const std::optional<double> fill = ringFill(timer)) {
      const int percent = platform::percentOf(*fill);
      out.facts["percent"] = percent;
      out.line += " " + percentText(percent);
    }
  } else {
    // Ready to start a run: what it makes goes to the holders once it has run.
    out.facts["state"] = "ready";
    out.line = "ready to make" + (what.empty() ? std::string(" more") : what);
  }
  // Some machines are tapped themselves, others through the product that shows in them.
  GameObject* self = gameObject();
  GameObject* inside = product ? product->gameObject() : nullptr;
  out.tap = !engine().tapRefusal(self).empty() && inside && engine().tapRefusal(inside).empty()
                ? inside
                : self;
  return true;
}

// ---------------------------------------------------------------- rescue items

bool CoolCandies::describeOnScreen(ScreenFacts& out) const {
  out.kind = "rescue";
  out.label = nameOf(*this);
  const bool cake = dynamic_cast<const CupCakes*>(this) != nullptr;
  out.facts["item"] = cake ? "cupcake" : "candy";
  int count = -1;
  if (const platform::Text* t = numberText.get(); t && t->isActiveAndEnabled()) {
    const std::string shown = t->text();
    count = 0;
    bool digits = !shown.empty();
    for (char c : shown) {
      if (c < '0' || c > '9') {
        digits = false;
        break;
      }
      count = std::min(count * 10 + (c - '0'), 1'000'000);
    }
    if (!digits) count = -1;
  }
  out.facts["count"] = count;
  out.line = std::string(cake ? "cupcake" : "candy") +
             (count >= 0 ? " x" + std::to_string(count) : std::string());
  out.tap = gameObject();
  return true;
}

// ---------------------------------------------------------------- the counters at the top

bool TimerOrCustomer::describeOnScreen(ScreenFacts& out) const {
  out.kind = "hud";
  const bool clock = iconNumberActive == 0;
  out.label = clock ? "Time left" : "Customers left";
  out.facts["what"] = clock ? "time" : "customers";
  out.facts["value"] = totalToDecrease;
  out.line = std::to_string(totalToDecrease) + (clock ? " s" : "");
  return true;
}

bool TargetedScript::describeOnScreen(ScreenFacts& out) const {
  out.kind = "hud";
  out.label = "Target";
  static constexpr const char* kTasks[] = {"coins", "dishes", "likes"};
  const char* task = iconNumberActive >= 0 && iconNumberActive < 3 ? kTasks[iconNumberActive] : "";
  const int target = int(std::lround(totalTargetSet));
  out.facts["what"] = "target";
  out.facts["task"] = task;
  out.facts["value"] = targetCurrent;
  out.facts["target"] = target;
  out.line = std::to_string(targetCurrent) + "/" + std::to_string(target) + " " + task;
  return true;
}

bool Combo::describeOnScreen(ScreenFacts& out) const {
  out.kind = "hud";
  out.label = "Combo";
  out.facts["what"] = "combo";
  out.facts["value"] = comboCounter;
  out.line = comboCounter > 0 ? "x" + std::to_string(comboCounter) : "none";
  return true;
}
