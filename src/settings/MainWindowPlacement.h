#pragma once

#include "core/settings/WindowPlacement.h"

class QWidget;

// Moves and sizes `window` to the normal placement, then maximises it when so stored. A position
// that no screen shows any more is brought back onto the primary screen.
void PlaceWindow(QWidget& window, const WindowPlacement& placement);
// The window's placement as TOptions stores it.
WindowPlacement PlacementOf(const QWidget& window);
// Both of the above bound to `window`, for TOptions.
WindowPlacer PlacerFor(QWidget& window);
