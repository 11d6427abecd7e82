/*
 * Runs the in-level interface: it opens and closes the dialogs of a level, hides and shows the
 * HUD, passes calls between the level run and the clock, target bar, combo meter and result
 * screen, and sells the rescue packs. Opening a dialog freezes game time and hides the HUD, so
 * each way out of one has to bring back whatever the level still needs. Buttons mostly act in two
 * stages: the tap checks and raises flags and starts a scale tween, and the tween's callback does
 * the real work. Those flags stop a second tap, or the opposite answer, from acting while the
 * tween plays.
 */
#include "kitchen/ui_manager.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "data/economy_tables.h"
#include "data/game_constants.h"
#include "data/game_economy.h"
#include "data/pref_property.h"
#include "kitchen/combo.h"
#include "kitchen/dialog_helpers.h"
#include "kitchen/game_complete.h"
#include "kitchen/services.h"
#include "kitchen/table.h"
#include "kitchen/targeted_script.h"
#include "kitchen/timer_or_customer.h"
#include "kitchen/tutorial.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"

using platform::GameObject;
using platform::Ref;

namespace {

using dialog_helpers::containerOf;
using dialog_helpers::hideWithContainer;
using dialog_helpers::popDialog;
using dialog_helpers::showWithContainer;

// Balances and packs, read and spent straight through the store under GameEconomy's keys, so the
// interface works the same whether or not the scene has its economy object.
const AddingInt kGems{GameConstants::totalGems};
// Being const fixes only the key these objects use; set and subtract still write the stored
// balance.
const AddingInt kEnergy{GameConstants::totalEnergy};
const AddingInt kCupcakes{GameConstants::totalCupCakes};
const AddingInt kCandies{GameConstants::totalCandies};
const AddingInt kExtraCustomerPacks{GameConstants::numberOfExtraVailableCustomers};
const AddingInt kExtraTimePacks{GameConstants::numberOfExtraVailableTime};
const AddingInt kSecondChancePacks{GameConstants::numberOfSecondChance};

// Preference key set to 1 by the like and don't-like buttons, while "not now" leaves it alone.
// Changing the text would lose the answers already stored on devices.
constexpr std::string_view kRateAnswered = "callRateDialogue";
constexpr int kCustomerLevel = 1;  // Table::warningNumber of a level that counts customers

// A pack level's warning texts, by Table::warningNumber.
struct WarningOffer {
  const char* heading;
  const char* question;
};
constexpr WarningOffer kTimeOffer{"Out of Time!", "Want 40 Seconds More?"};
// The 4 promised here is also built into decreaseCustomer and into the counter arithmetic of
// clickOnBuyButtonOfWarningDialogue, so the three must change together.
constexpr WarningOffer kCustomerOffer{"Out of Customers!", "Want 4 Customers More?"};

services::SoundManager& sound() {
  return services::SoundManager::get();
}

// A text the scene has not wired is skipped, so callers need no check of their own.
void setText(const Ref<platform::Text>& text, const std::string& value) {
  if (auto* t = text.get()) t->setText(value);
}

// A negative index or one past the sprite list leaves the picture as it was.
// showSecondChanceDialogue relies on this when it passes a target number it has no message for.
void setIcon(const Ref<platform::Image>& image, const std::vector<std::string>& sprites,
             int index) {
  auto* picture = image.get();
  if (!picture || index < 0 || static_cast<size_t>(index) >= sprites.size()) return;
  picture->setSprite(sprites[static_cast<size_t>(index)]);
}

void addToCounter(const StoredInt& counter, int amount) {
  counter.add(amount);
}

// The clock sits in the HUD, and hiding the HUD for a dialog stops the clock's sequence while its
// running flag stays set. When the HUD shows again, a clock that was running goes on; one that was
// stopped (end of level, side-target breach) or never started stays as it is.
void resumeClockStoppedByHiding(TimerOrCustomer* clock) {
  if (!clock || !clock->isTimeRunning || clock->timeCoroutine.running()) return;
  // Showing the HUD is not enough if something above the clock is still hidden. The running flag
  // then stays set, so a later enableTopUI can try again.
  if (!clock->gameObject()->activeInHierarchy()) return;
  clock->runClock();
}

}  // namespace

// ---------------------------------------------------------------- engine hooks

