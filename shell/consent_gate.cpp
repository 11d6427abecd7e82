/*
 * Decides whether the player must accept the privacy terms, shows the dialog and carries the
 * acceptance on to the game. GDPRIntegration registers itself with SDKBundleManager and then
 * either shows the canvas or loads the next scene. Accepting there runs from GDPRController
 * through GDPRManager::GrantConsent and SDKBundleManager back to GDPRIntegration, which loads the
 * scene. The QuorvoGDPR panels instead accept through the ads manager. Links between these objects
 * are held weakly, so one that has been destroyed is skipped. The kit's stored agreement and
 * Preferences::gdpr_accepted are two separate records.
 */
#include "shell/consent_gate.h"

#include <algorithm>
#include <string>

#include "kitchen/services.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/sprites.h"
#include "shell/ads_manager.h"
#include "shell/main_menu.h"
#include "shell/preferences.h"

using platform::Button;
using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Scrollbar;

namespace {

// A pointer to an interface and, when its object is an engine thing, the thing's lifetime, so a
// handle to something destroyed reads as empty.
template <class Iface>
void holdWeakly(Iface* p, Iface*& ptr, std::weak_ptr<char>& life, bool& tracked) {
  ptr = p;
  life.reset();
  tracked = false;
  // A null p fails the cast as well, so passing null clears the handle. An object that is no
  // Lifetime stays untracked, and whoever set it must clear it before the object dies.
  if (auto* owner = dynamic_cast<const platform::Lifetime*>(p)) {
    life = owner->lifeToken();
    tracked = true;
  }
}

template <class Iface>
Iface* liveOrNull(Iface* ptr, const std::weak_ptr<char>& life, bool tracked) {
  // The tracked flag is needed because an empty weak_ptr also counts as expired; without it every
  // untracked object would read as gone.
  if (!ptr || (tracked && life.expired())) return nullptr;
  return ptr;
}

// The privacy panels accept through the ads manager, which records the consent and completes the
// menu's acceptance. Without one (a menu scene started on its own) the consent is still recorded
// and the menu still goes on, so the player is never left in front of a dialog that does nothing.
void acceptThroughAds() {
  if (AdsManager* ads = AdsManager::instance) {
    ads->GDPRPopupAccepted();
    return;
  }
  platform::log("GDPR accepted without an ads manager: consent saved, the menu goes on");
  Preferences& prefs = Preferences::Instance();
  prefs.gdpr_accepted = 1;
  prefs.Save();
  // Comes after the save, so the consent is kept even when no menu is alive to go on.
  if (MainMenu* menu = MainMenu::instance.get()) menu->clickOnAcceptButton();
}

}  // namespace

