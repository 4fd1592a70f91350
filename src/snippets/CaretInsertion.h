#pragma once

#include "core/snippets/CaretInsert.h"

class TDocument;
class TDocuments;

// Puts `insert` in place of the selection of `document` (at the caret without one) and leaves
// the caret `CaretBack` characters left of the end of the inserted text. With `indented`, the
// lines after the first are indented to the caret column first.
void InsertAtCaret(TDocument& document, const TCaretInsert& insert, bool indented);

// InsertAtCaret into the current document, whose editor then takes the focus; the document, or
// nullptr when none is open and nothing went in.
TDocument* InsertIntoCurrent(TDocuments& documents, const TCaretInsert& insert, bool indented);
