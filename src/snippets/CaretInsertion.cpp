/*
 * Puts snippet text into a document's editor and then moves the caret back inside it.
 * InsertIntoCurrent picks the current document, passes it to InsertAtCaret and gives its editor
 * the focus.
 */
#include "snippets/CaretInsertion.h"

#include "documents/Document.h"
#include "documents/Documents.h"
#include "documents/EditorPositions.h"

#include <Qsci/qsciscintilla.h>

void InsertAtCaret(TDocument& document, const TCaretInsert& insert, bool indented) {
    if (indented)
        document.InsertIndented(insert.Text);
    else
        document.InsertText(insert.Text);
    // With CaretBack zero or negative the caret stays where the insert left it, after the text.
    if (insert.CaretBack <= 0)
        return;
    TEditorPositions positions(*document.Editor);
    const TTextPosition caret = positions.Caret();
    // The column clamps at 0, so a caret at column 3 with CaretBack 5 lands at column 0; the line
    // never changes.
    positions.SetCaret({caret.Line, qMax(0, caret.Column - insert.CaretBack)});
}

TDocument* InsertIntoCurrent(TDocuments& documents, const TCaretInsert& insert, bool indented) {
    TDocument* document = documents.Current();
    if (!document)
        return nullptr;
    InsertAtCaret(*document, insert, indented);
    document->Editor->setFocus();
    return document;
}
