#pragma once
// The game's debug log: free-form English lines. Lines go to the installed sink (a file in the
// save folder when the game runs, a buffer in tests); every line is also kept in a short history
// so tests and the driver can read what was said.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

void log(std::string_view line);

// A line that only follows the code's own steps ("LoadPref", "next buutton clicked."): kept in the
// history like any other, but handed to the sink only while debug lines are on (`--verbose`), so
// the log file a player sends in holds what went wrong and not every step taken.
void debug(std::string_view line);
void setDebugLinesShown(bool on);

// Replaces where lines go; an empty sink drops them (the history still keeps them).
void setLogSink(std::function<void(std::string_view)> sink);

// The last lines logged, oldest first (a few hundred at most).
const std::vector<std::string>& logHistory();
void clearLogHistory();
bool logContains(std::string_view fragment);

}  // namespace platform
