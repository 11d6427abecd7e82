/*
 * Turns lines of text into actions on the engine and the engine's state back into text or JSON,
 * for scripts and for a live prompt. A line passes through execute, which splits it, to dispatch,
 * which finds its row in the command table and calls the handler. The outcome goes back to the run
 * loop: a failure ends a script with status 2, while the prompt prints it and goes on. Screen
 * numbers are shared state, handed out while the screen is described, read back by tap and dropped
 * when the scene changes. Both loops return through finish(), which quits the engine and saves the
 * prefs.
 */
#include "platform/driver.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <istream>
#include <iterator>
#include <limits>
#include <ostream>
#include <sstream>

#include "platform/clock.h"
#include "platform/frame_pacer.h"
#include "platform/local_services.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/options.h"
#include "platform/screen_facts.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "platform/view.h"

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

// JSON text that never throws: bytes that are not UTF-8 (a key typed in a script, a damaged
// saved string) show as replacement characters instead of failing the whole command.
std::string toText(const Json& j, int indent = -1) {
  return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Gives the text as a JSON string with its quotes, so quotes, backslashes and line breaks inside
// are escaped and a message built from it stays on one line.
std::string jsonQuoted(std::string_view s) {
  return toText(Json(std::string(s)));
}

// from_chars takes no leading plus, so one is stripped first: "+86400" reads as 86400, while "++5"
// is refused. The whole text must be used up, so "5s" fails, and isfinite turns away the "inf" and
// "nan" that from_chars accepts. After a failure out may already hold a value ("5s" leaves 5), so
// callers look at it only on success.
bool parseDouble(std::string_view s, double& out) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.front() == '+') return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Follows parseDouble, with the range set by the type of out: 4294967296 fails for a uint32_t, and
// so does any minus sign, while an int takes "-3".
template <class Int>
bool parseInt(std::string_view s, Int& out) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.front() == '+') return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Keeps out the signs that parseInt would accept, so "+5" is no seed. It says nothing about size,
// and parseInt still has to check that the number fits.
bool allDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Changes the letters A to Z and nothing else, whatever the C locale is, so the bytes of UTF-8
// characters pass through untouched.
std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

// Every live object that is active in the hierarchy, in draw order: scene roots first, then the
// ones that survive scene changes.
void activeObjects(const GameObject& o, std::vector<const GameObject*>& out) {
  // A destroyed or switched-off object ends the walk here, so its whole subtree is left out even
  // where the children are active themselves. Since the parents were passed on the way down,
  // activeSelf is enough at each level. The object goes in before its children, which gives the
  // draw order that numbering and the dialog test rely on.
  if (o.isDestroyed() || !o.activeSelf()) return;
  out.push_back(&o);
  for (size_t i = 0; i < o.childCount(); ++i) activeObjects(*o.child(i), out);
}

// The pointers own nothing. Each caller builds a fresh list for one look at the engine and does
// not keep it across a frame, in which objects may go.
std::vector<const GameObject*> activeObjects(const Engine& engine) {
  std::vector<const GameObject*> out;
  for (const GameObject* root : engine.roots()) activeObjects(*root, out);
  return out;
}

// Judges the component alone. Its callers take their objects from activeObjects, which has already
// settled that the object itself is active.
bool live(const Component& c) {
  return !c.isDestroyed() && c.enabled();
}

bool hasActiveBlocker(const GameObject& o) {
  for (auto& c : o.components())
    if (live(*c) && c->isFullScreenBlocker()) return true;
  return false;
}

// The first shown text on the object or below it (a button's label).
const Text* labelOf(const GameObject& o) {
  // The object's own text wins over one below it. Disabled texts are passed over, so null means
  // that no enabled text was found, not that there is no Text component.
  if (auto* t = o.getComponent<Text>(); t && t->enabled()) return t;
  for (auto* t : o.getComponentsInChildren<Text>())
    if (t->enabled()) return t;
  return nullptr;
}

// The nearest object on the way up that is switched off itself.
const GameObject* switchedOff(const GameObject& o) {
  // The search starts at the object itself, so a result equal to &o means that the object is the
  // one switched off, and null means that it and all its parents are on. cmdExpectActive words its
  // message by this difference.
  for (const GameObject* a = &o; a; a = a->parent())
    if (!a->activeSelf()) return a;
  return nullptr;
}

std::string oneLine(std::string s) {
  std::string out;
  for (char c : s) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

}  // namespace

// ---------------------------------------------------------------- options

ParsedOptions parseDriverOptions(const std::vector<std::string>& args) {
  // A new option needs a row here and a branch in the loop below: with the row alone, the loop
  // would pass over it without a word. The second field says whether the option takes a value.
  static const std::vector<OptionSpec> kSpecs = {
      {"--help", false, "-h"}, {"--version", false},       {"--step", false},
      {"--verbose", false},    {"--text", false},          {"--debug-build", false},
      {"--save-dir", true},    {"--data-dir", true},       {"--seed", true},
      {"--clock", true},       {"--script", true},         {"--play", true},
      {"--locale", true},      {"--burger-kitchen", true}, {"--ticket-pass", true},
  };
  ParsedOptions r;
  const CommandLine line = parseCommandLine(args, kSpecs);
  if (!line.error.empty()) {
    r.error = line.error;
    return r;
  }
  DriverOptions& o = r.options;
  // The first bad value returns at once with r.error set. Options applied before it stay in
  // r.options, so the caller must look at the error first.
  for (const GivenOption& given : line.given) {
    const std::string_view name = given.name;
    const std::string& v = given.value;
    if (name == "--help") {
      o.help = true;
    } else if (name == "--version") {
      o.version = true;
    } else if (name == "--step") {
      o.step = true;
    } else if (name == "--text") {
      o.text = true;
    } else if (name == "--debug-build") {
      o.debugBuild = true;
    } else if (name == "--verbose") {
      o.verbose = true;
    } else if (name == "--save-dir" || name == "--data-dir") {
      if (v.empty()) {
        r.error = std::string(name) + " needs a folder";
        return r;
      }
      (name == "--save-dir" ? o.saveDir : o.dataDir) = v;
    } else if (name == "--seed") {
      uint32_t seed = 0;
      // allDigits refuses "+7" and "-1", which are no plain whole numbers, and parseInt then
      // refuses what does not fit 32 bits.
      if (!allDigits(v) || !parseInt(v, seed)) {
        r.error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
        return r;
      }
      o.seed = seed;
    } else if (name == "--clock") {
      // The time is parsed here just to test it; the option keeps the text as it was given.
      if (!LocalDateTime::parseRoundTrip(v)) {
        r.error =
            "--clock needs a local time like 2026-12-27T10:15:30.0000000+01:00, not '" + v + "'";
        return r;
      }
      o.clock = v;
    } else if (name == "--script") {
      if (v.empty()) {
        r.error = "--script needs a file";
        return r;
      }
      o.script = v;
    } else if (name == "--play") {
      const size_t colon = v.find(':');
      PlayRequest play;
      // The missing colon has to be tested first, because npos + 1 wraps to 0 and the second half
      // would then be the whole text. "16:1" gives colon = 2, level 16 and job 1; "16:1:2" fails
      // because "1:2" is not all digits. Whether the map has such a level or job is not asked
      // here.
      if (colon == std::string::npos || !allDigits(v.substr(0, colon)) ||
          !allDigits(v.substr(colon + 1)) || !parseInt(v.substr(0, colon), play.level) ||
          !parseInt(v.substr(colon + 1), play.job)) {
        r.error = "--play needs LEVEL:JOB in whole numbers, like 16:1, not '" + v + "'";
        return r;
      }
      o.play = play;
    } else if (name == "--locale") {
      // A locale name is letters, digits and the separators of "de_DE.UTF-8@euro", nothing else.
      const bool good = !v.empty() && std::all_of(v.begin(), v.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == '@';
      });
      if (!good) {
        r.error = "--locale needs a locale name like de_DE, not '" + v + "'";
        return r;
      }
      o.locale = v;
    } else if (name == "--burger-kitchen") {
      if (v != "classic" && v != "new") {
        r.error = "--burger-kitchen is classic or new, not '" + v + "'";
        return r;
      }
      o.burgerKitchen = v;
    } else if (name == "--ticket-pass") {
      if (v != "on" && v != "off") {
        r.error = "--ticket-pass is on or off, not '" + v + "'";
        return r;
      }
      o.ticketPass = v == "on";
    }
  }
  return r;
}

