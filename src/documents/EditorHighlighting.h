#pragma once

#include <QString>

class QsciScintilla;
class TSyntax;

// Sets the highlighter of document type `typeIndex` on `editor` (-1: plain text, no
// highlighting). The text keeps the editor's font: every style of the highlighter takes it.
void ApplyHighlighter(TSyntax& syntax, QsciScintilla& editor, int typeIndex);

// The document type of `editor`'s highlighter, -1 for plain text.
int DocumentTypeOf(const TSyntax& syntax, const QsciScintilla& editor);

// The token under a position and the highlighter attribute that shows it.
struct HighlighterToken {
    QString Token;         // empty when there is none
    QString AttributeName; // empty when no attribute shows it (plain text)
    int Attribute = -1;    // index into the highlighter's attributes
    int Line = 0;          // 0-based line and character index of the token's first character
    int Start = 0;
};

// The token at `line`, character `index` (both 0-based).
HighlighterToken TokenAt(TSyntax& syntax, QsciScintilla& editor, int line, int index);
// The token at a Scintilla (byte) position, as SCI_POSITIONFROMPOINT gives it.
HighlighterToken TokenAtPosition(TSyntax& syntax, QsciScintilla& editor, long position);
