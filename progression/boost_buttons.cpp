/*
 * Builds the booster buttons and their two dialogs from nested engine objects and wires them to a
 * BoostsManager. addBoosterButton joins a kind's look with its row of boosterKinds() on one Boosts
 * component; addBoosterDialogs fills the panel's dialog fields and hooks the taps back to the
 * panel. The Boosts code later finds the tick and the badge by child index, so the order in which
 * a button's children are created matters.
 */
#include "progression/boost_buttons.h"

#include <functional>
#include <string>
#include <utility>

#include "platform/engine.h"
#include "platform/ui.h"
#include "progression/boosts.h"
#include "progression/boosts_manager.h"
#include "progression/no_angry_customer_boost.h"

using platform::GameObject;
using platform::Image;
using platform::Text;
using platform::Vec3;

namespace {

// Designer values of the booster buttons (pictures are sprite names of the booster atlas).
const std::array<BoosterButtonLook, 5> kLooks = {{
    {"No Angry", "boosterNoAngry", "No Angry Booster will keep your customers always happy"},
    {"No Burn", "boosterNoBurn", "NO Burn Booster will keep your food never getting burned again"},
    {"Instant Cook", "boosterInstantCook", "Quick Cook Booster will cook your food instantly"},
    {"Double Coins", "boosterDoubleCoins", "Double Coin Booster will double your earned coins"},
    {"Auto Serve", "boosterAutoServe", "Auto Serve Booster Will serve your food automatically"},
}};
constexpr const char* kLockedLook = "boosterLocked";
constexpr float kLockedShade = 0.5f;  // grey of a locked button
constexpr const char* kTickSprite = "boosterTick";
constexpr const char* kBadgeSprite = "boosterBadge";

// Every part sits where its parent is.
GameObject& part(GameObject& parent, const std::string& name, bool shown = true) {
  GameObject& o = parent.engine().createObject(name, &parent);
  o.setPosition(parent.position());
  o.setActive(shown);
  return o;
}
Text* text(GameObject& parent, const std::string& name) {
  return part(parent, name).addComponent<Text>();
}
// The picture name is derived from the button name: "Get Free" takes the sprite "Get FreeButton",
// so renaming a button also changes its picture.
GameObject& button(GameObject& parent, const std::string& name, std::function<void()> onTap) {
  GameObject& o = part(parent, name);
  o.addComponent<Image>(name + "Button");
  o.addComponent<platform::Button>()->addListener(std::move(onTap));
  return o;
}

// The case numbers must follow the row order of kLooks and boosterKinds(), since each class picks
// its own row by the same number.
Boosts* addKind(GameObject& b, size_t powerUpNumber) {
  switch (powerUpNumber) {
    case 0:
      return b.addComponent<NoAngryCustomerBoost>();
    case 1:
      return b.addComponent<SaveBurnBoost>();
    case 2:
      return b.addComponent<InstantCookBoost>();
    case 3:
      return b.addComponent<DoubleCoinsBoost>();
    default:
      return b.addComponent<AutoServeCustomerBoost>();
  }
}

}  // namespace

const std::array<BoosterButtonLook, 5>& boosterButtonLooks() {
  return kLooks;
}

Boosts& addBoosterButton(GameObject& parent, Vec3 at, size_t powerUpNumber, BoostsManager& panel) {
  // A number past the table falls back to the last kind: 7 becomes 4, auto serve. The same n then
  // indexes both tables and picks the class, so look, data and behaviour agree.
  const size_t n = powerUpNumber < kLooks.size() ? powerUpNumber : kLooks.size() - 1;
  const BoosterButtonLook& look = kLooks[n];
  const BoosterKind& kind = boosterKinds()[n];
  GameObject& b = parent.engine().createObject(look.name, &parent);
  b.setPosition(at);
  b.addComponent<Image>(kLockedLook)
      ->setColor(platform::Color(kLockedShade, kLockedShade, kLockedShade));
  b.addComponent<platform::Button>();
  // The tick has to be created before the badge: showTick() addresses them as child 0 and child 1.
  part(b, "Tick", false).addComponent<Image>(kTickSprite);
  GameObject& badge = part(b, "Badge", false);
  badge.addComponent<Image>(kBadgeSprite);
  Boosts* booster = addKind(b, n);
  booster->boostsManager = &panel;
  booster->boostNumber = kind.boostNumber;
  booster->changeImage = look.unlockedLook;
  booster->textForStatemt = look.description;
  booster->unlockReqString = boosterUnlockMessage(kind);
  // The count is a child of the badge, so it shows and hides together with it.
  booster->textForNumberOfBoosts = text(badge, "Count");
  return *booster;
}

void addBoosterDialogs(GameObject& box, BoostsManager& panel) {
  auto dialog = [&](const std::string& name) -> GameObject& {
    GameObject& d = part(box, name, false);
    d.addComponent<Image>(name + "Panel");
    return d;
  };
  GameObject& buy = dialog("BuyBooster");
  GameObject& locked = dialog("LockedBooster");
  panel.bootsDialogue = &buy;
  panel.dialogueInformation = &locked;
  panel.dialogueInformationPart = &part(buy, "Information", false);
  panel.moreGemsRequiredObject = &part(buy, "More Gems", false);
  panel.textForStatment = text(buy, "Statement");
  // Both texts lie inside the "More Gems" part, so the panel shows or hides the whole shortage
  // line through that one object.
  panel.textOfInformation = text(*panel.moreGemsRequiredObject, "Need");
  panel.moreTxt = text(*panel.moreGemsRequiredObject, "More");
  panel.priceText = text(buy, "Price");
  panel.informationOfunlockItem = text(locked, "Unlocks");

  // The listeners hold a Ref and test it on each tap, so a tap after the panel is gone does
  // nothing.
  platform::Ref<BoostsManager> p = &panel;
  // The three purchase buttons share one handler. clickOnOkButton() compares the price with the
  // gems itself, so which button was tapped makes no difference.
  auto confirm = [p] {
    if (BoostsManager* m = p.get()) m->clickOnOkButton();
  };
  GameObject& getFree = button(buy, "Get Free", confirm);
  GameObject& buyGems = button(buy, "Buy Gems", confirm);
  GameObject& buyBooster = button(buy, "Buy Booster", confirm);
  // They start hidden; clickOnBoosts() shows the one that fits the offer.
  for (GameObject* o : {&getFree, &buyGems, &buyBooster}) o->setActive(false);
  panel.getFreeButton = &getFree;
  panel.buyGemsButton = &buyGems;
  panel.buyBoostShopButton = &buyBooster;
  // Leaving the buy dialog goes through clickOnCrossButtonOfBoost(), which asks for the target
  // screen back even when gems were short.
  button(buy, "Close", [p] {
    if (BoostsManager* m = p.get()) m->clickOnCrossButtonOfBoost();
  });
  platform::Ref<GameObject> lockedRef = &locked;
  // The plain close is enough here: showInformation() has set okStatus to 1, which brings the
  // target screen back.
  button(locked, "Close", [p, lockedRef] {
    if (BoostsManager* m = p.get()) m->clickOnCrossButtn(lockedRef);
  });
}
