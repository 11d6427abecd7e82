#pragma once
// Small helpers every dialog screen shares: a dialog lives under a container (its parent) that
// shows and hides with it, and pops with a short scale sequence.
#include <functional>

#include "platform/engine.h"
#include "platform/object.h"

namespace dialog_helpers {

// A dialog's container: its parent, or nothing for a dialog placed at the top of the scene (the
// engine's roots are never hidden).
platform::GameObject* containerOf(platform::GameObject* dialog);

void showWithContainer(platform::GameObject* dialog);
void hideWithContainer(platform::GameObject* dialog);

// The dialog's scale pop (`first`, then `second` unless it is below 0, `seconds` each), then
// `then` — at once when there is no dialog. A pop still running on the dialog is killed first, so
// a close that has not finished never hides a dialog that was opened again.
void popDialog(platform::GameObject* dialog, float first, float second, double seconds,
               bool realTime, std::function<void()> then = {});

}  // namespace dialog_helpers
