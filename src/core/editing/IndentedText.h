#pragma once

#include <QString>

// The text an indented insert puts at the caret: the lines of `text` (CR LF, LF or a lone CR end
// a line), every line after the first prefixed with `indent` spaces, joined by `lineBreak`
// without a final one. The lines then stay aligned under the caret column.
QString IndentFollowingLines(const QString& text, int indent,
                             const QString& lineBreak = QStringLiteral("\r\n"));