std::string driverUsage() {
  return "usage: brazzo [--save-dir DIR] [--data-dir DIR] [--seed N] [--clock TIME] [--step] "
         "[--text] [--script FILE] [--play LEVEL:JOB] [--locale NAME] [--burger-kitchen "
         "classic|new] [--ticket-pass on|off] [--debug-build] [--verbose] [--help] [--version]";
}

namespace {
// Comes straight from the command table, so a row added there shows up in the help without a
// second edit. Name and parameters are padded to 36 columns; setw pads but does not cut, so a
// longer form moves its summary to the right.
std::string commandList() {
  std::ostringstream s;
  for (const auto& c : Driver::commands()) {
    std::string form(c.name);
    if (!c.params.empty()) form += " " + std::string(c.params);
    s << "  " << std::left << std::setw(36) << form << c.summary << '\n';
  }
  return s.str();
}
// How to read the screen at the prompt.
std::string screenNote() {
  return "The screen: the counters, then each customer, stove, plate, holder, machine and rescue\n"
         "item in words, an open dialog with its texts and buttons, the other texts, and what can\n"
         "be tapped, numbered. [N] stays with its object while it is on screen; a kitchen line's\n"
         "[N] is what to tap for it. At the prompt the screen is printed again when it changes\n"
         "(on a terminal, in place; after an error or help it waits for your next line); an empty\n"
         "line prints it at once. tap Kitchen/Bun Tray works unquoted at the prompt.\n";
}
}  // namespace

std::string driverHelp() {
  std::ostringstream s;
  s << driverUsage() << "\n\n"
    << "Plays Brazzo Tundrel at a prompt, or runs a script of the same commands.\n\n"
    << "Options:\n"
    << "  --save-dir DIR   where the saved game and brazzo.log live\n"
    << "                   (default: $XDG_DATA_HOME/brazzo-tundrel or "
       "~/.local/share/brazzo-tundrel)\n"
    << "  --data-dir DIR   where the game's data (levels/, localization/) is read from\n"
    << "                   (default: found beside the executable, installed or built)\n"
    << "  --seed N         seeds the random numbers, so that a run replays exactly\n"
    << "  --clock TIME     sets the local clock, e.g. 2026-12-27T10:15:30.0000000+01:00\n"
    << "  --step           at the prompt, game time passes only on wait and frames\n"
    << "  --text           plays at the text prompt even where a window can open\n"
    << "  --script FILE    runs the commands in FILE; a failing line stops the run with\n"
    << "                   FILE:LINE: reason and exit status 2\n"
    << "  --play LEVEL:JOB a developer's start: the job of a map level, straight away\n"
    << "  --locale NAME    the device's locale (de_DE, en_US); default: the environment's\n"
    << "  --burger-kitchen classic|new\n"
    << "                   which kitchen the burger restaurant uses (default new)\n"
    << "  --ticket-pass on|off\n"
    << "                   a test switch: the event's ticket pass runs (default off; no\n"
    << "                   season of the game switches it on)\n"
    << "  --debug-build    a test switch: the run behaves as a debug build (the debug\n"
    << "                   panels show, shop packs are granted without payment)\n"
    << "  --verbose        brazzo.log also keeps the lines that follow the game's own steps\n"
    << "  --help, --version\n\n"
    << "Commands (one a line; # starts a comment; an argument with blanks goes in double quotes):\n"
    << commandList() << '\n'
    << screenNote() << '\n'
    << "Simulated outside services (simulate SETTING VALUE; kept in the save folder's\n"
    << LocalServices::kFileName << "; the first value is the default):\n"
    << LocalServices::helpText() << '\n'
    << "A script line '# file: NAME [FROM]' copies FROM (default NAME, beside the script) into\n"
    << "the save folder as NAME before the game starts.\n";
  return s.str();
}

