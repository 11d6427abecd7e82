#pragma once
// The step runner of every restaurant's kitchen tutorial.
//
// A restaurant's step table lists, per step id (a dish's order id or a click id): the highest
// stored "LevelNumber" the step runs at (its cap), the tutorial objects it makes tappable, and its
// chain of hints. Each hint has a stored one-shot flag (0 or absent: not shown yet). One call
// shows the first hint of the chain whose flag is still 0 and stores the flag, so each call
// advances the chain by one; when every flag is set, nothing is shown.
//
// A dish step's last hint also stores 1 under the step id, and a customer ordering the dish while
// the step is not done clears every flag of the chain but the last, so the step starts again from
// its first hint. A one-shot step (a single hint) is never reset and its id is never stored.
//
// Steps are gated on the stored highest completed map level, not on the level being played.
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Tutorial;

struct ScriptHint {
  std::string flag;  // the stored flag key
  int text;          // index into the restaurant's hint texts
  int position;      // index into objectsForTutorial
  int storedValue = 1;

  // The same hint under the flag key joined with `suffix` (an add-on dish's own copy of it).
  ScriptHint suffixed(std::string_view suffix) const;
  // The same hint storing `value` as its flag.
  ScriptHint storing(int value) const;
};

struct ScriptStep {
  std::string id;
  int cap;  // the step runs while "LevelNumber" is at most this
  bool isDishStep;
  std::vector<std::string> resetKeys;  // cleared on a customer's call while the step is not done
  std::vector<int> tappable;
  std::vector<ScriptHint> chain;
};

// A dish step: every flag of the chain but the last is its reset list.
ScriptStep dishStep(std::string id, int cap, std::vector<int> tappable,
                    std::vector<ScriptHint> chain);
// A dish with add-ons: the plain dish's hints before its plate hint, all under the add-on's
// suffix, with the add-on hints (their flags as given) between them.
ScriptStep addOnDishStep(std::string id, int cap, std::vector<int> tappable,
                         std::string_view suffix, const std::vector<ScriptHint>& plainHints,
                         const std::vector<ScriptHint>& addOnHints, const ScriptHint& plateHint);
// A single hint shown once for the whole game.
ScriptStep oneShotStep(std::string id, int cap, std::vector<int> tappable, ScriptHint hint);

// Runs the step of `steps` whose id equals `id` exactly on `tutorial`, with `texts` as the hint
// texts. Any other id (an empty one too) does nothing. A scene with fewer tutorial objects than
// the table names loses those highlights only.
void runRestaurantStep(Tutorial& tutorial, const std::vector<ScriptStep>& steps,
                       std::span<const std::string_view> texts, const std::string& id);
