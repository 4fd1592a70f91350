/*
 * True only when the line starts with the prefix itself, with nothing before it.
 */
#include "core/editing/LineComments.h"

bool HasLineComment(const QString& line) {
    return line.startsWith(kLineCommentPrefix);
}
