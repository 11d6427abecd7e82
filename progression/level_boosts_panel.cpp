#include "progression/level_boosts_panel.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "kitchen/ui_manager.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "progression/boosts.h"
#include "progression/boosts_manager.h"
#include "progression/no_angry_customer_boost.h"

using platform::GameObject;
using platform::Image;
using platform::Text;
using platform::Vec3;

namespace {

// ================================================================================================
// Designer values of the booster panel of every restaurant scene. Positions are world positions
// on a 1920 x 1080 screen centred on the origin (y up); pictures are sprite names of the atlas the
// map's booster buttons use.
// ================================================================================================

// ---- The buttons, by power-up number (no angry, no burn, instant cook, double coins, auto
// serve), and the head-up icon of each. An icon object of that name in the scene's head-up display
// is reused.
struct BoosterValues {
  const char* button;        // the button's name in the pause dialog
  const char* unlockedLook;  // the button's picture once the kind is open to the player
  const char* description;   // phrase of the buy dialog
  const char* hudIcon;       // the head-up icon's name
  const char* hudSprite;     // its picture, when the scene has no such icon
};
const std::array<BoosterValues, 5> kBoosters = {{
    {"No Angry", "boosterNoAngry", "No Angry Booster will keep your customers always happy",
     "No angry customer", "noAngryBooster"},
    {"No Burn", "boosterNoBurn", "NO Burn Booster will keep your food never getting burned again",
     "No burn", "noBurnBooster"},
    {"Instant Cook", "boosterInstantCook", "Quick Cook Booster will cook your food instantly",
     "Instant cook", "instantCookBooster"},
    {"Double Coins", "boosterDoubleCoins", "Double Coin Booster will double your earned coins",
     "Double coins", "doubleCoinsBooster"},
    {"Auto Serve", "boosterAutoServe", "Auto Serve Booster Will serve your food automatically",
     "Auto serve", "autoServeBooster"},
}};
constexpr const char* kLockedLook = "boosterLocked";
constexpr float kLockedShade = 0.5f;  // grey of a locked button
constexpr const char* kTickSprite = "boosterTick";
constexpr const char* kBadgeSprite = "boosterBadge";
// In a row under the pause dialog's own buttons.
constexpr std::array<Vec3, 5> kButtonsAt = {
    {{-360, -200, 0}, {-180, -200, 0}, {0, -200, 0}, {180, -200, 0}, {360, -200, 0}}};

// ---- Head-up slots of the boosters in use, taken in order: along the top edge, above the
// counter's places and clear of the rescue items on the left.
constexpr int kHudSlots = 5;
constexpr Vec3 kFirstHudSlotAt = {-880, 470, 0};
constexpr float kHudSlotStep = 110;

// ---- The buy dialog and the locked-booster message share one container over the pause dialog.
constexpr const char* kDialogsBox = "BoosterDialogs";
constexpr const char* kBuyDialog = "BuyBooster";
constexpr const char* kLockedDialog = "LockedBooster";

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

// A booster switched on at the level start is put in use while its button still waits, hidden in
// the pause dialog, for its own set-up, and that set-up shows the stock badge again. This one
// starts right after it (the next component of the same object) and puts the in-use look back.
class KeepBoosterInUseLook : public platform::Component {
 public:
  platform::Ref<Boosts> booster;

  void start() override {
    Boosts* b = booster.get();
    const auto* button = gameObject()->getComponent<platform::Button>();
    if (b && b->isBuy && button && !button->interactable()) b->boostItemUnderUse();
  }

  std::string_view typeName() const override { return "KeepBoosterInUseLook"; }
};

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
  Text* text(GameObject& parent, const std::string& name) {
    return object(name, &parent, parent.position()).addComponent<Text>();
  }
  GameObject& button(GameObject& parent, const std::string& name, std::function<void()> onTap) {
    GameObject& o = object(name, &parent, parent.position());
    o.addComponent<Image>(name + "Button");
    o.addComponent<platform::Button>()->addListener(std::move(onTap));
    return o;
  }
  GameObject& hidden(GameObject& parent, const std::string& name) {
    GameObject& o = object(name, &parent, parent.position());
    o.setActive(false);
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
    for (const BoosterValues& v : kBoosters) {
      GameObject* icon = findNamed(*hud, v.hudIcon);
      if (!icon) icon = &object(v.hudIcon, hud, {});
      Image* picture = icon->getComponent<Image>();
      if (!picture) picture = icon->addComponent<Image>(v.hudSprite);
      // Shown only while its booster is in use; until then it waits on the first slot, where a
      // booster tutorial that points at it finds the first booster switched on.
      icon->setPosition(panel_->positions.front()->position());
      icon->setActive(false);
      panel_->powerUpImages.emplace_back(picture);
    }
  }

