/*
 * Splits the text into lines, prefixes every line but the first with spaces, and joins the lines
 * again.
 */
#include "core/editing/IndentedText.h"

#include "core/text/TextCodec.h"

QString IndentFollowingLines(const QString& text, int indent, const QString& lineBreak) {
    QStringList lines = SplitLines(text);
    // A negative indent counts as no indent.
    const QString prefix(qMax(indent, 0), u' ');
    for (qsizetype i = 1; i < lines.size(); ++i)
        lines[i].prepend(prefix);
    return lines.join(lineBreak);
}
