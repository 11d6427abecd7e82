#pragma once
// KitchenPiece: the one base of everything that travels through the kitchen's routing calls.
//
// A raw piece on its way to a stove, a cooked piece going to a plate, an add-on copy, a plate, a
// glass or a ready item in a holder all reach Table and the managers through the same few calls,
// and some of those calls hand the same piece on to a different station depending on what it is.
// So the routing calls take a platform::Ref<KitchenPiece> (a handle that reads empty once the
// piece is destroyed) and ask the piece what it is with pieceAs<T>() or KitchenKinds::isA().
//
// Every routing call must start by checking that the handle is still live: a tween callback or a
// delayed call may name a piece that the bin, a scene change or a served order has destroyed.
//
// Taps: a piece takes taps, and its tap handler is the engine's own Component::onTap(). Each base
// (TappingItems, OrderServingScript) gives it its base body and the restaurant classes override it,
// calling the base body where their behaviour says so. Whether a tap reaches the piece at all (the
// image takes taps, nothing covers it) is the engine's business; `isClickable` is tested inside the
// handlers.
#include "kitchen/kitchen_fwd.h"
#include "platform/object.h"

class KitchenPiece : public platform::Component {
 public:
  bool takesTaps() const override { return true; }

  // Shows the piece from its unlock level on, hides it below (the level being played).
  virtual void DoActiveItems() = 0;

  // The piece as a class of its tree, or null.
  template <class T>
  T* as() {
    return dynamic_cast<T*>(this);
  }
  template <class T>
  const T* as() const {
    return dynamic_cast<const T*>(this);
  }

  std::string_view typeName() const override { return "KitchenPiece"; }
};

// The live piece behind a routing handle as class T, or null (empty handle, destroyed piece, or a
// piece of another class).
template <class T>
T* pieceAs(const platform::Ref<KitchenPiece>& piece) {
  KitchenPiece* p = piece.get();
  return p ? dynamic_cast<T*>(p) : nullptr;
}
