/*
 * A prefix test for the inspector's search box.
 */
#include "core/codemodel/CodeSearch.h"

namespace {

QChar AsciiUpper(QChar c) {
    // Subtracting 32 maps a..z to A..Z. Every other character, accented letters included, compares
    // unchanged.
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
}

} // namespace

bool IsSearchHit(const QString& name, const QString& search) {
    if (search.isEmpty() || name.size() < search.size())
        return false;
    for (qsizetype i = 0; i < search.size(); ++i)
        if (AsciiUpper(name[i]) != AsciiUpper(search[i]))
            return false;
    return true;
}