namespace SDKBundle {

// Gives the region's position in kGdprZones, or -1 when it is not listed. The match is exact, so
// letter case counts.
int zoneIndex(std::string_view region) {
  const auto* at = std::find(kGdprZones.begin(), kGdprZones.end(), region);
  return at == kGdprZones.end() ? -1 : int(at - kGdprZones.begin());
}

// ---------------------------------------------------------------- GDPRManager

GDPRManager::GDPRManager() {
  // A stored agreement is tested before the region, so a player who has agreed stays CONSENTED
  // inside a zone. The region matters only without one: listed gives NONCONSENTED, anything else
  // NOTCONCERNED.
  isoRegion = platform::device().region();
  if (platform::prefs().getInt(kAgreementKey, 0) == 1)
    userState = GDPRState::CONSENTED;
  else if (zoneIndex(isoRegion) >= 0)
    userState = GDPRState::NONCONSENTED;
  else
    userState = GDPRState::NOTCONCERNED;
}

bool GDPRManager::ShouldAskConsent() const {
  return userState != GDPRState::CONSENTED && userState != GDPRState::NOTCONCERNED;
}

// The agreement is saved and the state changed before the handler hears of it, since the handler's
// side may go on to load another scene. With no live handler the consent is still stored.
void GDPRManager::GrantConsent() {
  platform::log("GDPRManager: consent granted");
  platform::prefs().setInt(kAgreementKey, 1);
  platform::prefs().save();
  userState = GDPRState::CONSENTED;
  if (GDPRHandler* h = liveOrNull(handler_, handlerLife_, handlerTracked_)) h->GrantGDPRConsent();
}

void GDPRManager::SetHandler(GDPRHandler* handler) {
  holdWeakly(handler, handler_, handlerLife_, handlerTracked_);
}

// ---------------------------------------------------------------- SDKBundleManager

void SDKBundleManager::awake() {
  // A copy returns before it makes a GDPRManager, which is why start and the click callback test
  // gdprManager_ for null.
  if (SDKBundleManager* other = _instance.get(); other && other != this) {
    engine().destroy(gameObject());
    return;
  }
  _instance = this;
  engine().dontDestroyOnLoad(gameObject());
  gdprManager_ = std::make_unique<GDPRManager>();
}

void SDKBundleManager::start() {
  if (_instance.get() != this || !gdprManager_) return;
  platform::log("SDKBundleManager: device region \"" + GDPRManager::isoRegion + "\"");
  shouldShowGDPR = gdprManager_->ShouldAskConsent() ? GDPR : false;
}

void SDKBundleManager::ShowGDPR() {
  if (!canvasTemplate) {
    platform::log("SDKBundleManager: the resource " + std::string(kCanvasPath) + " is missing");
    return;
  }
  GameObject& clone = engine().instantiate(canvasTemplate, nullptr, {}, "GDPRCanvas");
  clone.setAsLastSibling();
  canvas = &clone;
  // Must be set before the player can click: GrantConsent reports back through this handler, and
  // GrantGDPRConsent passes the news to the protocol.
  if (gdprManager_) gdprManager_->SetHandler(this);
  // The callback is stored on the GDPRController class and can outlive this manager, so it holds a
  // Ref and tests it at the click instead of keeping a bare pointer.
  Ref<SDKBundleManager> self(this);
  if (clone.getComponentInChildren<GDPRController>(true))
    GDPRController::SetClickCallback([self] {
      if (SDKBundleManager* m = self.get())
        if (m->gdprManager_) m->gdprManager_->GrantConsent();
    });
}

void SDKBundleManager::GrantGDPRConsent() {
  platform::log("SDKBundleManager: GDPR consent granted");
  // Without a live protocol the acceptance ends here, already stored by GDPRManager.
  if (SDKBundleProtocol* p = protocol()) p->GDPRPopupAccepted();
}

void SDKBundleManager::SetProtocol(SDKBundleProtocol* p) {
  holdWeakly(p, protocol_, protocolLife_, protocolTracked_);
}

SDKBundleProtocol* SDKBundleManager::protocol() const {
  return liveOrNull(protocol_, protocolLife_, protocolTracked_);
}

// ---------------------------------------------------------------- the sliders

void ConsentSliders::SliderClick(Scrollbar* slider) {
  if (!slider) return;
  // Works as a switch: 0 becomes 1 and any other value becomes 0, so a slider left at 0.4 goes to
  // 0 first.
  slider->setValue(slider->value() == 0 ? 1 : 0);
  ValueChangeCheck();  // the sliders' change event
}

// Redraws both fills and the button from the slider values. With confirm at 1 and consent at 0,
// the first fill is 1, the second 0, and the button is disabled. A missing slider counts as off.
void ConsentSliders::ValueChangeCheck() {
  ChangeSliderBg(confirmSliderFill.get(), confirmSlider && confirmSlider->value() == 1);
  ChangeSliderBg(consentSliderFill.get(), consentSlider && consentSlider->value() == 1);
  EnableValidateBtn(CheckSliders());
}

void ConsentSliders::ChangeSliderBg(Image* image, bool active) {
  if (image) image->setFillAmount(active ? 1 : 0);
}

// Both sliders must exist and stand at exactly 1; 0.99 does not count as agreement.
bool ConsentSliders::CheckSliders() const {
  return confirmSlider && consentSlider && confirmSlider->value() == 1 &&
         consentSlider->value() == 1;
}

void ConsentSliders::EnableValidateBtn(bool enable) {
  // Picture and clickability are set separately, so a missing sprite leaves the old picture but
  // the button is still switched.
  ChangeButtonAsset(enable ? kValidateSprite : kValidateGreySprite);
  if (Button* b = validateBtn.get()) b->setInteractable(enable);
}

void ConsentSliders::ChangeButtonAsset(std::string_view path) {
  Button* b = validateBtn.get();
  if (!b) return;
  if (!platform::spriteLibrary().exists(path)) {
    platform::log("Consent panel: no picture " + std::string(path) + "; the button keeps its own");
    return;
  }
  if (auto* image = b->gameObject()->getComponent<Image>()) image->setSprite(std::string(path));
}

void ConsentSliders::OpenPrivacyLink() {
  services::LinkOpener::get().openURL(privacyPolicyUrl);
}

void ConsentSliders::bindSliders() {
  Ref<ConsentSliders> self(this);
  for (const Ref<Scrollbar>& slider : {confirmSlider, consentSlider}) {
    Scrollbar* s = slider.get();
    if (!s) continue;
    if (auto* button = s->gameObject()->getComponent<Button>())
      button->addListener([self, slider] {
        if (ConsentSliders* panel = self.get()) panel->SliderClick(slider.get());
      });
  }
}

// ---------------------------------------------------------------- GDPRController

void GDPRController::start() {
  Ref<GDPRController> self(this);
  if (Button* link = privatePolicyLink.get())
    link->addListener([self] {
      if (auto* c = self.get()) c->OpenPrivacyLink();
    });
  if (Button* validate = validateBtn.get())
    validate->addListener([self] {
      if (auto* c = self.get()) c->ValidateClick();
    });
  bindSliders();
  if (popupTransform) SetPopupScaling();
}

void GDPRController::SetPopupScaling() {
  // The comparison is strict, so a popup exactly kNarrowPopupWidth wide is not narrow.
  const bool narrow = popupWidth < kNarrowPopupWidth;
  platform::debug(std::string("GDPR popup is ") + (narrow ? "narrower than " : "at least ") +
                  std::to_string(int(kNarrowPopupWidth)) + " units wide");
  if (!narrow) return;
  // The width itself is not changed; switching off and on matters only to what reacts to
  // activation, and the object ends up active.
  gameObject()->setActive(false);
  gameObject()->setActive(true);
}

void GDPRController::ValidateClick() {
  // The consent is handed over before the panel is destroyed. Without a callback the click just
  // closes the panel.
  if (callback) callback();
  engine().destroy(gameObject());
}

}  // namespace SDKBundle

