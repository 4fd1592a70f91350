#pragma once

class QsciScintilla;

// Where the code model's windows go beside the editor's text.

int LineHeight(QsciScintilla& editor);
// Scrolls so that the caret line is in the middle of the editor.
void CenterCaretLine(QsciScintilla& editor);
