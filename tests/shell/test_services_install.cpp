// Every shell service installs itself when it wakes, so that the kitchen's services::X::get()
// reaches it; a second copy either goes away (the persistent services) or takes over (the newest
// download manager, a scene's shop); a destroyed one is no longer reached.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kitchen/services.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "shell/addressable_manager.h"
#include "shell/ads_manager.h"
#include "shell/analytic_events.h"
#include "shell/firebase_ab_testing.h"
#include "shell/link_opener.h"
#include "shell/preferences.h"
#include "shell/shop.h"

using platform::Component;
using platform::Engine;
using platform::GameObject;
using platform::PrefStore;

namespace {

// Puts the shell services through one life cycle: waking, meeting a second copy, and being
// destroyed with their objects. Each row hides its concrete types behind functions, so a single
// loop can add an implementation and ask its interface who is installed. The remaining tests cover
// a scene change, a shop on an inactive object, and a setting read through the interface. The
// installed pointers are static and outlive an engine, so a test has to leave none set for the
// next; each test builds its own store and engine.
struct ServiceCase {
  std::string name;
  std::function<Component*(GameObject&)> add;
  // Whether the installed implementation is `c`, and whether get() hands out that same one.
  std::function<bool(Component* c)> reaches;
  std::function<bool()> anyInstalled;
  bool firstWins;  // else the newest copy takes over
};

// Pairs an implementation with the interface that the kitchen calls. The lambdas capture nothing,
// since both types are fixed by the template arguments.
template <class Impl, class Iface>
ServiceCase serviceCase(std::string name, bool firstWins) {
  return {std::move(name), [](GameObject& o) -> Component* { return o.addComponent<Impl>(); },
          [](Component* c) {
            // The pointer goes down to the implementation first, then up to the interface, because
            // the two bases may sit at different addresses. It is valid only for a component made
            // by the same row's `add`.
            auto* impl = static_cast<Iface*>(static_cast<Impl*>(c));
            return Iface::installed() == impl && &Iface::get() == impl;
          },
          [] { return Iface::installed() != nullptr; }, firstWins};
}

std::vector<ServiceCase> serviceCases() {
  return {
      serviceCase<AdsManager, services::AdsManager>("AdsManager", true),
      serviceCase<AddressableManager, services::AddressableManager>("AddressableManager", false),
      serviceCase<Shop, services::Shop>("Shop", false),
      serviceCase<FirebaseAbTesting, services::FirebaseAbTesting>("FirebaseAbTesting", true),
      serviceCase<AnalyticEvents, services::Analytics>("AnalyticEvents", true),
      serviceCase<LinkOpener, services::LinkOpener>("LinkOpener", true),
  };
}

TEST(ShellServices, EachServiceInstallsItselfWhenItWakesAndIsGoneWithItsObject) {
  for (const ServiceCase& c : serviceCases()) {
    SCOPED_TRACE(c.name);
    PrefStore store;
    Engine engine(&store);
    // A leftover from the previous row would spoil the checks below, so the whole test stops here.
    ASSERT_FALSE(c.anyInstalled());

    GameObject& first = engine.createObject(c.name);
    Component* one = c.add(first);
    engine.runFrame();
    EXPECT_TRUE(c.reaches(one));

    GameObject& second = engine.createObject(c.name + " copy");
    // The copy may be destroyed during the next frame, which would leave `second` and `two`
    // dangling. The Ref turns null instead, and `two` is used only in the branch where the newest
    // copy wins.
    platform::Ref<GameObject> secondRef(&second);
    Component* two = c.add(second);
    engine.runFrame();
    if (c.firstWins) {
      EXPECT_TRUE(c.reaches(one));
      EXPECT_FALSE(secondRef);  // the copy went with its object
    } else {
      EXPECT_TRUE(c.reaches(two));
    }

    engine.destroy(&first);
    // Where the first copy wins, the second is already gone and is skipped; otherwise both objects
    // are destroyed before the same frame.
    if (GameObject* copy = secondRef.get()) engine.destroy(copy);
    engine.runFrame();
    EXPECT_FALSE(c.anyInstalled());
  }
}

TEST(ShellServices, ThePersistentServicesSurviveASceneChange) {
  PrefStore store;
  Engine engine(&store);
  engine.registerScene("singletonScene", [](Engine& e) {
    e.createObject("AdsManager").addComponent<AdsManager>();
    e.createObject("AddressableManager").addComponent<AddressableManager>();
    e.createObject("FirebaseAbTesting").addComponent<FirebaseAbTesting>();
    e.createObject("AnalyticEvents").addComponent<AnalyticEvents>();
    e.createObject("LinkOpener").addComponent<LinkOpener>();
  });
  engine.registerScene("Main Menu", [](Engine& e) { e.createObject("Menu"); });
  engine.loadScene("singletonScene");
  // Completes the first change, so the five services exist before the next scene is asked for.
  engine.flushSceneChange();
  engine.loadScene("Main Menu");
  engine.runFrame();

  EXPECT_EQ(services::AdsManager::installed(), AdsManager::instance);
  EXPECT_EQ(services::AddressableManager::installed(), AddressableManager::instance);
  EXPECT_EQ(services::FirebaseAbTesting::installed(), FirebaseAbTesting::instance);
  EXPECT_EQ(services::Analytics::installed(), AnalyticEvents::_instance);
  EXPECT_EQ(services::LinkOpener::installed(), LinkOpener::instance);
  // The equalities above would also hold if both sides were null, so each instance is checked on
  // its own.
  EXPECT_NE(AdsManager::instance, nullptr);
  EXPECT_NE(AddressableManager::instance, nullptr);
  EXPECT_NE(FirebaseAbTesting::instance, nullptr);
  EXPECT_NE(AnalyticEvents::_instance, nullptr);
  EXPECT_NE(LinkOpener::instance, nullptr);
  // One child per service: a service left in the old scene or kept twice would change the count,
  // and so would a persisting Menu.
  EXPECT_EQ(engine.persistentRoot().childCount(), 5u);
}

TEST(ShellServices, TheShopIsReachedWhileItsDialogStillWaitsHidden) {
  // The in-level controller switches the shop's page before it opens the dialog.
  PrefStore store;
  Engine engine(&store);
  GameObject& dialog = engine.createObject("ShopDialogue");
  // Switched off before the Shop is added, and no frame runs before the check, so installing can
  // depend on neither activation nor an update.
  dialog.setActive(false);
  Shop* shop = dialog.addComponent<Shop>();
  EXPECT_EQ(services::Shop::installed(), shop);
  engine.destroy(&dialog);
  engine.runFrame();
  EXPECT_EQ(services::Shop::installed(), nullptr);
}

TEST(ShellServices, TheDebugSwitchIsTheSceneValueOfTheRemoteConfigurationObject) {
  PrefStore store;
  Engine engine(&store);
  EXPECT_FALSE(services::FirebaseAbTesting::get().getIsDebugBuild());  // nothing installed
  auto* remote = engine.createObject("FirebaseAbTesting").addComponent<FirebaseAbTesting>();
  EXPECT_FALSE(services::FirebaseAbTesting::get().getIsDebugBuild());  // the player's game
  // The flag is read at each call: the next get() sees the change without a frame in between.
  remote->isDebugBuild = true;
  EXPECT_TRUE(services::FirebaseAbTesting::get().getIsDebugBuild());
}

}  // namespace