// ---------------------------------------------------------------- the gate

namespace QuorvoSdk::Scripts {

// Acceptance is tested first, so the region no longer matters once gdpr_accepted is 1. Index 0 is
// a listed zone like the others and only -1 means none, hence the >= 0.
bool GDPRIntegration::ShouldAskConsent() {
  if (Preferences::Instance().gdpr_accepted == 1) return false;
  const std::string region = platform::device().region();
  const int at = SDKBundle::zoneIndex(region);
  platform::debug("isoRegion " + region);
  platform::debug("array " + std::to_string(at));
  return at >= 0;
}

void GDPRIntegration::awake() {
  platform::debug("Setting SDKBundleManager.Instance.protocol");
}

void GDPRIntegration::start() {
  startCoroutine(startSequence());
}

platform::Routine GDPRIntegration::startSequence() {
  // Looked up here and not in awake, because the bundle registers itself in its own awake, which
  // may not have run yet at that point.
  SDKBundle::SDKBundleManager* bundle = SDKBundle::SDKBundleManager::Instance();
  // Comes before ShowGDPR so that an acceptance finds its receiver.
  if (bundle) bundle->SetProtocol(this);
  const bool ask = ShouldAskConsent();
  if (ask && bundle) {
    platform::debug("its a gdpr zone");
    bundle->ShowGDPR();
  } else {
    // Without the kit there is no canvas to show: the game goes on rather than wait for ever.
    if (ask) platform::log("GDPRIntegration: no consent kit in the scene; going on without it");
    platform::debug("Loading next scene");
    loadNextScene();
  }
  // Nothing follows this wait, but it is the body's only co_await and so what makes the function a
  // coroutine that yields a Routine.
  co_await platform::nextFrame();
}

void GDPRIntegration::GDPRPopupAccepted() {
  platform::debug("GDPR popup Accepted");
  // Set before the load begins, so the next scene already finds the consent given.
  Preferences::Instance().gdpr_accepted = 1;
  loadNextScene();
}

// Both ways out of the gate end here: no dialog needed, or dialog accepted. The load runs
// asynchronously and nextSceneLoad keeps its handle.
void GDPRIntegration::loadNextScene() {
  nextSceneLoad = engine().loadSceneAsync(nextSceneName);
}

}  // namespace QuorvoSdk::Scripts

// ---------------------------------------------------------------- the privacy panels

void QuorvoGDPR::start() {
  Ref<QuorvoGDPR> self(this);
  if (Button* validate = validateBtn.get())
    validate->addListener([self] {
      if (auto* p = self.get()) p->btnValidateClicked();
    });
  bindSliders();
}

// Leaves the panel's own object in place, unlike QuorvoGDPRSmart, which destroys its object after
// accepting.
void QuorvoGDPR::btnValidateClicked() {
  platform::debug("GDPR accepted, lets run game");
  acceptThroughAds();
}

// Forces the opening state whatever the scene had saved: the agree panel shown, both refusal
// panels hidden.
void QuorvoGDPRSmart::start() {
  if (GameObject* o = agreeTermsPanel.get()) o->setActive(true);
  if (GameObject* o = dontAgreeTermsPanel.get()) o->setActive(false);
  if (GameObject* o = dontAgreeAndroid.get()) o->setActive(false);
}

void QuorvoGDPRSmart::AgreeToTermsPressed() {
  platform::debug("GDPR accepted, lets run game");
  acceptThroughAds();
  engine().destroy(gameObject());
}

// Refusing records nothing; it swaps the agree panel for dontAgreeAndroid, while
// dontAgreeTermsPanel stays as start left it.
void QuorvoGDPRSmart::DontAgreeToTermsPressed() {
  if (GameObject* o = agreeTermsPanel.get()) o->setActive(false);
  if (GameObject* o = dontAgreeAndroid.get()) o->setActive(true);
}

void QuorvoGDPRSmart::OpenPrivacyLink() {
  services::LinkOpener::get().openURL(privacyPolicyUrl);
}
