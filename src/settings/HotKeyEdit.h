#pragma once

#include <QKeyCombination>
#include <QLineEdit>

// A key box: it takes the next key pressed with its Shift, Ctrl and Alt and shows it in the
// shortcut file's text form. Backspace or Delete alone empties it; Tab moves the focus on. Keys
// that have no text form are not taken.
class THotKeyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit THotKeyEdit(QWidget* parent = nullptr);

    QKeyCombination ShortCut() const { return m_shortCut; }
    void SetShortCut(QKeyCombination shortCut);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QKeyCombination m_shortCut;
};