  void buildButtons(GameObject& pause) {
    for (size_t n = 0; n < kBoosters.size(); ++n) {
      const BoosterValues& v = kBoosters[n];
      const BoosterKind& kind = boosterKinds()[n];
      GameObject& b = object(v.button, &pause, kButtonsAt[n]);
      b.addComponent<Image>(kLockedLook)
          ->setColor(platform::Color(kLockedShade, kLockedShade, kLockedShade));
      b.addComponent<platform::Button>();
      hidden(b, "Tick").addComponent<Image>(kTickSprite);
      GameObject& badge = hidden(b, "Badge");
      badge.addComponent<Image>(kBadgeSprite);
      Boosts* booster = nullptr;
      switch (n) {
        case 0:
          booster = b.addComponent<NoAngryCustomerBoost>();
          break;
        case 1:
          booster = b.addComponent<SaveBurnBoost>();
          break;
        case 2:
          booster = b.addComponent<InstantCookBoost>();
          break;
        case 3:
          booster = b.addComponent<DoubleCoinsBoost>();
          break;
        default:
          booster = b.addComponent<AutoServeCustomerBoost>();
          break;
      }
      booster->boostsManager = panel_;
      booster->boostNumber = kind.boostNumber;
      booster->changeImage = v.unlockedLook;
      booster->textForStatemt = v.description;
      booster->unlockReqString = boosterUnlockMessage(kind);
      booster->textForNumberOfBoosts = text(badge, "Count");
      b.addComponent<KeepBoosterInUseLook>()->booster = booster;
      panel_->boosts.emplace_back(booster);
    }
  }

  void buildDialogs() {
    GameObject& box = object(kDialogsBox, ui_.gameObject(), {});
    box.addComponent<platform::Blocker>();
    box.setActive(false);
    GameObject& buy = hidden(box, kBuyDialog);
    buy.addComponent<Image>(std::string(kBuyDialog) + "Panel");
    GameObject& locked = hidden(box, kLockedDialog);
    locked.addComponent<Image>(std::string(kLockedDialog) + "Panel");
    panel_->bootsDialogue = &buy;
    panel_->dialogueInformation = &locked;
    panel_->dialogueInformationPart = &hidden(buy, "Information");
    panel_->moreGemsRequiredObject = &hidden(buy, "More Gems");
    panel_->textForStatment = text(buy, "Statement");
    panel_->textOfInformation = text(*panel_->moreGemsRequiredObject, "Need");
    panel_->moreTxt = text(*panel_->moreGemsRequiredObject, "More");
    panel_->priceText = text(buy, "Price");
    panel_->informationOfunlockItem = text(locked, "Unlocks");

    platform::Ref<BoostsManager> p = panel_;
    auto confirm = [p] {
      if (BoostsManager* m = p.get()) m->clickOnOkButton();
    };
    GameObject& getFree = button(buy, "Get Free", confirm);
    GameObject& buyGems = button(buy, "Buy Gems", confirm);
    GameObject& buyBooster = button(buy, "Buy Booster", confirm);
    for (GameObject* o : {&getFree, &buyGems, &buyBooster}) o->setActive(false);
    panel_->getFreeButton = &getFree;
    panel_->buyGemsButton = &buyGems;
    panel_->buyBoostShopButton = &buyBooster;
    button(buy, "Close", [p] {
      if (BoostsManager* m = p.get()) m->clickOnCrossButtonOfBoost();
    });
    platform::Ref<GameObject> lockedRef = &locked;
    button(locked, "Close", [p, lockedRef] {
      if (BoostsManager* m = p.get()) m->clickOnCrossButtn(lockedRef);
    });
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