void UiMAnager::awake() {
  takeInstanceIfFree();
  // Makes the method callable by name; the text must match the one ShowTargetShowingDialoug gives
  // to invoke.
  registerMethod("ShowHutOfDialoug", [this] { ShowHutOfDialoug(); });
}

// Replaces the base's escape check with one for a running level. isEscapedPressed keeps a held key
// from reopening the exit dialog every frame, and since the pause and target screens set it too,
// escape does not put the exit dialog on top of them.
void UiMAnager::update() {
  try {
    Table* run = table.get();
    if (!run || !engine().escapeDown()) return;
    if (run->isGameCompleted || isEscapedPressed) return;
    isEscapedPressed = true;
    showDialogue(exitDialogue);
  } catch (const std::exception& e) {
    platform::log(std::string("Exception in the escape check: ") + e.what());
  }
}

// ---------------------------------------------------------------- overrides of UI

void UiMAnager::RefreshWarningNumberCustomerorSeconds() {
  // Written before the table check because this count does not depend on the kind of level, while
  // the other one does.
  setText(totalNumberOfSecondChance, std::to_string(kSecondChancePacks.get()));
  Table* run = table.get();
  if (!run) return;
  const int packs =
      run->warningNumber == kCustomerLevel ? kExtraCustomerPacks.get() : kExtraTimePacks.get();
  setText(totalNumberOfAvailableExtraCustomerOrSeconds, std::to_string(packs));
}

// Undoes showDialogue: the HUD comes back, which also restarts a clock that hiding had stopped,
// and game time runs again.
void UiMAnager::clickOnCrossOfDialogues(Ref<GameObject> dialogue) {
  enableTopUI();
  engine().setTimeScale(1);
  UI::clickOnCrossOfDialogues(dialogue);
}

void UiMAnager::openShopDialogue(Ref<GameObject> lastOpenDialogue) {
  lastDialogueOpened = lastOpenDialogue;
  // Each opening selects mode 3, so a caller that wants another mode must choose it after this
  // call, as buyDazzler and buyCupcakes do with 2.
  services::Shop::get().clickOnEnableMode(3);
  showDialogue(shopDialogue);
}

void UiMAnager::clickOnCrossButtonOfShop() {
  UI::clickOnCrossButtonOfShop();
  GameObject* panel = freeGemPanel.get();
  if (panel && panel->activeInHierarchy())
    if (GameObject* hut = uiHut.get()) hut->setActive(false);
}

void UiMAnager::ShowPauseDialoug() {
  clickOnPauseButton();
}

void UiMAnager::activePowerUp(int powerUpNumber) {
  if (Table* run = table.get()) run->activePowerUp(powerUpNumber);
}

void UiMAnager::showDialogue(Ref<GameObject> dialogue) {
  GameObject* dialog = dialogue.get();
  if (!dialog) {
    // Stopping the level with nothing on screen to answer would leave it frozen for good.
    platform::log("No dialog to open: the level goes on");
    return;
  }
  // Everything on game time stands still from here until a closing path sets the scale back to 1.
  // The pop below therefore runs on real time; on game time it would never move.
  engine().setTimeScale(0);
  sound().buttonSound(1);
  sound().popDownSound(1);
  // Hiding the HUD also halts the clock's sequence. A path that closes the dialog and lets play go
  // on must show the HUD and get the clock going again, through enableTopUI or by its own calls.
  disableTopUI();
  showWithContainer(dialog);
  popDialog(dialog, 1.2f, 1.0f, 0.2, true);
}

void UiMAnager::hideTargetScreen() {
  GameObject* dialog = pauseDialogue.get();
  if (!dialog) return;
  dialog->setActive(false);
  // The callback runs later, when the scene may already be gone. It holds a Ref and tests it
  // instead of using this directly; the other tween callbacks here follow the same pattern.
  Ref<UiMAnager> self(this);
  popDialog(dialog, 1.2f, 1.0f, 0.2, true, [self] {
    // The level stays paused behind the booster panel.
    if (UiMAnager* ui = self.get()) ui->engine().setTimeScale(0);
  });
}

void UiMAnager::showTargetScreen() {
  isEscapedPressed = true;
  showDialogue(pauseDialogue);
}

// ---------------------------------------------------------------- the HUD

int UiMAnager::adComboCoins(int coins) {
  Combo* meter = combo.get();
  return meter ? meter->doComboOn(coins) : 0;
}

