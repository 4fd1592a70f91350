#pragma once

#include "core/search/SearchOptions.h"

#include <QString>

class QsciScintilla;
class QWidget;

// The search in the current editor that the find and replace dialogs and the find next and find
// previous commands share. Looks for options.SearchText with the plain or the regular-expression
// engine, from the caret (with `wholeText`, from the start, or backwards from the end) forward or
// backward by options.Backward, never wrapping, inside the selection when options.SelectedOnly
// and there is one. A found occurrence becomes the selection; `replace` replaces it, or with
// `replaceAll` every occurrence in reach, as one undo step. The outcome is reported in message
// boxes owned by `owner`. Returns the number found or replaced.
int RunSearch(QsciScintilla* editor, const TSROptions& options, const QString& replaceText,
              bool replace, bool replaceAll, QWidget* owner, bool wholeText = false);
