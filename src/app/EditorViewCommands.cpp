/*
 * Holds the view toggles and the indent conversion that act on the current editor. Each handler
 * asks currentEditor at trigger time and does nothing when it returns null. ConvertIndents picks
 * its lines with TargetLines. It rewrites only each line's leading whitespace inside one undo
 * action, then restores the selection or the caret.
 */
#include "app/EditorViewCommands.h"

#include "core/text/Indentation.h"
#include "documents/EditorPositions.h"
#include "ui/Commands.h"

#include <Qsci/qsciscintilla.h>

namespace {

// The lines a line command works on: those the selection touches, a selection ending at the
// start of a line not counting that line; every line without a selection.
std::pair<int, int> TargetLines(QsciScintilla* editor) {
    // With no selection, every line from 0 to the last is a target.
    if (!editor->hasSelectedText())
        return {0, editor->lines() - 1};
    int fromLine, fromIndex, toLine, toIndex;
    editor->getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
    if (toIndex == 0 && toLine > fromLine)
        --toLine;
    return {fromLine, toLine};
}

} // namespace

void ConvertIndents(QsciScintilla* editor, bool toTabs) {
    const bool selected = editor->hasSelectedText();
    const auto [first, last] = TargetLines(editor);
    int caretLine, caretIndex;
    // The caret is read before any edit so it can be shifted by the indent change on its line.
    editor->getCursorPosition(&caretLine, &caretIndex);

    // Grouped so a single undo reverts every converted line.
    editor->beginUndoAction();
    for (int line = first; line <= last; ++line) {
        const QString text = editor->text(line);
        const QStringView indent = LeadingWhitespace(text);
        const QString wanted = toTabs ? IndentWithTabs(indent, editor->tabWidth())
                                      : IndentWithSpaces(indent, editor->tabWidth());
        // Lines already in the wanted form are left untouched.
        if (wanted == indent)
            continue;
        // Only the indent is replaced, so markers and bookmarks stay on their lines.
        editor->setSelection(line, 0, line, int(indent.size()));
        editor->replaceSelectedText(wanted);
        // With tab width 4, an 8-space indent becomes 2 tabs. A caret at index 8, past the indent,
        // moves to 8 + (2 - 8) = 2. A caret inside the indent at 3 is clamped to min(3, 2) = 2.
        if (line == caretLine)
            caretIndex = caretIndex >= indent.size()
                             ? caretIndex + int(wanted.size() - indent.size())
                             : std::min(caretIndex, int(wanted.size()));
    }
    editor->endUndoAction();

    // A selection is re-made to cover the first to the last target line in full.
    if (selected)
        editor->setSelection(first, 0, last, TEditorPositions(*editor).LineLength(last));
    else
        editor->setCursorPosition(caretLine, caretIndex);
}

void WireEditorViewCommands(TCommands& commands, QObject* context,
                            std::function<QsciScintilla*()> currentEditor) {
    commands.Handle("actWordWrap", context, [currentEditor](bool on) {
        if (QsciScintilla* editor = currentEditor())
            editor->setWrapMode(on ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    });
    commands.Handle("miShowIndent", context, [currentEditor](bool on) {
        if (QsciScintilla* editor = currentEditor())
            editor->setIndentationGuides(on);
    });
    // One loop registers both directions, and each handler captures its own direction by value.
    for (const bool toTabs : {false, true}) {
        commands.Handle(toTabs ? "miSpacesToTabs" : "miTabsToSpaces", context,
                        [currentEditor, toTabs] {
                            if (QsciScintilla* editor = currentEditor())
                                ConvertIndents(editor, toTabs);
                        });
    }
}
