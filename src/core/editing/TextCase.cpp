/*
 * Changes letter case for Latin ASCII letters only, using fixed code offsets instead of Unicode
 * case rules, so Cyrillic and accented letters are left as they are.
 */
#include "core/editing/TextCase.h"

namespace {

bool IsLatinUpper(QChar c) {
    return c >= u'A' && c <= u'Z';
}
bool IsLatinLower(QChar c) {
    return c >= u'a' && c <= u'z';
}
QChar ToLatinUpper(QChar c) {
    // Lower and upper ASCII letters are 32 codes apart: 'a' is 97 and 'A' is 65.
    return IsLatinLower(c) ? QChar(c.unicode() - 32) : c;
}
QChar ToLatinLower(QChar c) {
    return IsLatinUpper(c) ? QChar(c.unicode() + 32) : c;
}

} // namespace

QString ChangeCase(const QString& text, CaseChange change) {
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result[i];
        switch (change) {
        case CaseChange::Upper:
            result[i] = ToLatinUpper(c);
            break;
        case CaseChange::Lower:
            result[i] = ToLatinLower(c);
            break;
        case CaseChange::Invert:
            result[i] = IsLatinUpper(c) ? ToLatinLower(c) : ToLatinUpper(c);
            break;
        case CaseChange::Capitalize:
            // Only the first character of the whole text is raised, and every later letter is
            // lowered, even after a space: "hELLO wORLD" becomes "Hello world".
            result[i] = i == 0 ? ToLatinUpper(c) : ToLatinLower(c);
            break;
        }
    }
    return result;
}
