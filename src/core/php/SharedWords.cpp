#include "core/php/SharedWords.h"

#include <array>

namespace {

struct TSharedWord {
    std::string_view Text;
    QString Shared;
};

const std::array<TSharedWord, 20>& SharedWords() {
    static const std::array<TSharedWord, 20> words = [] {
        std::array<TSharedWord, 20> list{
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
