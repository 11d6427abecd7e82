#include "progression/level_boosts_panel.h"

#include <array>
#include <string>

#include "kitchen/ui_manager.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "progression/boost_buttons.h"
#include "progression/boosts.h"
#include "progression/boosts_manager.h"

using platform::GameObject;
using platform::Image;
using platform::Vec3;

namespace {

// ================================================================================================
// Designer values of the booster panel of every restaurant scene. Positions are world positions
// on a 1920 x 1080 screen centred on the origin (y up); pictures are sprite names of the atlas the
// map's booster buttons use.
// ================================================================================================

// ---- The head-up icon of each booster, by power-up number (no angry, no burn, instant cook,
// double coins, auto serve). An icon object of that name in the scene's head-up display is reused.
struct HudIcon {
  const char* name;    // the head-up icon's name
  const char* sprite;  // its picture, when the scene has no such icon
};
const std::array<HudIcon, 5> kHudIcons = {{
    {"No angry customer", "noAngryBooster"},
    {"No burn", "noBurnBooster"},
    {"Instant cook", "instantCookBooster"},
    {"Double coins", "doubleCoinsBooster"},
    {"Auto serve", "autoServeBooster"},
}};
// The buttons (progression/boost_buttons.h), in a row under the pause dialog's own buttons.
constexpr std::array<Vec3, 5> kButtonsAt = {
    {{-360, -200, 0}, {-180, -200, 0}, {0, -200, 0}, {180, -200, 0}, {360, -200, 0}}};

// ---- Head-up slots of the boosters in use, taken in order: along the top edge, above the
// counter's places and clear of the rescue items on the left.
constexpr int kHudSlots = 5;
constexpr Vec3 kFirstHudSlotAt = {-880, 470, 0};
constexpr float kHudSlotStep = 110;

// ---- The buy dialog and the locked-booster message share one container over the pause dialog.
constexpr const char* kDialogsBox = "BoosterDialogs";

// ================================================================================================

GameObject* findNamed(GameObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (size_t i = 0; i < root.childCount(); ++i)
    if (GameObject* found = findNamed(*root.child(i), name)) return found;
  return nullptr;
}

// The scene's in-level interface: the one that runs the level (the rescue-item intro dialog also
// derives from it, without a table).
UiMAnager* levelInterface(platform::Engine& engine) {
  UiMAnager* fallback = nullptr;
  GameObject& scene = engine.sceneRoot();
  for (size_t i = 0; i < scene.childCount(); ++i)
    for (UiMAnager* ui : scene.child(i)->getComponentsInChildren<UiMAnager>(true)) {
      if (ui->table) return ui;
      if (!fallback) fallback = ui;
    }
  return fallback;
}

class PanelBuilder {
 public:
  PanelBuilder(platform::Engine& e, UiMAnager& ui) : engine_(e), ui_(ui) {}

  BoostsManager* build() {
    panel_ = engine_.createObject("BoostsManager").addComponent<BoostsManager>();
    panel_->ui = &ui_;
    panel_->isevent = false;
    ui_.boostManager = panel_;
    buildHud();
    if (GameObject* pause = ui_.pauseDialogue.get())
      buildButtons(*pause);
    else
      platform::log("Booster panel: the scene has no pause dialog; no booster buttons");
    buildDialogs();
    return panel_;
  }

 private:
  platform::Engine& engine_;
  UiMAnager& ui_;
  BoostsManager* panel_ = nullptr;

  GameObject& object(const std::string& name, GameObject* parent, Vec3 at) {
    GameObject& o = engine_.createObject(name, parent);
    o.setPosition(at);
    return o;
  }

  void buildHud() {
    GameObject* hud = ui_.gamePlayUI.get();
    if (!hud) hud = ui_.gameObject();
    for (int s = 0; s < kHudSlots; ++s)
      panel_->positions.emplace_back(
          &object("Booster Slot " + std::to_string(s + 1), hud,
                  {kFirstHudSlotAt.x + kHudSlotStep * float(s), kFirstHudSlotAt.y, 0}));
    panel_->positionStatus.assign(size_t(kHudSlots), false);
    for (const HudIcon& v : kHudIcons) {
      GameObject* icon = findNamed(*hud, v.name);
      if (!icon) icon = &object(v.name, hud, {});
      Image* picture = icon->getComponent<Image>();
      if (!picture) picture = icon->addComponent<Image>(v.sprite);
      // Shown only while its booster is in use; until then it waits on the first slot, where a
      // booster tutorial that points at it finds the first booster switched on.
      icon->setPosition(panel_->positions.front()->position());
      icon->setActive(false);
      panel_->powerUpImages.emplace_back(picture);
    }
  }

  void buildButtons(GameObject& pause) {
    for (size_t n = 0; n < kButtonsAt.size(); ++n) {
      panel_->boosts.emplace_back(&addBoosterButton(pause, kButtonsAt[n], n, *panel_));
    }
  }

  void buildDialogs() {
    GameObject& box = object(kDialogsBox, ui_.gameObject(), {});
    box.addComponent<platform::Blocker>();
    box.setActive(false);
    addBoosterDialogs(box, *panel_);
  }
};

}  // namespace

BoostsManager* addLevelBoostsPanel(platform::Engine& engine) {
  UiMAnager* ui = levelInterface(engine);
  if (!ui) {
    platform::log("Booster panel: the scene has no in-level interface; no boosters in it");
    return nullptr;
  }
  // Every field is set before the panel wakes; inside a scene load it wakes with the rest of the
  // scene, and always before the level controller starts.
  engine.beginBuild();
  BoostsManager* panel = PanelBuilder(engine, *ui).build();
  engine.endBuild();
  return panel;
}
