#include "kitchen/restaurant_script.h"

#include <string>
#include <utility>
#include <vector>

#include "kitchen/tutorial.h"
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
  chain.insert(chain.end(), addOnHints.begin(), addOnHints.end());
  chain.push_back(plateHint.suffixed(suffix));
  return dishStep(std::move(id), cap, std::move(tappable), std::move(chain));
}

ScriptStep oneShotStep(std::string id, int cap, std::vector<int> tappable, ScriptHint hint) {
  return {std::move(id), cap, false, {}, std::move(tappable), {std::move(hint)}};
}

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
  if (step->isDishStep && tutorial.tutorialCallFromCustomer && store.getInt(step->id, 0) == 0) {
    for (const std::string& resetKey : step->resetKeys) store.setInt(resetKey, 0);
  }
  for (int index : step->tappable)
    if (size_t(index) < tutorial.objectsForTutorial.size()) tutorial.TurnOnObjectRaycast(index);

  for (size_t i = 0; i < step->chain.size(); ++i) {
    const ScriptHint& hint = step->chain[i];
    if (store.getInt(hint.flag, 0) != 0) continue;
    store.setInt(hint.flag, hint.storedValue);
    tutorial.typeWordOnDialogueOfCharacter(std::string(texts[size_t(hint.text)]), hint.position);
    if (step->isDishStep && i + 1 == step->chain.size()) store.setInt(step->id, 1);
    return;
  }
}
