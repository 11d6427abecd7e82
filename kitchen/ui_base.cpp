/*
 * Opens and closes a screen's dialogs and copies the stored coin and gem balances onto its bars.
 * Opening shows the dialog with its container and then pops it; closing pops first and hides in
 * the pop's callback. The shop has a longer way out: closing it leads to the free gem panel, and
 * closing that panel brings back the dialog openShopDialogue remembered. The escape check in
 * update and the play-on button share isEscapPressed, which keeps a held key from asking twice.
 */
#include "kitchen/ui_base.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "data/game_constants.h"
#include "data/pref_property.h"
#include "kitchen/dialog_helpers.h"
#include "kitchen/services.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"

using platform::GameObject;
using platform::Ref;

namespace {

using dialog_helpers::containerOf;
using dialog_helpers::hideWithContainer;
using dialog_helpers::popDialog;
using dialog_helpers::showWithContainer;

// The balances the bars show, read straight from the store (the same keys GameEconomy uses), so the
// bars work in a scene that has no economy object yet.
const AddingInt kCoins{GameConstants::totalCoins};
const AddingInt kGems{GameConstants::totalGems};

services::SoundManager& sound() {
  return services::SoundManager::get();
}

void bump(const Ref<platform::Image>& bar) {
  if (auto* image = bar.get())
    if (auto* animator = image->gameObject()->getComponent<platform::SpriteAnimator>())
      animator->play();
}

// Bars and texts pair up by index, and the loop runs over the bars. With three bars and two texts
// the third bar only plays its animation; with one bar and two texts the second text is left as it
// was.
void writeBalance(const std::vector<Ref<platform::Image>>& bars,
                  const std::vector<Ref<platform::Text>>& texts, int balance, bool writeText) {
  for (size_t i = 0; i < bars.size(); ++i) {
    bump(bars[i]);
    if (!writeText || i >= texts.size()) continue;
    if (auto* text = texts[i].get()) text->setText(std::to_string(balance));
  }
}

}  // namespace

void UI::update() {
  try {
    GameObject* dialog = exitDialogue.get();
    if (!dialog || isEscapPressed || !engine().escapeHeld()) return;
    GameObject* box = containerOf(dialog);
    // Where the dialog has a container, the container's state decides, so the exit dialog does not
    // open while that container is up.
    if ((box ? box : dialog)->activeInHierarchy()) return;
    isEscapPressed = true;
    showDialogue(dialog);
  } catch (const std::exception& e) {
    platform::log(std::string("Exception in the escape check: ") + e.what());
  }
}

// ---------------------------------------------------------------- virtual operations

void UI::clickOnGetFreeCoins() {
  GameConstants::checkForWatchVideo = "MainMenucheck";
  sound().buttonSound(1);
}

void UI::clickOnPlayOn() {
  // The flag is cleared while the dialog is still visible; until the pop ends and hides it, the
  // active check in update stops a held escape key from opening it again.
  isEscapPressed = false;
  clickOnCrossOfDialogues(exitDialogue);
}

void UI::clickOnCrossOfDialogues(Ref<GameObject> dialogue) {
  sound().buttonSound(1);
  sound().popUpSound(1);
  GameObject* dialog = dialogue.get();
  if (!dialog) return;
  // On game time: at time scale 0 the dialog stays up until the level runs again.
  popDialog(dialog, 1.2f, 1.0f, 0.2, false, [dialogue] { hideWithContainer(dialogue.get()); });
}

// Unlike clickOnCrossOfDialogues, this hides the dialog alone and leaves its container showing.
void UI::clickOnCrossLangOfDialogues(Ref<GameObject> dialogue) {
  sound().buttonSound(1);
  sound().popUpSound(1);
  GameObject* dialog = dialogue.get();
  if (!dialog) return;
  popDialog(dialog, 1.2f, 1.0f, 0.2, false, [dialogue] {
    if (GameObject* d = dialogue.get()) d->setActive(false);
  });
}

void UI::clickOnHomeButton() {
  auto& player = sound();
  player.changeTrack(player.getMainMenuMusic());
  // Effects are stopped before the click is played, so the stop cannot cut the click off.
  if (platform::AudioSource* effects = player.getSoundAudioSource()) effects->stop();
  player.buttonSound(1);
}

void UI::openShopDialogue(Ref<GameObject> lastOpenDialogue) {
  lastDialogueOpened = lastOpenDialogue;
  showDialogue(shopDialogue);
}

void UI::clickOnCrossButtonOfShop() {
  sound().buttonSound(1);
  sound().popDownSound(1);
  // The callback runs after the pop, when this screen may be gone, so it holds a Ref and checks it
  // instead of capturing this.
  Ref<UI> self(this);
  auto openFreeGemPanel = [self] {
    UI* ui = self.get();
    if (!ui) return;
    hideWithContainer(ui->shopDialogue.get());
    GameObject* panel = ui->freeGemPanel.get();
    if (!panel) {
      // No offer on this screen: back to the dialog the shop was opened from, as the offer's
      // close would do, so a level paused behind the shop is never left without a dialog.
      ui->reopenDialogBeforeShop();
      return;
    }
    // Shown only after the shop has been hidden: in the other order, a container shared by both
    // would end up hidden.
    showWithContainer(panel);
    popDialog(panel, 1.0f, -1, 0.2, true);
    services::FreeGemRewardHandler::get().StartLoadingBarFilling();
  };
  if (GameObject* shop = shopDialogue.get())
    popDialog(shop, 1.2f, 1.0f, 0.2, true, openFreeGemPanel);
  else
    openFreeGemPanel();
}

