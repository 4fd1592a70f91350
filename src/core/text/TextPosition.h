#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

// A place in a text as the editor addresses it: the 0-based line and the 0-based number of
// characters before it in that line. A character is one Unicode code point, so one outside the
// basic plane (an emoji) is one character, though it takes two UTF-16 units and four UTF-8
// bytes. Lines end at CR LF, LF or a lone CR.
struct TTextPosition {
    int Line = 0;
    int Column = 0;
    auto operator<=>(const TTextPosition&) const = default;
};

// From `From` up to `To`, which is not included.
struct TTextRange {
    TTextPosition From;
    TTextPosition To;
    bool operator==(const TTextRange&) const = default;
};

// Characters in a piece of text: a surrogate pair is one.
qsizetype CharacterCount(QStringView text);

// The positions of one text and the offsets other parts count in:
// - UTF-16 offsets, as QString and the search in the editor's text count;
// - code-model positions: 1-based characters in the text with every line break counted as the
//   two characters of CR LF (the code model parses the text with its lines joined by CR LF).
// A final line break starts an empty last line, as in the editor.
class TTextPositions {
public:
    explicit TTextPositions(const QString& text);

    int LineCount() const { return int(m_lines.size()); }
    // Characters of `line`, without its line break.
    int LineLength(int line) const;
    // An offset inside a line break is the start of the next line, as the editor keeps a CR LF
    // whole; one inside a surrogate pair is the place after the pair. A position outside the
    // text is first brought into it: the line into the lines, then the column into that line.
    TTextPosition FromUtf16(qsizetype offset) const;
    qsizetype ToUtf16(TTextPosition at) const;

    // A position inside a line break is the end of its line; one past the text, the end of it.
    TTextPosition FromModel(qsizetype position) const;
    qsizetype ToModel(TTextPosition at) const;
    // Characters of the text in code-model counting, every line followed by a line break.
    qsizetype ModelLength() const;

private:
    struct Line {
        qsizetype Utf16Start = 0;
        qsizetype Utf16Length = 0; // without the line break
        qsizetype ModelStart = 0;  // 0-based
        int Length = 0;            // characters
    };
    QStringView Text(const Line& line) const;
    TTextPosition Clamped(TTextPosition at) const;

    QString m_text;
    std::vector<Line> m_lines;
};

// Characters in UTF-8 bytes: every byte that does not continue a sequence starts one (a stray
// continuation byte joins the character before it).
qsizetype Utf8CharacterCount(std::string_view bytes);

// Byte offsets in a UTF-8 text turned into character offsets, quick enough for every position the
// PHP parser records in a whole document.
class TUtf8Characters {
public:
    explicit TUtf8Characters(std::string_view text);

    // Characters before byte `offset`. Bytes beyond the ends of the text count one each.
    qsizetype Before(qsizetype offset) const;

private:
    static constexpr qsizetype kBlock = 128;

    std::string_view m_text;
    // Continuation bytes before each block of kBlock bytes; empty when there are none. Texts
    // here are under 4 GB.
    std::vector<std::uint32_t> m_continuationsBefore;
};
