#pragma once

#include <QPoint>
#include <QString>

class QsciScintilla;

// Small conversions between the editor's byte positions and the character positions the code
// model and the hint rules use.

// The text left of the caret (the only part the call-hint walks look at).
QString TextBeforeCaret(QsciScintilla& editor);
// Byte position of the character `charIndex` of `prefix`, a text that starts the document.
long BytePosition(QsciScintilla& editor, const QString& prefix, qsizetype charIndex);
// Screen position of the top left of the character at byte position `pos`.
QPoint ScreenPointAt(QsciScintilla& editor, long pos);
int LineHeight(QsciScintilla& editor);

// Selects `length` characters from the 0-based code-model offset `start` (lines counted with
// CR LF), clamped to the text.
void SelectModelRange(QsciScintilla& editor, qsizetype start, qsizetype length);
// Scrolls so that the caret line is in the middle of the editor.
void CenterCaretLine(QsciScintilla& editor);