bool copyScriptFiles(const std::filesystem::path& script, const std::filesystem::path& saveDir,
                     std::ostream& err) {
  // A script that cannot be opened yields no lines, copies nothing and returns true; runScriptFile
  // reports it when its turn comes. The same header lines are harmless in the run itself, where
  // split() takes them as comments.
  std::ifstream in(script);
  std::string line;
  int number = 0;
  constexpr std::string_view kHeader = "# file:";
  while (std::getline(in, line)) {
    ++number;
    // The header has to start in the first column; an indented one is an ordinary comment.
    if (line.rfind(kHeader, 0) != 0) continue;
    const auto fail = [&](const std::string& why) {
      err << script.string() << ':' << number << ": " << why << '\n';
      return false;
    };
    std::string error;
    // Using the command splitter gives these lines the same quoting and comments as commands: #
    // file: save.json "old save.json" is two words, and a later # ends the line.
    const Driver::Args words = Driver::split(std::string_view(line).substr(kHeader.size()), error);
    if (!error.empty() || words.empty() || words.size() > 2)
      return fail("usage: # file: NAME [FROM]");
    const std::string& name = words[0];
    // The copy lands in the save folder and nowhere else.
    if (name == "." || name == ".." || name.find('/') != std::string::npos)
      return fail("# file: takes a plain file name, not '" + name + "'");
    // For a script tests/a.txt, the line "# file: prefs.json old.json" copies tests/old.json to
    // prefs.json in the save folder. FROM may contain folders, and an absolute FROM replaces the
    // script's folder, as the path operator / does.
    const std::filesystem::path from = script.parent_path() / (words.size() > 1 ? words[1] : name);
    std::error_code ec;
    // Overwriting lets the same script run again in a save folder that still holds the file from
    // the last run. Files copied before a failing line stay where they are.
    std::filesystem::copy_file(from, saveDir / name,
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return fail("cannot copy " + from.string() + " into the save folder: " + ec.message());
  }
  return true;
}

// ---------------------------------------------------------------- the command table

const std::vector<Driver::Command>& Driver::commands() {
  // A row holds the name, the parameters as shown in usage lines, the summary, the number of
  // arguments without the words of the name, showsOnly and the handler. A name has one word or
  // two, since dispatch compares it with the first two words typed. showsOnly is true for commands
  // that change nothing in the game; the prompt then does not print the screen after them.
  static const std::vector<Command> table = {
      {"tap", "PATH|N",
       "taps an object by path (Canvas/PauseDialog/Yes) or screen number; one frame runs", 1, false,
       &Driver::cmdTap},
      {"key", "escape", "presses the back key; one frame runs", 1, false, &Driver::cmdKey},
      {"wait", "SECONDS", "lets game time pass, frame by frame", 1, false, &Driver::cmdWait},
      {"frames", "N", "runs N frames", 1, false, &Driver::cmdFrames},
      {"pause", "", "the application goes to the background", 0, false, &Driver::cmdPause},
      {"resume", "", "the application comes back", 0, false, &Driver::cmdResume},
      {"clock set", "TIME", "sets the local clock (2026-12-27T10:15:30.0000000+01:00)", 1, false,
       &Driver::cmdClockSet},
      {"clock move", "SECONDS", "moves the local clock (-3600 back an hour, +86400 on a day)", 1,
       false, &Driver::cmdClockMove},
      {"online", "on|off", "the network comes or goes", 1, false, &Driver::cmdOnline},
      {"simulate", "SETTING VALUE",
       "sets what a simulated outside service does (ads no-fill), this run and the next", 2, false,
       &Driver::cmdSimulate},
      {"dump", "", "prints everything visible as one JSON document", 0, true, &Driver::cmdDump},
      {"prefs", "", "prints the saved game as one JSON object", 0, true, &Driver::cmdPrefs},
      {"prefs get", "KEY", "prints one saved value (null when not set)", 1, true,
       &Driver::cmdPrefsGet},
      {"prefs set", "KEY int|string VALUE", "writes one saved value", 3, false,
       &Driver::cmdPrefsSet},
      {"expect scene", "NAME", "fails unless NAME is the active scene", 1, true,
       &Driver::cmdExpectScene},
      {"expect prefs", "KEY VALUE",
       "fails unless the saved value of KEY is VALUE (unset: KEY holds nothing)", 2, true,
       &Driver::cmdExpectPrefs},
      {"expect text", "PATH TEXT", "fails unless the object shows TEXT", 2, true,
       &Driver::cmdExpectText},
      {"expect active", "PATH", "fails unless the object is active", 1, true,
       &Driver::cmdExpectActive},
      {"expect inactive", "PATH", "fails unless the object exists and is not active", 1, true,
       &Driver::cmdExpectInactive},
      {"expect absent", "PATH", "fails while an object is at PATH (active or not)", 1, true,
       &Driver::cmdExpectAbsent},
      {"expect log", "FRAGMENT", "fails unless a recent log line contains FRAGMENT", 1, true,
       &Driver::cmdExpectLog},
      {"expect toast", "TEXT", "fails unless a toast showing TEXT is up", 1, true,
       &Driver::cmdExpectToast},
      {"expect playing", "CLIP", "fails unless a sound source plays CLIP (the music, say)", 1, true,
       &Driver::cmdExpectPlaying},
      {"expect interactable", "PATH", "fails unless the object's button takes presses", 1, true,
       &Driver::cmdExpectInteractable},
      {"expect disabled", "PATH", "fails unless the object's button refuses presses", 1, true,
       &Driver::cmdExpectDisabled},
      {"expect file", "NAME TEXT",
       "fails unless the save folder's file NAME (ads.jsonl, say) holds TEXT", 2, true,
       &Driver::cmdExpectFile},
      {"screen", "", "prints the text view of the screen", 0, true, &Driver::cmdScreen},
      {"help", "", "lists the commands", 0, true, &Driver::cmdHelp},
      {"quit", "", "quits the application (the saved game is written)", 0, false, &Driver::cmdQuit},
      {"kill", "", "test switch: ends the process at once, as a crash would (nothing more saved)",
       0, false, &Driver::cmdKill},
  };
  return table;
}

Driver::Driver(Engine& engine, std::ostream& out, std::ostream& err)
    : engine_(engine), out_(out), err_(err) {}

// Splits at blanks outside quotes. Quotes may open in the middle of a word and are dropped: a"b
// c"d is the single word ab cd. A failure returns no words and sets error, which is left untouched
// on success, so the caller passes it in empty.
Driver::Args Driver::split(std::string_view line, std::string& error) {
  Args out;
  std::string cur;
  bool inToken = false, inQuote = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (inQuote) {
      // Inside quotes a backslash escapes just a quote or another backslash. Before any other
      // character it stands for itself, so "\n" stays two characters; outside quotes it is an
      // ordinary character.
      if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        cur += line[++i];
      } else if (c == '"') {
        inQuote = false;
      } else {
        cur += c;
      }
      continue;
    }
    if (c == '"') {
      // An opening quote begins a word even if nothing follows in it, so "" gives an empty
      // argument. That is how expect text can ask for an empty text.
      inQuote = inToken = true;
    } else if (c == '#' && !inToken) {
      // A # ends the line only at the start of a word, so a name such as Text#2 stays whole.
      break;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (inToken) out.push_back(std::move(cur));
      // A moved-from string has no promised content, so it has to be cleared before the next word
      // is gathered in it.
      cur.clear();
      inToken = false;
    } else {
      cur += c;
      inToken = true;
    }
  }
  if (inQuote) {
    error = "a double quote is not closed";
    return {};
  }
  if (inToken) out.push_back(std::move(cur));
  return out;
}

// Needs at least one word, which execute guarantees by returning early on a blank line. The loop
// gathers the forms of the rows that share the first word, so that "clock" alone, which has no row
// of its own, is answered with the usage of both clock commands.
Driver::Outcome Driver::dispatch(const Args& words, bool* showsOnly) {
  const Command* match = nullptr;
  bool firstWordKnown = false;
  std::string forms;
  for (const auto& c : commands()) {
    const size_t blank = c.name.find(' ');
    const std::string_view first = c.name.substr(0, blank);
    if (first != words[0]) continue;
    firstWordKnown = true;
    forms += (forms.empty() ? "" : " | ") + std::string(c.name) +
             (c.params.empty() ? "" : " " + std::string(c.params));
    if (blank == std::string_view::npos) {
      if (!match) match = &c;
    } else if (words.size() > 1 && c.name.substr(blank + 1) == words[1]) {
      match = &c;  // a two-word form wins over the bare word
      break;
    }
  }
  if (!firstWordKnown)
    return Outcome::fail("unknown command '" + words[0] + "' (help lists the commands)");
  if (!match) return Outcome::fail("usage: " + forms);
  // "prefs get gold" matches the two-word row, so nameWords is 2 and the handler receives
  // {"gold"}. "prefs foo" matches just the bare row, which takes no arguments; its two words are
  // one too many, and the usage lists all the prefs forms.
  const size_t nameWords = match->name.find(' ') == std::string_view::npos ? 1 : 2;
  if (words.size() != nameWords + match->argCount) {
    // A bare word that also has two-word forms ("prefs" / "prefs get"): name them all.
    std::string usage =
        std::string(match->name) + (match->params.empty() ? "" : " " + std::string(match->params));
    return Outcome::fail("usage: " + (nameWords == 1 && forms != usage ? forms : usage));
  }
  // Set once the line is known to be well formed; after a usage error the false from execute
  // stands. The test for a quit comes later still, so a malformed line gets its usage text even
  // then.
  if (showsOnly) *showsOnly = match->showsOnly;
  if (engine_.quitRequested()) return Outcome::fail("the application has quit; nothing more runs");
  const Args args(words.begin() + long(nameWords), words.end());
  return (this->*(match->handler))(args);
}

