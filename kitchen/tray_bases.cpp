/*
 * Binds the shared tray and plate routines to one family of classes, supplying the family's
 * settings and the component type each copy must carry. A tap on a raw tray or an add-on tray
 * builds a copy through a virtual factory method, then hands it to the item manager, which routes
 * it to the stoves or plates. The tray itself stays behind as the source for the next tap.
 */
#include "kitchen/tray_bases.h"

#include <string>
#include <utility>

#include "kitchen/plate_helpers.h"
#include "kitchen/services.h"
#include "kitchen/station_helpers.h"
#include "kitchen/tray_pieces.h"

using platform::GameObject;
using platform::Ref;

// Each base is the shared tray and plate behaviour (tray_pieces, stations) with this family's
// values: the fire look is added where a copy lacks it, and the plated piece's picture takes no
// taps.

// ---------------------------------------------------------------- RawTray

void RawTray::onTap() {
  tray_pieces::tapCookingItem(
      *this, itemManager.get(), [this] { sendCopyToStove(); }, closesHintWhenBinned);
}

void RawTray::sendCopyToStove() {
  tray_pieces::sendRawToStove(
      *this, itemManager.get(),
      [this](GameObject& o) -> CookingItem* {
        RawTray* piece = addPieceOfSameKind(o);
        // The shared copying sees both objects only as CookingItem, which has no itemManager, so
        // the link is set here; the copy needs it for its own later taps.
        piece->itemManager = itemManager;
        return piece;
      },
      /*addLookWhenMissing=*/true);
}

RawTray* RawTray::addPieceOfSameKind(GameObject& object) const {
  return object.addComponent<RawTray>();
}

void RawTray::upgradeRawTray(std::string_view levelKey, std::string_view ingredient, bool gate) {
  tray_pieces::pickLevelPictures(*this, levelKey);
  // setPrice is a virtual hook that does nothing in the base, so the price changes here only if a
  // derived tray overrides it.
  setPrice();
  nameOfItem = std::string(ingredient);
  if (gate) DoActiveItems();
}

// ---------------------------------------------------------------- AdOnTray

void AdOnTray::onTap() {
  if (!isClickable) return;
  stations::closeTutorialHint();
  if (tapSound) services::SoundManager::get().itemTapSound(1);
  stations::playClip(gameObject(), "Click Item");
  AdOnTray* adOn = copyForPlates("add-on");
  if (!adOn) return;
  // Runs after the copy is made, so the copy carries the price the tray had at the tap and the
  // refreshed one applies from the next tap.
  setPrice();
  // itemManager needs no test here: copyForPlates has already returned null if it was missing.
  itemManager->placeItemInPlate(adOn);
}

AdOnTray* AdOnTray::copyForPlates(std::string_view what) {
  AdOnTray* adOn = nullptr;
  tray_pieces::adOnCopy(*this, itemManager.get(), what, [&](GameObject& o) -> Item* {
    // Keeps the pointer with its concrete type, because the shared routine hands back only an
    // Item.
    adOn = addAdOnOfSameKind(o);
    adOn->itemManager = itemManager;
    return adOn;
  });
  return adOn;
}

AdOnTray* AdOnTray::addAdOnOfSameKind(GameObject& object) const {
  return object.addComponent<AdOnTray>();
}

void AdOnTray::upgradeAdOn(std::string_view levelKey, KitchenValue price,
                           std::string_view ingredient) {
  DoActiveItems();
  tray_pieces::pickAdOnPictures(*this, levelKey);
  priceOfItem = stations::storedPrice(price, priceOfItem, *this);
  nameOfItem = std::string(ingredient);
}

// ---------------------------------------------------------------- DishPlate

void DishPlate::placeMainItemInPlate(Ref<KitchenPiece> item) {
  tray_pieces::layOnPlate(*this, std::move(item), stations::kFireLook, /*childTakesNoTaps=*/true,
                          mainItemPlace);
}

void DishPlate::serveOrder() {
  stations::serveThroughManager(*this, plateManager.get());
}

void DishPlate::increaseDoubleTapCounter() {
  stations::countUnmatchedTap(*this, plateManager.get());
}

void DishPlate::unlockByCount(std::string_view countKey, std::string_view ownId) {
  stations::unlockPlateByCount(*this, countKey, ownId);
}
