#pragma once

#include "core/editing/HtmlFormatting.h"

#include <QString>

class QsciScintilla;

// Inserts of a document. They act on the editor and leave refreshing the document's fold regions
// to the caller.

// Replaces the selection by `text` (inserts at the caret without one) as one undo step; the caret
// ends after the inserted text.
void ReplaceSelection(QsciScintilla* editor, const QString& text);

// `text` with every line after the first indented to the column where the insert starts, joined
// by the editor's line break.
QString IndentedForInsert(const QsciScintilla* editor, const QString& text);
void InsertIndented(QsciScintilla* editor, const QString& text);

// Pastes the clipboard text as the %s of `pattern` (line breaks as "<br />", the characters of
// `escapeSet` escaped by a backslash). A clipboard without text inserts nothing; returns whether
// anything was inserted.
bool PasteWrapped(QsciScintilla* editor, const QString& pattern, const QString& escapeSet);

// An HTML formatting button: wraps the selection (or the empty text at the caret) in the
// format's tags; a list goes through the indented insert.
void ApplyHtmlFormat(QsciScintilla* editor, const HtmlFormat& format);
