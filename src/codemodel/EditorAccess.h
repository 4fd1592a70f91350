#pragma once

#include "core/codemodel/CodeAroundCaret.h"

class QsciScintilla;

// Where the code model's windows go beside the editor's text, and what the code aids read of it.

int LineHeight(QsciScintilla& editor);
// Scrolls so that the caret line is in the middle of the editor.
void CenterCaretLine(QsciScintilla& editor);

// What the code aids parse for `place` (the caret, or the "(" of a call near it): CodeAroundCaret,
// or the whole text when the lines around it do not tell.
TCodeAroundCaret CodeAround(QsciScintilla& editor, TTextPosition place, const TPHPDefinition& model,
                            const QString& fileName);
