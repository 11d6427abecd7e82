#pragma once
// The bakery's batter trays and ovens.
//
// A tap on the cake or wafer batter tray sends a copy of the batter to the first free oven of its
// kind: cakes bake in the cake ovens, wafers in the wafer stoves. Both run the kitchen's
// cook-then-burn chain with the piece lying at the oven's positionOfItem; the ring pops to 0.8 and
// then 0.7 (0.4 on the wafer stove) and fills after its pops, the cooked sound is at half volume,
// and a burn is reported as a side-target breach. They differ in:
//
//                     arrival                    sound         burn stopped by
//   Table4_CakeStove  placed at once             oven, grill   isTutorialLevel (a scene value)
//   Table4_Wafertoves drop-in from dropPos       boiling       the stove's stored one-shot mark
//
// and the wafer stove hides its own picture while a wafer bakes. The stored mark is the stove
// object's name + "PlayTutorial": the level controller and the bakery tutorial set it, the first
// cook end on that stove clears it and that wafer never burns.
//
// The oven of rank 0 of each kind sends the recipe tutorial step of the level played when a piece
// is cooked (see the .cpp for the table).
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/stove.h"
#include "kitchen/tapping_items.h"
#include "kitchen/tray_bases.h"
#include "platform/object.h"

// The tap handler of the batter trays and of the pieces on the ovens: the kitchen's raw tray,
// whose burnt tap also closes the tutorial hint.
class Table4_CookingItem : public RawTray {
 public:
  Table4_CookingItem() { closesHintWhenBinned = true; }

  std::string_view typeName() const override { return "Table4_CookingItem"; }

 protected:
  Table4_CookingItem* addPieceOfSameKind(platform::GameObject& object) const override;
};

class Table4_Cake : public Table4_CookingItem {
 public:
  void upgradeItems() override;  // "upgradeTable4Cake", "Table4 Cake"
  void setPrice() override;      // PRICE_OF_TABLE_4_CAKE
  std::string_view typeName() const override { return "Table4_Cake"; }

 protected:
  Table4_CookingItem* addPieceOfSameKind(platform::GameObject& object) const override;
};

class Table4_wafer : public Table4_CookingItem {
 public:
  void upgradeItems() override;  // "upgradeTable4CupCake", "table4CupCake"
  // PRICE_OF_TABLE_4_WAFER, stored under the same key as the wafer cream's price.
  void setPrice() override;
  std::string_view typeName() const override { return "Table4_wafer"; }

 protected:
  Table4_CookingItem* addPieceOfSameKind(platform::GameObject& object) const override;
};

// The oven base: the chain of the cake oven.
class Table4_Stove : public Stove {
 public:
  // ---- Designer values.
  platform::Ref<StoveManager> stoveManager;      // the scene's Table4_StoveManager (burn reports)
  std::vector<std::string> counterChild1Images;  // the ring's second child: [0] cook, [1] burn

  void getItem(platform::Ref<KitchenPiece> item) override;

  std::string_view typeName() const override { return "Table4_Stove"; }
};

class Table4_CakeStove : public Table4_Stove {
 public:
  void getItem(platform::Ref<KitchenPiece> item) override;  // the oven sound, then the chain
  // Cooking 0 s under the instant-cook booster, else COOKING_TIME_OF_TABLE_4_Cake; burning
  // BURNING_TIME_OF_TABLE_4_Cake. Read anew for every piece.
  void setTimes() override;
  // Unlocked once "unlockTable4CakeStove" reaches unlockedNumber; rank 0 applies its level gate.
  void upgradeItems() override;
  // "T4_B1" on 96 (once "table4CAKEClickTutorialPlayed" is 1), then B2 to B7.
  void playTutorial() override;

  std::string_view typeName() const override { return "Table4_CakeStove"; }
};

class Table4_Wafertoves : public Table4_Stove {
 public:
  // The boiling sound, the drop-in, then GetItemImplementationAfterDrop.
  void getItem(platform::Ref<KitchenPiece> item) override;
  // The chain from the settle step on; the stove's picture is off while the wafer bakes.
  void GetItemImplementationAfterDrop();
  void setTimes() override;  // the wafer times, as the cake oven's
  // As the cake oven ("unlockTable4CupCakeStove"); unlocking also shows the stove's object.
  void upgradeItems() override;
  // The stove's picture is back; "T4_A1" on 96 (once "table4DONUTClickTutorialPlayed" is 1),
  // then A2 to A7.
  void playTutorial() override;

  std::string_view typeName() const override { return "Table4_Wafertoves"; }
};

class Table4_StoveManager : public StoveManager {
 public:
  // A cake to the first free, unlocked cake oven, a wafer to the first such wafer stove (tap sound,
  // then the oven takes it); with none the copy is destroyed without a sound.
  void placeItemOnStove(platform::Ref<KitchenPiece> item) override;

  std::string_view typeName() const override { return "Table4_StoveManager"; }
};

class Table4_ItemManager : public ItemManager {
 public:
  std::string_view typeName() const override { return "Table4_ItemManager"; }
};
