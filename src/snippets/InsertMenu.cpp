/*
 * Builds the insert menu from the list HtmlPalettes returns: for each palette a heading and a grid
 * of fragment pictures, each cell with its fragment's text as a tooltip and inserting that
 * fragment into the current document on a click.
 */
#include "snippets/InsertMenu.h"

#include "core/snippets/HtmlFragments.h"
#include "snippets/CaretInsertion.h"
#include "snippets/CellGrid.h"
#include "snippets/FragmentPictures.h"
#include "ui/App.h"
#include "ui/Commands.h"

#include <QMenu>

namespace {

constexpr int kFragmentCellSide = 26;

} // namespace

void WireInsertPalettes(TApp& app) {
    QMenu* menu = app.Commands->Menu(QStringLiteral("miPalettes"));
    TDocuments& documents = *app.Documents;
    const std::vector<THtmlPalette>& palettes = HtmlPalettes();
    for (int number = 0; number < int(palettes.size()); ++number) {
        const THtmlPalette& palette = palettes[size_t(number)];
        // Separators go between palettes, not before the first.
        if (number > 0)
            menu->addSeparator();
        AddMenuHeading(menu, palette.Heading);
        menu->addSeparator();
        auto* grid = new TCellGrid(
            kHtmlPaletteColumns, int(palette.Cells.size()),
            QSize(kFragmentCellSide, kFragmentCellSide),
            [number](QPainter& painter, const QRect& cell, int index) {
                // `number` is copied, so each grid paints with its own palette's pictures.
                PaintFragment(painter, cell, number, index);
            },
            [&palette](int index) {
                // The tooltip shows the fragment text with carriage returns made line feeds, so it
                // breaks into lines.
                return QString(palette.Cells[size_t(index)].Text).replace(u'\r', u'\n');
            },
            menu);
        grid->setObjectName(QStringLiteral("ToolPalette%1").arg(number + 1));
        AddGridToMenu(menu, grid);
        // `palette` is captured by reference into the vector HtmlPalettes returns, so that vector
        // must outlive the menu.
        QObject::connect(grid, &TCellGrid::CellClicked, menu, [&documents, &palette](int index) {
            // An indented palette indents the fragment's later lines to the caret column.
            InsertIntoCurrent(documents, palette.Cells[size_t(index)],
                              palette.How == THtmlPalette::Insert::Indented);
        });
    }
}
