#pragma once
// The start-up road's scene builders: the consent gate (the game's first scene), "singletonScene"
// with every object that lives for the whole run, the "Main Menu" and "LoadingScene".
//
// Order of a normal launch: consent gate -> "singletonScene" -> "Main Menu". singletonScene makes
// the persistent objects and hands over to the menu on its first frame; a developer start
// (--play) keeps it from handing over and opens a level instead.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/engine.h"

inline constexpr std::string_view kConsentGateSceneName = "ConsentGate";
inline constexpr std::string_view kSingletonSceneName = "singletonScene";
inline constexpr std::string_view kMainMenuSceneName = "Main Menu";
inline constexpr std::string_view kLoadingSceneName = "LoadingScene";

// The game's outside addresses: settings, in one place. Links open only through
// services::LinkOpener ("mailto:" and "https:" only, handed over as one argument).
namespace startup_settings {
inline constexpr std::string_view kSupportEmail = "support@brazzo-tundrel.example";
inline constexpr std::string_view kDeveloperPageUrl = "https://brazzo-tundrel.example/games";
inline constexpr std::string_view kGameStorePageUrl = "https://brazzo-tundrel.example/store";
inline constexpr std::string_view kPrivacyPolicyUrl = "https://brazzo-tundrel.example/privacy";
inline constexpr std::string_view kPanelPrivacyPolicyUrl =
    "https://brazzo-tundrel.example/privacy-ads";
}  // namespace startup_settings

struct StartupSettings {
  // singletonScene loads the main menu once the persistent objects stand.
  bool handOverToMenu = true;
  // Where the ads and analytics logs and the remote-configuration files live; empty: none.
  std::filesystem::path saveDir;
};

void buildConsentGateScene(platform::Engine& engine);
void buildSingletonScene(platform::Engine& engine, const StartupSettings& settings);
void buildMainMenuScene(platform::Engine& engine);
void buildLoadingScene(platform::Engine& engine);

// Registers the four scenes.
void registerStartupScenes(platform::Engine& engine, const StartupSettings& settings);

// Reads the language tables in `folder` and applies the stored language, before any scene shows a
// text.
void startLocalization(const std::filesystem::path& folder);
