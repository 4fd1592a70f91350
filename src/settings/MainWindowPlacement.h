#pragma once

#include "core/settings/WindowPlacement.h"

class QRect;
class QWidget;

// `normal` brought inside `available`: no larger than it, no smaller than a usable window
// where it has room, and moved in as little as needed; a rectangle that lies wholly outside
// starts at its top left corner.
QRect FitToScreen(const QRect& normal, const QRect& available);
// Moves and sizes `window` to the normal placement fitted to the screen that shows most of it
// (the primary screen when none does), then maximises it when so stored.
void PlaceWindow(QWidget& window, const WindowPlacement& placement);
// The window's placement as TOptions stores it.
WindowPlacement PlacementOf(const QWidget& window);
// Both of the above bound to `window`, for TOptions.
WindowPlacer PlacerFor(QWidget& window);