// Runs one line and reports failure as an Outcome, not as an exception: a throwing handler must
// not carry the run loop past finish().
Driver::Outcome Driver::execute(std::string_view line, bool* showsOnly) {
  if (showsOnly) *showsOnly = false;
  std::string error;
  Args words = split(line, error);
  if (!error.empty()) return Outcome::fail(error);
  // Blank lines and lines with just a comment have no words and count as a success.
  if (words.empty()) return {};
  const bool tap = words[0] == "tap";
  const std::string rest = tap ? restOfTap(line) : std::string();
  // "tap Kitchen/Bun Tray" splits into three words, one more than tap takes. If an object exists
  // at the unsplit rest, "Kitchen/Bun Tray", that rest becomes the single argument. With quotes in
  // the line, or no such object, the words stay as they are and dispatch answers with the usage.
  if (tap && words.size() > 2 && line.find('"') == std::string_view::npos && !rest.empty() &&
      engine_.findAny(rest))
    words = {words[0], rest};
  Outcome r;
  try {
    r = dispatch(words, showsOnly);
  } catch (const std::exception& e) {
    return Outcome::fail(std::string("the game failed: ") + e.what());
  }
  // A path copied off the screen often has blanks; say how to write one.
  if (tap && !r.ok && (r.error.starts_with("usage:") || r.error.starts_with("no object at"))) {
    // The suggested command is quoted with jsonQuoted, whose escapes for quotes and backslashes
    // are the ones split() undoes. If the rest already has a quote in it, just the general hint is
    // given.
    r.error += " (a path with blanks goes in double quotes";
    if (!rest.empty() && rest.find('"') == std::string::npos)
      r.error += ": tap " + jsonQuoted(rest);
    r.error += ")";
  }
  return r;
}

// Takes the raw text after the word tap, since joining the split words again would lose runs of
// blanks inside a path. Leading blanks and the three letters are skipped, a comment is cut and the
// ends are trimmed: "tap Kitchen/Bun Tray # lunch" gives "Kitchen/Bun Tray".
std::string Driver::restOfTap(std::string_view line) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  size_t at = 0;
  while (at < line.size() && blank(line[at])) ++at;
  at += 3;
  std::string_view rest = line.substr(std::min(at, line.size()));
  // Starts at 1 because each # is judged by the character before it. The rest begins with the
  // blank after tap, so even a # right behind that blank is found.
  for (size_t i = 1; i < rest.size(); ++i)
    if (rest[i] == '#' && blank(rest[i - 1])) {
      rest = rest.substr(0, i);
      break;
    }
  while (!rest.empty() && blank(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && blank(rest.back())) rest.remove_suffix(1);
  return std::string(rest);
}

// ---------------------------------------------------------------- input and time

Driver::Outcome Driver::cmdTap(const Args& a) {
  const std::string& target = a[0];
  GameObject* o = nullptr;
  // A bare number means a screen number at the prompt alone; in a script it is looked up as a
  // path, so scripts do not depend on the numbering. Old numbers are forgotten before the lookup,
  // so one read off the previous scene cannot hit an object of the new one.
  if (interactive_ && allDigits(target)) {
    int n = 0;
    forgetNumbersOnSceneChange();
    if (!parseInt(target, n) || !(o = numbered(n)))
      return Outcome::fail("there is no [" + target + "] on the screen");
  } else {
    // An empty path is kept from findAny and reported like any other path without an object; the
    // expect commands do the same.
    if (!target.empty()) o = engine_.findAny(target);
    if (!o) return Outcome::fail("no object at '" + target + "'");
  }
  if (engine_.applicationPaused()) return Outcome::fail("the application is paused (resume first)");
  // Read before the tap, so the message for a refusal does not depend on what the tap did to the
  // object.
  const std::string path = o->path();
  TapResult r = engine_.tap(o);
  if (!r) return Outcome::fail("tap on '" + path + "' refused: " + r.refusal);
  engine_.runFrame();
  return {};
}

Driver::Outcome Driver::cmdKey(const Args& a) {
  if (lower(a[0]) != "escape")
    return Outcome::fail("unknown key '" + a[0] + "' (the one key is escape)");
  if (engine_.applicationPaused()) return Outcome::fail("the application is paused (resume first)");
  engine_.pressKey(Key::Escape);
  engine_.runFrame();
  return {};
}

// While the application is paused no frame runs and just the local clock moves on. Otherwise the
// frames are run and seconds is not used, so both arguments must describe the same span; cmdFrames
// passes n / kFrameRate for its n frames.
void Driver::passTime(double seconds, int64_t frames) {
  if (engine_.applicationPaused()) {
    localClock().move(seconds);
    return;
  }
  for (int64_t i = 0; i < frames; ++i) engine_.runFrame();
}

Driver::Outcome Driver::cmdWait(const Args& a) {
  // The frame count below is rounded up after taking off 1e-6, which absorbs floating-point noise:
  // a product of 30.0000000001 gives 30 frames, not 31. A tiny wait such as 1e-9 s would then
  // round to 0, which is why the count is raised to 1.
  double s = 0;
  if (!parseDouble(a[0], s) || s < 0 || s > kMaxWaitSeconds)
    return Outcome::fail("wait takes seconds from 0 to 86400, not '" + a[0] + "'");
  // Whole frames, as Engine::advance counts them: at least one for any time above 0.
  int64_t frames =
      s > 0 ? std::max<int64_t>(1, int64_t(std::ceil(s * Engine::kFrameRate - 1e-6))) : 0;
  passTime(s, frames);
  return {};
}

Driver::Outcome Driver::cmdFrames(const Args& a) {
  int64_t n = 0;
  // The longest wait expressed in frames, so that both commands reach the same limit of game time.
  const auto most = int64_t(kMaxWaitSeconds) * Engine::kFrameRate;
  if (!parseInt(a[0], n) || n < 0 || n > most)
    return Outcome::fail("frames takes a count from 0 to " + std::to_string(most) + ", not '" +
                         a[0] + "'");
  passTime(double(n) / Engine::kFrameRate, n);
  return {};
}

Driver::Outcome Driver::cmdPause(const Args&) {
  engine_.pauseApplication(true);
  return {};
}

Driver::Outcome Driver::cmdResume(const Args&) {
  engine_.pauseApplication(false);
  return {};
}

Driver::Outcome Driver::cmdClockSet(const Args& a) {
  auto t = LocalDateTime::parseRoundTrip(a[0]);
  if (!t)
    return Outcome::fail("'" + a[0] +
                         "' is not a local time like 2026-12-27T10:15:30.0000000+01:00");
  localClock().set(*t);
  return {};
}

Driver::Outcome Driver::cmdClockMove(const Args& a) {
  double s = 0;
  if (!parseDouble(a[0], s))
    return Outcome::fail("clock move takes seconds (-3600, +86400), not '" + a[0] + "'");
  // The clock stays within the years a date can be written in.
  static const int64_t first = LocalDateTime::fromParts(1, 1, 1).ticks;
  static const int64_t last = LocalDateTime::fromParts(9999, 12, 31, 23, 59, 59).ticks;
  // Worked out as a double before anything moves: a huge argument such as 1e300 lands outside the
  // range and is refused, where a conversion to integer ticks would overflow. Moving by -3600
  // subtracts 3600 times kTicksPerSecond from the current ticks.
  const double to = double(localClock().now().ticks) + s * LocalDateTime::kTicksPerSecond;
  if (to < double(first) || to > double(last))
    return Outcome::fail("moving the clock by " + a[0] + " s leaves the years 1 to 9999");
  localClock().move(s);
  return {};
}

Driver::Outcome Driver::cmdOnline(const Args& a) {
  const std::string v = lower(a[0]);
  if (v != "on" && v != "off") return Outcome::fail("usage: online on|off");
  engine_.setOnline(v == "on");
  return {};
}

Driver::Outcome Driver::cmdSimulate(const Args& a) {
  // An empty answer means that the setting was taken; any other text is the reason for refusing it
  // and is passed on unchanged.
  const std::string why = localServices().set(a[0], a[1]);
  if (why.empty()) return {};
  return Outcome::fail(why);
}

// ---------------------------------------------------------------- what is on screen

