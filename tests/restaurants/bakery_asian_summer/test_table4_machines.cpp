// The bakery's brownies oven, ice-cream machine, pastries counter and their holders: batch sizes
// by level, surplus destroyed, each batch shown from empty, the machine that pours again after a
// serve, the instant-cook booster, and the pastries offered and refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "tests/restaurants/bakery_asian_summer/table4_fixture.h"

using platform::GameObject;
using table4_fixture::imageOf;
using table4_fixture::kFrame;

namespace {

class Table4MachinesTest : public table4_fixture::Table4Test {
 protected:
  void SetUp() override {
    Table4Test::SetUp();
    economy->levelNumber = 99;
  }

  template <class T>
  std::vector<T*> held(const std::vector<T*>& holders) {
    std::vector<T*> busy;
    for (T* holder : holders)
      if (holder->itemInHolder) busy.push_back(holder);
    return busy;
  }
};

TEST_F(Table4MachinesTest, ABrowniesBatchIsTheOvenLevelPlusOneAndTheSurplusGoes) {
  store(GameConstants::upgradeTable4BrowniesOven, 2);
  start();
  const double t0 = tap(k->browniesTray);
  EXPECT_TRUE(k->browniesOven->isWorking);
  EXPECT_EQ(imageOf(k->browniesOven->ovenDoor->gameObject())->sprite(), "doorClosed2");
  EXPECT_EQ(k->browniesOven->unCookedImage->sprite(), "rawBrownies2");
  runUntil(t0 + 8 - kFrame);
  EXPECT_TRUE(held(k->browniesHolders).empty());
  runUntil(t0 + 8 + 0.5);  // baked, and two legs of 0.2 s into the holders
  EXPECT_FALSE(k->browniesOven->isWorking);
  EXPECT_EQ(held(k->browniesHolders).size(), 2u);
  EXPECT_EQ(k->count<Table4_Brownies>(), 3u);  // the tray and two brownies: the third went
  EXPECT_EQ(tutorial->sent, (std::vector<std::string>{"T4_C1_CLICK"}));
  auto* brownie = k->browniesHolders[0]->itemInHolder.get();
  ASSERT_NE(brownie, nullptr);
  EXPECT_EQ(brownie->idOfProduct, "T4_C1");
  EXPECT_EQ(brownie->priceOfServingItem, 12);
  EXPECT_EQ(imageOf(brownie)->sprite(), "brownieServing2");
}

TEST_F(Table4MachinesTest, EachBrowniesBatchFillsTheTrayFromEmpty) {
  start();
  tap(k->browniesTray);
  runFor(9);
  ReadyToServeItems* brownie = k->browniesHolders[0]->itemInHolder.get();
  brownie->onServingAction();  // served: the holder is free again
  const double t0 = tap(k->browniesTray);
  runUntil(t0 + 4);  // half the baking time: the tray is part filled, not still full
  const float fill = imageOf(k->browniesTray)->fillAmount();
  EXPECT_GT(fill, 0.3f);
  EXPECT_LT(fill, 0.9f);
}

TEST_F(Table4MachinesTest, AWorkingOvenIgnoresTrayTaps) {
  start();
  tap(k->browniesTray);
  runFor(2);
  tap(k->browniesTray);
  runFor(6.5);
  EXPECT_EQ(held(k->browniesHolders).size(), 1u);
  EXPECT_FALSE(k->browniesOven->isWorking);
}

TEST_F(Table4MachinesTest, TheIceCreamMachinePoursBySelfAndAgainAfterAServe) {
  store(GameConstants::upgradeTable4_IceCreamMaker, 1);
  start();
  EXPECT_TRUE(k->iceCreamMachine->isWorking);
  runFor(8.6);
  ASSERT_EQ(held(k->iceCreamHolders).size(), 2u);
  EXPECT_FALSE(k->iceCreamMachine->isWorking);
  EXPECT_FLOAT_EQ(k->displayCup->fillingImage->fillAmount(), 0);
  ReadyToServeItems* cup = k->iceCreamHolders[0]->itemInHolder.get();
  EXPECT_EQ(cup->idOfProduct, "T4_D1");

  cup->onServingAction();  // served: the machine pours its next two cups
  EXPECT_TRUE(k->iceCreamMachine->isWorking);
  runFor(2);
  EXPECT_FLOAT_EQ(k->displayCup->gameObject()->firstChild()->localScale().x, 1);  // from empty
  runFor(6.6);
  EXPECT_EQ(held(k->iceCreamHolders).size(), 2u);
  EXPECT_EQ(k->count<Table4_IceCream>(), 3u);  // the display cup and two: the surplus went
}

TEST_F(Table4MachinesTest, InstantMakingFinishesAtOnce) {
  start();
  k->makerManager->activeInstantMaking();
  runFor(8.6);  // the self-started batch took its stored time
  k->iceCreamHolders[0]->itemInHolder->onServingAction();
  const double t0 = tap(k->browniesTray);
  runUntil(t0 + 0.1 + kFrame);
  EXPECT_FALSE(k->browniesOven->isWorking);
  EXPECT_FALSE(k->iceCreamMachine->isWorking);
}

TEST_F(Table4MachinesTest, AStoredIceCreamLevelAboveThePicturesShowsTheLastOne) {
  store(GameConstants::upgradeTable4_IceCreamMaker, 5);
  start();
  EXPECT_EQ(k->displayCup->servingImage, "iceCreamServing2");
  EXPECT_EQ(k->iceCreamMachine->copiesToMake, 6);
}

TEST_F(Table4MachinesTest, APastryNobodyWantsGoesAtOnce) {
  start();
  EXPECT_EQ(k->pastries->idOfProduct, "T4_E1");
  EXPECT_EQ(k->pastries->priceOfServingItem, 8);
  tap(k->pastries);
  engine.runFrame();
  EXPECT_EQ(k->count<Table4_Pasteries>(), 1u);
  EXPECT_TRUE(k->pastries->isClickable);
}

}  // namespace
