/*
 * Sets the highlighter hooks of a document set and fills the document-type menu for the current
 * document: new documents get type 0, loaded files the type their name gives, and copies the type
 * of their original.
 */
#include "documents/DocumentHighlighting.h"

#include "core/syntax/DocumentTypes.h"
#include "documents/Document.h"
#include "documents/DocumentTypeMenu.h"
#include "documents/Documents.h"
#include "documents/EditorHighlighting.h"

void UseSyntaxHighlighters(TDocuments& documents) {
    documents.defaultHighlighter = [](TDocument& document) {
        ApplyHighlighter(*document.Editor, 0);
    };
    documents.chooseHighlighter = [](TDocument& document, const QString& fileName) {
        // A file name that maps to plain text leaves the editor's current highlighter as it is.
        const int type = DocumentTypeOfFileName(fileName);
        if (type != PlainTextType)
            ApplyHighlighter(*document.Editor, type);
    };
    documents.copyHighlighter = [](TDocument& copy, const TDocument& original) {
        ApplyHighlighter(*copy.Editor, DocumentTypeOf(*original.Editor));
    };
}

void FillCurrentDocumentTypeMenu(QMenu& menu) {
    FillDocumentTypeMenu(
        menu,
        []() -> QsciScintilla* {
            // With no set or no open document this yields nullptr, and the menu then changes
            // nothing.
            return Documents && Documents->HasDocuments() ? Documents->Current()->Editor : nullptr;
        },
        [] { Documents->Current()->Refresh(); });
}