nlohmann::ordered_json Driver::dump() const {
  // The JSON type keeps insertion order, so the fields print in the order they are set here.
  // Inactive objects do not appear at all. Unlike screenFacts, this hands out no screen numbers,
  // which is why it can be const.
  Json d;
  d["scene"] = engine_.activeSceneName();
  d["timeScale"] = engine_.timeScale();
  d["time"] = engine_.time();
  d["realTime"] = engine_.unscaledTime();
  d["frame"] = engine_.frameCount();
  d["clock"] = localClock().now().toRoundTrip();
  d["paused"] = engine_.applicationPaused();
  d["online"] = engine_.isOnline();
  d["toasts"] = Json::array();
  for (const Toast& t : engine_.toasts()) d["toasts"].push_back(t.text);
  d["notifications"] = notifications().toJson();
  d["dialogs"] = Json::array();
  d["objects"] = Json::array();
  for (const GameObject* o : activeObjects(engine_)) {
    // A blocker's path is listed here as well as under objects. With several open, the list
    // follows draw order and the last one is the topmost.
    if (hasActiveBlocker(*o)) d["dialogs"].push_back(o->path());
    Json entry;
    entry["path"] = o->path();
    // Where it is drawn on the 1920 x 1080 screen: left, bottom, width, height.
    if (const Extent e = sizeOf(*o); e.width > 0 && e.height > 0) {
      const Rect r = boundsOf(quadOf(*o));
      entry["rect"] = {r.x, r.y, r.width, r.height};
    }
    Json comps = Json::object();
    for (auto& c : o->components()) {
      if (c->isDestroyed()) continue;
      Json state = Json::object();
      c->describe(state);
      // Marks a disabled component unless describe() has written that field itself. The is_object
      // test is needed because describe() may put another kind of value in place of the object,
      // and setting a named field on an array or a string would throw.
      if (!c->enabled() && state.is_object() && !state.contains("enabled"))
        state["enabled"] = false;
      std::string key(c->typeName());
      // Keys in a JSON object are unique, so a second component of a type would overwrite the
      // first. Three Text components become Text, Text#2 and Text#3.
      for (int n = 2; comps.contains(key); ++n)
        key = std::string(c->typeName()) + "#" + std::to_string(n);
      comps[key] = std::move(state);
    }
    entry["components"] = std::move(comps);
    d["objects"].push_back(std::move(entry));
  }
  return d;
}

// ---------------------------------------------------------------- screen numbers

void Driver::forgetNumbersOnSceneChange() {
  // The scene counts as unchanged when both its name and its first root are the same; the name
  // alone would miss a reload of the same scene. If another object becomes the first root, that
  // too is taken for a new scene and numbering starts again at 1. Call this before any use of
  // numberOf or numbered.
  GameObject& root = engine_.sceneRoot();
  GameObject* first = root.childCount() > 0 ? root.child(0) : nullptr;
  // A scene (re)load replaces every scene object, its first root included.
  if (engine_.activeSceneName() == numberedScene_ && sceneMarker_ && sceneMarker_ == first) return;
  numbers_.clear();
  nextNumber_ = 1;
  numberedScene_ = engine_.activeSceneName();
  sceneMarker_ = first;
}

int Driver::numberOf(const GameObject* o) {
  // An object seen before keeps its number, so asking again is harmless. With 1 to 3 given out and
  // the object behind 2 destroyed, the next new object gets 4, and a late "tap 2" is refused
  // instead of hitting something else.
  for (const Numbered& n : numbers_)
    if (n.object == o) return n.number;
  // Entries of destroyed objects are dropped, but their numbers are not handed out again.
  std::erase_if(numbers_, [](const Numbered& n) { return !n.object; });
  // The screen is walked through const pointers, but a tap needs an object it can change, so the
  // constness is dropped here, where the number is tied to the object.
  numbers_.push_back({const_cast<GameObject*>(o), nextNumber_});
  return nextNumber_++;
}

GameObject* Driver::numbered(int number) const {
  // Gives null both for a number that was not handed out and for one whose object is gone; cmdTap
  // answers both in the same way.
  for (const Numbered& n : numbers_)
    if (n.number == number) return n.object.get();
  return nullptr;
}

