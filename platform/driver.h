#pragma once
// The driver: the game's command interpreter, run from a script file or at an interactive prompt.
//
// One command per line; `#` starts a comment; an argument with blanks is written in double quotes
// ("LevelNumber", " numberOFDeliveryOfCupCakesOfTheGame" keeps its leading blank). Commands tap
// objects, press keys, let game time pass, move the local clock, read and prepare the saved game,
// set what the simulated outside services do (`simulate`), and show what is on screen (`screen`,
// and `dump` as one JSON document, with the reminders the device holds). `expect ...` lines turn a
// script into a test: a line that fails stops the run with "FILE:LINE: reason" and exit status 2.
//
// The driver knows the engine only, never game code: whatever the game registered as scenes is
// what it drives, and what the screen says of a customer or a stove the game's components tell it
// through platform/screen_facts.h.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/screen_facts.h"

namespace platform {

// ---------------------------------------------------------------- command-line options

// A level and job to start at once (`--play 16:1`): a developer's way in, until the level map
// exists.
struct PlayRequest {
  int level = 0;
  int job = 0;
};

struct DriverOptions {
  std::filesystem::path saveDir;  // empty: the default save folder
  std::filesystem::path dataDir;  // empty: the data found beside the executable
  std::optional<uint32_t> seed;
  std::optional<std::string> clock;  // round-trip local time
  bool step = false;                 // interactive: game time passes only on wait/frames
  bool text = false;                 // the text prompt even where a window could open
  std::optional<std::filesystem::path> script;
  std::optional<PlayRequest> play;
  std::optional<std::string> locale;         // the device's locale, "de_DE"
  std::optional<std::string> burgerKitchen;  // which burger kitchen "Table 0" holds
  bool debugBuild = false;                   // a test switch: the run behaves as a debug build
  bool ticketPass = false;                   // a test switch: the event's ticket pass runs
  bool verbose = false;                      // the log file keeps debug lines too
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  DriverOptions options;
  std::string error;  // empty when the arguments were good
};

// Parses the arguments after the program name. Unknown options, missing values and bad values are
// reported in `error`.
ParsedOptions parseDriverOptions(const std::vector<std::string>& args);
// The fixtures a script asks for with `# file: NAME [FROM]` lines: FROM (default NAME, relative to
// the script's folder) is copied into the save folder as NAME before the game starts, so a script
// can begin from a prepared settings or server file. NAME is a plain file name. False, with the
// reason on `err`, when a line is malformed or a copy fails.
bool copyScriptFiles(const std::filesystem::path& script, const std::filesystem::path& saveDir,
                     std::ostream& err);

// "usage: brazzo [--save-dir DIR] ...".
std::string driverUsage();
// The usage line, what each option does, and the commands.
std::string driverHelp();

// ---------------------------------------------------------------- the interpreter

class Driver {
 public:
  // What one command line did.
  struct Outcome {
    bool ok = true;
    std::string error;  // why the line failed
    bool quit = false;  // the run ends here
    static Outcome fail(std::string why) { return {false, std::move(why), false}; }
  };

  using Args = std::vector<std::string>;
  using Handler = Outcome (Driver::*)(const Args&);
  struct Command {
    std::string_view name;     // one or two words: "tap", "prefs set"
    std::string_view params;   // "KEY int|string VALUE"
    std::string_view summary;  // for `help`
    size_t argCount;           // arguments after the name
    bool showsOnly;            // prints something and changes nothing (no screen reprint after it)
    Handler handler;
  };
  // Every command, in the order `help` lists them.
  static const std::vector<Command>& commands();

  // `out` takes what commands print (screen, dump, prefs); `err` takes errors and notes.
  Driver(Engine& engine, std::ostream& out, std::ostream& err);

  // Runs a script to its end or its first failing line. 0 when it ran through (or said quit), 2
  // after "NAME:LINE: reason" on `err`. Either way the application quits (the store is saved);
  // a quit that cannot write the saved game also gives 2.
  int runScript(std::istream& in, const std::string& name);
  int runScriptFile(const std::filesystem::path& file);

  // The prompt: prints the screen, reads lines from `fd`, reprints the screen after each command.
  // While it waits for a line game time runs at 30 frames a real second (a hitch is clamped to a
  // few frames), unless `stepOnly`. A failing line is reported and the prompt goes on. EOF or
  // `quit` quits the application; returns 0 (2 when the quit cannot write the saved game).
  int runInteractive(int fd, bool stepOnly);

  // One command line (comments and blank lines do nothing). `showsOnly` is set when the command
  // only printed something.
  Outcome execute(std::string_view line, bool* showsOnly = nullptr);

  // One JSON document of everything visible.
  nlohmann::ordered_json dump() const;
  // What the things on screen say of themselves (platform/screen_facts.h), one JSON object each:
  // kind, label, facts, line, path, tap (a path) and, when the tap object is in the listing, its
  // screen number. This is the player's view as data; the screen prints the same lines.
  nlohmann::ordered_json screenFacts();
  // The text view: the scene, the counters and the kitchen in words, open dialogs with their texts
  // and buttons, the other visible texts and the numbered tappable objects.
  std::string screen();

