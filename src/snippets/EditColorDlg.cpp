/*
 * A palette editor working on its own copy, Colors, which starts as the default palette and is
 * separate from the palette in use. Clicking a cell opens a colour dialog seeded with that cell's
 * colour and writes the choice back; Load replaces the copy from a palette file and Save writes it
 * out. After a save the palette object rescans its folder, so the colour menu's file list follows
 * through its names callback.
 */
#include "snippets/EditColorDlg.h"

#include "core/text/AtomicFile.h"
#include "snippets/CellGrid.h"
#include "snippets/ColorCells.h"
#include "ui/Dialogs.h"
#include "ui/TitleBanner.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kPaletteFilter = QStringLiteral("Файлы палитры (*.pal)");

} // namespace

TEditColorDlg::TEditColorDlg(TColorPalette& palettes, QWidget* parent)
    : QDialog(parent), m_palettes(palettes) {
    setObjectName(QStringLiteral("EditColorDlg"));
    setWindowTitle(QStringLiteral("Выбор цвета"));
    // The grid reads Colors through `this` each time it paints, so a change to Colors shows once
    // the grid is updated.
    TBXColorPalette =
        NewColorGrid([this](int column, int row) { return Colors.At(column, row); }, this);
    TBXColorPalette->setObjectName(QStringLiteral("TBXColorPalette"));
    auto* hint = new QLabel(
        QStringLiteral("Для редактирования палитры щелкните\nна интересующем вас пункте..."), this);
    btnOpen = new QPushButton(QStringLiteral("Загрузить..."), this);
    btnSave = new QPushButton(QStringLiteral("Сохранить..."), this);
    btnClose = new QPushButton(QStringLiteral("Закрыть"), this);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->addWidget(TBXColorPalette, 0, Qt::AlignTop);
    auto* side = new QVBoxLayout;
    side->addWidget(hint);
    side->addStretch(1);
    side->addWidget(btnOpen);
    side->addWidget(btnSave);
    side->addWidget(btnClose);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NewTitleBanner({}, QStringLiteral("Редактирование палитры..."), this));
    layout->addLayout(body);
    // SetFixedSize sizes the dialog to its layout and keeps the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(TBXColorPalette, &TCellGrid::CellClicked, this,
            &TEditColorDlg::TBXColorPaletteCellClick);
    connect(btnOpen, &QPushButton::clicked, this, &TEditColorDlg::btnOpenClick);
    connect(btnSave, &QPushButton::clicked, this, &TEditColorDlg::btnSaveClick);
    // Close rejects the dialog; nothing here changes the palette in use, so saving a file is the
    // only way edits leave it.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TEditColorDlg::TBXColorPaletteCellClick(int index) {
    const auto [column, row] = TPaletteColors::CellAt(index);
    const TPaletteColor old = Colors.At(column, row);
    const QColor chosen =
        CurrentDialogs().Color(this, QColor(RedOf(old), GreenOf(old), BlueOf(old)));
    // A cancelled colour dialog gives an invalid colour and the cell is left as it was.
    if (!chosen.isValid())
        return;
    Colors.Set(column, row, PaletteColor(chosen.red(), chosen.green(), chosen.blue()));
    // Setting a colour doesn't repaint the grid by itself, so it is asked to here.
    TBXColorPalette->update();
}

void TEditColorDlg::btnOpenClick() {
    int filterIndex = 0;
    const QStringList names =
        CurrentDialogs().OpenFileNames(this, QStringLiteral("Открыть"), m_palettes.Folder(),
                                       kPaletteFilter, &filterIndex, Dialogs::FileChoice::One);
    if (names.isEmpty())
        return;
    try {
        // Only the first name is read.
        Colors.LoadFile(names.constFirst());
    } catch (const std::exception& error) {
        CurrentDialogs().Error(this, QString::fromStdString(error.what()));
    }
    // The grid repaints even after a failed load, showing whatever Colors then holds.
    TBXColorPalette->update();
}

void TEditColorDlg::btnSaveClick() {
    int filterIndex = 0;
    const QString name = CurrentDialogs().SaveFileName(
        this, QStringLiteral("Сохранить как"), m_palettes.Folder(), kPaletteFilter, &filterIndex);
    if (name.isEmpty())
        return;
    try {
        Colors.SaveFile(name);
    } catch (const FileWriteError& error) {
        CurrentDialogs().Error(this, QString::fromStdString(error.what()));
        return;
    }
    // Rescan runs only after a successful write, so the new file appears among the menu's
    // palettes.
    m_palettes.Rescan();
}
