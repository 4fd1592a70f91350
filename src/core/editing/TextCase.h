#pragma once

#include <QString>

// Case changes of the edit menu. Only the Latin letters A-Z and a-z change; Cyrillic and every
// other character stay as they are.
enum class CaseChange { Upper, Lower, Invert, Capitalize };

// Capitalize: the first character becomes upper case, every following letter lower case.
QString ChangeCase(const QString& text, CaseChange change);
