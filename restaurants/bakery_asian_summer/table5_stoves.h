#pragma once
// The Asian restaurant's raw trays and stoves: rice on rice stoves, cuttlefish on the cuttlefish
// pan. (The cuttlefish classes say "Chicken", the saved keys say cuttlefish.)
//
// A raw tap sends a copy of the tray to the first free, unlocked stove of its kind; the stove
// places it at once (no drop-in), cooks it while its ring fills, and burns it unless the stove's
// one-shot tutorial mark (its object name + "PlayTutorial") or the no-burn booster keeps it cooked.
// These stoves report no burn; a burnt piece thrown in the bin is reported as thrown away.
//
// The pan count bought on the map ("UNLOCK_TABLE_5_CUTTLE_FISH_STOVE_", 0 to 2) is the number of
// extra portions one cooked cuttlefish tap plates, and picks the pan's picture: the scene has one
// pan, whatever was bought.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/stove.h"
#include "kitchen/tapping_items.h"
#include "platform/object.h"

// The item manager of the scene; adds nothing to the kitchen's.
class Table5_ItemManager : public ItemManager {
 public:
  std::string_view typeName() const override { return "Table5_ItemManager"; }
};

// The tap handler of the raw trays and of their pieces on the stoves.
class Table5_CookingItem : public CookingItem {
 public:
  // ---- Designer values.
  platform::Ref<ItemManager> itemManager;  // the scene's Table5_ItemManager

  // Raw tray: the first tap closes the hint; the tray's size and animation are reset; a copy
  //   (not clickable, raw picture on itself and the cooked one on its first child, scale 0.7, the
  //   fire look where the tray carries it) goes to the stoves; the tray's price is refreshed.
  // Cooked: the hint closes (a copy's first tap) and the piece goes to the plates; rice with no
  //   free rice plate stays on its stove.
  // Burnt: the hint closes, the bin sound, the stove is freed, the bin status is reported and the
  //   piece goes to the bin.
  // Every tap plays "Click Item".
  void onTap() override;

  std::string_view typeName() const override { return "Table5_CookingItem"; }

 protected:
  virtual Table5_CookingItem* addPieceOfSameKind(platform::GameObject& object) const = 0;
  // Level gate, the level under `levelKey`, tray, plate and state pictures of that level, price
  // and the id `ingredient`.
  void upgradeRawTray(std::string_view levelKey, std::string_view ingredient);
  // A raw tap's copy, sent to the stoves (nothing is made, logged, without an item manager).
  void sendRawToStove();
};

class Table5_Rice1 : public Table5_CookingItem {
 public:
  void upgradeItems() override;  // "UPGRADE_TABLE_5_RICE1", "TABLE5_RICE12"
  void setPrice() override;      // PRICE_OF_TABLE_5_RICE1
  std::string_view typeName() const override { return "Table5_Rice1"; }

 protected:
  Table5_CookingItem* addPieceOfSameKind(platform::GameObject& object) const override;
};

// The cuttlefish tray. A cooked tap, while some cuttlefish plate is free, plates the piece and
// as many plain copies of it as pans were bought (1, 2 or 3 portions); portions with no free plate
// are destroyed. With no free plate the tap does nothing. A burnt tap leaves the hint open.
class Table5_Chicken : public Table5_CookingItem {
 public:
  void onTap() override;
  void upgradeItems() override;  // "UPGRADE_TABLE_5_CUTTLEFISH_", "TABLE5_CUTTLEFISH"
  void setPrice() override;      // PRICE_OF_TABLE_5_CHICKEN
  std::string_view typeName() const override { return "Table5_Chicken"; }

 protected:
  Table5_CookingItem* addPieceOfSameKind(platform::GameObject& object) const override;

 private:
  void plateEveryPortion();
};

// Crushed ice: the ice crusher's product, which goes straight into the ice cups; it never goes
// on a stove.
class Table5_Ice : public Table5_CookingItem {
 public:
  void upgradeItems() override;  // "UPGRADE_TABLE_5_Ice_", "TABLE5_ICE"
  void setPrice() override;      // PRICE_OF_TABLE_5_ICE
  std::string_view typeName() const override { return "Table5_Ice"; }

 protected:
  Table5_CookingItem* addPieceOfSameKind(platform::GameObject& object) const override;
};

class Table5_Stove : public Stove {
 public:
  // ---- Designer values.
  platform::Ref<StoveManager> stoveManager;  // the scene's Table5_StoveManager
  // The ring's second child picture: [0] while cooking, [1] while burning.
  std::vector<std::string> counterChild1Images;

  // The piece is placed at positionOfItem at once and cooks (it must be a CookingItem; anything
  // else is logged and destroyed).
  void getItem(platform::Ref<KitchenPiece> item) override;
  // The chain from the settle step on.
  void GetItemImplementationAfterDrop();

  std::string_view typeName() const override { return "Table5_Stove"; }
};

class Table5_Rice1Stove : public Table5_Stove {
 public:
  // Cooking 0 s under the instant-cook booster, else TIMER_OF_COOKING_TABLE_5_RICE1_STOVE;
  // burning TIMER_OF_BURNING_TABLE_5_RICE1_STOVE.
  void setTimes() override;
  // Unlocked and shown once "UNLOCK_TABLE_5_RICE_STOVE_" reaches unlockedNumber; the first stove
  // (unlockedNumber 0) then takes its level gate.
  void upgradeItems() override;
  // The first stove's rice step of the level played, at every cook end.
  void playTutorial() override;

  std::string_view typeName() const override { return "Table5_Rice1Stove"; }
};

class Table5_ChickenStove : public Table5_Stove {
 public:
  // ---- Designer values.
  std::vector<std::string> fryPan;          // the pan's picture by the stored pan count 0 to 2
  platform::Ref<platform::GameObject> pan;  // the object showing it

  void setTimes() override;  // the cuttlefish times, as the rice stove's
  // Unlocked once the stored pan count reaches unlockedNumber, the pan picture of that count;
  // then the level gate.
  void upgradeItems() override;
  void playTutorial() override;  // the first pan's cuttlefish step of the level played

  std::string_view typeName() const override { return "Table5_ChickenStove"; }
};

class Table5_StoveManager : public StoveManager {
 public:
  // The first free, unlocked stove of the piece's kind takes it with the tap sound; with none the
  // copy is destroyed.
  void placeItemOnStove(platform::Ref<KitchenPiece> item) override;

  std::string_view typeName() const override { return "Table5_StoveManager"; }
};

namespace table5_steps {

// The level being played (GameEconomy.levelNumber), 0 without an economy.
int playedLevel();
// Sends `id` to the scene's tutorial; nothing for an empty id or without a tutorial.
void send(std::string_view id);
// The rice steps the first rice stove and the first rice plate send, by level played.
std::string_view riceStep(int level);
// The cuttlefish steps of the first pan and the first cuttlefish plate.
std::string_view cuttlefishStep(int level);
// The crushed-ice steps of the first cup.
std::string_view iceStep(int level);

}  // namespace table5_steps
