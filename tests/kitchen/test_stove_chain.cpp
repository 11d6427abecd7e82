// The cook-then-burn stove chain as a later kitchen sets it up, from kitchen/ alone: a stove base
// written here runs the shared chain with each variant's points (where the piece lies, the ring's
// pops and whether it fills after or beside them, whether a burn is reported), its times read
// from a nested value table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/economy_tables.h"
#include "data/game_economy.h"
#include "kitchen/stove.h"
#include "kitchen/stove_chain.h"
#include "kitchen/tapping_items.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/ui.h"
#include "tests/kitchen/kitchen_fixture.h"

namespace {

using kitchen_fixture::imageOf;
using kitchen_fixture::kFrame;
using platform::GameObject;
using platform::Ref;
using stove_chain::PieceParent;
using T2 = GameEconomy::Table2Economy;

// The burn reports the side target would get.
class RecordingStoves : public StoveManager {
 public:
  std::vector<int> burnt;
  void itemIsBurnt(int number) override { burnt.push_back(number); }
};

// A restaurant's stove base: the fields the chain reads, its times from restaurant 2's table, and
// a pot that holds its pieces for the variant that names its own parent.
template <const stove_chain::Variant& V>
class ChainStove : public Stove {
 public:
  Ref<StoveManager> stoveManager;
  std::vector<std::string> counterChild1Images;
  Ref<GameObject> pot;

