#include "editing/LineComments.h"

QString CommentLine(const QString& line) {
    return kLineCommentPrefix + line;
}

QString UncommentLine(const QString& line) {
    return line.startsWith(kLineCommentPrefix) ? line.mid(kLineCommentPrefix.size()) : line;
}
