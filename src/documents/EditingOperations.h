#pragma once

#include "core/editing/TextCase.h"

class QsciScintilla;

// Editing operations of a document that need no state of their own. They act on the editor and
// leave refreshing the document's fold regions to the caller.

// Replaces every selected range by its case-changed form, keeping the selection; nothing happens
// without a selection.
void ChangeSelectionCase(QsciScintilla* editor, CaseChange change);

// Block indent and unindent of the lines the selection touches (the caret line without one); a
// selection ending at the start of a line leaves that line alone.
void IndentSelection(QsciScintilla* editor);
void UnindentSelection(QsciScintilla* editor);

// Comment or uncomment the lines from the selection's first to its last line (the caret line
// without a selection), as one undo step.
void CommentLines(QsciScintilla* editor);
void UncommentLines(QsciScintilla* editor);

// Display of spaces, tabs and line ends.
void ShowSpecialChars(QsciScintilla* editor, bool on);
bool SpecialCharsShown(const QsciScintilla* editor);

// Collapses the fold regions level by level from the innermost level 9 to level 0, or expands
// them from level 0 to 9.
void SetAllFolds(QsciScintilla* editor, bool expanded);
