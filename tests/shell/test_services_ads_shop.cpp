// The simulated interstitial (shown when one is loaded, loaded while online) and the shop's page
// switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kitchen/services.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "shell/ads_manager.h"
#include "shell/shop.h"
#include "shell/sound_manager.h"

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Image;
using platform::PrefStore;
using platform::Text;

namespace {

int requestsLogged() {
  const auto& h = platform::logHistory();
  return int(std::count(h.begin(), h.end(), "Showing Interstitial Function"));
}

TEST(AdsManagerTest, OnlineEveryRequestShowsAnInterstitial) {
  PrefStore store;
  Engine engine(&store);
  auto* ads = engine.createObject("AdsManager").addComponent<AdsManager>();
  EXPECT_TRUE(ads->isInterstitialLoaded);
  platform::clearLogHistory();
  for (int i = 0; i < 3; ++i) services::AdsManager::get().ShowInterstitial();
  EXPECT_EQ(ads->interstitialRequests, 3);
  EXPECT_EQ(ads->interstitialsShown, 3);
  EXPECT_TRUE(ads->isInterstitialLoaded);  // the next one is ready
  EXPECT_EQ(requestsLogged(), 3);
}

TEST(AdsManagerTest, OfflineNothingLoadsAndAfterwardsARequestFirstLoads) {
  PrefStore store;
  Engine engine(&store);
  engine.setOnline(false);
  auto* ads = engine.createObject("AdsManager").addComponent<AdsManager>();
  EXPECT_FALSE(ads->isInterstitialLoaded);
  ads->ShowInterstitial();
  EXPECT_EQ(ads->interstitialsShown, 0);
  EXPECT_FALSE(ads->isInterstitialLoaded);

  // Online again: the request that finds nothing loaded loads one; the next shows it.
  engine.setOnline(true);
  ads->ShowInterstitial();
  EXPECT_EQ(ads->interstitialsShown, 0);
  EXPECT_TRUE(ads->isInterstitialLoaded);
  ads->ShowInterstitial();
  EXPECT_EQ(ads->interstitialsShown, 1);

  // A loaded ad still shows offline; the one after it does not.
  engine.setOnline(false);
  ads->ShowInterstitial();
  ads->ShowInterstitial();
  EXPECT_EQ(ads->interstitialsShown, 2);
  EXPECT_EQ(ads->interstitialRequests, 5);
}

class ShopTest : public ::testing::Test {
 protected:
  static constexpr int kTabs = 4;
  void SetUp() override {
    engine.instantiate(soundManagerTemplate(), nullptr, {}, "SoundManager");
    sound = SoundManager::_instance;
    GameObject& dialog = engine.createObject("ShopDialogue");
    shop = dialog.addComponent<Shop>();
    shop->whiteAndBlackSprites = {"shop/tab_white", "shop/tab_black"};
    for (int i = 0; i < kTabs; ++i) {
      const std::string n = std::to_string(i);
      shop->pages.push_back(&dialog.addChild("Page" + n));
      GameObject& tab = dialog.addChild("Tab" + n);
      shop->tabs.push_back(tab.addComponent<Image>("shop/tab_black"));
      shop->tabTexts.push_back(tab.addChild("Label").addComponent<Text>("Tab " + n));
    }
    dialog.setActive(false);  // hidden until it opens
    engine.runFrame();
    sound->soundAudioSource->clearHistory();
  }
  void expectPage(int selected) {
    for (int i = 0; i < kTabs; ++i) {
      SCOPED_TRACE(i);
      const bool on = i == selected;
      EXPECT_EQ(shop->pages[i]->activeSelf(), on);
      EXPECT_EQ(shop->tabs[i]->sprite(), on ? "shop/tab_white" : "shop/tab_black");
      EXPECT_EQ(shop->tabTexts[i]->color(), on ? Shop::kSelectedLabel : Color::white());
      EXPECT_EQ(*shop->tabTexts[i]->shadowColor(),
                on ? Color(1, 1, 128 / 255.f, 0.5f) : Color(0, 0, 0, 128 / 255.f));
    }
  }
  int buttonSounds() const {
    int n = 0;
    for (const auto& played : sound->soundAudioSource->history())
      if (std::find(sound->buttons.begin(), sound->buttons.end(), played.clip) !=
          sound->buttons.end())
        ++n;
    return n;
  }

  PrefStore store;
  Engine engine{&store};
  SoundManager* sound = nullptr;
  Shop* shop = nullptr;
};

TEST_F(ShopTest, EachPageShowsAloneWithItsTabHighlightedAndTheButtonEffect) {
  for (int page : {3, 0, 2, 2, 1}) {
    SCOPED_TRACE(page);
    services::Shop::get().clickOnEnableMode(page);
    expectPage(page);
  }
  EXPECT_EQ(buttonSounds(), 5);
  EXPECT_EQ(Shop::kSelectedLabel, Color(162 / 255.f, 80 / 255.f, 11 / 255.f, 1));
}

TEST_F(ShopTest, ANumberWithNoPageChangesNothing) {
  services::Shop::get().clickOnEnableMode(1);
  for (int bad : {kTabs, -1, 99}) {
    SCOPED_TRACE(bad);
    platform::clearLogHistory();
    services::Shop::get().clickOnEnableMode(bad);
    EXPECT_TRUE(platform::logContains("Shop: no page " + std::to_string(bad)));
    expectPage(1);
  }
}

}  // namespace
