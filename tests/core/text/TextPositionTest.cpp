/*
 * Checks the conversions between a TTextPosition (line and column) and flat offsets.
 * TTextPositions maps the UTF-16 and model offsets of a QString, TByteLineCursor maps UTF-8 byte
 * offsets, and TUtf8Characters counts the characters before a byte offset. The shared
 * TextPositionCases give each place in every encoding, so all the converters must agree with one
 * another. Other tests cover clamping, offsets inside one character, long texts read in blocks,
 * malformed UTF-8, single-byte encodings and a byte order mark.
 */
#include "core/text/TextPosition.h"
#include "core/text/ByteLineCursor.h"
#include "support/TextPositionCases.h"

#include <gtest/gtest.h>
#include <string>

TEST(TextPosition, EveryOffsetConvertsBothWays) {
    for (const TextPositionCase& c : TextPositionCases()) {
        const TTextPositions positions(c.Text);
        const QByteArray bytes = c.Text.toUtf8();
        const TUtf8Characters characters(std::string_view(bytes.constData(), bytes.size()));
        // The callback's answer decides how bytes beyond ASCII are counted; these cases are UTF-8,
        // so it answers true.
        TByteLineCursor cursor(bytes.constData(), bytes.size(), 0, [] { return true; });
        for (const TextPositionCase::Place& place : c.Places) {
            SCOPED_TRACE(c.Where(place));
            EXPECT_EQ(positions.FromUtf16(place.Utf16), place.At);
            EXPECT_EQ(positions.ToUtf16(place.At), place.Utf16);
            EXPECT_EQ(positions.FromModel(place.Model), place.At);
            EXPECT_EQ(positions.ToModel(place.At), place.Model);
            EXPECT_EQ(cursor.At(place.Utf8), place.At);
            // The count is compared with the characters of the UTF-16 prefix, so a surrogate pair
            // counts as one character.
            EXPECT_EQ(characters.Before(place.Utf8), CharacterCount(c.Text.left(place.Utf16)));
        }
    }
}

TEST(TextPosition, PlacesBetweenTheUnitsOfOneCharacterOrOutsideTheText) {
    const TTextPositions positions(QStringLiteral("x😀 cat\r\nёж😀"));
    EXPECT_EQ(positions.LineCount(), 2);
    EXPECT_EQ(positions.LineLength(0), 6);
    EXPECT_EQ(positions.LineLength(1), 3);
    EXPECT_EQ(positions.ModelLength(), 13);
    struct Case {
        qsizetype offset;
        TTextPosition fromUtf16;
        TTextPosition fromModel;
    } cases[] = {
        {-5, {0, 0}, {0, 0}},
        {2, {0, 2}, {0, 1}}, // inside the emoji's surrogate pair: after it
        {8, {1, 0}, {0, 6}}, // UTF-16: between CR and LF, kept whole; model: the LF, in the break
        {99, {1, 3}, {1, 3}},
    };
    // Negative offsets clamp to the start, and offsets past the end clamp to the end of the last
    // line.
    for (const Case& c : cases) {
        EXPECT_EQ(positions.FromUtf16(c.offset), c.fromUtf16) << c.offset;
        EXPECT_EQ(positions.FromModel(c.offset), c.fromModel) << c.offset;
    }
    EXPECT_EQ(positions.ToUtf16({0, 99}), 7);
    EXPECT_EQ(positions.ToUtf16({5, 1}), 10);
    EXPECT_EQ(positions.ToUtf16({-1, -1}), 0);
    EXPECT_EQ(positions.ToModel({7, 0}), 9);
}

TEST(TextPosition, Utf8CharactersOverManyBlocks) {
    // In pure ASCII every byte is one character, so Before(offset) equals offset, even at the end.
    const std::string ascii(1000, 'a');
    const TUtf8Characters same(ascii);
    for (qsizetype offset : {0, 1, 256, 999, 1000})
        EXPECT_EQ(same.Before(offset), offset);

    QString unicode;
    // Each repetition is 1 + 2 + 2 + 3 + 4 = 12 bytes holding 5 characters, so 300 of them give
    // 3600 bytes and 1500 characters.
    for (int i = 0; i < 300; ++i)
        unicode += QStringLiteral("aжё€😀");
    const QByteArray bytes = unicode.toUtf8();
    const TUtf8Characters characters(std::string_view(bytes.constData(), bytes.size()));
    qsizetype before = 0;
    for (qsizetype offset = 0; offset < bytes.size(); ++offset) {
        // A byte whose top two bits are not 10 starts a UTF-8 character, so the running count of
        // such bytes is the expected answer at each start.
        if ((static_cast<unsigned char>(bytes[offset]) & 0xC0) != 0x80) {
            EXPECT_EQ(characters.Before(offset), before) << offset;
            ++before;
        }
    }
    EXPECT_EQ(characters.Before(bytes.size()), before);
    EXPECT_EQ(before, CharacterCount(unicode));
    // Utf8CharacterCount over the whole buffer must agree with Before at its end.
    EXPECT_EQ(Utf8CharacterCount(std::string_view(bytes.constData(), bytes.size())), before);
}

