#pragma once
// The consent gate: the game's first scene asks players in the European region for privacy
// consent before anything else runs, and the main menu's one-time privacy dialog is made of one of
// the two consent panels of the same kit.
//
// The chain of the first scene:
//   GDPRIntegration (the gate, a scene component) decides at its start whether consent must be
//   asked: not when Preferences::gdpr_accepted is 1, else exactly when the device's region is one
//   of gdpr_zones (case matters; a device without a region is not listed). Asked: the persistent
//   SDKBundleManager clones the consent canvas on top of the scene; otherwise "singletonScene"
//   loads at once.
//   The canvas (GDPRController) enables its validate button only while both sliders are at 1; a
//   tap runs the callback the bundle manager gave it: GDPRManager::GrantConsent stores
//   "gdpr_agreement" = 1 (flushed), the bundle manager passes it to the gate, and the gate sets
//   Preferences::gdpr_accepted = 1 in memory only and loads "singletonScene". Then the canvas goes.
//
// gdpr_accepted reaches the store only when Preferences is saved, which the first acceptance of
// the main menu's privacy dialog does (through AdsManager::GDPRPopupAccepted): until then a
// restart in a listed region shows the canvas again. "gdpr_agreement" only sets the kit's own
// consent state; it never decides whether the canvas shows.
//
// Outside services (region lookup, links) are local: the region comes from the device's locale
// (platform::device().region()), links go to services::LinkOpener.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/coroutine.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace SDKBundle {

// The 30 regions where consent is asked; the same list serves the gate and the kit's state.
inline constexpr std::array<std::string_view, 30> kGdprZones = {
    "AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GR", "HR", "HU",
    "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "UK", "GB"};

// The position of `region` in the list (exact match), or -1.
int zoneIndex(std::string_view region);

// What the gate implements: the canvas was accepted.
class SDKBundleProtocol {
 public:
  virtual ~SDKBundleProtocol() = default;
  virtual void GDPRPopupAccepted() = 0;
};

// What the bundle manager implements: the kit's state recorded the consent.
class GDPRHandler {
 public:
  virtual ~GDPRHandler() = default;
  virtual void GrantGDPRConsent() = 0;
};

// The kit's consent state, owned by the bundle manager.
class GDPRManager {
 public:
  enum class GDPRState { CONSENTED = 0, NONCONSENTED = 1, UNKNOWN = 2, NOTCONCERNED = 3 };

  static constexpr std::string_view kAgreementKey = "gdpr_agreement";
  static constexpr const std::array<std::string_view, 30>& gdpr_zones = kGdprZones;
  // The device's region, read when the manager is made (the bundle manager makes one a run).
  static inline std::string isoRegion;

  // CONSENTED when "gdpr_agreement" is 1, else NONCONSENTED in a listed region, else
  // NOTCONCERNED.
  GDPRManager();

  // Neither CONSENTED nor NOTCONCERNED.
  bool ShouldAskConsent() const;
  // Stores "gdpr_agreement" = 1 and flushes the store, CONSENTED, then tells the handler.
  void GrantConsent();
  // The handler is told through a weak handle when it is a component: one that is gone is not
  // called.
  void SetHandler(GDPRHandler* handler);

  GDPRState userState = GDPRState::UNKNOWN;

 private:
  GDPRHandler* handler_ = nullptr;
  std::weak_ptr<char> handlerLife_;
  bool handlerTracked_ = false;
};

// The persistent consent-kit object: shows the canvas and carries its acceptance to the gate.
class SDKBundleManager : public platform::Component, public GDPRHandler {
 public:
  static constexpr std::string_view kCanvasPath = "GDPR/GDPRCanvas";

  static inline platform::Ref<SDKBundleManager> _instance;
  static SDKBundleManager* Instance() { return _instance.get(); }

  // The first manager becomes the instance, survives scene changes and makes its GDPRManager; a
  // later one destroys its object and does nothing else.
  void awake() override;
  // Logs the region; shouldShowGDPR = GDPR when the kit's state asks for consent (nothing else
  // reads it).
  void start() override;
  std::string_view typeName() const override { return "SDKBundleManager"; }

  // Clones the canvas (canvasTemplate, the resource kCanvasPath) as the last root of the scene, so
  // that it draws on top; its controller's acceptance runs GDPRManager::GrantConsent.
  void ShowGDPR();
  void GrantGDPRConsent() override;
  // The protocol is held weakly when it is a component (the gate dies with its scene).
  void SetProtocol(SDKBundleProtocol* p);
  SDKBundleProtocol* protocol() const;

  // ---- designer values
  bool GDPR = true;
  platform::Template canvasTemplate;  // the built-in resource "GDPR/GDPRCanvas"

  // ---- run state
  bool shouldShowGDPR = false;
  GDPRManager* gdprManager() const { return gdprManager_.get(); }
  platform::Ref<platform::GameObject> canvas;  // the clone on screen, if any

 private:
  std::unique_ptr<GDPRManager> gdprManager_;
  SDKBundleProtocol* protocol_ = nullptr;
  std::weak_ptr<char> protocolLife_;
  bool protocolTracked_ = false;
};

// The two slider switches, their fill pictures and the validate button that both the consent
// canvas and the privacy panel carry. The validate button is tappable exactly while both sliders
// are at 1, and shows "GDPR/btn_gdpr_ok" then ("GDPR/btn_gdpr_ok_grey" otherwise; a picture the
// game does not ship leaves the current one).
class ConsentSliders : public platform::Component {
 public:
  static constexpr std::string_view kValidateSprite = "GDPR/btn_gdpr_ok";
  static constexpr std::string_view kValidateGreySprite = "GDPR/btn_gdpr_ok_grey";

  // ---- designer values
  platform::Ref<platform::Scrollbar> confirmSlider;  // value 0 or 1
  platform::Ref<platform::Scrollbar> consentSlider;
  platform::Ref<platform::Image> confirmSliderFill;
  platform::Ref<platform::Image> consentSliderFill;
  platform::Ref<platform::Button> validateBtn;
  std::string privacyPolicyUrl;  // a setting

  // Flips the slider between 0 and 1; the change runs ValueChangeCheck.
  void SliderClick(platform::Scrollbar* slider);
  // Fills follow the sliders, then the validate button follows CheckSliders.
  void ValueChangeCheck();
  static void ChangeSliderBg(platform::Image* image, bool active);
  bool CheckSliders() const;
  void EnableValidateBtn(bool enable);
  void ChangeButtonAsset(std::string_view path);
  // Opens privacyPolicyUrl; no answer is awaited.
  void OpenPrivacyLink();
  // Taps on a slider flip it (the scene binds this once, when the panel starts).
  void bindSliders();
};

// The consent canvas, on the root of the canvas template.
class GDPRController : public ConsentSliders {
 public:
  static constexpr float kNarrowPopupWidth = 1125;

  // The action a validate tap runs; set by the bundle manager.
  static inline std::function<void()> callback;
  static void SetClickCallback(std::function<void()> action) { callback = std::move(action); }

  // Binds the privacy link, the validate button and the sliders; SetPopupScaling when there is a
  // popup.
  void start() override;
  std::string_view typeName() const override { return "GDPRController"; }

  // A narrow popup (below kNarrowPopupWidth) is switched off and on once, so its layout is
  // rebuilt.
  void SetPopupScaling();
  // Runs the callback, then destroys the canvas.
  void ValidateClick();

  // ---- designer values
  platform::Ref<platform::Button> privatePolicyLink;
  platform::Ref<platform::GameObject> popupTransform;
  float popupWidth = 1125;  // the popup rectangle's width, in layout units
};

}  // namespace SDKBundle

