// The banner holder decides once whether its banner stays, and then follows the banner's loads.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/local_services.h"
#include "platform/prefs.h"
#include "shell/hide_banner.h"
#include "shell/preferences.h"

using platform::Engine;
using platform::GameObject;
using platform::Ref;

namespace {

// The shared Preferences and services are reset before the engine exists, and the switch is set
// before the banner is built, because the holder reads it just once. The engine sits in an
// optional so that it can start after those resets and be destroyed before the ones at the end.
struct BannerRun {
  explicit BannerRun(bool canShow) {
    Preferences::reset();
    platform::localServices().reset();
    engine.emplace(&store);
    Preferences::Instance().can_Show_Growzee = canShow;
    GameObject& o = engine->createObject("Banner");
    engine->beginBuild();
    o.addComponent<LocalBanner>();
    o.addComponent<HideBanner>();
    engine->endBuild();
    banner = &o;
  }
  ~BannerRun() {
    engine.reset();
    Preferences::reset();
    platform::localServices().reset();
  }
  platform::PrefStore store;
  std::optional<Engine> engine;
  // A Ref turns false once its object is destroyed, which is how the tests tell a removed banner
  // from a hidden one.
  Ref<GameObject> banner;
};

TEST(HideBanner, WithTheSwitchOffTheBannerGoesForGoodEvenIfTheSwitchComesOnLater) {
  BannerRun run(false);
  run.engine->runFrame();
  EXPECT_FALSE(run.banner);
  Preferences::Instance().can_Show_Growzee = true;
  run.engine->advance(2);
  EXPECT_FALSE(run.banner);
}

TEST(HideBanner, WithTheSwitchOnTheBannerShowsWhenItLoadsAndHidesWhenItFails) {
  struct Case {
    const char* what;
    bool online;
    const char* ads;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"it loads", true, "fill", true},
      {"offline", false, "fill", false},
      {"no fill", true, "no-fill", false},
      {"a load error", true, "load-error", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BannerRun run(true);
    run.engine->setOnline(c.online);
    platform::localServices().set("ads", c.ads);
    // Time runs just past the load, so its result is in. The services must be set up before this.
    run.engine->advance(LocalBanner::kLoadSeconds + 0.1);
    // A failed load only hides the banner; unlike with the switch off, the object must still
    // exist.
    ASSERT_TRUE(run.banner);
    EXPECT_EQ(run.banner->activeSelf(), c.shown);
  }
}

}  // namespace
