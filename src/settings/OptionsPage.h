#pragma once

#include <QWidget>

// One page of the options dialog: filled from the settings on its first showing, stored into
// them when the dialog is confirmed, and only then.
class TOptionsPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void Fill() = 0;
    // Throws IniFileError or FileWriteError when a file of the page cannot be written.
    virtual void Store() = 0;
};

// The pieces the pages share: a group box with a grid, a label tied to its control, and a number
// box kept to the range the settings store reads the number into.
class QGridLayout;
class QGroupBox;
class QLabel;
class QSpinBox;
struct TSettingRange;
QGroupBox* OptionsGroup(const QString& caption, QGridLayout*& grid, QWidget* parent);
QLabel* OptionsLabel(const QString& caption, QWidget* buddy, QWidget* parent);
QSpinBox* OptionsSpinBox(TSettingRange range, QWidget* parent);
