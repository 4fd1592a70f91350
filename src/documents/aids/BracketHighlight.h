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
    bool IsActive() const { return active_; }
    // Byte positions of the red brackets; -1 when none.
    long Bracket() const { return bracket_; }
    long Partner() const { return partner_; }

private:
    void Update();
    void Paint(long bracket, long partner);

    QsciScintilla* editor_;
    TSyntax& syntax_;
    int indicator_;
    bool active_ = true;
    long bracket_ = -1;
    long partner_ = -1;
    bool textChanged_ = false;
};
