/*
 * Lets a map's start pop-ups take turns ahead of its key level. holdsKeyLevel() walks the list
 * once with next_ and opens or times at most one pop-up per call. A closing pop-up leads back to
 * it through the level manager, or directly when there is none.
 */
#include "progression/map_start_pop_ups.h"

#include <utility>

#include "platform/engine.h"

namespace {
constexpr const char* kWakeUp = "NextMapStartPopUp";
}

void MapStartPopUps::add(PopUp popUp) {
  popUps_.push_back(std::move(popUp));
}

std::string_view MapStartPopUps::openPopUp() const {
  if (current_ < 0) return {};
  const PopUp& p = popUps_[size_t(current_)];
  return p.isOpen && p.isOpen() ? std::string_view(p.name) : std::string_view();
}

void MapStartPopUps::awake() {
  registerMethod(kWakeUp, [this] { popUpClosed(); });
}

void MapStartPopUps::start() {
  startedAt_ = gameObject()->engine().time();
}

bool MapStartPopUps::holdsKeyLevel() {
  if (!openPopUp().empty()) return true;
  current_ = -1;
  while (next_ < popUps_.size()) {
    PopUp& p = popUps_[next_];
    if (!p.wantsToOpen || !p.wantsToOpen()) {
      ++next_;
      continue;
    }
    const double wait = startedAt_ + p.notBefore - gameObject()->engine().time();
    if (wait > 0) {
      // One wake-up however often the key level is asked for meanwhile.
      cancelInvoke(kWakeUp);
      invoke(kWakeUp, wait);
      return true;
    }
    // next_ moves on before open() runs, so a pop-up whose opening leads straight back to this
    // gate is not opened a second time.
    current_ = int(next_++);
    if (p.open) p.open();
    return true;
  }
  return false;
}

void MapStartPopUps::popUpClosed() {
  if (LevelManager* map = levelManager.get())
    map->ClickOnLevelButton();
  else
    holdsKeyLevel();
}
