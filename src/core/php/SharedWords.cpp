/*
 * Gives common PHP words as copies of one stored QString each, and maps visibilities to and from
 * the first three of those words. SharedWords builds the stored strings once, on first use, in
 * kWords order.
 */
#include "core/php/SharedWords.h"

#include "core/php/FoldedName.h"

#include <array>

namespace {

// Visibilities, common declared types and common default values.
constexpr std::string_view kWords[] = {
    "public",   "protected", "private",  "string", "int",    "array", "bool",    "float",  "mixed",
    "callable", "object",    "iterable", "self",   "static", "void",  "?string", "?int",   "?array",
    "?bool",    "null",      "true",     "false",  "[]",     "0",     "''",      "array()"};

const std::array<QString, std::size(kWords)>& SharedWords() {
    static const std::array<QString, std::size(kWords)> words = [] {
        std::array<QString, std::size(kWords)> list;
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i] = QString::fromLatin1(kWords[i].data(), qsizetype(kWords[i].size()));
        return list;
    }();
    return words;
}

// The visibilities lead kWords, in the order of TVisibility after None.
constexpr std::size_t kVisibilities = 3;

} // namespace

QString SharedWord(std::string_view text) {
    for (std::size_t i = 0; i < std::size(kWords); ++i)
        if (kWords[i] == text)
            return SharedWords()[i];
    // Any other text gets a new QString on each call.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString VisibilityWord(TVisibility visibility) {
    // The values after None map to indices 0 to 2, so the second value after None gives kWords[1],
    // "protected".
    return visibility == TVisibility::None ? QString() : SharedWords()[std::size_t(visibility) - 1];
}

TVisibility VisibilityNamed(std::string_view word) {
    for (std::size_t i = 0; i < kVisibilities; ++i)
        if (EqualsFolded(word, kWords[i]))
            return TVisibility(i + 1);
    return TVisibility::None;
}
