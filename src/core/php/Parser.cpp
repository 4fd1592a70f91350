/*
 * Keeps one text and a 1-based cursor over it. SetText folds the text when it is not case
 * sensitive and appends LF CR. Next and Back move Pos within 0 to Len + 1, and the Match and Skip
 * helpers consume characters only while they match. LineAt counts CR characters by moving one
 * remembered position, so lines asked for in order cost only the bytes between them.
 */
#include "core/php/Parser.h"

#include "core/text/ByteCount.h"

#include <algorithm>

namespace {

const TCharSet kBlanks = TCharSet::Range(0, 32);
const TCharSet kSpaces = TCharSet::Of("\t ");

bool IsCr(char c) {
    return c == '\r';
}

} // namespace

TParser::TParser(QByteArray source, bool caseSensitive) : m_caseSensitive(caseSensitive) {
    SetText(std::move(source));
}

void TParser::SetText(QByteArray source) {
    // An overlong source becomes empty, and the text is just LF CR.
    if (source.size() > kMaxSourceLength)
        source.clear();
    // Text() keeps its case only when case sensitive, while reads through At fold either way.
    if (!m_caseSensitive) {
        char* bytes = source.data();
        for (qsizetype i = 0; i < source.size(); ++i)
            bytes[i] = static_cast<char>(Fold(static_cast<unsigned char>(bytes[i])));
    }
    source.append("\n\r", 2);
    m_text = std::move(source);
    m_data = m_text.constData();
    m_len = static_cast<int>(m_text.size());
    m_linePos = 0;
    m_lineCount = 1;
}

unsigned char TParser::Next() {
    // Pos stops at Len + 1, where IsEof holds and CurrentChar is 0.
    if (Pos <= m_len)
        ++Pos;
    return CurrentChar();
}

unsigned char TParser::Back(int count) {
    Pos = std::max(0, Pos - count);
    return CurrentChar();
}

void TParser::Parse() {
    Pos = 0;
    m_reset = true;
}

int TParser::LineAt(int pos) const {
    pos = std::clamp(pos, 0, m_len);
    if (pos >= m_linePos)
        m_lineCount += static_cast<int>(CountBytes(m_data + m_linePos, pos - m_linePos, IsCr));
    else
        m_lineCount -= static_cast<int>(CountBytes(m_data + pos, m_linePos - pos, IsCr));
    m_linePos = pos;
    return m_lineCount;
}

bool TParser::MatchChar(unsigned char c) {
    if (IsEof() || CurrentChar() != c)
        return false;
    Next();
    return true;
}

bool TParser::MatchString(std::string_view s) {
    // A match that would pass Len fails without moving.
    if (Pos + static_cast<int>(s.size()) > m_len)
        return false;
    const int start = Pos;
    for (char c : s) {
        if (!MatchChar(static_cast<unsigned char>(c))) {
            // A partial match restores Pos. Example: "func" does not leave the cursor inside
            // "function".
            Pos = start;
            return false;
        }
    }
    return true;
}

bool TParser::MatchSet(const TCharSet& set) {
    if (IsEof() || !set.Contains(CurrentChar()))
        return false;
    Next();
    return true;
}

bool TParser::MatchNotSet(const TCharSet& set) {
    if (IsEof() || set.Contains(CurrentChar()))
        return false;
    Next();
    return true;
}

bool TParser::SkipSet(const TCharSet& set) {
    bool passed = false;
    // The result is true when at least one character was passed.
    while (MatchSet(set))
        passed = true;
    return passed;
}

bool TParser::SkipNotSet(const TCharSet& set) {
    bool passed = false;
    while (MatchNotSet(set))
        passed = true;
    return passed;
}

void TParser::SkipBlanks() {
    SkipSet(kBlanks);
}

void TParser::SkipSpaces() {
    SkipSet(kSpaces);
}
