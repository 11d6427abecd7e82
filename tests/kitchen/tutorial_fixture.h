#pragma once
// A small kitchen scene for the restaurants' tutorial scripts: the framework's bar and highlight
// and a row of tutorial objects, each a picture that takes no taps until a step switches it on;
// one call as a customer or a station sends it, and checks shared by the restaurants' tutorial
// tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"

namespace tutorial_fixture {

// What the dialogue bar showed after a call.
struct Hint {
  std::string text;
  int position;  // the tutorial object under the highlight
  bool operator==(const Hint&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Hint& h) {
  return os << '"' << h.text << "\" at " << h.position;
}

// The scene's tutorial of class Script with `objectCount` tutorial objects.
template <class Script>
struct TutorialObjects {
  Script* tutorial = nullptr;
  std::vector<platform::GameObject*> objects;
  platform::GameObject* bar = nullptr;
  platform::GameObject* frame = nullptr;
  platform::Text* text = nullptr;

  void build(platform::Engine& engine, int objectCount) {
    platform::GameObject& root = engine.createObject("Tutorial");
    tutorial = root.addComponent<Script>();
    for (int i = 0; i < objectCount; ++i) {
      platform::GameObject& o = engine.createObject("Object " + std::to_string(i), &root);
      o.setPosition({float(10 * i + 5), float(i % 2 ? 50 : -50)});
      o.addComponent<platform::Image>()->setRaycastTarget(false);
      objects.push_back(&o);
      tutorial->objectsForTutorial.emplace_back(&o);
    }
    bar = &engine.createObject("DialogueBar", &root);
    bar->setActive(false);
    text = engine.createObject("Text", bar).addComponent<platform::Text>();
    tutorial->dialogueBar = bar;
    tutorial->textOfCharecter = text;
    tutorial->dialogueBarPositions = {&engine.createObject("BarRight", &root),
                                      &engine.createObject("BarLeft", &root)};
    frame = &engine.createObject("Highlight", &root);
    frame->addComponent<platform::Image>();
    frame->setActive(false);
    tutorial->bgForTutorial = frame;
  }

  bool takesTaps(int index) const {
    return objects[size_t(index)]->getComponent<platform::Image>()->raycastTarget();
  }

  // The hint on screen, if any.
  std::optional<Hint> hint() const {
    if (!bar->activeSelf()) return std::nullopt;
    for (size_t i = 0; i < objects.size(); ++i)
      if (frame->position() == objects[i]->position()) return Hint{text->rawText(), int(i)};
    return Hint{text->rawText(), -1};
  }
};

template <class Script>
class KitchenScene {
 public:
  platform::Engine engine;
  TutorialObjects<Script> t;

  explicit KitchenScene(int objectCount) {
    engine.beginBuild();
    t.build(engine, objectCount);
    engine.endBuild();
    engine.runFrame();
  }

  static platform::PrefStore& prefs() { return platform::prefs(); }
  static void setLevel(int highestCompleted) {
    prefs().setInt(GameConstants::levelNumber, highestCompleted);
  }
  static int flag(const std::string& key) { return prefs().getInt(key, 0); }
  static bool stored(const std::string& key) { return prefs().hasKey(key); }

  int objectCount() const { return int(t.objects.size()); }
  bool takesTaps(int index) const { return t.takesTaps(index); }

  // One call, as a customer (fromCustomer) or a station sends it; the hint it showed, if any.
  std::optional<Hint> send(const std::string& id, bool fromCustomer = false) {
    t.bar->setActive(false);
    t.text->setText("");
    t.tutorial->tutorialCallFromCustomer = fromCustomer;
    t.tutorial->sendIDForTutorial(id);
    t.tutorial->tutorialCallFromCustomer = false;
    return t.hint();
  }
};

// ---------------------------------------------------------------- a step table, as expected

struct Action {
  std::string flag;
  std::string text;
  int position;
  int stored = 1;  // what the flag holds once shown
};
struct StepCase {
  std::string id;
  int cap;
  bool marksDone;  // the last hint stores 1 under the step id
  std::vector<int> tappable;
  std::vector<Action> chain;
};

// The step at its cap: the customer's call shows the first hint, each later call the next one,
// each hint once; the last one marks a dish step done, and then the step is silent.
template <class Script>
void expectHintsInOrderOnce(const StepCase& step, int objectCount) {
  SCOPED_TRACE(step.id);
  using Scene = KitchenScene<Script>;
  Scene scene(objectCount);
  Scene::setLevel(step.cap);
  for (size_t i = 0; i < step.chain.size(); ++i) {
    const Action& a = step.chain[i];
    SCOPED_TRACE(a.flag);
    EXPECT_EQ(Scene::flag(a.flag), 0);
    EXPECT_EQ(scene.send(step.id, i == 0), (Hint{a.text, a.position}));
    EXPECT_EQ(Scene::flag(a.flag), a.stored);
    const bool last = i + 1 == step.chain.size();
    EXPECT_EQ(Scene::flag(step.id), step.marksDone && last ? 1 : 0);
  }
  EXPECT_EQ(scene.send(step.id), std::nullopt);
  EXPECT_EQ(scene.send(step.id, true), std::nullopt);
  if (!step.marksDone) {
    EXPECT_FALSE(Scene::stored(step.id));
  }
}

// Exactly the step's objects take taps after a call, even one that shows nothing (its chain done).
template <class Script>
void expectObjectsTakeTaps(const StepCase& step, int objectCount) {
  SCOPED_TRACE(step.id);
  using Scene = KitchenScene<Script>;
  Scene scene(objectCount);
  Scene::setLevel(step.cap);
  for (const Action& a : step.chain) Scene::prefs().setInt(a.flag, 1);
  EXPECT_EQ(scene.send(step.id), std::nullopt);
  for (int i = 0; i < objectCount; ++i) {
    const bool listed =
        std::find(step.tappable.begin(), step.tappable.end(), i) != step.tappable.end();
    EXPECT_EQ(scene.takesTaps(i), listed) << "object " << i;
  }
}

// With the stored "LevelNumber" at `level`, the ids change nothing, sent by a customer or by a
// station: nothing shown, stored or made tappable. (Ids that name no step; a step above its cap.)
template <class Script>
void expectNoEffect(const std::vector<std::string>& ids, int level, int objectCount) {
  using Scene = KitchenScene<Script>;
  Scene scene(objectCount);
  Scene::setLevel(level);
  const auto before = Scene::prefs().snapshot();
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    EXPECT_EQ(scene.send(id, true), std::nullopt);
    EXPECT_EQ(scene.send(id), std::nullopt);
  }
  EXPECT_EQ(Scene::prefs().snapshot(), before);
  for (int i = 0; i < objectCount; ++i) EXPECT_FALSE(scene.takesTaps(i)) << "object " << i;
}

}  // namespace tutorial_fixture
