/*
 * Checks an address, hands it to a separate process and tracks that process until it ends. openURL
 * records the address and keeps the child's id in a list, which update goes through until it is
 * empty and then switches itself off. Each attempt, refused or not, also leaves a time-stamped
 * notice that describeOnScreen reports until it is too old.
 */
#include "shell/link_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/engine.h"
#include "platform/log.h"

extern char** environ;

LinkOpener::~LinkOpener() {
  // A rejected copy is destroyed too, and must not clear the pointer to the live opener.
  if (instance == this) instance = nullptr;
  collectEndedOpeners();
}

void LinkOpener::awake() {
  // The first opener wins, as for every persistent service of the start-up scene.
  if (instance && instance != this) {
    // Returns before install, so a copy never replaces the registered service.
    engine().destroy(gameObject());
    return;
  }
  instance = this;
  services::LinkOpener::install(this, *this);
  engine().dontDestroyOnLoad(gameObject());
}

void LinkOpener::onDestroy() {
  if (instance == this) instance = nullptr;
}

// The prefix match is case-sensitive, so "HTTPS:" is refused, as is a bare "mailto:" with nothing
// after it.
bool LinkOpener::isOpenable(std::string_view url) {
  std::string_view rest;
  if (url.starts_with("https:"))
    rest = url.substr(6);
  else if (url.starts_with("mailto:"))
    rest = url.substr(7);
  else
    return false;
  if (rest.empty()) return false;
  return std::none_of(url.begin(), url.end(), [](char ch) {
    // Where char is signed, bytes from 0x80 up would be negative and count as control characters
    // without this cast.
    const auto c = static_cast<unsigned char>(ch);
    return c <= 0x20 || c == 0x7f;
  });
}

void LinkOpener::openURL(const std::string& url) {
  if (!isOpenable(url)) {
    platform::log("Refused to open the link \"" + url +
                  "\": only https: and mailto: addresses without blanks are opened");
    notice(url, "only https: and mailto: addresses without blanks are opened");
    return;
  }
  // Recorded before the start, so an address whose opener then fails to start is listed as well.
  openedUrls.push_back(url);
  platform::log("Opening link " + url);
  const std::vector<std::string> argv = {kOpener, url};
  if (spawn) {
    const bool started = spawn(argv);
    if (!started) platform::log(std::string("Could not start ") + kOpener);
    notice(url, started ? std::string() : std::string("could not start ") + kOpener);
    return;
  }
  collectEndedOpeners();
  const pid_t pid = spawnDetached(argv);
  if (pid < 0) {
    platform::log(std::string("Could not start ") + kOpener);
    notice(url, std::string("could not start ") + kOpener);
    return;
  }
  notice(url, {});
  // Kept so that the ended child can be collected; updates are needed only while such a child
  // exists.
  running_.push_back(pid);
  setUpdates(true);
}

void LinkOpener::notice(const std::string& url, std::string why) {
  noticeUrl_ = url;
  noticeWhy_ = std::move(why);
  noticeAt_ = engine().unscaledTime();
}

bool LinkOpener::describeOnScreen(platform::ScreenFacts& out) const {
  // A notice made at 12 s is reported up to and including 17 s.
  if (noticeAt_ < 0 || engine().unscaledTime() - noticeAt_ > kNoticeSeconds) return false;
  out.kind = "link";
  out.label = "Link";
  out.facts["url"] = noticeUrl_;
  out.facts["opened"] = noticeWhy_.empty();
  if (!noticeWhy_.empty()) out.facts["why"] = noticeWhy_;
  out.line = noticeWhy_.empty() ? "opened " + noticeUrl_ + " (in the desktop's browser or mail)"
                                : "could not open " + noticeUrl_ + ": " + noticeWhy_;
  return true;
}

void LinkOpener::update() {
  collectEndedOpeners();
  if (running_.empty()) setUpdates(false);
}

void LinkOpener::collectEndedOpeners() {
  std::erase_if(running_, [](pid_t pid) {
    int status = 0;
    // WNOHANG keeps the frame from blocking: the result is 0 while the child runs, and its id
    // stays listed. An interrupted call is tried again at the next collection. Without this wait,
    // ended children would remain as zombies.
    const pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno != EINTR);  // ended, or no longer ours to wait for
  });
}

pid_t LinkOpener::spawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers refer to the strings in argv, which must stay unchanged until the spawn call
  // returns. The list has to end with a null pointer.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t files;
  if (posix_spawn_file_actions_init(&files) != 0) return -1;
  // The opener's chatter must not mix with the game's own output (the driver's transcript).
  for (int fd : {0, 1, 2})
    posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  pid_t pid = -1;
  // posix_spawnp returns the error number itself, so the log line uses rc and not errno.
  const int rc = posix_spawnp(&pid, args[0], &files, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (rc != 0) {
    platform::log(std::string("Starting ") + argv[0] + " failed: " + std::strerror(rc));
    return -1;
  }
  return pid;
}