int UiMAnager::getComboCoins() {
  Combo* meter = combo.get();
  return meter ? meter->comboCoins : 0;
}

void UiMAnager::runClock() {
  if (auto* clock = timerOrCustomer.get()) clock->runClock();
}

void UiMAnager::setTargetIconAndTextForCustomerOrTime(int iconNumber, int totalTarget) {
  if (auto* clock = timerOrCustomer.get()) clock->setTargetIconAndText(iconNumber, totalTarget);
}

void UiMAnager::descreaseCustomerCounter() {
  if (auto* clock = timerOrCustomer.get()) clock->subtractCustomer();
}

void UiMAnager::addSecondsTime() {
  if (auto* clock = timerOrCustomer.get()) clock->addSecondsTime();
}

void UiMAnager::stopTimer() {
  TimerOrCustomer* clock = timerOrCustomer.get();
  if (!clock || !clock->isTimeRunning) return;
  // Clearing the flag is what makes the stop last: with it still set, the next enableTopUI would
  // take the clock for one halted by a hidden HUD and start it again.
  clock->isTimeRunning = false;
  if (clock->timeCoroutine.running()) clock->stopCoroutine(clock->timeCoroutine);
}

// Subtracts nothing itself; it only leaves the pack's four customers in the clock's field. Called
// when a customer pack is used, before the sending of customers restarts.
void UiMAnager::decreaseCustomer() {
  if (auto* clock = timerOrCustomer.get()) clock->totalToDecrease = 4;
}

void UiMAnager::timeEndOfLevel() {
  if (Table* run = table.get()) run->timeEndOfLevel();
}

void UiMAnager::setTotalTarget(int currentTask, int targetTotal, int sideTarget) {
  if (auto* bar = targetedScript.get())
    bar->setTargetIconAndText(currentTask, targetTotal, sideTarget);
  // A side target of 0 means the level has none. SetShowingTarget changes this icon's sprite but
  // never activates it, so the icon stays hidden if that call comes later.
  if (sideTarget == 0)
    if (auto* icon = targetShowingSideTarget.get()) icon->gameObject()->setActive(false);
}

void UiMAnager::updateTargetedBar(int numberForUpdateBar) {
  if (auto* bar = targetedScript.get()) bar->addToTarget(numberForUpdateBar);
}

void UiMAnager::SetShowingTarget(const std::string& targetSprite, int totalTarget,
                                 const std::string& targetsideTargetSprite) {
  setText(targetShowingText, std::to_string(totalTarget));
  if (auto* icon = targetshowingImage.get()) {
    icon->setSprite(targetSprite);
    // Must follow setSprite, because the native size is taken from the sprite currently set.
    icon->setNativeSize();
  }
  if (auto* icon = targetShowingSideTarget.get()) {
    icon->setSprite(targetsideTargetSprite);
    icon->setNativeSize();
  }
  if (auto* promo = mivosaLitePromoImage.get()) promo->gameObject()->setActive(false);
}

void UiMAnager::ShowTargetShowingDialoug() {
  GameObject* display = TargetShowingDialoug.get();
  if (!display) return;
  if (GameObject* box = containerOf(display)) {
    box->setActive(true);
    // The container's first child stays hidden until ShowHutOfDialoug shows it again. Both methods
    // find it by position, so reordering the children in the scene would hide and show a different
    // object.
    if (GameObject* first = box->firstChild()) first->setActive(false);
  }
  display->setActive(true);
  invoke("ShowHutOfDialoug", 3);
}

void UiMAnager::ShowHutOfDialoug() {
  if (GameObject* box = containerOf(TargetShowingDialoug.get()))
    if (GameObject* first = box->firstChild()) first->setActive(true);
}

void UiMAnager::enableTopUI() {
  showGems();
  showCoins();
  if (GameObject* hud = gamePlayUI.get()) hud->setActive(true);
  // Has to come after the HUD is shown: the helper gives up when the clock's object is not active
  // in the hierarchy.
  resumeClockStoppedByHiding(timerOrCustomer.get());
}

void UiMAnager::disableTopUI() {
  showGems();
  showCoins();
  // isTimeRunning is deliberately not touched here, since it is how enableTopUI later tells a
  // halted clock from a stopped one.
  if (GameObject* hud = gamePlayUI.get()) hud->setActive(false);
}

void UiMAnager::showGemsAndCoins() {
  showGems();
  showCoins();
}

// ---------------------------------------------------------------- results and offers

