#pragma once

#include "core/php/CharSet.h"

#include <QByteArray>
#include <string_view>

// The character scanner under the PHP parser: one text, a cursor into it and the line of the
// cursor. It knows no token kinds; the parser built on it decides character by character where
// comments, strings and names begin and end.
//
// Positions are 1-based byte positions in Text(). Text() is the source followed by LF CR, so a
// scan for a line end always finds one. Every test of a character goes through the folded
// current character ("A" to "Z" read as "a" to "z"; no other byte changes), so literals and sets
// are written in lower case.
class TParser {
public:
    // Sources longer than this are taken as empty: positions must fit an int.
    static constexpr int kMaxSourceLength = 0x7FFFFFF0;

    TParser(QByteArray source, bool caseSensitive);
    virtual ~TParser() = default;
    TParser(const TParser&) = delete;
    TParser& operator=(const TParser&) = delete;

    // Steps forward by one and returns the new current character.
    virtual unsigned char Next();
    // Steps back by count characters and returns the new current character.
    virtual unsigned char Back(int count);
    // Resets the cursor; descendants then run their grammar over the text.
    virtual void Parse();

    // Text := source (lower-cased when not case sensitive) followed by LF CR.
    void SetText(QByteArray source);

    unsigned char CurrentChar() const { return At(Pos); }
    bool IsEof() const { return Pos > m_len; }
    bool MatchChar(unsigned char c);
    // s in lower case; all or nothing, no word boundary checked.
    bool MatchString(std::string_view s);
    bool MatchSet(const TCharSet& set);
    bool MatchNotSet(const TCharSet& set);
    bool SkipSet(const TCharSet& set);
    bool SkipNotSet(const TCharSet& set);
    // Passes bytes 0 to 32, line ends included.
    void SkipBlanks();
    // Passes TAB and space only.
    void SkipSpaces();

    const QByteArray& Text() const { return m_text; }
    int Len() const { return m_len; }
    bool CaseSensitive() const { return m_caseSensitive; }
    // 1 plus the number of CR characters at positions 1 to Pos; 0 before the first reset.
    int Line() const { return m_reset ? LineAt(Pos) : 0; }
    // 1 plus the number of CR characters at positions 1 to pos.
    int LineAt(int pos) const;

    int Pos = 0;

protected:
    static unsigned char Fold(unsigned char c) {
        return static_cast<unsigned char>(c - 'A') < 26u ? static_cast<unsigned char>(c + 32) : c;
    }
    // The folded byte at a 1-based position; 0 outside the text.
    unsigned char At(int pos) const {
        return pos >= 1 && pos <= m_len ? Fold(static_cast<unsigned char>(m_data[pos - 1])) : 0;
    }
    // The source without the two appended characters.
    std::string_view Source() const { return {m_data, static_cast<size_t>(m_len - 2)}; }

private:
    QByteArray m_text;
    const char* m_data = nullptr;
    int m_len = 0;
    bool m_caseSensitive;
    bool m_reset = false;
    // LineAt(m_linePos) == m_lineCount; moved along as lines are asked for.
    mutable int m_linePos = 0;
    mutable int m_lineCount = 1;
};
