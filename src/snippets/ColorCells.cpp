/*
 * Builds a colour-swatch TCellGrid on the palette layout of TPaletteColors; colours are asked of
 * `colorAt` at paint and tooltip time, so a grid shows whatever its source holds when it redraws.
 */
#include "snippets/ColorCells.h"

#include "snippets/CellGrid.h"

#include <QPainter>

namespace {

constexpr int kColorCellSide = 14;

} // namespace

TCellGrid* NewColorGrid(std::function<TPaletteColor(int column, int row)> colorAt,
                        QWidget* parent) {
    // Maps a flat cell index to the (column, row) pair that colorAt takes.
    const auto color = [colorAt](int index) {
        const auto [column, row] = TPaletteColors::CellAt(index);
        return colorAt(column, row);
    };
    return new TCellGrid(
        TPaletteColors::kColumns, TPaletteColors::kCount, QSize(kColorCellSide, kColorCellSide),
        [color](QPainter& painter, const QRect& cell, int index) {
            const TPaletteColor c = color(index);
            painter.setPen(QColor(128, 128, 128));
            painter.setBrush(QColor(RedOf(c), GreenOf(c), BlueOf(c)));
            // The rectangle shrinks by one pixel on the right and bottom so the grey outline stays
            // inside the cell.
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        },
        [color](int index) { return HtmlColorCode(color(index)); }, parent);
}
