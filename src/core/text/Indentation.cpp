/*
 * Measures a line's indent in columns with tab stops and rewrites it with spaces or tabs.
 */
#include "core/text/Indentation.h"

#include <algorithm>

QStringView LeadingWhitespace(QStringView line) {
    qsizetype n = 0;
    while (n < line.size() && (line[n] == u' ' || line[n] == u'\t'))
        ++n;
    return line.first(n);
}

int IndentColumns(QStringView indent, int tabWidth) {
    const int width = std::max(tabWidth, 1);
    int column = 0;
    for (QChar c : indent)
        column = c == u'\t' ? (column / width + 1) * width : column + 1;
    return column;
}

QString IndentWithSpaces(QStringView indent, int tabWidth) {
    return QString(IndentColumns(indent, tabWidth), u' ');
}

QString IndentWithTabs(QStringView indent, int tabWidth) {
    const int width = std::max(tabWidth, 1);
    const int columns = IndentColumns(indent, width);
    // Six columns at width 4 give one tab and two spaces.
    return QString(columns / width, u'\t') + QString(columns % width, u' ');
}