  void getItem(Ref<KitchenPiece> item) override {
    stove_chain::Chain<ChainStove, V>::getItem(*this, item);
  }
  void GetItemImplementationAfterDrop() { stove_chain::Chain<ChainStove, V>::settle(*this); }
  void setTimes() override {
    stove_chain::readTimes(*this, &T2::COOKING_TIME_OF_TABLE_2_TACO,
                           &T2::BURNING_TIME_OF_TABLE_2_TACO, 1);
  }
  GameObject* pieceParent() { return pot.get(); }
  std::string_view typeName() const override { return "ChainStove"; }
};

class Piece : public CookingItem {
 public:
  std::string_view typeName() const override { return "Piece"; }
};

constexpr stove_chain::Variant kSteak = stove_chain::kWithDropIn;
constexpr stove_chain::Variant kGrill{
    .dropIn = true,
    .closesHint = false,
    .storedMark = true,
    .cookedVolume = 0.5f,
    .burntNativeSize = false,
    .parent = PieceParent::ItemPlace,
    .ringFirstPop = 0.8f,
    .ringSecondPop = 0.7f,
    .fillAfterPops = false,
};
constexpr stove_chain::Variant kQuietPan{
    .dropIn = false,
    .closesHint = true,
    .storedMark = true,
    .cookedVolume = 0.5f,
    .burntNativeSize = true,
    .parent = PieceParent::Stove,
    .ringFirstPop = 0.8f,
    .ringSecondPop = 0.7f,
    .fillAfterPops = true,
    .reportsBurn = false,
};
constexpr stove_chain::Variant kPot{
    .dropIn = true,
    .closesHint = false,
    .storedMark = true,
    .cookedVolume = 1,
    .burntNativeSize = false,
    .parent = PieceParent::StovesOwn,
    .ringToFront = false,
};

enum class Lies { OnStove, AtItemPlace, InPot };

template <const stove_chain::Variant& V, Lies Where>
struct Setup {
  static constexpr const stove_chain::Variant& variant = V;
  static constexpr Lies lies = Where;
};

template <class Case>
class StoveChainTest : public ::testing::Test,
                       public kitchen_fixture::KitchenWorld,
                       public kitchen_fixture::KitchenParts {
 protected:
  using TheStove = ChainStove<Case::variant>;
  static constexpr const stove_chain::Variant& V = Case::variant;

  RecordingStoves* stoves = nullptr;
  TheStove* stove = nullptr;
  Piece* piece = nullptr;

  void SetUp() override {
    engine.beginBuild();
    addSingletons();
    kitchen = &engine.createObject("Kitchen");
    stoves = object("Stoves").addComponent<RecordingStoves>();
    stove = addStove<TheStove>(*stoves, "Taco Stove", 0, 100, 0);
    stove->pot = &object("Pot", stove->gameObject());
    GameObject& o = object("Taco", nullptr, {100, -200});
    o.addComponent<platform::Image>("tacoRaw");
    object("Cooked", &o).addComponent<platform::Image>("tacoCooked")->setAlpha(0);
    piece = o.addComponent<Piece>();
    piece->imagesTransforamtion = {"tacoRaw", "tacoCooked", "tacoBurnt"};
    engine.endBuild();
    engine.runFrame();
  }

  GameObject* ring() const { return stove->timer.get(); }
  float fill() const { return imageOf(ring()->child(0))->fillAmount(); }
  GameObject* expectedParent() const {
    switch (Case::lies) {
      case Lies::AtItemPlace:
        return stove->positionOfItem.get();
      case Lies::InPot:
        return stove->pot.get();
      case Lies::OnStove:
        break;
    }
    return stove->gameObject();
  }
};

using Cases = ::testing::Types<Setup<kSteak, Lies::OnStove>, Setup<kGrill, Lies::AtItemPlace>,
                               Setup<kQuietPan, Lies::OnStove>, Setup<kPot, Lies::InPot>>;
TYPED_TEST_SUITE(StoveChainTest, Cases);

// The taco times of restaurant 2's table: 9 s cooking, 7 s burning.
TYPED_TEST(StoveChainTest, APieceCooksAndBurnsOnTheVariantsOwnPoints) {
  constexpr auto& V = TestFixture::V;
  this->stove->getItem(this->piece);
  EXPECT_EQ(this->stove->timeOfStoveForCook, 9);
  EXPECT_EQ(this->stove->timeOfStoveForBurn, 7);
  EXPECT_FALSE(this->stove->isFree);
  // The drop-in (0.3 s) and the settle (0.2 s), then cooking starts with the ring.
  const double tapAt = this->engine.time();
  while (!this->ring()->activeSelf() && this->engine.time() < tapAt + 2) this->engine.runFrame();
  const double cookStarts = this->engine.time();
  EXPECT_NEAR(cookStarts - tapAt, (V.dropIn ? 0.3 : 0) + 0.2, 2 * kFrame);
  EXPECT_EQ(this->piece->gameObject()->parent(), this->expectedParent());
  if (V.ringToFront) {
    EXPECT_EQ(this->stove->gameObject()->lastChild(), this->ring()) << "the ring in front";
  } else {
    EXPECT_NE(this->stove->gameObject()->lastChild(), this->ring()) << "the ring stays put";
  }

  this->runUntil(cookStarts + 0.2);
  EXPECT_NEAR(this->ring()->localScale().x, V.ringFirstPop, 0.05);
  this->runUntil(cookStarts + 0.4);
  EXPECT_NEAR(this->ring()->localScale().x, V.ringSecondPop, 0.05);
  if (V.fillAfterPops) {
    EXPECT_LT(this->fill(), 0.01f) << "the fill waits for the pops";
  } else {
    EXPECT_GT(this->fill(), 0.02f) << "the fill runs beside the pops";
  }

  this->runUntil(cookStarts + 9 - kFrame);
  EXPECT_FALSE(this->piece->isCooked);
  this->runUntil(cookStarts + 9 + kFrame);
  EXPECT_TRUE(this->piece->isCooked);

  // Burning: the ring fills over 7 s, pops to 0.7 in 0.1 s, then the piece is burnt.
  this->runUntil(cookStarts + 9 + 7 + 0.1 + 2 * kFrame);
  EXPECT_TRUE(this->piece->isBurnt);
  EXPECT_EQ(imageOf(this->piece->gameObject()->firstChild())->sprite(), "tacoBurnt");
  EXPECT_EQ(this->stoves->burnt.size(), V.reportsBurn ? 1u : 0u);
}

}  // namespace
