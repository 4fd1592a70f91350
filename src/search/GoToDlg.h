#pragma once

#include <QDialog>

class QRadioButton;
class QSpinBox;
class QsciScintilla;

// Moves the caret of `editor` to a line, a column, or the character with a given index in the
// whole text.
class TGoToDlg : public QDialog {
    Q_OBJECT

public:
    TGoToDlg(QWidget* owner, QsciScintilla* editor);

    QRadioButton* rbLine = nullptr;
    QRadioButton* rbColumn = nullptr;
    QRadioButton* rbByte = nullptr;
    QSpinBox* edGoto = nullptr;

    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QsciScintilla* m_editor;
};
