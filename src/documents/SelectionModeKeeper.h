#pragma once

#include <QObject>
#include <vector>

class QsciScintilla;

// The selection mode of an editor, numbered as the "Режим выделения" items: 0 normal, 1 whole
// lines, 2 columns.
enum class SelMode { Normal = 0, Lines = 1, Columns = 2 };

// Keeps an editor's selections in the chosen mode: every selection the mouse or the keyboard
// makes becomes whole lines or a rectangle until the mode is set back to normal.
class SelectionModeKeeper : public QObject {
    Q_OBJECT
public:
    explicit SelectionModeKeeper(QsciScintilla* editor);

    SelMode Mode() const { return m_mode; }
    void SetMode(SelMode mode);

private:
    void Conform();
    void BindColumnKeys(bool columns);

    QsciScintilla* m_editor;
    SelMode m_mode = SelMode::Normal;
    bool m_conforming = false;
    std::vector<long> m_savedKeyCommands;
};
