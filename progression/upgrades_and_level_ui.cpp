#include "progression/upgrades_and_level_ui.h"

#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/pref_property.h"
#include "kitchen/dialog_helpers.h"
#include "kitchen/level_manager.h"
#include "kitchen/rescue_items.h"
#include "kitchen/upgrade_items.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "progression/level_and_upgrade_manager.h"
#include "progression/upgrade_items_manager.h"

using C = GameConstants;
using platform::GameObject;
using platform::Ref;

namespace {

using dialog_helpers::containerOf;

const AddingInt kCoins{C::totalCoins};
const AddingInt kGems{C::totalGems};

int stored(std::string_view key, int defaultValue = 0) {
  return platform::prefs().getInt(key, defaultValue);
}

std::string tr(std::string_view phrase) {
  return platform::localization().translate(phrase);
}

// The spends go through the economy object when there is one, so that it keeps its copies of the
// balances; the keys are the same either way.
void spendCoins(int coins) {
  if (GameEconomy::instance)
    GameEconomy::instance->SUBTRACT_TOTAL_COINS_OF_GAME(coins);
  else
    kCoins.subtract(coins);
}
void spendGems(int gems) {
  if (GameEconomy::instance)
    GameEconomy::instance->SUBTRACT_TOTAL_GEMS_OF_GAME(gems);
  else
    kGems.subtract(gems);
}

services::SoundManager& sound() {
  return services::SoundManager::get();
}

void setShown(const Ref<GameObject>& o, bool on) {
  if (GameObject* p = o.get()) p->setActive(on);
}

template <class T>
void setText(const Ref<platform::Text>& t, T&& value) {
  if (auto* text = t.get()) text->setText(std::forward<T>(value));
}

template <class T>
T* at(const std::vector<Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

// Two scale steps of 0.2 s on real time, then `then`. A motion still running on the dialog is
// killed first, so a close that has not ended never hides a dialog opened again meanwhile.
void pop(GameObject* dialog, float first, float second, std::function<void()> then = {}) {
  auto& tweens = dialog->engine().tweens();
  tweens.kill(dialog);
  auto seq = tweens.sequence()
                 .append(tweens.scale(dialog, first, 0.2))
                 .append(tweens.scale(dialog, second, 0.2));
  if (then) seq.appendCallback(std::move(then));
  seq.setRealTime(true);
}

void openDialog(const Ref<GameObject>& dialogue, float first = 1.2f, float second = 1.0f) {
  GameObject* dialog = dialogue.get();
  if (!dialog) {
    platform::log("UpgradesAndLevelUI: a dialog missing from the scene was not opened");
    return;
  }
  if (GameObject* box = containerOf(dialog)) box->setActive(true);
  dialog->setActive(true);
  pop(dialog, first, second);
}

}  // namespace

// ---------------------------------------------------------------- set-up

void UpgradesAndLevelUI::awake() {
  takeInstanceIfFree();
  services::UpgradesAndLevelUI::install(this, *this);
}

void UpgradesAndLevelUI::start() {
  UpdateKeyInformation();
}

bool UpgradesAndLevelUI::isEventMap() const {
  const LevelAndUpgradeManager* hub = levelAndUpgradeManager.get();
  const LevelManager* map = hub ? hub->levelManager.get() : nullptr;
  return map && map->level.empty() && !map->eventLevels.empty();
}

void UpgradesAndLevelUI::loadScene(const std::string& sceneName) {
  if (LevelAndUpgradeManager* hub = levelAndUpgradeManager.get()) {
    hub->loadScene(sceneName);
    return;
  }
  GameConstants::sceneName = sceneName;
  engine().loadScene("LoadingScene");
}

// ---------------------------------------------------------------- overrides of UI

void UpgradesAndLevelUI::clickOnCrossOfDialogues(Ref<GameObject> dialogue) {
  UI::clickOnCrossOfDialogues(dialogue);
  setShown(uiHut, true);
}

void UpgradesAndLevelUI::hideTargetScreen() {
  setShown(uiHut, true);
  GameObject* screen = targetScreen.get();
  if (!screen) return;
  auto& tweens = engine().tweens();
  tweens.kill(screen);
  Ref<GameObject> target = targetScreen;
  tweens.scale(screen, 1.2f, 0.2).setRealTime(true).onComplete([target] {
    GameObject* s = target.get();
    if (!s) return;
    s->engine().tweens().scale(s, 1.0f, 0.2).setRealTime(true);
    s->setActive(false);
  });
}

void UpgradesAndLevelUI::showTargetScreen() {
  commonDataOfTargetScreen();
  GameObject* screen = targetScreen.get();
  if (screen) {
    if (GameObject* box = containerOf(screen)) box->setActive(true);
    screen->setActive(true);
    pop(screen, 1.1f, 0.95f);
  } else {
    platform::log("UpgradesAndLevelUI: no target screen in the scene");
  }
  setShown(uiHut, false);
  sound().buttonSound(1);
  sound().popUpSound(1);
}

void UpgradesAndLevelUI::commonDataOfTargetScreen() {
  services::BoostsManager::get().updateBoosterText();
  if (const GameEconomy* level = GameEconomy::instance) {
    levelNumber = level->levelNumber;
    subLevelNumber = level->subLevelNumber;
    targetLTime = level->targetTime;
    targetLDishes = level->targetDishes;
    targetLThumbsUp = level->targetThumbsUp;
    targetLCoins = level->targetCoins;
    sideTargetNumber = level->sideTarget;
    gamePlayNumber = level->gpNumber;
  }

  for (size_t i = 0; i < levelCounterStars.size(); ++i) {
    GameObject* star = levelCounterStars[i].get();
    if (!star || star->childCount() == 0) continue;
    star->child(0)->setActive(int(i) <= subLevelNumber);
  }

  setText(textForLevelNumber, tr("LEVEL") + " " + std::to_string(levelNumber) + "-" +
                                  std::to_string(subLevelNumber + 1));

  const bool hasSide = sideTargetNumber >= 1 && sideTargetNumber < int(C::sideTargetText.size());
  if (platform::Image* icon = sideTarget.get()) {
    icon->gameObject()->setActive(hasSide);
    if (hasSide && size_t(sideTargetNumber) < sideTargetImages.size())
      icon->setSprite(sideTargetImages[size_t(sideTargetNumber)]);
  }

  std::string sentence;
  int goal = 0;
  size_t goalIcon = 0;
  if (targetLCoins > 0) {
    goal = targetLCoins;
    sentence = "Earn " + std::to_string(goal) + " coins";
  } else if (targetLDishes > 0) {
    goal = targetLDishes;
    goalIcon = 1;
    sentence = "Serve " + std::to_string(goal) + " dishes";
  } else if (targetLThumbsUp > 0) {
    goal = targetLThumbsUp;
    goalIcon = 2;
    sentence = "Get " + std::to_string(goal) + " thumbs up";
  }
  if (goal > 0) {
    setText(targetText, std::to_string(goal));
    if (platform::Image* icon = targetImage.get(); icon && goalIcon < targetedIcons.size())
      icon->setSprite(targetedIcons[goalIcon]);
  }
  const std::string side(hasSide ? C::sideTargetText[size_t(sideTargetNumber)] : "");
  if (targetLTime <= 0) {
    setShown(timer, false);
    sentence += "." + side;
  } else {
    setShown(timer, true);
    sentence += " in " + std::to_string(targetLTime) + " seconds, " + side;
  }
  setText(notificationText, sentence);
}

void UpgradesAndLevelUI::clickOnPlayButtonOfTargetScreen() {
  if (LevelAndUpgradeManager* hub = levelAndUpgradeManager.get())
    if (UpgradeItemsManager* offers = hub->upgradeItemsManager.get())
      offers->upgradeAllITemStatus();
  sound().buttonSound(1);
  if (sceneNameToLoad.empty()) {
    platform::log("UpgradesAndLevelUI: the target screen has no scene to load");
    return;
  }
  loadScene(sceneNameToLoad);
}

void UpgradesAndLevelUI::LoadEventMap() {
  if (stored(C::levelNumber) < kEventMapLevels) {
    setText(infoDialogueText, "Complete 15 Levels to Unlock Event");
    showInformationDialogue();
    return;
  }
  if (stored("EventAssetDownLoaded") == 1) {
    services::AdsManager::get().ShowInterstitial();
    const std::string leaving = engine().activeSceneName();
    loadScene("EventMap");
    platform::prefs().setString("PreviousScene", leaving);
    return;
  }
  if (!engine().isOnline()) {
    engine().showToast("Please connect to internet for download new content: ", 2);
    return;
  }
  platform::log("UpgradesAndLevelUI: the event map's content is not on this device yet");
}

void UpgradesAndLevelUI::ShowNextkeyLevel() {
  platform::log("Called to ShownextKeyLEvel() ");
  if (LevelManager* map = LevelManager::instance.get()) map->ClickOnLevelButton();
}

// ---------------------------------------------------------------- messages

void UpgradesAndLevelUI::showNoJobAvailableDialogue() {
  nojobavailibleshown = true;
  sound().buttonSound(1);
  sound().popUpSound(1);
  openDialog(noJobAvaiableDialogue);
  setShown(uiHut, false);
}

void UpgradesAndLevelUI::showInformationDialogue() {
  sound().popUpSound(1);
  openDialog(infoDialogue);
}

void UpgradesAndLevelUI::showEnergyLowMsg() {
  setText(infoDialogueText,
          tr("You don't have enough energy to play this level, Get some energy!!!"));
  setShown(getEnergyButton, true);
  showInformationDialogue();
}

void UpgradesAndLevelUI::ShowWhyLevelCantOpen(int keysNeeded, bool isLevel) {
  const int held = isLevel ? stored(C::keyValue)
                           : stored(std::string(C::eventLettersValue) + std::string(C::events));
  setText(infoDialogueText, tr("You need") + " " + std::to_string(keysNeeded) + " " +
                                tr("keys to play this level, You've") + " " + std::to_string(held) +
                                " " +
                                tr("keys, Play the previous levels to find the remaining keys!!!"));
  showInformationDialogue();
}

void UpgradesAndLevelUI::ShowWhyLevelCantOpenAssetBundle() {
  setText(infoDialogueText, "Asset Downloading Required");
  showInformationDialogue();
}

// ---------------------------------------------------------------- keys

void UpgradesAndLevelUI::updateKeys() {
  const std::string keys = std::to_string(stored(C::keyValue));
  for (auto& t : newEateryText) setText(t, keys);
}

int UpgradesAndLevelUI::requiredKeysFor(int done) {
  if (done >= 320) return 330;
  if (done >= 310) return 320;
  if (done >= 290) return 300;
  if (done >= 280) return 290;
  if (done >= 270) return 280;
  if (done >= 255) return 270;
  if (done >= 240) return 255;
  if (done >= 230) return 240;
  if (done >= 215) return 230;
  if (done >= 210) return 215;
  if (done >= 200) return 210;
  if (done < 0) return 10;
  return 10 * (done / 10 + 1);
}

void UpgradesAndLevelUI::UpdateKeyInformation() {
  if (isEventMap()) {
    levelsDone = stored(std::string(C::levelNumber) + std::string(C::events));
    currentKeys = stored(std::string(C::eventLettersValue) + std::string(C::events));
    requiredKeys = levelsDone < 10 ? 10 : levelsDone < 20 ? 20 : 30;
  } else {
    levelsDone = stored(C::levelNumber);
    currentKeys = stored(C::keyValue);
    requiredKeys = requiredKeysFor(levelsDone);
  }
  setText(requiredKeysTextForGiftInfo, std::to_string(requiredKeys));
  setText(totalKeysForGiftInfol, std::to_string(currentKeys));
}

// ---------------------------------------------------------------- the upgrade button

void UpgradesAndLevelUI::ActiveUpgradeBtn() {
  if (GameObject* play = playButton.get())
    if (GameObject* place = placeOfPlayButton.get()) play->setPosition(place->position());
  GameObject* button = upgradeButton.get();
  if (!button) return;
  button->setActive(true);
  if (GameObject* mark = button->firstChild())
    if (auto* attention = mark->getComponent<ExclaimationAnimationHandler>())
      attention->shouldUpgradeButtonAnimate();
}

bool UpgradesAndLevelUI::IsAnyRecommendationAvailable() {
  LevelAndUpgradeManager* hub = levelAndUpgradeManager.get();
  UpgradeItemsManager* offers = hub ? hub->upgradeItemsManager.get() : nullptr;
  return offers && offers->isAnyRecomendationAvailabe();
}

// ---------------------------------------------------------------- the buy dialog

int UpgradesAndLevelUI::RequiredGems(int price, int coins) {
  const long long missing = static_cast<long long>(price) - coins;
  if (missing <= 0) return 0;
  return static_cast<int>((missing + kCoinsPerGem - 1) / kCoinsPerGem);
}

void UpgradesAndLevelUI::clickOnItemForUpgrade(Ref<UpgradeItems> item) {
  UpgradeItems* offer = item.get();
  if (!offer) return;
  upgradeItemForRequest = item;
  setText(nameOfUpgrade, offer->nameOfItem);
  if (!offer->isUnlocked) {
    isPurchasePending = false;
    setText(infoDialogueText, "Unlocks at Level " + std::to_string(offer->unlockLevelNumber));
    openDialog(infoDialogue);
    return;
  }
  totalCoins = kCoins.get();
  upgradeReqCoins = offer->priceOfUpgrade;
  isPurchasePending = true;
  platform::Text* price = at(textOfInformation, 0);
  if (totalCoins < upgradeReqCoins) {
    commonInformationForUpgradedItem();
    const std::string gems = std::to_string(RequiredGems(upgradeReqCoins, totalCoins));
    const std::string coins = std::to_string(totalCoins);
    const std::string priceText = std::to_string(upgradeReqCoins);
    const std::string texts[] = {priceText, coins, gems, priceText, "/" + coins, coins, gems};
    for (size_t i = 0; i < std::size(texts); ++i)
      if (platform::Text* t = at(textOfInformation, i)) t->setText(texts[i]);
    if (price) price->setColor(platform::Color::red());
    setShown(dialogueInformationPart, true);
    okStatus = 2;
  } else {
    if (price) {
      price->setText(std::to_string(upgradeReqCoins));
      price->setColor(platform::Color::black());
    }
    commonInformationForUpgradedItem();
    okStatus = 1;
  }
  openDialog(upgradeItemDialogue);
}

void UpgradesAndLevelUI::commonInformationForUpgradedItem() {
  const UpgradeItems* offer = upgradeItemForRequest.get();
  if (!offer) return;
  auto fill = [](const std::vector<std::string>& pictures,
                 const std::vector<Ref<platform::Image>>& images,
                 const std::vector<Ref<platform::Text>>& texts, int from, int to) {
    for (size_t i = 0; i < 2 && i < pictures.size(); ++i)
      if (platform::Image* image = at(images, i)) image->setSprite(pictures[i]);
    if (platform::Text* t = at(texts, 0)) t->setText(std::to_string(from));
    if (platform::Text* t = at(texts, 1)) t->setText(std::to_string(to));
  };
  if (!offer->quantityImage.empty()) {
    setShown(quatityInformationPart, true);
    fill(offer->quantityImage, quantityImageOfDialogue, textQuantityOfDialogue, offer->quantityFrom,
         offer->quantityTo);
  }
  if (!offer->advantageImage.empty()) {
    setShown(advantageInformationPart, true);
    fill(offer->advantageImage, advatageImageOfDialogue, textAdvantageOfDialogue,
         offer->advantageFrom, offer->advantageTo);
  }
}

void UpgradesAndLevelUI::upgradeClickedItem(UpgradeItems& offer) {
  GameObject* first = offer.gameObject()->firstChild();
  if (GameObject* badge = first ? first->lastChild() : nullptr) badge->setActive(false);
  offer.upgradeClickedItem();
}

void UpgradesAndLevelUI::clickOnBuyUpgradeButton() {
  UpgradeItems* offer = upgradeItemForRequest.get();
  if (!offer || !isPurchasePending) {
    platform::log("UpgradesAndLevelUI: no upgrade waits to be bought");
    closeDialogueOfUpgradeDialogue(upgradeItemDialogue);
    return;
  }
  if (kCoins.get() >= upgradeReqCoins) {
    isPurchasePending = false;
    shouldParentOff = true;
    spendCoins(upgradeReqCoins);
    showCoins();
    upgradeClickedItem(*offer);
  } else {
    // The two dialogs share their container: it stays while the out-of-currency one is up.
    shouldParentOff = false;
    openDialog(outOfCurrencyDialogue);
  }
  closeDialogueOfUpgradeDialogue(upgradeItemDialogue);
}

void UpgradesAndLevelUI::clickOnBuyUpgradeFromOutOfCurrencyButton() {
  shouldParentOff = true;
  closeDialogueOfUpgradeDialogue(outOfCurrencyDialogue);
  UpgradeItems* offer = upgradeItemForRequest.get();
  if (!offer || !isPurchasePending) {
    platform::log("UpgradesAndLevelUI: no upgrade waits to be bought");
    return;
  }
  const int coins = kCoins.get();
  const int gems = RequiredGems(upgradeReqCoins, coins);
  if (kGems.get() < gems) {
    openShopDialogue(outOfCurrencyDialogue);
    return;
  }
  isPurchasePending = false;
  // All the coins go, but never more than the price: coins won since the dialog opened stay.
  const int coinsTaken = coins <= 0 ? 0 : (coins < upgradeReqCoins ? coins : upgradeReqCoins);
  spendCoins(coinsTaken);
  spendGems(gems);
  showCoins();
  showGems();
  upgradeClickedItem(*offer);
}

void UpgradesAndLevelUI::closeDialogueOfUpgradeDialogue(Ref<GameObject> dialogue) {
  sound().buttonSound(1);
  sound().popDownSound(1);
  GameObject* dialog = dialogue.get();
  if (!dialog) return;
  Ref<UpgradesAndLevelUI> self(this);
  pop(dialog, 1.2f, 1.0f, [self, dialogue] {
    UpgradesAndLevelUI* screen = self.get();
    GameObject* d = dialogue.get();
    if (!screen || !d) return;
    if (screen->shouldParentOff) {
      screen->shouldParentOff = false;
      if (GameObject* box = containerOf(d)) box->setActive(false);
    }
    d->setActive(false);
    setShown(screen->advantageInformationPart, false);
    setShown(screen->quatityInformationPart, false);
    setShown(screen->dialogueInformationPart, false);
  });
}