std::vector<const GameObject*> Driver::tappable() const {
  std::vector<const GameObject*> out;
  for (const GameObject* o : activeObjects(engine_)) {
    // The engine is the judge: an empty refusal means that it would take a tap on this object now.
    // The list is therefore good for this moment alone, and cmdTap still has to handle a refusal.
    if (!engine_.tapRefusal(o).empty()) continue;
    if (std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
  }
  return out;
}

// ---------------------------------------------------------------- the player's view

nlohmann::ordered_json Driver::screenFacts() {
  // Forgetting has to come before the first numberOf, or objects of the new scene would go on
  // counting from the old one. The numbers are the same ones that screen() prints, so a number
  // from either can be tapped.
  forgetNumbersOnSceneChange();
  const auto taps = tappable();
  Json all = Json::array();
  for (const ScreenEntry& e : describeScreen(engine_)) {
    Json j = toJson(e);
    // An entry may have no tap target, or one that takes no tap at the moment. It then carries no
    // number, so a number in the output means that the tap is possible now.
    if (const GameObject* t = e.facts.tap.get();
        t && std::find(taps.begin(), taps.end(), t) != taps.end())
      j["number"] = numberOf(t);
    all.push_back(std::move(j));
  }
  return all;
}

void Driver::printKitchen(std::ostream& s, const std::vector<ScreenEntry>& entries) {
  // These kinds go under the Kitchen heading. A new kind has to be added here to be listed there;
  // otherwise the last loop prints it as a line of its own, outside the kitchen.
  static constexpr std::string_view kKitchen[] = {"customer", "stove",   "plate",
                                                  "holder",   "machine", "rescue"};
  auto inKitchen = [](const ScreenEntry& e) {
    return std::find(std::begin(kKitchen), std::end(kKitchen), e.facts.kind) != std::end(kKitchen);
  };
  const auto taps = tappable();
  // The number to tap stands between the label and the colon. It can belong to another object than
  // the one described, and it is left out while that object refuses taps.
  auto line = [&](const ScreenEntry& e) {
    std::string l = e.facts.label;
    if (const GameObject* t = e.facts.tap.get();
        t && std::find(taps.begin(), taps.end(), t) != taps.end())
      l += " [" + std::to_string(numberOf(t)) + "]";
    return l + ": " + oneLine(e.facts.line);
  };
  // The counters share one line, joined by bars, as in "Coins 120  |  Level 16". It is gathered
  // first so that nothing is printed when there are none.
  std::string hud;
  for (const ScreenEntry& e : entries)
    if (e.facts.kind == "hud")
      hud += (hud.empty() ? "" : "  |  ") + e.facts.label + " " + e.facts.line;
  if (!hud.empty()) s << hud << '\n';
  bool any = false;
  for (const ScreenEntry& e : entries) {
    if (!inKitchen(e)) continue;
    if (!any) s << "Kitchen:\n";
    any = true;
    s << "  " << line(e) << '\n';
  }
  // Anything else that speaks for itself (what a link button opened) stands on its own line.
  for (const ScreenEntry& e : entries)
    if (!inKitchen(e) && e.facts.kind != "hud") s << line(e) << '\n';
}

std::string Driver::screen() {
  std::ostringstream s;
  if (engine_.sceneNames().empty()) {
    s << "No scenes are registered yet.\n";
    return s.str();
  }
  forgetNumbersOnSceneChange();
  const std::string& scene = engine_.activeSceneName();
  // showIfChanged leaves this first line out of its comparison, since the running time would
  // otherwise count as a change at every look. Text that has to trigger a new print must stand
  // below it.
  s << "== " << (scene.empty() ? "(no scene)" : scene) << " ==  time " << std::fixed
    << std::setprecision(1) << engine_.time() << " s";
  if (engine_.timeScale() != 1)
    s << "  (time scale " << std::setprecision(2) << engine_.timeScale() << ")";
  if (engine_.applicationPaused()) s << "  [paused]";
  if (!engine_.isOnline()) s << "  [offline]";
  s << '\n';
  // Numbers go out in draw order, as the tap listing shows them.
  const auto taps = tappable();
  // printKitchen also asks for numbers and runs before the tap listing; without this pass its
  // targets would get the lowest numbers, out of draw order.
  for (const GameObject* o : taps) numberOf(o);
  printKitchen(s, describeScreen(engine_));
  for (const Toast& t : engine_.toasts()) s << "Toast: " << jsonQuoted(t.text) << '\n';
  for (const std::string& clip : playingClips()) s << "Playing: " << jsonQuoted(clip) << '\n';

  // What is drawn above the topmost dialog's backdrop is that dialog: its texts and buttons are
  // listed with it; everything else is listed below it.
  const auto objects = activeObjects(engine_);
  // The value objects.size() stands for no dialog. With blockers at 4 and 9 in a list of 15, the
  // loop ends with top = 9, and the objects 10 to 14 belong to the dialog.
  size_t top = objects.size();
  for (size_t i = 0; i < objects.size(); ++i)
    if (hasActiveBlocker(*objects[i])) top = i;
  // The backdrop itself is not part of the dialog, because its index has to be greater than top.
  auto inDialog = [&](const GameObject* o) {
    if (top == objects.size()) return false;
    const auto at = std::find(objects.begin(), objects.end(), o);
    return at != objects.end() && size_t(at - objects.begin()) > top;
  };
  // Serves both halves of the screen: dialog selects the objects inside the topmost dialog or
  // those outside it. The heading waits for the first text, so an empty half prints none, and null
  // means no heading at all.
  auto printTexts = [&](const char* heading, const std::string& indent, bool dialog) {
    bool any = false;
    for (const GameObject* o : objects) {
      if (inDialog(o) != dialog) continue;
      // A dialog button's label is shown with the button.
      if (dialog && std::any_of(taps.begin(), taps.end(),
                                [&](const GameObject* t) { return o == t || o->isChildOf(t); }))
        continue;
      for (auto& c : o->components()) {
        auto* t = dynamic_cast<const Text*>(c.get());
        if (!t || !live(*t)) continue;
        const std::string shown = t->text();
        if (shown.empty()) continue;
        if (!any && heading) s << heading << '\n';
        any = true;
        s << indent << o->path() << ": " << oneLine(jsonQuoted(shown)) << '\n';
      }
    }
  };
  auto printTaps = [&](const std::string& indent, bool dialog) {
    size_t count = 0;
    for (const GameObject* o : taps) {
      if (inDialog(o) != dialog) continue;
      ++count;
      s << indent << "[" << numberOf(o) << "] " << o->path();
      if (const Text* label = labelOf(*o); label && !label->text().empty())
        s << "  " << oneLine(jsonQuoted(label->text()));
      if (auto* b = o->getComponent<Button>(); b && !b->interactable()) s << "  (not interactable)";
      s << '\n';
    }
    return count;
  };

  printTexts("Texts:", "  ", false);
  // Each open dialog gets its heading line, but just the topmost has its contents below it. The
  // texts of a dialog further down count as outside and were printed above with the others.
  for (size_t i = 0; i < objects.size(); ++i) {
    if (!hasActiveBlocker(*objects[i])) continue;
    s << "Dialog: " << objects[i]->path() << '\n';
    if (i != top) continue;
    printTexts(nullptr, "    ", true);
    printTaps("    ", true);
  }
  // The heading is dropped when the dialog has already listed every target. all_of is true for an
  // empty list, so the emptiness test is needed: with no targets the heading stays and the reason
  // below stands under it.
  const bool onlyInDialog =
      !taps.empty() && std::all_of(taps.begin(), taps.end(), [&](auto* o) { return inDialog(o); });
  if (!onlyInDialog) s << "Tap:\n";
  printTaps("  ", false);
  if (taps.empty())
    s << (top < objects.size() && dialogMoving(objects, top)
              ? "  (the dialog is opening or closing: it takes taps once it has settled)\n"
              : "  (nothing can be tapped)\n");
  return s.str();
}

// Needs backdrop to be a valid index, which screen() checks first. The backdrop's parent is asked
// separately because it is drawn earlier and the loop, which starts at the backdrop, would miss
// it. The loop then covers the backdrop and all that is drawn after it.
bool Driver::dialogMoving(const std::vector<const GameObject*>& drawn, size_t backdrop) const {
  const TweenManager& tweens = engine_.tweens();
  if (const GameObject* box = drawn[backdrop]->parent(); box && tweens.isTweening(box)) return true;
  for (size_t i = backdrop; i < drawn.size(); ++i)
    if (tweens.isTweening(drawn[i])) return true;
  return false;
}

Driver::Outcome Driver::cmdDump(const Args&) {
  out_ << toText(dump(), 2) << '\n';
  return {};
}

Driver::Outcome Driver::cmdScreen(const Args&) {
  out_ << screen();
  return {};
}

Driver::Outcome Driver::cmdHelp(const Args&) {
  out_ << "Commands (one a line; # starts a comment; an argument with blanks goes in double "
          "quotes):\n"
       << commandList() << '\n'
       << screenNote();
  return {};
}

// ---------------------------------------------------------------- the saved game

namespace {
// Handles int and string. A third type in PrefValue would make std::get throw here, and
// cmdExpectPrefs makes the same assumption, so both have to grow with it.
Json prefValue(const PrefValue& v) {
  if (const int* i = std::get_if<int>(&v)) return *i;
  return std::get<std::string>(v);
}
}  // namespace

Driver::Outcome Driver::cmdPrefs(const Args&) {
  Json all = Json::object();
  for (const auto& [key, value] : engine_.prefs().snapshot()) all[key] = prefValue(value);
  out_ << toText(all, 2) << '\n';
  return {};
}

Driver::Outcome Driver::cmdPrefsGet(const Args& a) {
  const auto all = engine_.prefs().snapshot();
  auto it = all.find(a[0]);
  // A bare null means that the key is not set; a stored string of that text prints with quotes, as
  // "null", so the two can be told apart.
  out_ << (it == all.end() ? std::string("null") : toText(prefValue(it->second))) << '\n';
  return {};
}

Driver::Outcome Driver::cmdPrefsSet(const Args& a) {
  const std::string& key = a[0];
  const std::string kind = lower(a[1]);
  const std::string& value = a[2];
  // The kind is asked for because the text does not settle it: 007 is stored as the number 7 with
  // int and as those three characters with string, and expect prefs compares by the stored kind.
  if (kind == "int") {
    int v = 0;
    if (!parseInt(value, v))
      return Outcome::fail("'" + value + "' is not a whole number that fits an int");
    engine_.prefs().setInt(key, v);
  } else if (kind == "string") {
    engine_.prefs().setString(key, value);
  } else {
    return Outcome::fail("the kind is int or string, not '" + a[1] + "'");
  }
  // Written through at once, so that a run stopped right after still has it.
  if (!engine_.prefs().save())
    return Outcome::fail("the saved game could not be written (brazzo.log says why)");
  return {};
}

// ---------------------------------------------------------------- expectations

Driver::Outcome Driver::cmdExpectScene(const Args& a) {
  if (engine_.activeSceneName() == a[0]) return {};
  return Outcome::fail("expected the scene " + jsonQuoted(a[0]) + ", but it is " +
                       jsonQuoted(engine_.activeSceneName()));
}

Driver::Outcome Driver::cmdExpectPrefs(const Args& a) {
  const auto all = engine_.prefs().snapshot();
  auto it = all.find(a[0]);
  // The word unset is taken before any comparison, so this command cannot ask for a stored string
  // that reads "unset".
  if (a[1] == "unset") {
    if (it == all.end()) return {};
    return Outcome::fail("expected prefs " + jsonQuoted(a[0]) + " to be unset, but it is set");
  }
  if (it == all.end())
    return Outcome::fail("expected prefs " + jsonQuoted(a[0]) + " to be " + jsonQuoted(a[1]) +
                         ", but it is not set");
  bool same = false;
  // The stored kind decides how the two are compared. A stored int 7 equals "7", "+7" and "007",
  // as they all parse to 7; a stored string "007" equals that exact text alone.
  if (const int* i = std::get_if<int>(&it->second)) {
    int want = 0;
    same = parseInt(a[1], want) && want == *i;
  } else {
    same = std::get<std::string>(it->second) == a[1];
  }
  if (same) return {};
  return Outcome::fail("expected prefs " + jsonQuoted(a[0]) + " to be " + jsonQuoted(a[1]) +
                       ", but it is " + toText(prefValue(it->second)));
}

Driver::Outcome Driver::cmdExpectText(const Args& a) {
  const GameObject* o = a[0].empty() ? nullptr : engine_.findAny(a[0]);
  if (!o) return Outcome::fail("no object at '" + a[0] + "'");
  // labelOf checks whether the Text component is enabled, not whether its object is active, so
  // without this test a text on a hidden dialog could pass as shown.
  if (!o->activeInHierarchy())
    return Outcome::fail("'" + a[0] + "' is not active, so its text is not shown");
  const Text* t = labelOf(*o);
  if (!t) return Outcome::fail("'" + a[0] + "' shows no text");
  const std::string shown = t->text();
  if (shown == a[1]) return {};
  return Outcome::fail("expected '" + a[0] + "' to show " + jsonQuoted(a[1]) + ", but it shows " +
                       jsonQuoted(shown));
}

Driver::Outcome Driver::cmdExpectActive(const Args& a) {
  const GameObject* o = a[0].empty() ? nullptr : engine_.findAny(a[0]);
  if (!o) return Outcome::fail("no object at '" + a[0] + "'");
  if (o->activeInHierarchy()) return {};
  // Names the object to blame: if Canvas/PauseDialog is off, the expectation for
  // Canvas/PauseDialog/Yes reports Canvas/PauseDialog, not the button, which may be switched on
  // itself.
  const GameObject* off = switchedOff(*o);
  return Outcome::fail("expected '" + a[0] + "' to be active, but " +
                       (off == o || !off ? std::string("it is switched off")
                                         : "'" + off->path() + "' is switched off"));
}

Driver::Outcome Driver::cmdExpectInactive(const Args& a) {
  // A missing object fails here, so a mistyped path is not taken for an inactive object.
  const GameObject* o = a[0].empty() ? nullptr : engine_.findAny(a[0]);
  if (!o)
    return Outcome::fail("no object at '" + a[0] + "' (expect absent checks that it is gone)");
  if (!o->activeInHierarchy()) return {};
  return Outcome::fail("expected '" + a[0] + "' to be inactive, but it is active");
}

Driver::Outcome Driver::cmdExpectAbsent(const Args& a) {
  // The reverse of expect inactive: no object is the success, so a mistyped path passes, and so
  // does an empty one.
  const GameObject* o = a[0].empty() ? nullptr : engine_.findAny(a[0]);
  if (!o) return {};
  return Outcome::fail("expected no object at '" + a[0] + "', but there is one (" +
                       (o->activeInHierarchy() ? "active" : "inactive") + ")");
}

Driver::Outcome Driver::cmdExpectLog(const Args& a) {
  if (logContains(a[0])) return {};
  return Outcome::fail("expected a log line containing " + jsonQuoted(a[0]) + ", but none does");
}

Driver::Outcome Driver::cmdExpectFile(const Args& a) {
  const std::string& name = a[0];
  if (saveFolder_.empty()) return Outcome::fail("there is no save folder to read files from");
  // Accepts a plain name in the save folder, by the same rule as the # file: lines of a script.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
    return Outcome::fail("expect file takes a file name in the save folder, not '" + name + "'");
  // Opened as binary and read through stream-buffer iterators, so the bytes arrive unchanged,
  // blanks and line ends included. TEXT may stand anywhere in the file, and an empty TEXT is found
  // in every file that opens.
  std::ifstream in(saveFolder_ / name, std::ios::binary);
  if (!in) return Outcome::fail("the save folder holds no file '" + name + "'");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (text.find(a[1]) != std::string::npos) return {};
  return Outcome::fail("expected '" + name + "' to hold " + jsonQuoted(a[1]) + ", but it does not");
}

// The toast's whole text has to match, not a part of it. The texts seen on the way are collected
// for the message of a failure.
Driver::Outcome Driver::cmdExpectToast(const Args& a) {
  std::string shown;
  for (const Toast& t : engine_.toasts()) {
    if (t.text == a[0]) return {};
    shown += (shown.empty() ? "" : ", ") + jsonQuoted(t.text);
  }
  return Outcome::fail("expected a toast " + jsonQuoted(a[0]) + ", but " +
                       (shown.empty() ? std::string("none is up") : "the toasts are " + shown));
}

// Counts enabled sources on active objects, in draw order. A clip played by two sources appears
// twice.
std::vector<std::string> Driver::playingClips() const {
  std::vector<std::string> clips;
  for (const GameObject* o : activeObjects(engine_))
    for (auto& c : o->components())
      if (auto* source = dynamic_cast<const AudioSource*>(c.get());
          source && live(*source) && source->isPlaying())
        clips.push_back(source->clip());
  return clips;
}

Driver::Outcome Driver::cmdExpectPlaying(const Args& a) {
  std::string shown;
  for (const std::string& clip : playingClips()) {
    if (clip == a[0]) return {};
    shown += (shown.empty() ? "" : ", ") + jsonQuoted(clip);
  }
  return Outcome::fail("expected " + jsonQuoted(a[0]) + " to be playing, but " +
                       (shown.empty() ? std::string("nothing plays") : "what plays is " + shown));
}

// Reads just the button's own flag. Whether the object is active is not asked, so a script that
// needs both adds expect active.
Driver::Outcome Driver::buttonState(const Args& a, bool wantInteractable) {
  const GameObject* o = a[0].empty() ? nullptr : engine_.findAny(a[0]);
  if (!o) return Outcome::fail("no object at '" + a[0] + "'");
  const Button* b = o->getComponent<Button>();
  if (!b) return Outcome::fail("'" + a[0] + "' has no button");
  if (b->interactable() == wantInteractable) return {};
  return Outcome::fail("expected the button '" + a[0] + "' to " +
                       (wantInteractable ? "take presses, but it refuses them"
                                         : "refuse presses, but it takes them"));
}

Driver::Outcome Driver::cmdExpectInteractable(const Args& a) {
  return buttonState(a, true);
}
Driver::Outcome Driver::cmdExpectDisabled(const Args& a) {
  return buttonState(a, false);
}

// Just asks the run loop to stop. The quitting and saving happen in finish(), which the loop calls
// afterwards, so they are done in one place however a run ends.
Driver::Outcome Driver::cmdQuit(const Args&) {
  Outcome r;
  r.quit = true;
  return r;
}

// A test switch for scripts: the process ends the way SIGKILL would end it, with no pause, quit
// or save, so a script can show what the saved game holds after a crash. Only what the frames
// already committed survives. The exit status is the one a shell reports for SIGKILL.
Driver::Outcome Driver::cmdKill(const Args&) {
  // _Exit closes the process without flushing streams, so the output written so far would be lost
  // without these two lines.
  out_.flush();
  err_.flush();
  // With a killAction_ set the process is not ended here: the action runs and, if it returns, the
  // outcome stops the loop as quit does.
  if (!killAction_) std::_Exit(kKilledExitStatus);
  killAction_();
  Outcome r;
  r.quit = true;
  return r;
}

// ---------------------------------------------------------------- running

namespace {
// What a screen shows apart from its first line, the running clock.
std::string_view withoutClock(std::string_view screen) {
  // The result points into the text passed in and must not outlive it, which is why show() copies
  // it. A text without a line break has nothing after its first line and gives an empty view.
  const size_t nl = screen.find('\n');
  return nl == std::string_view::npos ? std::string_view() : screen.substr(nl + 1);
}
}  // namespace

void Driver::show(const std::string& text) {
  // On a terminal the screen is drawn over the last one; anywhere else it is appended.
  if (terminal_) out_ << "\x1b[H\x1b[J";
  out_ << text;
  // Remembers what now stands on the screen; showIfChanged compares the next look with it.
  shown_ = std::string(withoutClock(text));
}

bool Driver::showIfChanged() {
  std::string now = screen();
  if (withoutClock(now) == shown_) return false;
  // Away from a terminal the cursor still stands behind the last prompt, so the screen starts on a
  // new line. The caller prints the prompt again when this returns true.
  if (!terminal_) out_ << '\n';
  show(now);
  return true;
}

// Quits before it saves, so that whatever the quitting writes into the prefs is saved with them.
// An exception from either step becomes the reason in the message, and the caller can still return
// a status.
bool Driver::finish(const std::string& name) {
  std::string why;
  try {
    engine_.quitApplication();
    if (!engine_.prefs().save()) why = "the saved game could not be written (brazzo.log says why)";
  } catch (const std::exception& e) {
    why = e.what();
  }
  if (why.empty()) return true;
  // Never reported as a clean end: the saved game may lack the last writes.
  err_ << name << ": the application could not quit cleanly: " << why << '\n';
  return false;
}

// Stops at the first failing line. finish() runs even then, so the saved game is written, but the
// status stays 2 however that goes. A line ending in \r works as well, since split() treats it as
// a blank.
int Driver::runScript(std::istream& in, const std::string& name) {
  interactive_ = false;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    Outcome r = execute(line);
    if (!r.ok) {
      err_ << name << ':' << number << ": " << r.error << '\n';
      finish(name);
      return 2;
    }
    if (r.quit) break;
  }
  // getline stops in the same way at the end of the file and on a read error; bad() tells them
  // apart, so a script that was cut short does not pass as complete.
  if (in.bad()) {
    err_ << name << ": cannot be read\n";
    finish(name);
    return 2;
  }
  return finish(name) ? 0 : 2;
}