void UiMAnager::callRateDialogue() {
  // Once the result is up this dialog must not open, because closing it ends in completeLevel and
  // would run the completion again.
  if (GameComplete* result = gameComplete.get(); result && result->isResultShown()) return;
  showDialogue(rateDialogue);
}

void UiMAnager::completeLevel() {
  if (GameComplete* result = gameComplete.get()) result->levelCompleted();
}

void UiMAnager::failLevel() {
  if (GameComplete* result = gameComplete.get()) result->levelFailed();
}

void UiMAnager::showWarningDialogue() {
  if (GameComplete* result = gameComplete.get(); result && result->isResultShown()) return;
  showGems();
  showCoins();
  // A counter of 0 or 1 gives an offer and goes up by one; at 2 the level fails instead. Coming
  // back from the shop does not pass through here, so it uses up no offer.
  if (warningDialogueCounter < 2) {
    ++warningDialogueCounter;
    // A fresh offer: no purchase or refusal of it is under way yet.
    isNoButtonClicked = false;
    isWarningDialogueClicked = false;
    Table* run = table.get();
    // Without a table the offer falls back to the time texts, the time icon and the time pack
    // count.
    const bool customers = run && run->warningNumber == kCustomerLevel;
    const WarningOffer& offer = customers ? kCustomerOffer : kTimeOffer;
    setText(warningHeading, offer.heading);
    setText(warningdialogueText, offer.question);
    setIcon(imageOfAlertDialogue, iconOfAlertDialogue, customers ? 1 : 0);
    const int packs = customers ? kExtraCustomerPacks.get() : kExtraTimePacks.get();
    setText(totalNumberOfAvailableExtraCustomerOrSeconds, std::to_string(packs));
    showDialogue(warningDialogue);
  } else {
    failLevel();
  }
  // Reached both after an offer and after a failed level, but not when the result was already
  // showing.
  services::TicketManager::get().DisplayCollectedtickets();
}

// targetNumber is the side target minus 1 and indexes both the messages and the icons: side target
// 1 uses entry 0. A number outside the messages is logged and keeps the previous text, yet the
// dialog still opens so the player can answer.
void UiMAnager::showSecondChanceDialogue(int targetNumber) {
  if (GameComplete* result = gameComplete.get(); result && result->isResultShown()) return;
  isSecondChanceDialogueClicked = false;
  isNoButtonClicked = false;
  setText(totalNumberOfSecondChance, std::to_string(kSecondChancePacks.get()));
  const auto& messages = GameConstants::secondChanceString;
  if (targetNumber >= 0 && static_cast<size_t>(targetNumber) < messages.size()) {
    const std::string english(messages[static_cast<size_t>(targetNumber)]);
    const std::string shown = platform::localization().translate(english);
    platform::debug("2nd chance string ::" + english);
    platform::debug("Localized text::" + shown);
    setText(secondChanceText, shown);
  } else {
    platform::log("No second-chance message for side target " + std::to_string(targetNumber + 1));
  }
  setIcon(imageOfSecondChanceIcon, iconOfSecondChanceDialogue, targetNumber);
  showDialogue(secondChanceDialogue);
}

// Only opens the offer; gems are spent in buyDazzler. buyCupcakes() and buyCupcakes(int) divide
// the work in the same way.
void UiMAnager::buyCandies() {
  showDialogue(buyDazllerDialogue);
}

void UiMAnager::buyCupcakes() {
  showDialogue(buyCupcakerDialogue);
}

void UiMAnager::loadScene(const std::string& sceneName) {
  // The scene actually loaded next is LoadingScene; the wanted name is left in this shared field.
  GameConstants::sceneName = sceneName;
  engine().loadScene("LoadingScene");
  // Pops still in progress animate objects of the scene being left, so they are ended here.
  engine().tweens().killAll();
}

// ---------------------------------------------------------------- buttons

void UiMAnager::clickOnPauseButton() {
  isEscapedPressed = true;
  // subLevelNumber counts from 0 and is shown from 1: level 2 with sub-level 4 reads "LEVEL 2-5".
  if (Table* run = table.get())
    setText(levelNumberOnPauseDialogue, "LEVEL " + std::to_string(run->levelNumber) + "-" +
                                            std::to_string(run->subLevelNumber + 1));
  showDialogue(pauseDialogue);
  if (GameEconomy::instance && GameEconomy::instance->levelNumber == 23)
    if (Tutorial* tutorial = Tutorial::instance.get())
      tutorial->sendIDForTutorial("pauseButtonBoostTutorial");
}

