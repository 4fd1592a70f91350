#pragma once

#include "core/text/TextPosition.h"

#include <QPoint>
#include <QString>

class QsciScintilla;

// The editor addressed in text positions. Scintilla's own positions are UTF-8 byte offsets
// (every document's editor is in UTF-8 mode); QScintilla's line and index count characters, as
// TTextPosition does. Positions handed in are first brought into the text.
class TEditorPositions {
public:
    explicit TEditorPositions(QsciScintilla& editor) : m_editor(editor) {}

    TTextPosition Caret() const;
    void SetCaret(TTextPosition at);
    // From the start to the end of the selection; the caret at both ends when nothing is selected.
    TTextRange Selection() const;
    // Selects `range`, the caret at its end.
    void Select(TTextRange range);
    // Selects `length` characters from a code-model position, both counted in the code model's
    // way (the text's lines joined by CR LF).
    void SelectModelRange(qsizetype position, qsizetype length);

    // Scintilla's position of `at`, and the place of one of its positions.
    long ByteOffset(TTextPosition at) const;
    TTextPosition At(long byteOffset) const;
    // The screen point of the top left of the character at `at`.
    QPoint ScreenPoint(TTextPosition at) const;

    int LineCount() const;
    // Characters of `line` without its line break.
    int LineLength(int line) const;
    QString Text(TTextRange range) const;
    // The positions of the whole text.
    TTextPositions Positions() const;

private:
    QsciScintilla& m_editor;
};
