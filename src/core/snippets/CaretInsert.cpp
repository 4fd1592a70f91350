/*
 * Cuts out the first "|" and counts what followed it: "<b>|</b>" gives "<b></b>" with CaretBack
 * covering "</b>".
 */
#include "core/snippets/CaretInsert.h"

#include "core/text/TextPosition.h"

TCaretInsert SnippetInsert(const QString& snippet) {
    const qsizetype marker = snippet.indexOf(u'|');
    if (marker < 0)
        return {snippet, 0};
    QString text = snippet;
    text.remove(marker, 1);
    return {text, int(CharacterCount(QStringView(snippet).mid(marker + 1)))};
}