// Leaves the pause screen in two stages. The HUD returns at once, but game time stays at 0 until
// the real-time pop has finished, so play does not move on behind a closing dialog.
void UiMAnager::clickOnContineuButton(Ref<GameObject> dialogue) {
  enableTopUI();
  isEscapedPressed = false;
  Ref<UiMAnager> self(this);
  popDialog(dialogue.get(), 1.2f, 1.0f, 0.2, true, [self, dialogue] {
    UiMAnager* ui = self.get();
    if (!ui) return;
    GameObject* dialog = dialogue.get();
    Table* run = ui->table.get();
    // On a completed level the container stays visible and only the dialog is hidden, so that
    // anything else shown under the same container does not vanish with it.
    if (!(run && run->isGameCompleted))
      if (GameObject* box = containerOf(dialog)) box->setActive(false);
    ui->activeAnyPowerUpAvailable();
    // Only a clock that was running when the dialog opened goes on: resuming a clock that had
    // not started yet (before the first customer, on a tutorial run) would start the level's time
    // early.
    if (TimerOrCustomer* clock = ui->timerOrCustomer.get(); clock && clock->isTimeRunning)
      clock->resumeClockTime();
    if (dialog) dialog->setActive(false);
    // Last on purpose: the boosters and the clock are set up before game time moves again.
    ui->engine().setTimeScale(1);
  });
}

void UiMAnager::clickOnExitButton() {
  sound().buttonSound(1);
  Ref<UiMAnager> self(this);
  Ref<GameObject> pause = pauseDialogue;
  // The exit dialog opens from the callback, after the pause dialog has gone, so the two never
  // animate together. The level remains frozen throughout.
  popDialog(pause.get(), 1.2f, 1.0f, 0.2, true, [self, pause] {
    if (GameObject* dialog = pause.get()) dialog->setActive(false);
    if (UiMAnager* ui = self.get()) ui->showDialogue(ui->exitDialogue);
  });
}

void UiMAnager::clickOnYesEnergyButton() {
  const bool askForAd = services::Preferences::get().getShow_exit_interstitial();
  platform::debug(std::string("show exit interstitial ") + (askForAd ? "true" : "false"));
  if (askForAd || services::FirebaseAbTesting::get().getIsDebugBuild())
    services::AdsManager::get().ShowInterstitial();
  enableTopUI();
  sound().buttonSound(1);
  sound().popDownSound(1);
  // Leaving costs one energy unless this key exists in the preferences. Its presence alone
  // decides; the value is not read.
  if (!platform::prefs().hasKey(GameConstants::energyStoreMinutes)) kEnergy.subtract(1);
  // The scale belongs to the engine, not to this dialog, so it is restored before the next scene
  // is requested. Without a table no scene change follows.
  engine().setTimeScale(1);
  if (Table* run = table.get())
    run->changeScene(run->isEventTable ? "EventMap" : "Levels Upgrades");
}

void UiMAnager::clickOnNoButtonOfWarningDialogues(Ref<GameObject> warningDialogues) {
  if (isNoButtonClicked) return;
  // A purchase on this dialog is under way: its result stands, the "no" comes too late.
  GameObject* dialog = warningDialogues.get();
  const bool isWarning = dialog && dialog == warningDialogue.get();
  const bool isSecondChance = dialog && dialog == secondChanceDialogue.get();
  // A warning is blocked only by its own purchase flag, and likewise a second chance. A dialog
  // that is neither passes into both tests, so either purchase blocks it.
  if ((isWarning || !isSecondChance) && isWarningDialogueClicked) return;
  if ((isSecondChance || !isWarning) && isSecondChanceDialogueClicked) return;
  // Raised before the pop starts: further taps on "no" return early, so the tickets are deducted
  // once, and both buy buttons refuse while the dialog closes.
  isNoButtonClicked = true;
  services::TicketManager::get().MinusCollectedTicketsFromTotal();

  // The pop below runs on game time, which showDialogue had stopped. Without this line its
  // callback would never come and the level would not fail.
  engine().setTimeScale(1);
  sound().buttonSound(1);
  sound().popUpSound(1);
  Ref<UiMAnager> self(this);
  popDialog(dialog, 1.1f, 1.0f, 0.3, false, [self, warningDialogues] {
    hideWithContainer(warningDialogues.get());
    if (UiMAnager* ui = self.get()) ui->failLevel();
  });
}