TEST(TextPosition, Utf8CharactersInAsciiBlocksBetweenOthers) {
    // Runs of ASCII of many lengths, so characters straddle block ends and whole blocks hold
    // none beyond ASCII.
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += std::string(std::size_t(i * 37 % 400), 'a') + "ж€";
    const TUtf8Characters characters(text);
    qsizetype before = 0;
    for (qsizetype offset = 0; offset < qsizetype(text.size()); ++offset) {
        if ((static_cast<unsigned char>(text[std::size_t(offset)]) & 0xC0) != 0x80) {
            EXPECT_EQ(characters.Before(offset), before) << offset;
            ++before;
        }
    }
    EXPECT_EQ(characters.Before(qsizetype(text.size())), before);
    // Offsets past the end count one character per extra byte: five bytes beyond the end give five
    // more characters.
    EXPECT_EQ(characters.Before(qsizetype(text.size()) + 5), before + 5);
}

TEST(TextPosition, StrayUtf8BytesStillGiveIncreasingCharacters) {
    // For malformed input no exact count is required, only that counts never decrease and never
    // exceed the byte offset.
    const std::string text = "\x80\x80x\xC3\xC3\xA9\x80y";
    const TUtf8Characters characters(text);
    qsizetype last = 0;
    for (qsizetype offset = 0; offset <= qsizetype(text.size()); ++offset) {
        EXPECT_GE(characters.Before(offset), last);
        EXPECT_LE(characters.Before(offset), offset);
        last = characters.Before(offset);
    }
}

TEST(TextPosition, ByteCursorOverSingleByteTextsAndAfterAByteOrderMark) {
    // "ёж" in windows-1251, twice: 0xB8 would continue a UTF-8 sequence.
    const QByteArray ansi("\xB8\xE6\r\n\xB8\xE6\r");
    // Counts how often the cursor consults the callback.
    int asked = 0;
    TByteLineCursor bytes(ansi.constData(), ansi.size(), 0, [&asked] {
        ++asked;
        return false;
    });
    EXPECT_EQ(bytes.At(0), (TTextPosition{0, 0}));
    EXPECT_EQ(asked, 0); // nothing before the offset that the two would count differently
    EXPECT_EQ(bytes.At(2), (TTextPosition{0, 2}));
    EXPECT_EQ(bytes.At(6), (TTextPosition{1, 2}));
    EXPECT_EQ(bytes.At(ansi.size()), (TTextPosition{2, 0})); // after a final lone CR
    // The callback was consulted once for the three calls, so its answer is kept for the calls
    // that follow.
    EXPECT_EQ(asked, 1);

    const QByteArray bom("\xEF\xBB\xBF"
                         "ab\ncd");
    TByteLineCursor utf8(bom.constData(), bom.size(), 3, [] { return true; });
    EXPECT_EQ(utf8.At(3), (TTextPosition{0, 0}));
    EXPECT_EQ(utf8.At(7), (TTextPosition{1, 1}));
}

TEST(TextPosition, ByteCursorOverManyOffsetsOnLongLines) {
    // Every "x" of long lines mixing one- to four-byte characters and all three line breaks, met
    // one after another as find in files meets its hits.
    QString text;
    // Each unit "xё€😀 " takes 1 + 2 + 3 + 4 + 1 = 11 bytes, and 500 units on each of 4 lines give
    // the 2000 x that are checked.
    for (int line = 0; line < 4; ++line) {
        for (int i = 0; i < 500; ++i)
            text += QStringLiteral("xё€😀 ");
        text += line == 0 ? QStringLiteral("\r\n") : line == 1 ? QStringLiteral("\r") : "\n";
    }
    const QByteArray bytes = text.toUtf8();
    const TTextPositions positions(text);
    TByteLineCursor cursor(bytes.constData(), bytes.size(), 0, [] { return true; });
    int found = 0;
    // The UTF-8 and UTF-16 searches move forward together because each x occurs once per unit in
    // both encodings. The cursor is only ever asked for larger offsets.
    for (qsizetype utf8 = bytes.indexOf('x'), utf16 = text.indexOf(u'x'); utf8 >= 0;
         utf8 = bytes.indexOf('x', utf8 + 1), utf16 = text.indexOf(u'x', utf16 + 1), ++found)
        ASSERT_EQ(cursor.At(utf8), positions.FromUtf16(utf16)) << utf8;
    EXPECT_EQ(found, 2000);
    EXPECT_EQ(cursor.At(bytes.size()), (TTextPosition{4, 0}));
}
