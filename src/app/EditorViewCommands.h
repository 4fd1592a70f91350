#pragma once

#include <functional>

class QObject;
class QsciScintilla;
class TCommands;

// The commands on the current editor's view and indents that the window runs itself:
// actWordWrap, miShowIndent ("Показывать отступы"), miTabsToSpaces and miSpacesToTabs.
// `currentEditor` gives the current document's editor, nullptr when no document is open.
void WireEditorViewCommands(TCommands& commands, QObject* context,
                            std::function<QsciScintilla*()> currentEditor);

// Rewrites the indents of the selected lines (all lines without a selection) with tabs or with
// spaces, by the editor's tab width, as one undoable step. Text after the indent is left alone.
void ConvertIndents(QsciScintilla* editor, bool toTabs);
