/*
 * Interns name texts: the first request builds a QString, and later requests share it.
 */
#include "core/php/WordTable.h"

QString TWordTable::Word(std::string_view text) {
    const auto [word, added] = m_words.try_emplace(text);
    if (added)
        word->second = QString::fromUtf8(text.data(), qsizetype(text.size()));
    return word->second;
}
