#pragma once

class QsciScintilla;
class TOptions;

// The gutter is two margins: the marker margin (bookmarks and marked lines), GutterWidth pixels
// wide, and the line numbers right of it. The fold margin stays hidden.
constexpr int kMarkerMargin = 0;
constexpr int kNumberMargin = 1;
constexpr int kFoldMargin = 2;

// Applies the settings to one editor: caret-line colour, right edge, undo grouping, tabs, folding
// display off, editing behaviour, gutter and line numbers, font and indent guides. Safe to call
// again whenever the settings or the editor's lexer change.
void ApplyEditorOptions(QsciScintilla& editor, const TOptions& options);
