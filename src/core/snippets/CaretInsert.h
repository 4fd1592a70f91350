#pragma once

#include <QString>

// A text to insert at the caret and where the caret goes afterwards: `CaretBack` characters left
// of the end of the insert, on its last line.
struct TCaretInsert {
    QString Text;
    int CaretBack = 0;
    bool operator==(const TCaretInsert&) const = default;
};

// A snippet's text as it is inserted: the first "|" marks the caret and is removed; a later one
// stays. Without a marker the caret stays after the text.
TCaretInsert SnippetInsert(const QString& snippet);
