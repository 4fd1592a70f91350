#pragma once

class QsciScintilla;
class QString;
class TApp;

// Connects "Кодировка символов": the conversion of the current document between code pages.
void WireEncoding(TApp& app);

// Replaces the whole text of `editor` by `text` as one edit a single undo reverts; an unchanged
// text leaves the editor alone.
void ReplaceWholeText(QsciScintilla& editor, const QString& text);
