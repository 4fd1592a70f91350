#pragma once

#include "core/workspace/WorkingSet.h"

class QMainWindow;

// The layout of `window` as the working sets keep it: a section per main window (the window
// and the editor panel's own, which holds the formatting toolbar) with the place, order and
// visibility of its toolbars and dockable panels, and a section per docked panel with its size.
TLayoutKeeper LayoutKeeperFor(QMainWindow& window);
