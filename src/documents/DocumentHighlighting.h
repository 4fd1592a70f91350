#pragma once

class QMenu;
class TDocuments;

// Gives the documents their highlighters from Syntax: a new document starts as a PHP script,
// loading a file picks the type from its extension (an unknown extension keeps the type), and
// a duplicated window keeps the original's type.
void UseSyntaxHighlighters(TDocuments& documents);

// Fills the main window's "Тип документа" menu: its items act on the current document, which
// is refreshed after a change.
void FillCurrentDocumentTypeMenu(QMenu& menu);
