#pragma once

#include "core/search/SearchOptions.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QsciScintilla;
class QToolButton;

// The find dialog: the search text with its history, the options, and the direction, scope and
// origin of the search. OK runs the search in `editor` and closes; messages about the outcome
// belong to the dialog's owner (the main window).
class TFindDlg : public QDialog {
    Q_OBJECT

public:
    TFindDlg(QWidget* owner, QsciScintilla* editor, TSROptions& options);

    QComboBox* cbFind = nullptr;
    QToolButton* btnRegExp = nullptr;
    QCheckBox* cbxMatchCase = nullptr;
    QCheckBox* cbxWholeWords = nullptr;
    QCheckBox* cbxRegExp = nullptr;
    QRadioButton* rbForward = nullptr;
    QRadioButton* rbBackward = nullptr;
    QRadioButton* rbEverywhere = nullptr;
    QRadioButton* rbSelectedText = nullptr;
    QRadioButton* rbFromCursor = nullptr;
    QRadioButton* rbWholeText = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

    void btnOKClick();

protected:
    // Refuses an empty search text; otherwise stores the history and options. False: refused.
    bool TakeSearch();
    // The rows of boxes above the options and the row of buttons, for the replace dialog.
    QGridLayout* m_boxes = nullptr;
    QHBoxLayout* m_buttons = nullptr;
    QsciScintilla* m_editor;
    TSROptions& m_options;
};
