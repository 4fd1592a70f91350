#pragma once

#include "core/snippets/ColorPalette.h"

#include <functional>

class QWidget;
class TCellGrid;

// The 8 × 9 colour grid of the "Цвет" menu and the palette editor: each cell shows the colour
// `colorAt` gives for its (column, row) when it is drawn, its hint the colour's HTML code.
TCellGrid* NewColorGrid(std::function<TPaletteColor(int column, int row)> colorAt, QWidget* parent);
