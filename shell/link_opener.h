#pragma once
// Links to the outside: the store page of the rate dialog, the feedback mail, the link buttons.
//
// A link is opened by starting the desktop's opener, "xdg-open", with the address as its one
// argument: no shell ever sees it, so nothing in an address can run as a command. Only addresses
// that start with "https:" or "mailto:" and hold no blank or control character are opened;
// anything else is refused with a log line. Every address handed over is also kept (openedUrls)
// and logged. The opener runs on its own; the game does not wait for it.
//
// The addresses are settings, set by the start-up code; the store page is empty until it is, and
// the rate dialog then opens nothing.
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/services.h"
#include "platform/object.h"
#include "platform/screen_facts.h"

class LinkOpener : public platform::Component,
                   public services::LinkOpener,
                   public platform::DescribesOnScreen {
 public:
  static constexpr const char* kOpener = "xdg-open";

  // The live opener; empty until the first one wakes. A later copy destroys its object.
  static inline LinkOpener* instance = nullptr;

  ~LinkOpener() override;
  void awake() override;
  void onDestroy() override;
  void update() override;  // collects openers that have ended
  std::string_view typeName() const override { return "LinkOpener"; }

  void openURL(const std::string& url) override;
  std::string getGameStorePageUrl() const override { return gameStorePageUrl; }

  // For a few seconds after a link button, the screen says what was opened or why nothing was:
  // kind "link", facts url, opened (bool) and why (when not opened).
  bool describeOnScreen(platform::ScreenFacts& out) const override;
  static constexpr double kNoticeSeconds = 5;

  // Whether an address may be opened (see above).
  static bool isOpenable(std::string_view url);
  // Starts argv[0] (found on PATH) with the arguments argv[1...], with no shell and with its
  // input and output on /dev/null. The child's id, or -1 when it could not be started.
  static pid_t spawnDetached(const std::vector<std::string>& argv);

  // ---- settings
  std::string gameStorePageUrl;

  // ---- run state
  std::vector<std::string> openedUrls;  // every address handed to the opener, oldest first
  // Replaces the start of the opener when set (tests): gets the whole argument list and says
  // whether it started.
  std::function<bool(const std::vector<std::string>& argv)> spawn;

 private:
  void collectEndedOpeners();
  // What the last link did, for the screen.
  void notice(const std::string& url, std::string why);
  std::vector<pid_t> running_;
  std::string noticeUrl_;
  std::string noticeWhy_;  // empty when the link was handed to the opener
  double noticeAt_ = -1;   // real seconds of the engine; below 0: nothing to say
};
