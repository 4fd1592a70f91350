#include "editing/LinkNames.h"

bool IsNameChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
           u == u'_' || u == u'#' || u == u'$' || u >= 128;
}

NameSpan NameSpanAt(const QString& line, qsizetype index) {
    if (index < 0 || index >= line.size() || !IsNameChar(line[index]))
        return {qBound(qsizetype(0), index, line.size()), 0};
    qsizetype start = index;
    while (start > 0 && IsNameChar(line[start - 1]))
        --start;
    qsizetype end = index + 1;
    while (end < line.size() && IsNameChar(line[end]))
        ++end;
    return {start, end - start};
}

bool MayBeLink(const QString& name) {
    return name.isEmpty() || name[0].script() != QChar::Script_Cyrillic;
}
