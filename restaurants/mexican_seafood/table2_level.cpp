/*
 * Builds the customer's bubble through the base class, then lays out its juice orders again. The
 * base call has to come first, because the loop reads the order ids and slots and overrides
 * positions already given.
 */
#include "restaurants/mexican_seafood/table2_level.h"

#include <string>

#include "platform/log.h"

using platform::GameObject;

namespace {

constexpr size_t kJuicePictures = 3;  // pictures 1, 2 and 3 of the slot move
constexpr size_t kServedMark = 5;     // the slot's child after the five dish pictures
constexpr platform::Vec3 kServedMarkAt = {35, -3.5f, 0};

}  // namespace

void Table2Customer::loadOrders() {
  Customer::loadOrders();
  const Places* layouts[] = {&Order1Position, &Order2Position, &Order3Position};
  // Three layouts exist, so an order past the third keeps the base layout.
  for (size_t i = 0; i < orderId.size() && i < std::size(layouts); ++i) {
    if (orderId[i].find('D') == std::string::npos) continue;
    GameObject* slot = i < orders.size() ? orders[i].get() : nullptr;
    if (!slot) {
      platform::log("Table2Customer " + gameObject()->name() + ": no order slot " +
                    std::to_string(i) + " for the juice order");
      continue;
    }
    currentPositionList = *layouts[i];
    // Child 0 of the slot is left alone: k = 0 moves child 1 to place 0, and k = 2 moves child 3
    // to place 2.
    for (size_t k = 0; k < kJuicePictures; ++k) {
      GameObject* picture = slot->child(k + 1);
      GameObject* place = k < currentPositionList.size() ? currentPositionList[k].get() : nullptr;
      if (!picture || !place) {
        platform::log("Table2Customer " + gameObject()->name() + ": juice picture " +
                      std::to_string(k + 1) + " of slot " + std::to_string(i) +
                      " has no place, the base layout is kept");
        continue;
      }
      picture->setPosition(place->position());
    }
    if (GameObject* mark = slot->child(kServedMark)) mark->setLocalPosition(kServedMarkAt);
  }
}
