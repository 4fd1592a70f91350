#pragma once

#include <QObject>

class QsciScintilla;
class TSyntax;

// Draws the (), {} or [] pair at the caret in red while there is no selection. Only code brackets
// count (the highlighter's symbol attribute), so brackets in strings and comments are ignored.
class BracketHighlight : public QObject {
    Q_OBJECT
public:
    BracketHighlight(QsciScintilla* editor, TSyntax& syntax);

    // The "Bracket" setting.
    void SetActive(bool active);
    bool IsActive() const { return m_active; }
    // Byte positions of the red brackets; -1 when none.
    long Bracket() const { return m_bracket; }
    long Partner() const { return m_partner; }

private:
    void Update();
    void Paint(long bracket, long partner);

    QsciScintilla* m_editor;
    TSyntax& m_syntax;
    int m_indicator;
    bool m_active = true;
    long m_bracket = -1;
    long m_partner = -1;
    bool m_textChanged = false;
};
