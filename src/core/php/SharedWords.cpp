#include "core/php/SharedWords.h"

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