void UiMAnager::clickOnBuyButtonOfWarningDialogue() {
  engine().setTimeScale(1);
  if (isWarningDialogueClicked || isNoButtonClicked) return;
  // Raised at the tap, not when the pack is spent, because a second tap during the pop would start
  // another callback and spend another pack.
  isWarningDialogueClicked = true;

  sound().buttonSound(1);
  sound().popUpSound(1);
  Ref<UiMAnager> self(this);
  popDialog(warningDialogue.get(), 1.1f, 1.0f, 0.3, false, [self] {
    UiMAnager* ui = self.get();
    if (!ui) return;
    hideWithContainer(ui->warningDialogue.get());
    Table* run = ui->table.get();
    // Comes before any spending, so a missing table costs the player no pack.
    if (!run) return;
    const bool customers = run->warningNumber == kCustomerLevel;
    const AddingInt& packs = customers ? kExtraCustomerPacks : kExtraTimePacks;
    if (packs.get() < 1) {
      // The shop brings this dialog back through showDialogue, not showWarningDialogue, so nothing
      // else would clear the flag and the buy button would stay dead after the player had bought a
      // pack.
      ui->isWarningDialogueClicked = false;
      ui->openShopDialogue(ui->warningDialogue);
      return;
    }
    packs.subtract(1);
    if (customers) {
      // An ordinary run has sent four more than have left, so the restarted schedule replays the
      // last four order lists. A short run has sent fewer: never below the first customer.
      run->customerCounter = std::max(0, run->customerCounter - 8);
      // With 20 sent and 16 gone, both counters become 12, so no customer counts as present when
      // sending restarts. With 6 and 2, both stop at 0.
      run->customersInOut = std::max(0, run->customersInOut - 4);
      ui->decreaseCustomer();
      run->startSendCustomers();
    } else {
      run->isTimeOut = false;
      ui->addSecondsTime();
      // A time pack starts the customer schedule again from the first customer, whereas a customer
      // pack only steps it back.
      run->customersInOut = 0;
      run->customerCounter = 0;
      run->startSendCustomers();
    }
    // The level is open again: while this flag is set, update ignores the escape key and the
    // continue button keeps the dialog container visible.
    run->isGameCompleted = false;
    if (GameObject* hud = ui->gamePlayUI.get()) hud->setActive(true);
    addToCounter(customers ? GameEconomy::Challenges::UseMoreCustomerPowerUp
                           : GameEconomy::Challenges::UseMoreTimePowerUp,
                 1);
  });
}

void UiMAnager::clickOnBuyButtonOfSecondChanceDialogue() {
  engine().setTimeScale(1);
  // One pack per chance: a second tap while the first is under way is ignored.
  if (isSecondChanceDialogueClicked || isNoButtonClicked) return;
  isSecondChanceDialogueClicked = true;

  sound().buttonSound(1);
  sound().popUpSound(1);
  Ref<UiMAnager> self(this);
  popDialog(secondChanceDialogue.get(), 1.1f, 1.0f, 0.3, false, [self] {
    UiMAnager* ui = self.get();
    if (!ui) return;
    hideWithContainer(ui->secondChanceDialogue.get());
    if (kSecondChancePacks.get() < 1) {
      // Cleared for the same reason as in the warning purchase: the dialog returns from the shop
      // without passing through showSecondChanceDialogue.
      ui->isSecondChanceDialogueClicked = false;
      ui->openShopDialogue(ui->secondChanceDialogue);
      return;
    }
    if (Table* run = ui->table.get()) {
      if (run->sideTarget == 1) run->giveFullTimeToAllCustomer();
      run->isSecondChanceAvail = true;
    }
    if (GameObject* hud = ui->gamePlayUI.get()) hud->setActive(true);
    // Called directly, because resumeClockStoppedByHiding would leave a clock stopped by a
    // side-target breach as it is. The HUD is shown first, since the clock's sequence does not
    // survive inside a hidden one.
    ui->runClock();
    kSecondChancePacks.subtract(1);
  });
}

