/*
 * Each insert here ends in ReplaceSelection, so each is one undo step. The indented insert
 * re-indents the text for the column where it starts, the paste wraps the clipboard text through
 * WrapAsOutputStatement, and the HTML format chooses between the indented insert and a plain
 * replace that then steps the caret back.
 */
#include "documents/InsertOperations.h"

#include "core/editing/IndentedText.h"
#include "core/editing/OutputStatements.h"
#include "documents/EditorText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <Qsci/qsciscintilla.h>

namespace {

using Sci = QsciScintillaBase;

} // namespace

void ReplaceSelection(QsciScintilla* editor, const QString& text) {
    editor->beginUndoAction();
    editor->replaceSelectedText(text);
    editor->endUndoAction();
}

QString IndentedForInsert(const QsciScintilla* editor, const QString& text) {
    // The insert starts where the selection starts; its display column keeps tabs in mind.
    const long start = editor->hasSelectedText() ? editor->SendScintilla(Sci::SCI_GETSELECTIONSTART)
                                                 : editor->SendScintilla(Sci::SCI_GETCURRENTPOS);
    // SCI_GETCOLUMN counts a tab up to the next tab stop: with a tab width of 4, a start just
    // after "\tx" gives column 5.
    const int column = int(editor->SendScintilla(Sci::SCI_GETCOLUMN, start));
    return IndentFollowingLines(text, column, EditorLineBreak(*editor));
}

void InsertIndented(QsciScintilla* editor, const QString& text) {
    ReplaceSelection(editor, IndentedForInsert(editor, text));
}

bool PasteWrapped(QsciScintilla* editor, const QString& pattern, const QString& escapeSet) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText() || data->text().isEmpty())
        return false;
    ReplaceSelection(editor, WrapAsOutputStatement(data->text(), pattern, escapeSet));
    return true;
}

void ApplyHtmlFormat(QsciScintilla* editor, const HtmlFormat& format) {
    const HtmlFormatEdit edit = FormatHtml(format, editor->selectedText());
    if (edit.indented) {
        InsertIndented(editor, edit.text);
        return;
    }
    ReplaceSelection(editor, edit.text);
    int line, index;
    editor->getCursorPosition(&line, &index);
    // The caret moves back within its own line only, stopping at the line start; with caretBack 4
    // after "<b></b>" it lands before "</b>".
    editor->setCursorPosition(line, qMax(0, index - edit.caretBack));
}
