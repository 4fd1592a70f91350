#pragma once

class QsciScintilla;
class TOptions;

// The gutter, left to right: GutterWidth pixels shared by the mark margin (the glyph of a marked
// line, as wide as the strip a click marks in) and the marker margin (bookmarks and the other
// markers), so that a bookmark's digit never hides under a mark; then the line numbers and the
// fold margin, whose boxes fold and unfold with a click.
constexpr int kMarkMargin = 0;
constexpr int kMarkerMargin = 1;
constexpr int kNumberMargin = 2;
constexpr int kFoldMargin = 3;

// Applies the settings to one editor: caret-line colour, right edge, undo grouping, tabs,
// folding, editing behaviour, gutter and line numbers, font and indent guides. Safe to call
// again whenever the settings or the editor's lexer change.
void ApplyEditorOptions(QsciScintilla& editor, const TOptions& options);