namespace QuorvoSdk::Scripts {

// The gate of the first scene.
class GDPRIntegration : public platform::Component, public SDKBundle::SDKBundleProtocol {
 public:
  static constexpr const std::array<std::string_view, 30>& gdpr_zones = SDKBundle::kGdprZones;
  // Never assigned; kept because the kit names it.
  static inline GDPRIntegration* _instance = nullptr;
  static GDPRIntegration* Instance() { return _instance; }

  // False when Preferences::gdpr_accepted is 1; otherwise logs the region and its position and
  // says whether the region is listed.
  static bool ShouldAskConsent();

  // Logs "Setting SDKBundleManager.Instance.protocol".
  void awake() override;
  // Runs the start sequence.
  void start() override;
  // Logs, Preferences::gdpr_accepted = 1 in memory, and the next scene loads.
  void GDPRPopupAccepted() override;
  std::string_view typeName() const override { return "GDPRIntegration"; }

  // ---- designer value
  std::string nextSceneName = "singletonScene";

  // The next scene's load, once asked for.
  std::shared_ptr<platform::SceneLoad> nextSceneLoad;

 private:
  platform::Routine startSequence();
  void loadNextScene();
};

}  // namespace QuorvoSdk::Scripts

// The main menu's privacy panel with the two sliders; its validate button accepts through the ads
// manager.
class QuorvoGDPR : public SDKBundle::ConsentSliders {
 public:
  void start() override;
  std::string_view typeName() const override { return "QuorvoGDPR"; }
  // Logs "GDPR accepted, lets run game", then AdsManager::GDPRPopupAccepted.
  void btnValidateClicked();
};

// The main menu's privacy panel with an agree page and a do-not-agree page.
class QuorvoGDPRSmart : public platform::Component {
 public:
  // Shows the agree page and hides the other two.
  void start() override;
  std::string_view typeName() const override { return "QuorvoGDPRSmart"; }
  // Logs "GDPR accepted, lets run game", AdsManager::GDPRPopupAccepted, then the panel goes.
  void AgreeToTermsPressed();
  // Hides the agree page and shows dontAgreeAndroid.
  void DontAgreeToTermsPressed();
  void OpenPrivacyLink();

  // ---- designer values
  platform::Ref<platform::GameObject> agreeTermsPanel;
  platform::Ref<platform::GameObject> dontAgreeTermsPanel;
  platform::Ref<platform::GameObject> dontAgreeAndroid;
  std::string privacyPolicyUrl;  // a setting (the second privacy page)
};
