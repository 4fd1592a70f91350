#pragma once

#include "core/snippets/ColorPalette.h"

#include <QDialog>

class QPushButton;
class TCellGrid;

// "Выбор цвета": edits a palette of 8 × 9 colours, starting from the built-in one, loads it
// from a palette file and saves it to one. Saving lists the palette files again, so the "Цвет"
// menu offers a new one.
class TEditColorDlg : public QDialog {
    Q_OBJECT
public:
    TEditColorDlg(TColorPalette& palettes, QWidget* parent);

    // The working copy the grid shows.
    TPaletteColors Colors = TPaletteColors::Default();

    TCellGrid* TBXColorPalette;
    QPushButton* btnOpen;
    QPushButton* btnSave;
    QPushButton* btnClose;

private:
    void TBXColorPaletteCellClick(int index);
    void btnOpenClick();
    void btnSaveClick();

    TColorPalette& m_palettes;
};
