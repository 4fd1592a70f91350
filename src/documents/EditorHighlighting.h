#pragma once

#include "core/text/TextPosition.h"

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
    TTextPosition Start;   // of the token's first character
};

// Only the characters within kTokenReach of the place are looked at, so a long line (minified
// script) costs no more than a short one: a token reaching further, a long string say, is cut
// there.
inline constexpr int kTokenReach = 2048;
HighlighterToken TokenAt(TSyntax& syntax, QsciScintilla& editor, TTextPosition at);
// The token at a Scintilla (byte) position, as SCI_POSITIONFROMPOINT gives it.
HighlighterToken TokenAtPosition(TSyntax& syntax, QsciScintilla& editor, long position);