  // Splits a line into arguments: blanks separate, double quotes keep blanks (\" and \\ inside
  // quotes), `#` outside quotes ends the line. Empty with `error` set for an unterminated quote.
  static Args split(std::string_view line, std::string& error);

  // At the prompt: prints the screen again when what it shows (the clock aside) has changed since
  // it was last printed, and says whether it did. The prompt calls it a few times a second.
  bool showIfChanged();
  // The output is a terminal: the prompt draws each screen over the last instead of appending it.
  void setTerminal(bool on) { terminal_ = on; }

  // In interactive mode `tap N` taps the object the screen lists as [N].
  // The save folder, whose files `expect file` reads; unset: that command fails.
  void setSaveFolder(std::filesystem::path folder) { saveFolder_ = std::move(folder); }

  void setInteractive(bool on) { interactive_ = on; }

  // What `kill` does. By default the process ends at once with kKilledExitStatus; a harness that
  // runs many scripts in one process sets an action of its own, and when that action returns the
  // script stops there as if it had quit.
  void setKillAction(std::function<void()> action) { killAction_ = std::move(action); }

  // A wait or frame count above these is refused (a typo must not hang a run for hours).
  static constexpr double kMaxWaitSeconds = 24 * 3600.0;
  // How a run ended by `kill` exits (128 + SIGKILL, as a shell reports it).
  static constexpr int kKilledExitStatus = 137;

 private:
  Outcome cmdTap(const Args& a);
  Outcome cmdKey(const Args& a);
  Outcome cmdWait(const Args& a);
  Outcome cmdFrames(const Args& a);
  Outcome cmdPause(const Args& a);
  Outcome cmdResume(const Args& a);
  Outcome cmdClockSet(const Args& a);
  Outcome cmdClockMove(const Args& a);
  Outcome cmdOnline(const Args& a);
  Outcome cmdSimulate(const Args& a);
  Outcome cmdDump(const Args& a);
  Outcome cmdPrefs(const Args& a);
  Outcome cmdPrefsGet(const Args& a);
  Outcome cmdPrefsSet(const Args& a);
  Outcome cmdExpectScene(const Args& a);
  Outcome cmdExpectPrefs(const Args& a);
  Outcome cmdExpectText(const Args& a);
  Outcome cmdExpectActive(const Args& a);
  Outcome cmdExpectInactive(const Args& a);
  Outcome cmdExpectAbsent(const Args& a);
  Outcome cmdExpectLog(const Args& a);
  Outcome cmdExpectFile(const Args& a);
  Outcome cmdExpectToast(const Args& a);
  Outcome cmdExpectPlaying(const Args& a);
  // The clips the active, enabled sound sources play (their own clips, not one-shots).
  std::vector<std::string> playingClips() const;
  Outcome cmdExpectInteractable(const Args& a);
  Outcome cmdExpectDisabled(const Args& a);
  Outcome buttonState(const Args& a, bool wantInteractable);
  Outcome cmdScreen(const Args& a);
  Outcome cmdHelp(const Args& a);
  Outcome cmdQuit(const Args& a);
  Outcome cmdKill(const Args& a);

  // Lets `seconds` of game time pass; while the application is paused no frame runs and only the
  // local clock moves (a phone does not run a game in the background).
  void passTime(double seconds, int64_t frames);
  // What follows the word `tap` on a line, up to a comment, without the outer blanks: an unquoted
  // path with blanks (`tap Kitchen/Bun Tray`) taps that object when it names one exactly.
  static std::string restOfTap(std::string_view line);
  // Runs the command the words name.
  Outcome dispatch(const Args& words, bool* showsOnly);
  // Prints a screen at the prompt and remembers what it showed.
  void show(const std::string& text);
  // Quits the application; false (and a message naming `name`) when that fails.
  bool finish(const std::string& name);

  // Screen numbers: an object keeps the number it was first listed with for as long as it lives
  // in the scene, and a number is never handed to another object until the scene changes, so a
  // number read off an older screen never taps something else.
  int numberOf(const GameObject* o);
  GameObject* numbered(int number) const;
  void forgetNumbersOnSceneChange();
  // The tappable objects in draw order, each once.
  std::vector<const GameObject*> tappable() const;
  // Whether the dialog whose backdrop is drawn[backdrop] (or what is drawn above it) is still
  // being moved or scaled by a tween: opening or closing.
  bool dialogMoving(const std::vector<const GameObject*>& drawn, size_t backdrop) const;
  // The kitchen section: the counters at the top on one line, then one line per described thing.
  void printKitchen(std::ostream& s, const std::vector<ScreenEntry>& entries);

  Engine& engine_;
  std::ostream& out_;
  std::ostream& err_;
  bool interactive_ = false;
  bool terminal_ = false;
  std::function<void()> killAction_;  // unset: `kill` ends the process
  std::string shown_;  // the last screen printed at the prompt, without its clock line
  struct Numbered {
    Ref<GameObject> object;
    int number;
  };
  std::vector<Numbered> numbers_;  // live objects that were given a screen number
  int nextNumber_ = 1;
  std::string numberedScene_;    // the scene the numbers belong to
  Ref<GameObject> sceneMarker_;  // that scene's first root, gone once the scene is replaced
  std::filesystem::path saveFolder_;
};

}  // namespace platform
