#include "core/php/SharedWords.h"

#include <algorithm>
#include <array>

namespace {

struct TSharedWord {
    std::string_view Text;
    QString Shared;
};

const std::array<TSharedWord, 26>& SharedWords() {
    static const std::array<TSharedWord, 26> words = [] {
        std::array<TSharedWord, 26> list{
            {{"public", {}},  {"protected", {}}, {"private", {}}, {"string", {}}, {"int", {}},
             {"array", {}},   {"bool", {}},      {"float", {}},   {"mixed", {}},  {"callable", {}},
             {"object", {}},  {"iterable", {}},  {"self", {}},    {"static", {}}, {"void", {}},
             {"?string", {}}, {"?int", {}},      {"?array", {}},  {"?bool", {}},  {"null", {}}}};
        for (TSharedWord& word : list)
            word.Shared = QString::fromLatin1(word.Text.data(), qsizetype(word.Text.size()));
        return list;
    }();
    return words;
}

// In the order of TParamVisibility after None.
constexpr std::array<std::string_view, 3> kVisibilities{"public", "protected", "private"};

} // namespace

QString SharedWord(std::string_view text) {
    for (const TSharedWord& word : SharedWords())
        if (word.Text == text)
            return word.Shared;
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString TWordTable::Word(std::string_view text) {
    const auto [word, added] = m_words.try_emplace(text);
    if (added)
        word->second = QString::fromUtf8(text.data(), qsizetype(text.size()));
    return word->second;
}

QString VisibilityWord(TParamVisibility visibility) {
    return visibility == TParamVisibility::None
               ? QString()
               : SharedWord(kVisibilities[std::size_t(visibility) - 1]);
}

TParamVisibility VisibilityNamed(std::string_view word) {
    for (std::size_t i = 0; i < kVisibilities.size(); ++i) {
        const std::string_view name = kVisibilities[i];
        if (word.size() == name.size() &&
            std::equal(word.begin(), word.end(), name.begin(), [](char c, char lower) {
                return (c >= 'A' && c <= 'Z' ? char(c + 32) : c) == lower;
            }))
            return TParamVisibility(i + 1);
    }
    return TParamVisibility::None;
}
