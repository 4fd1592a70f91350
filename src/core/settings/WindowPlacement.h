#pragma once

#include <QRect>
#include <functional>

// The main window's position and size as stored in [Form]: the normal (un-maximised) geometry
// and whether the window is maximised.
struct WindowPlacement {
    QRect Normal{110, 100, 806, 544};
    bool Maximized = true;
};

// How the settings reach the main window without knowing it: Place is called once when the
// settings are read, Current when the exit-time settings are written. Either may be empty.
struct WindowPlacer {
    std::function<void(const WindowPlacement&)> Place;
    std::function<WindowPlacement()> Current;
};
