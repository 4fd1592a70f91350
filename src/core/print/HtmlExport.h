#pragma once

#include <QByteArray>
#include <QString>

struct TStyledText;

// The text as an HTML5 page in UTF-8 that keeps its colours, bold, italic and underline: one
// class a style in a style block, the text in a <pre>, `title` as the page's title.
QByteArray ExportHtml(const TStyledText& text, const QString& title);
