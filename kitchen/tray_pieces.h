#pragma once
// What the restaurants' trays and plates do alike with the pieces a tap makes: the raw copy that
// goes to a stove, the state pictures of a tray's level, the burnt piece thrown away, the add-on
// copy for the plates, and a cooked piece laid on its plate.
//
// The restaurants differ only in values: the picture effect (look) their pieces carry on the stove,
// whether a copy is given that effect when the tray has none, and whether the plated piece's
// cooked picture stops taking taps.
#include <functional>
#include <string_view>

#include "kitchen/serving.h"
#include "kitchen/tapping_items.h"
#include "platform/object.h"

namespace tray_pieces {

// Switches the picture effect `look` on or off; with `addWhenMissing` an object without the
// effect is given it (only when switching on).
void setLook(platform::GameObject* object, std::string_view look, bool on, bool addWhenMissing);

// The raw piece a tap takes off `tray`: a copy beside it whose component `add` makes (and gives
// the restaurant's own references); it carries the tray's fields, takes no taps, shows the raw
// picture on itself and the cooked one on its first child (native size), at scale 0.7, with the
// fire look on both. The tray's itemClone is the copy.
CookingItem* rawCopy(CookingItem& tray,
                     const std::function<CookingItem*(platform::GameObject&)>& add,
                     bool addLookWhenMissing);

// The raw tap's copy sent on: rawCopy, the tray's price refreshed, then the item manager's
// assignMeatToStove. Without a manager nothing is made (logged): the copy could never travel.
void sendRawToStove(CookingItem& tray, ItemManager* manager,
                    const std::function<CookingItem*(platform::GameObject&)>& add,
                    bool addLookWhenMissing);

// A tray's level start: the level under `levelKey`, its tray and plate pictures, and its state
// pictures (raw, cooked, burnt) into imagesTransforamtion. A level without pictures (a tampered
// save) is logged and keeps every picture as it was.
void pickLevelPictures(CookingItem& tray, std::string_view levelKey);

// The tap on a raw tray: the first tap closes the tutorial hint, the tray's size and animation are
// reset and `sendRaw` sends a copy on.
void tapRawTray(CookingItem& tray, const std::function<void()>& sendRaw);

// The tap on a cooking item, tray or piece. Raw tray (tappable, neither cooked nor burnt): the
// first tap closes the tutorial hint, the tray's size and animation are reset and `sendRaw` sends
// a copy on. Cooked piece: the hint closes unless its own first tap closed it, and the piece goes
// to the plates (it stays where it is when none is free). Burnt piece: throwBurntAway. Every tap
// plays "Click Item". With `closesHintWhenBinned` a burnt tap closes the tutorial hint too.
void tapCookingItem(CookingItem& item, ItemManager* manager, const std::function<void()>& sendRaw,
                    bool closesHintWhenBinned = false);

// An add-on tray's level start: the level under `levelKey` and its plate and tray pictures (a
// level without pictures is logged and keeps them).
void pickAdOnPictures(Item& tray, std::string_view levelKey);

// A tap on a burnt piece: the bin sound, its stove is freed, it takes no more taps, the bin status
// is reported and the piece goes to the bin.
void throwBurntAway(CookingItem& piece, ItemManager* manager);

// The copy an add-on tap sends to the plates: `add` makes its component (with the restaurant's
// references); it carries the tray's fields, takes no taps and shows the plate picture at native
// size. Null without an item manager (logged as "no `what` made").
Item* adOnCopy(const Item& tray, const ItemManager* manager, std::string_view what,
               const std::function<Item*(platform::GameObject&)>& add);

// A cooked piece laid on `plate`: stations::takeMainItem (the tap sound, its stove freed, the
// plate's id first in orderNames, the piece at positionOfItems taking no taps); then, with
// `childTakesNoTaps`, its cooked picture takes no taps either; that picture shows the plate
// picture, the piece lies at `place` among parentOfItems' children (1: second, over the plate's
// own picture) at scale 1 with `look` off on both; then scalePlate.
void layOnPlate(Plate& plate, platform::Ref<KitchenPiece> item, std::string_view look,
                bool childTakesNoTaps, int place = 1);

}  // namespace tray_pieces
