#pragma once

#include <QString>
#include <QStringView>

// The leading spaces and tabs of a line.
QStringView LeadingWhitespace(QStringView line);
// The columns a run of spaces and tabs reaches, a tab going on to the next multiple of tabWidth.
int IndentColumns(QStringView indent, int tabWidth);
// The same indent written with spaces only.
QString IndentWithSpaces(QStringView indent, int tabWidth);
// The same indent written with as many tabs as fit, then spaces.
QString IndentWithTabs(QStringView indent, int tabWidth);
