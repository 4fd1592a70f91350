#pragma once

#include <functional>

class TApp;

// Crash recovery: creates app.Recovery over the home's "Recovery" folder. Returns the step that
// offers an earlier session's copies, run once the window is on the screen.
std::function<void()> WireRecovery(TApp& app);
