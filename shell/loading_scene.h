#pragma once
// The loading scene, "LoadingScene": every scene change after start-up (but a level's replay)
// passes through it. The caller stores the scene it wants in GameConstants::sceneName and loads
// "LoadingScene"; LoadingSceneManager then shows a progress bar, a percentage and a random tip
// every 2 s while it loads the wanted scene.
//
// The bar first fills to 1 over 2 s whatever the scene, then drops to 0.1 and follows the real
// load; the percentage keeps the scene's own text until the real load has started ("50.00%").
// Scenes that ship with the game load through the engine; the content-pack scenes load the same
// way (the packs are local and their scenes are in the engine once built) with the bar following
// the load each frame.
//
// The screen never hangs: a name that is neither a built-in nor a pack scene, or a load that
// fails, is logged, told to the player in a toast, and the main menu loads instead.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/coroutine.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/ui.h"

class LoadingSceneManager : public platform::Component {
 public:
  static constexpr std::string_view kSceneName = "LoadingScene";
  static constexpr std::string_view kMenuSceneName = "Main Menu";
  static constexpr double kBarSeconds = 2;  // the first fill, and the time between tips
  static constexpr float kStopTipsAt = 0.95f;

  // Scenes that ship with the game, and those that come from a content pack.
  static constexpr std::array<std::string_view, 5> kBuiltInScenes = {
      "Levels Upgrades", "Table 0", "Table 1", "Main Menu", "Table 2"};
  static constexpr std::array<std::string_view, 5> kPackScenes = {"Table 3", "Table 4", "Table 5",
                                                                  "EventMap", "summerSeason"};

  // The tips, index 0 to 10; each is also its phrase name and fallback text.
  static const std::array<std::string, 11>& defaultTips();

  LoadingSceneManager();

  // LoadScene, then the time scale back to 1 (a paused game runs again).
  void start() override;
  // While a pack scene loads: the bar and the percentage follow it.
  void update() override;
  std::string_view typeName() const override { return "LoadingSceneManager"; }

  // Starts the tips and the 2 s bar fill; when the fill completes the load starts and the bar
  // drops to 0.1.
  void LoadScene();
  platform::Routine showTips();
  platform::Routine loadSceneThroughAsync();
  // Loads a pack scene; the bar follows it each frame until onLoad.
  void LoadAddressablesScene(const std::string& sceneReference);
  void onLoad(const platform::SceneLoad& operation);

  // "P" format: the fraction times 100 with two decimals and a percent sign ("50.00%").
  static std::string percent(float fraction);
  static bool isBuiltIn(std::string_view sceneName);
  static bool isPackScene(std::string_view sceneName);

  // ---- designer values
  platform::Ref<platform::Text> progressText;
  platform::Ref<platform::Image> fillImage;
  platform::Ref<platform::Text> tipText;
  std::array<std::string, 11> tips;

  // ---- run state
  platform::CoroutineHandle tipsCoroutine;
  std::shared_ptr<platform::SceneLoad> handle;  // the pack-scene load
  bool loadbar = false;
  std::string requestedScene;  // what GameConstants::sceneName held when the load started

 private:
  // The wanted scene cannot be shown: logged, a toast, and the main menu instead.
  void giveUp(const std::string& why);
  void showProgress(float fraction);
};

// One of the booster hints, a different one on each visit: the stored "loading..." index picks it
// and moves on (0, 1, 2, 3, 4, 0, ... with five hints).
class LoadingBoosterAnimation : public platform::Component {
 public:
  static constexpr std::string_view kNextHintKey = "loading...";

  void start() override;
  std::string_view typeName() const override { return "LoadingBoosterAnimation"; }

  // ---- designer values (as many texts as pictures)
  std::vector<std::string> boosterStrings;
  std::vector<std::string> boosterSprite;
  platform::Ref<platform::Image> boosterImage;
  platform::Ref<platform::Text> boosterText;
};
