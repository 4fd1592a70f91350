#pragma once

#include <QString>

// Line comments of the edit menu's "Формат" submenu.
inline const QString kLineCommentPrefix = QStringLiteral("//");

QString CommentLine(const QString& line);
// Removes the prefix only from a line that starts exactly with it: leading white space keeps the
// line as it is.
QString UncommentLine(const QString& line);
