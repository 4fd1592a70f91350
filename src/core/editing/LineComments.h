#pragma once

#include <QString>

// Line comments of the edit menu's "Формат" submenu: commenting puts the prefix in front of a
// line; uncommenting removes it from a line that has it.
inline const QString kLineCommentPrefix = QStringLiteral("//");

// Only a line that starts exactly with the prefix counts: leading white space keeps the line as
// it is.
bool HasLineComment(const QString& line);
