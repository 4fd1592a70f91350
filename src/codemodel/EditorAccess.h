#pragma once

#include <QByteArray>

class QsciScintilla;

// Where the code model's windows go beside the editor's text.

int LineHeight(QsciScintilla& editor);
// Scrolls so that the caret line is in the middle of the editor.
void CenterCaretLine(QsciScintilla& editor);

// A copy of the editor's text as it holds it, in UTF-8, made in one piece and with room for the
// parser's end mark: quick enough for every re-parse of a large document.
QByteArray EditorBytes(QsciScintilla& editor);
