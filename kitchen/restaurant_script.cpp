/*
 * Builds the step records of the kitchen tutorial tables and plays them back one hint per call.
 * The builders only fill in data; runRestaurantStep keeps its progress in the stored preferences,
 * so a chain resumes where it stopped. Within a call the order matters: a customer's reset first,
 * then the wait for a customer, then the tappable objects and the hint.
 */
#include "kitchen/restaurant_script.h"

#include <string>
#include <utility>
#include <vector>

#include "data/game_constants.h"
#include "kitchen/tutorial.h"
#include "platform/object.h"
#include "platform/prefs.h"

ScriptHint ScriptHint::suffixed(std::string_view suffix) const {
  ScriptHint h = *this;
  h.flag += suffix;
  return h;
}

ScriptHint ScriptHint::storing(int value) const {
  ScriptHint h = *this;
  h.storedValue = value;
  return h;
}

ScriptStep dishStep(std::string id, int cap, std::vector<int> tappable,
                    std::vector<ScriptHint> chain) {
  // Filled before the chain is moved into the step. Writing i + 1 < size keeps an empty chain from
  // wrapping below zero.
  std::vector<std::string> resetKeys;
  // The last flag is stored together with the step id, so it is never cleared.
  for (size_t i = 0; i + 1 < chain.size(); ++i) resetKeys.push_back(chain[i].flag);
  return {std::move(id), cap, true, std::move(resetKeys), std::move(tappable), std::move(chain)};
}

ScriptStep addOnDishStep(std::string id, int cap, std::vector<int> tappable,
                         std::string_view suffix, const std::vector<ScriptHint>& plainHints,
                         const std::vector<ScriptHint>& addOnHints, const ScriptHint& plateHint) {
  std::vector<ScriptHint> chain;
  for (const ScriptHint& h : plainHints) chain.push_back(h.suffixed(suffix));
  // Add-on flags get no suffix, so dishes given the same add-on hint share its flag, and a reset
  // by one clears it for the others.
  chain.insert(chain.end(), addOnHints.begin(), addOnHints.end());
  chain.push_back(plateHint.suffixed(suffix));
  return dishStep(std::move(id), cap, std::move(tappable), std::move(chain));
}

ScriptStep oneShotStep(std::string id, int cap, std::vector<int> tappable, ScriptHint hint) {
  return {std::move(id), cap, false, {}, std::move(tappable), {std::move(hint)}};
}

ScriptStep customerStartedDish(ScriptStep step, int stoveObject) {
  step.stoveMarkObject = stoveObject;
  step.startsWithCustomer = true;
  return step;
}

namespace {

void markStove(const Tutorial& tutorial, const ScriptStep& step, platform::PrefStore& store) {
  const size_t index = size_t(step.stoveMarkObject);
  // The sign is tested on the int, since a negative value cast to size_t would be huge.
  if (step.stoveMarkObject < 0 || index >= tutorial.objectsForTutorial.size()) return;
  const platform::GameObject* object = tutorial.objectsForTutorial[index].get();
  const platform::GameObject* stove = object ? object->parent() : nullptr;
  if (!stove) return;
  const std::string name = stove->name();
  store.setInt(name + std::string(GameConstants::playtutorial), 1);
  store.setInt(std::string(GameConstants::Onceplayedtutorial) + name + std::to_string(step.cap), 1);
}

}  // namespace

void runRestaurantStep(Tutorial& tutorial, const std::vector<ScriptStep>& steps,
                       std::span<const std::string_view> texts, const std::string& id) {
  if (id.empty()) return;
  const ScriptStep* step = nullptr;
  for (const ScriptStep& s : steps) {
    if (s.id == id) {
      step = &s;
      break;
    }
  }
  if (!step || tutorial.currentLevel() > step->cap) return;

  platform::PrefStore& store = platform::prefs();
  // With flags A, B, C and A, B already shown, a customer's call clears A and B, and the same call
  // shows A again.
  if (step->isDishStep && tutorial.tutorialCallFromCustomer && store.getInt(step->id, 0) == 0) {
    for (const std::string& resetKey : step->resetKeys) store.setInt(resetKey, 0);
    markStove(tutorial, *step, store);
  }
  // Other calls show nothing until a customer's call has stored the first flag.
  if (step->startsWithCustomer && !tutorial.tutorialCallFromCustomer && !step->chain.empty() &&
      store.getInt(step->chain.front().flag, 0) == 0)
    return;
  for (int index : step->tappable)
    if (size_t(index) < tutorial.objectsForTutorial.size()) tutorial.TurnOnObjectRaycast(index);

  for (size_t i = 0; i < step->chain.size(); ++i) {
    const ScriptHint& hint = step->chain[i];
    if (store.getInt(hint.flag, 0) != 0) continue;
    // The stored value must not be 0, or this hint would show again on each call and block the
    // later ones.
    store.setInt(hint.flag, hint.storedValue);
    tutorial.typeWordOnDialogueOfCharacter(std::string(texts[size_t(hint.text)]), hint.position);
    // Storing the id ends the resets.
    if (step->isDishStep && i + 1 == step->chain.size()) store.setInt(step->id, 1);
    return;
  }
}
