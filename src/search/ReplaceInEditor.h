#pragma once

#include "core/search/FindInFiles.h"

class QsciScintilla;

// Replaces in an editor's text what a replace in files would replace in its file, as one
// undoable step that leaves the editor modified; the caret stays where it was. Returns the
// number of replacements.
int ReplaceInEditor(QsciScintilla& editor, const TFindInFilesParams& params);
