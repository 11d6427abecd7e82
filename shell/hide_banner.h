#pragma once
// The in-game banner and its holder.
//
// LocalBanner stands in for the in-game banner service's banner: no ad network is reached and the
// picture is a placeholder. It "loads" kLoadSeconds of real time after it starts and tells its
// listeners: a failure while offline or while the switchboard's "ads" setting makes loads fail
// ("no-fill", "load-error"), else a success.
//
// HideBanner decides once, when its object first becomes active: with
// Preferences::can_Show_Growzee false it destroys its own object (a remote value arriving later
// changes nothing); otherwise it listens to the banner on the same object, hiding the object when
// the load fails and showing it when it succeeds.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/coroutine.h"
#include "platform/object.h"

class LocalBanner : public platform::Component {
 public:
  static constexpr double kLoadSeconds = 1;

  std::vector<std::function<void()>> onLoadFailed;
  std::vector<std::function<void()>> onLoadSucceeded;

  void start() override;
  std::string_view typeName() const override { return "LocalBanner"; }

 private:
  platform::Routine load();
};

class HideBanner : public platform::Component {
 public:
  void awake() override;
  std::string_view typeName() const override { return "HideBanner"; }
};