int Driver::runScriptFile(const std::filesystem::path& file) {
  // A folder opens as a stream on this system and then reads as empty: it is refused by name.
  std::error_code ec;
  std::ifstream in;
  if (!std::filesystem::is_directory(file, ec)) in.open(file);
  // A folder was not opened above, so it fails the is_open test together with files that are
  // missing or unreadable. finish() still runs, because the engine has to be quit even if no
  // command was carried out.
  if (!in.is_open() || !in) {
    err_ << file.string() << ": cannot be read\n";
    finish(file.string());
    return 2;
  }
  return runScript(in, file.string());
}

// Each pass does one thing first: it carries out a complete line if one is waiting. Otherwise it
// looks whether the screen changed, waits for input or the next frame, and runs the frames that
// are due. With stepOnly the last part is dropped, and frames run just through commands.
int Driver::runInteractive(int fd, bool stepOnly) {
  interactive_ = true;
  show(screen());
  out_ << "> " << std::flush;
  // The screen is looked at again at most this often, and printed when it has changed.
  constexpr auto kLiveEvery = std::chrono::milliseconds(250);
  using Clock = std::chrono::steady_clock;
  auto lookedAt = Clock::now();
  bool held = false;

  std::string pending;
  bool atEnd = false;
  FramePacer pacer(engine_);
  while (!engine_.quitRequested()) {
    // One read may bring several lines; they are worked off one per pass before more input is
    // read. At the end of the input a last line without a line break still runs: nl is npos, so
    // substr takes everything and erase empties pending.
    if (size_t nl = pending.find('\n'); nl != std::string::npos || (atEnd && !pending.empty())) {
      const std::string line = pending.substr(0, nl);
      pending.erase(0, nl == std::string::npos ? std::string::npos : nl + 1);
      bool showsOnly = false;
      const Outcome r = execute(line, &showsOnly);  // an empty line shows the screen again
      if (!r.ok) err_ << "error: " << r.error << '\n' << std::flush;
      if (r.quit || engine_.quitRequested()) break;
      if (r.ok && !showsOnly) show(screen());
      // Drawing over what a command printed, or over an error, would hide it before it is read:
      // on a terminal the live screen waits for the next line.
      held = terminal_ && (!r.ok || showsOnly);
      out_ << "> " << std::flush;
      pacer.restart();
      continue;
    }
    // Tested after the pending lines, so commands read together with the end of the input are
    // carried out before the loop stops.
    if (atEnd) break;
    if (!stepOnly && !held && Clock::now() - lookedAt >= kLiveEvery) {
      // Set even when nothing changed, because building the screen walks the whole object tree;
      // this keeps it to four times a second.
      lookedAt = Clock::now();
      if (showIfChanged()) out_ << "> " << std::flush;
    }

    // With -1 poll sleeps until input comes, which suits stepOnly, where no frame falls due.
    // Otherwise the timeout is kept from going below 0, since poll would take a negative value as
    // endless and the game would stand still. The upper bound wakes the loop at least once a
    // second.
    int timeoutMs = -1;
    if (!stepOnly) timeoutMs = int(std::clamp<int64_t>(pacer.msToNextFrame() + 1, 0, 1000));
    pollfd p{fd, POLLIN, 0};
    const int rc = ::poll(&p, 1, timeoutMs);
    // A signal interrupts poll with EINTR and is no error, so the loop just goes round again; any
    // other failure counts as the end of the input.
    if (rc < 0 && errno != EINTR) atEnd = true;
    if (rc > 0) {
      char chunk[4096];
      // May bring half a line, which stays in pending until the rest arrives. Zero bytes mean that
      // the other end has closed, while EINTR and EAGAIN mean no data yet and are tried again.
      const ssize_t k = ::read(fd, chunk, sizeof chunk);
      if (k > 0)
        pending.append(chunk, size_t(k));
      else if (k == 0 || (errno != EINTR && errno != EAGAIN))
        atEnd = true;
    }
    // Frames that are due run before the line just read is carried out, as that happens at the top
    // of the next pass.
    if (!stepOnly) pacer.catchUp();
  }
  // Moves off the prompt's line, so that whatever is printed next starts on a line of its own.
  out_ << '\n' << std::flush;
  return finish("brazzo") ? 0 : 2;
}

}  // namespace platform