// Pays for the warning offer with a watched video by granting one pack and pressing the buy button
// for the player. From 0 packs the count goes to 1, and the purchase callback takes it back to 0.
void UiMAnager::rewardWarningVideo() {
  GameObject* dialog = warningDialogue.get();
  Table* run = table.get();
  // The video can end after the dialog has closed or been answered. These are also the flags the
  // buy button tests, so a pack is not granted when the purchase would then be refused.
  if (!dialog || !dialog->activeInHierarchy() || !run || isWarningDialogueClicked ||
      isNoButtonClicked) {
    platform::log("Warning video paid with no warning open: nothing granted");
    return;
  }
  (run->warningNumber == kCustomerLevel ? kExtraCustomerPacks : kExtraTimePacks).set(1);
  clickOnBuyButtonOfWarningDialogue();
}

void UiMAnager::rewardSecondChanceVideo() {
  GameObject* dialog = secondChanceDialogue.get();
  if (!dialog || !dialog->activeInHierarchy() || isSecondChanceDialogueClicked ||
      isNoButtonClicked) {
    platform::log("Second-chance video paid with no second chance open: nothing granted");
    return;
  }
  // The purchase callback needs at least one pack; with 0 it would send the player to the shop
  // instead of granting the chance.
  kSecondChancePacks.set(1);
  clickOnBuyButtonOfSecondChanceDialogue();
}

void UiMAnager::clickOnLikeButton() {
  platform::prefs().setInt(kRateAnswered, 1);
  const std::string page = services::LinkOpener::get().getGameStorePageUrl();
  // A starts-with test: rfind from position 0 can match only at the very beginning. An empty or
  // differently prefixed address is just logged, and the dialog closes as usual either way.
  if (page.rfind("https:", 0) == 0)
    services::LinkOpener::get().openURL(page);
  else
    platform::log("No store page to open for the rate dialog: \"" + page + "\"");
  closeRateDialogue();
}

void UiMAnager::clickOnDontLikeButton() {
  platform::prefs().setInt(kRateAnswered, 1);
  closeRateDialogue();
}

void UiMAnager::clickOnNotNow() {
  closeRateDialogue();
}

// The shared ending of the three rate buttons. The level's completion waits behind this dialog, so
// a new button that skipped this method would leave the level without its result.
void UiMAnager::closeRateDialogue() {
  // The closing pop runs on game time, and completeLevel is called from its callback, so time has
  // to move first.
  engine().setTimeScale(1);
  sound().buttonSound(1);
  Ref<UiMAnager> self(this);
  Ref<GameObject> rate = rateDialogue;
  popDialog(rate.get(), 0.5f, -1, 0.3, false, [self, rate] {
    if (GameObject* dialog = rate.get()) dialog->setActive(false);
    if (UiMAnager* ui = self.get()) ui->completeLevel();
  });
}

void UiMAnager::buyDazzler(int price) {
  // A balance equal to the price is enough: with 10 gems a price of 10 is paid and leaves 0.
  if (kGems.get() < price) {
    openShopDialogue(buyDazllerDialogue);
    services::Shop::get().clickOnEnableMode(2);
  } else {
    // The economy object does the spending when the scene has one; otherwise the same stored
    // balance is reduced directly. showGems comes afterwards so the bars show the new amount.
    if (GameEconomy::instance)
      GameEconomy::instance->SUBTRACT_TOTAL_GEMS_OF_GAME(price);
    else
      kGems.subtract(price);
    showGems();
    // The stock is set to 10, not raised by 10: a player with 3 left ends with 10, not 13.
    kCandies.set(10);
    sound().sparckleSound(1);
    if (Table* run = table.get()) run->updateCandies();
  }
  clickOnCrossOfDialogues(buyDazllerDialogue);
}

void UiMAnager::buyCupcakes(int price) {
  if (kGems.get() < price) {
    platform::log("insufficient Balanace amount.");
    openShopDialogue(buyCupcakerDialogue);
    services::Shop::get().clickOnEnableMode(2);
  } else {
    platform::log("paying the req amount.");
    if (GameEconomy::instance)
      GameEconomy::instance->SUBTRACT_TOTAL_GEMS_OF_GAME(price);
    else
      kGems.subtract(price);
    showGems();
    kCupcakes.set(10);
    sound().sparckleSound(1);
    // The table is told after the new stock is stored, so that whatever it reads is already up to
    // date.
    if (Table* run = table.get()) run->updateCupcakes();
  }
  clickOnCrossOfDialogues(buyCupcakerDialogue);
}