void UI::reopenDialogBeforeShop() {
  if (!lastDialogueOpened) return;
  Ref<GameObject> again = lastDialogueOpened;
  // Forgotten before the dialog is shown, so it comes back once. clickOnShopButton records
  // nothing, and a leftover value would send its shop back to an old dialog.
  lastDialogueOpened.reset();
  showDialogue(again);
}

void UI::OnClickCrossOfFreeGemPanel() {
  Ref<UI> self(this);
  auto closePanel = [self] {
    UI* ui = self.get();
    if (!ui) return;
    services::FreeGemRewardHandler::get().RsetData();
    hideWithContainer(ui->freeGemPanel.get());
    ui->reopenDialogBeforeShop();
  };
  if (GameObject* panel = freeGemPanel.get())
    popDialog(panel, 1.2f, 1.0f, 0.2, true, closePanel);
  else
    closePanel();
}

void UI::showDialogue(Ref<GameObject> dialogue) {
  GameObject* dialog = dialogue.get();
  if (!dialog) return;
  sound().buttonSound(1);
  sound().popDownSound(1);
  showWithContainer(dialog);
  popDialog(dialog, 1.1f, 0.95f, 0.2, true);
}

void UI::PopUpEventDialogue(Ref<GameObject> dialogue) {
  sound().buttonSound(1);
  sound().popDownSound(1);
  GameObject* dialog = dialogue.get();
  if (!dialog) return;
  showWithContainer(dialog);
  popDialog(dialog, 2.1f, 1.95f, 0.2, false);
}

// ---------------------------------------------------------------- bars

void UI::showCoins() {
  writeBalance(coinsForShowOnBar, textForCoins, kCoins.get(), true);
}

void UI::showGems() {
  writeBalance(gemsForShowOnBar, textForGems, kGems.get(), true);
}

// A negative balance, say -5, still animates the bars but leaves the old text in place.
void UI::ShowCoins() {
  const int coins = kCoins.get();
  writeBalance(coinsForShowOnBar, textForCoins, coins, coins >= 0);
}

void UI::ShowGems() {
  writeBalance(gemsForShowOnBar, textForGems, kGems.get(), true);
}

void UI::showGemsAds() {
  if (!gemsForShowOnBar.empty()) bump(gemsForShowOnBar.front());
  if (auto* text = gemtextfrquickbuz.get()) text->setText(std::to_string(kGems.get()));
}

void UI::PlayCoinParticle() {
  if (auto* particles = coinParticle.get(); particles && !particles->isPlaying()) particles->play();
}

void UI::PlayGemParticle() {
  if (auto* particles = gemParticle.get(); particles && !particles->isPlaying()) particles->play();
}

void UI::updateBoosterText() {
  services::BoostsManager::get().updateBoosterText();
}

void UI::activeAnyPowerUpAvailable() {
  services::BoostsManager::get().activeAnyPowerUpAvailable();
}

// ---------------------------------------------------------------- buttons

void UI::rewardOnRewardedVideo() {
  // Pays only when clickOnGetFreeCoins left its mark; with any other value the coins stay
  // untouched and no sound plays.
  if (GameConstants::checkForWatchVideo != "MainMenucheck") return;
  kCoins.set(10);
  sound().coinsAddSound(1);
}

void UI::clickOnPrivacyButton() {
  sound().buttonSound(1);
}

void UI::clickOnLinkButtons(const std::string& link) {
  sound().buttonSound(1);
  // The opener refuses anything else as well; checking here keeps a bad scene binding visible in
  // the log even where no opener is installed.
  if (link.rfind("https:", 0) != 0 && link.rfind("mailto:", 0) != 0) {
    platform::log("Refused to open the link \"" + link + "\": only https: and mailto: are opened");
    return;
  }
  services::LinkOpener::get().openURL(link);
}

void UI::clickOnQuitButton() {
  sound().buttonSound(1);
  engine().quitApplication();
}

void UI::ExitGame() {
  engine().quitApplication();
}

// Does nothing while DialougParent is showing; openShopDialogue has no such check, so it can open
// the shop from a dialog.
void UI::clickOnShopButton() {
  if (GameObject* box = DialougParent.get(); box && box->activeInHierarchy()) return;
  showDialogue(shopDialogue);
}

// The Ref is taken by value so that it lives in the coroutine across the wait, and is read
// afterwards because the button may be destroyed meanwhile.
platform::Routine UI::doOffObjects(Ref<GameObject> button) {
  co_await platform::waitForSeconds(0.3);
  if (GameObject* b = button.get()) b->setActive(false);
}
