/*
 * Builds the colour menu once from the app's commands, palettes and documents. The grid reads the
 * palette in use each time it paints, so loading or resetting a palette shows without rebuilding
 * it. The palette file items between two separators are rebuilt by ShowPaletteNames whenever the
 * palette object reports new names, through the callback set at the end of WireColors. A chosen
 * colour goes into the current document as its HTML code through InsertIntoCurrent.
 */
#include "snippets/ColorMenu.h"

#include "core/snippets/ColorPalette.h"
#include "documents/Documents.h"
#include "snippets/CaretInsertion.h"
#include "snippets/CellGrid.h"
#include "snippets/ColorCells.h"
#include "snippets/EditColorDlg.h"
#include "ui/App.h"
#include "ui/Commands.h"
#include "ui/Dialogs.h"

#include <QMainWindow>
#include <QMenu>
#include <memory>

namespace {

void InsertColor(TDocuments& documents, TPaletteColor color) {
    // No indentation is asked, as a colour code is a single line; with no document open nothing is
    // inserted.
    InsertIntoCurrent(documents, {HtmlColorCode(color)}, false);
}

// giColorPalette: one item per palette file, between `before` and `after`.
void ShowPaletteNames(QMenu* menu, QAction* after, TColorPalette& palettes,
                      const QStringList& names) {
    const QList<QAction*> entries = menu->actions();
    // Drops the old file items by walking back from `after` to the separator above them; the walk
    // runs over a copy of the action list, so deletions don't shift the indices it reads.
    for (qsizetype i = entries.indexOf(after) - 1; i >= 0 && !entries[i]->isSeparator(); --i)
        delete entries[i];
    for (const QString& name : names) {
        auto* item = new QAction(name, menu);
        menu->insertAction(after, item);
        // `palettes` is captured by reference, so the palette object must outlive these menu
        // items.
        QObject::connect(item, &QAction::triggered, menu, [&palettes, menu, name] {
            try {
                // A failed load shows an error box over the menu's parent instead of leaving the
                // slot as an exception.
                palettes.LoadPalette(name);
            } catch (const std::exception& error) {
                CurrentDialogs().Error(menu->parentWidget(), QString::fromStdString(error.what()));
            }
        });
    }
}

} // namespace

void WireColors(TApp& app) {
    QMenu* menu = app.Commands->Menu(QStringLiteral("miColors"));
    TColorPalette& palettes = *app.ColorPalettes;
    TDocuments& documents = *app.Documents;
    QWidget* window = app.Workbench.Window;

    AddMenuHeading(menu, QStringLiteral("Выбор цвета"));
    menu->addSeparator();
    TCellGrid* grid = NewColorGrid(
        [&palettes](int column, int row) { return palettes.ColorAt(column, row); }, menu);
    grid->setObjectName(QStringLiteral("TBXColorPalette"));
    AddGridToMenu(menu, grid);
    QObject::connect(grid, &TCellGrid::CellClicked, menu, [&palettes, &documents](int index) {
        const auto [column, row] = TPaletteColors::CellAt(index);
        // The colour is looked up again by index at click time, the same one the cell was painted
        // with.
        InsertColor(documents, palettes.ColorAt(column, row));
    });
    menu->addSeparator();

    QAction* more = menu->addAction(QStringLiteral("Другие цвета..."));
    more->setObjectName(QStringLiteral("miMoreColors"));
    QObject::connect(more, &QAction::triggered, menu, [&documents, window] {
        // With no document open the colour dialog isn't shown at all.
        if (!documents.Current())
            return;
        const QColor chosen = CurrentDialogs().Color(window, Qt::white);
        // An invalid colour means the dialog was cancelled, and nothing is inserted.
        if (chosen.isValid())
            InsertColor(documents, PaletteColor(chosen.red(), chosen.green(), chosen.blue()));
    });
    menu->addSeparator();
    QAction* reset = menu->addAction(QStringLiteral("По умолчанию"));
    reset->setObjectName(QStringLiteral("miPaletteDefault"));
    QObject::connect(reset, &QAction::triggered, menu, [&palettes] { palettes.ResetToDefault(); });
    menu->addSeparator();
    // Two separators in a row: the palette file items go between them, inserted above afterNames.
    QAction* afterNames = menu->addSeparator();
    QAction* edit = menu->addAction(QStringLiteral("Редактировать палитру"));
    edit->setObjectName(QStringLiteral("miEditPalette"));
    edit->setStatusTip(QStringLiteral("Редактировать палитру..."));
    QObject::connect(edit, &QAction::triggered, menu, [&palettes, window] {
        // The dialog lives in the unique_ptr and is destroyed when the lambda returns, after Exec.
        const auto dialog = std::make_unique<TEditColorDlg>(palettes, window);
        CurrentDialogs().Exec(*dialog);
    });

    // The callback holds `menu` and `afterNames` as raw pointers, so they must still exist
    // whenever the palette object reports names.
    palettes.SetOnNamesChanged([menu, afterNames, &palettes](const QStringList& names) {
        ShowPaletteNames(menu, afterNames, palettes, names);
    });
}
