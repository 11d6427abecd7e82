// What the kitchen's stations say on the text screen: the words a player reads and the facts an
// automatic player reads, for the states that matter while cooking and serving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/products_game.h"
#include "kitchen/customer.h"
#include "kitchen/serving.h"
#include "kitchen/stove.h"
#include "kitchen/tapping_items.h"
#include "platform/engine.h"
#include "platform/screen_facts.h"
#include "platform/ui.h"

using platform::GameObject;
using platform::ScreenFacts;

namespace {

// This fails the calling test when the thing declines to describe itself, yet still returns the
// facts. It therefore suits only states where describeOnScreen() must return true. The customer
// who is still walking in is checked by a direct call instead.
ScreenFacts said(const platform::DescribesOnScreen& thing) {
  ScreenFacts f;
  EXPECT_TRUE(thing.describeOnScreen(f));
  return f;
}

TEST(OnScreen, AStoveSaysWhatItsPieceIsDoing) {
  platform::Engine engine;
  GameObject& o = engine.createObject("Patty Stove");
  auto* stove = o.addComponent<Stove>();
  GameObject& ring = o.addChild("Ring");
  auto* fill = ring.addChild("Fill").addComponent<platform::Image>("fill");
  stove->timer = &ring;
  GameObject& p = engine.createObject("Patty");
  auto* piece = p.addComponent<CookingItem>();
  piece->nameOfItem = std::string(GameConstants::Table0PattyBurger);
  engine.runFrame();

  struct Case {
    bool locked, onStove, cooked, burnt, ringOn;
    float fill;
    std::string line, state;
    bool tappable;
  };
  // Raw and cooking differ only by the ring, as do cooked and burning, so the ring's active flag
  // decides between them. The fill becomes a percentage, 0.4 giving 40 %, and is capped, so 1.7
  // reads 100 %.
  const std::vector<Case> cases = {
      {true, false, false, false, false, 0, "locked", "locked", false},
      {false, false, false, false, false, 0, "empty", "empty", false},
      {false, true, false, false, false, 0, "patty burger raw", "raw", false},
      {false, true, false, false, true, 0.4f, "patty burger cooking 40 %", "cooking", false},
      {false, true, true, false, false, 1, "patty burger cooked", "cooked", true},
      {false, true, true, false, true, 0.6f, "patty burger burning 60 %", "burning", true},
      {false, true, false, true, false, 1, "patty burger burnt", "burnt", true},
      {false, true, false, false, true, 1.7f, "patty burger cooking 100 %", "cooking", false},
  };
  for (const Case& c : cases) {
    // One stove and one piece serve all the rows, so every field a row depends on is written again
    // on each pass. A field left out here would keep the value of the row before.
    stove->isLocked = c.locked;
    stove->itemOnStove = c.onStove ? piece : nullptr;
    piece->isCooked = c.cooked;
    piece->isBurnt = c.burnt;
    ring.setActive(c.ringOn);
    fill->setFillAmount(c.fill);
    const ScreenFacts f = said(*stove);
    EXPECT_EQ(f.kind, "stove");
    EXPECT_EQ(f.label, "Patty Stove");
    EXPECT_EQ(f.line, c.line);
    EXPECT_EQ(f.facts["state"], c.state) << c.line;
    // The tap target is the piece, not the stove. It is expected exactly when the piece is cooked,
    // burning or burnt.
    EXPECT_EQ(f.tap.get() == &p, c.tappable) << c.line;
  }
}

TEST(OnScreen, APlateNamesWhatLiesOnItAndTheDishItMakes) {
  platform::Engine engine;
  GameObject& o = engine.createObject("Burger Plate");
  auto* plate = o.addComponent<Plate>();
  engine.runFrame();
  EXPECT_EQ(said(*plate).line, "empty");

  // The first entry of orderNames is the plate itself, which the spoken line leaves out. The
  // fallback product id counts as no dish, so the "dish" fact is empty although idOfProduct is
  // set.
  plate->orderNames = {std::string(GameConstants::Table0BurgerPlate),
                       std::string(GameConstants::Table0BurgerBread)};
  plate->idOfProduct = std::string(ProductsGame::kRestaurant0Fallback);
  ScreenFacts f = said(*plate);
  EXPECT_EQ(f.line, "burger bread  makes no dish yet");
  EXPECT_EQ(f.facts["dish"], "");
  EXPECT_EQ(f.tap.get(), &o);

  plate->orderNames = {
      std::string(GameConstants::Table0BurgerPlate), std::string(GameConstants::Table0BurgerBottom),
      std::string(GameConstants::Table0PattyBurger), std::string(GameConstants::Table0BurgerBread)};
  plate->idOfProduct = "T0_B1";
  f = said(*plate);
  EXPECT_EQ(f.line, "burger bottom, patty burger, burger bread  makes T0_B1");
  EXPECT_EQ(f.facts["dishName"], "burger bottom, patty burger, burger bread");

  plate->isSentToCustomer = true;
  EXPECT_EQ(said(*plate).facts["state"], "sent");
}

TEST(OnScreen, AWaitingCustomerShowsOrdersPatienceAndMood) {
  platform::Engine engine;
  GameObject& o = engine.createObject("Customer 1");
  auto* customer = o.addComponent<Customer>();
  auto* bar = o.addChild("Bar").addComponent<platform::Image>("bar");
  customer->patienceBar = bar;
  engine.runFrame();
  ScreenFacts none;
  EXPECT_FALSE(customer->describeOnScreen(none));  // still walking in

  customer->isWaiting = true;
  customer->orderId = {"T0_A1", std::string(Customer::kOrderServed)};
  // The seconds left are rounded up, so 7.2 is told as 8 both in the line and in the "patience"
  // fact. The bar is drawn from the image's fill instead: 0.36 shows four of ten marks.
  customer->timeOfCustomer = 7.2f;
  bar->setFillAmount(0.36f);
  customer->isAngry = true;
  const ScreenFacts f = said(*customer);
  EXPECT_EQ(f.label, "Customer");
  // A served order keeps its place in the list as "(served)" and counts in the total, hence 1/2
  // with one dish still open.
  EXPECT_EQ(f.line, "T0_A1 cold drink | (served)  served 1/2  patience [####------] 8 s  angry");
  EXPECT_EQ(f.facts["orders"][0]["dish"], "cold drink");
  EXPECT_EQ(f.facts["orders"][1]["served"], true);
  EXPECT_EQ(f.facts["patience"], 8);
}

}  // namespace
