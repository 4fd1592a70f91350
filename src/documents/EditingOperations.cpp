/*
 * Stateless editing commands on a QsciScintilla: changing the case of every selection, block
 * indent and unindent, adding and removing line comments, showing special characters, and opening
 * or closing all fold regions. Each command that changes text wraps its edits in beginUndoAction
 * and endUndoAction, so one undo takes back the whole command. The line commands pick their lines
 * the same way: from the selection's first line to its last, or only the caret line when
 * getSelection reports no selection by giving -1.
 */
#include "documents/EditingOperations.h"

#include "core/editing/LineComments.h"

#include <Qsci/qsciscintilla.h>
#include <utility>
#include <vector>

namespace {

using Sci = QsciScintillaBase;

// Gives the bytes Scintilla stores, UTF-8 in UTF-8 mode and Latin-1 otherwise, so byte counts
// passed to Scintilla match the document.
QByteArray InEditorEncoding(const QsciScintilla* editor, const QString& text) {
    return editor->isUtf8() ? text.toUtf8() : text.toLatin1();
}

// First and last line of the selection, or the caret line twice.
std::pair<int, int> SelectedLines(const QsciScintilla* editor) {
    int fromLine, fromIndex, toLine, toIndex;
    editor->getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
    // With no selection getSelection gives -1, so the caret line becomes both ends.
    if (fromLine < 0) {
        editor->getCursorPosition(&fromLine, &fromIndex);
        return {fromLine, fromLine};
    }
    return {fromLine, toLine};
}

void ShiftSelectedLines(QsciScintilla* editor, bool right) {
    int fromLine, fromIndex, toLine, toIndex;
    editor->getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
    if (fromLine < 0) {
        editor->getCursorPosition(&fromLine, &fromIndex);
        toLine = fromLine;
    } else if (toLine > fromLine && toIndex == 0) {
        --toLine;
    }
    // The whole block shifts as one undo step.
    editor->beginUndoAction();
    for (int line = fromLine; line <= toLine; ++line)
        right ? editor->indent(line) : editor->unindent(line);
    editor->endUndoAction();
}

} // namespace

void ChangeSelectionCase(QsciScintilla* editor, CaseChange change) {
    // Every selection's anchor and caret are saved before any text is replaced, so that all of
    // them can be put back afterwards.
    const int count = int(editor->SendScintilla(Sci::SCI_GETSELECTIONS));
    std::vector<std::pair<long, long>> ranges; // anchor, caret
    for (int i = 0; i < count; ++i)
        ranges.emplace_back(editor->SendScintilla(Sci::SCI_GETSELECTIONNANCHOR, i),
                            editor->SendScintilla(Sci::SCI_GETSELECTIONNCARET, i));
    editor->beginUndoAction();
    for (const auto& [anchor, caret] : ranges) {
        // The anchor lies after the caret when the user selected backwards, so the range is put in
        // order first.
        const long start = std::min(anchor, caret), end = std::max(anchor, caret);
        if (start == end)
            continue;
        const QString text = editor->text(int(start), int(end));
        const QString changed = ChangeCase(text, change);
        // Text with no letters to change is skipped, so it adds no replacement to the undo action.
        if (changed == text)
            continue;
        // Only ASCII letters change, so every range keeps its length in bytes.
        const QByteArray bytes = InEditorEncoding(editor, changed);
        // REPLACETARGET takes a length in bytes, which is why the changed text is first brought
        // into the editor's encoding.
        editor->SendScintilla(Sci::SCI_SETTARGETRANGE, start, end);
        editor->SendScintilla(Sci::SCI_REPLACETARGET, bytes.size(), bytes.constData());
    }
    editor->endUndoAction();
    // Replacing text moves the selections, so each one is restored from the saved offsets. This
    // depends on every range keeping its byte length.
    for (int i = 0; i < count; ++i) {
        editor->SendScintilla(Sci::SCI_SETSELECTIONNANCHOR, i, ranges[i].first);
        editor->SendScintilla(Sci::SCI_SETSELECTIONNCARET, i, ranges[i].second);
    }
}

void IndentSelection(QsciScintilla* editor) {
    ShiftSelectedLines(editor, true);
}

void UnindentSelection(QsciScintilla* editor) {
    ShiftSelectedLines(editor, false);
}

void CommentLines(QsciScintilla* editor) {
    const auto [first, last] = SelectedLines(editor);
    // The prefix goes at column 0 of each line, in front of any indentation.
    const QByteArray prefix = InEditorEncoding(editor, kLineCommentPrefix);
    editor->beginUndoAction();
    for (int line = first; line <= last; ++line)
        editor->SendScintilla(Sci::SCI_INSERTTEXT, editor->positionFromLineIndex(line, 0),
                              prefix.constData());
    editor->endUndoAction();
}

void UncommentLines(QsciScintilla* editor) {
    const auto [first, last] = SelectedLines(editor);
    // For each line in the range that HasLineComment accepts, prefixBytes bytes are deleted from
    // the line's start. Other lines are left unchanged.
    const long prefixBytes = InEditorEncoding(editor, kLineCommentPrefix).size();
    editor->beginUndoAction();
    for (int line = first; line <= last; ++line)
        if (HasLineComment(editor->text(line)))
            editor->SendScintilla(Sci::SCI_DELETERANGE, editor->positionFromLineIndex(line, 0),
                                  prefixBytes);
    editor->endUndoAction();
}

void ShowSpecialChars(QsciScintilla* editor, bool on) {
    // Whitespace and line ends are both controlled by the same switch.
    editor->setWhitespaceVisibility(on ? QsciScintilla::WsVisible : QsciScintilla::WsInvisible);
    editor->setEolVisibility(on);
}

bool SpecialCharsShown(const QsciScintilla* editor) {
    // The state is read from whitespace visibility alone, because ShowSpecialChars always sets
    // both together.
    return editor->whitespaceVisibility() != QsciScintilla::WsInvisible;
}

void SetAllFolds(QsciScintilla* editor, bool expanded) {
    // Fold levels exist only where the text has been styled.
    editor->SendScintilla(Sci::SCI_COLOURISE, 0, -1);
    const int lines = editor->lines();
    // There are ten passes, one for each fold level. Collapsing runs from level 9 down to 0 and
    // expanding runs from 0 up to 9. For example, with expanded false, step 0 works on level 9.
    for (int step = 0; step <= 9; ++step) {
        const int level = expanded ? step : 9 - step;
        for (int line = 0; line < lines; ++line) {
            const long flags = editor->SendScintilla(Sci::SCI_GETFOLDLEVEL, line);
            // A line is handled in this pass when it has the header flag and its level minus
            // SC_FOLDLEVELBASE equals `level`. For example, a header at base plus 2 is handled on
            // step 2 when expanding and on step 7 when collapsing.
            if ((flags & Sci::SC_FOLDLEVELHEADERFLAG) &&
                (flags & Sci::SC_FOLDLEVELNUMBERMASK) - Sci::SC_FOLDLEVELBASE == level)
                editor->SendScintilla(Sci::SCI_FOLDLINE, line,
                                      expanded ? Sci::SC_FOLDACTION_EXPAND
                                               : Sci::SC_FOLDACTION_CONTRACT);
        }
    }
}
