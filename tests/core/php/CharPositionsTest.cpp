/*
 * Tests CharPositions, which maps a 1-based byte position in a UTF-8 text to a 1-based character
 * position, including one position past the end.
 */
#include "core/php/CharPositions.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>

// Positions 1001 and 257 cover the spot just past the end and a crossing of the table's blocks.
TEST(CharPositions, AsciiMapsToItself) {
    const std::string text(1000, 'a');
    const CharPositions characters(text);
    for (int pos : {1, 2, 257, 1000, 1001})
        EXPECT_EQ(characters(pos), pos);
}

// Only lead bytes are checked, since continuation bytes do not start a character.
TEST(CharPositions, EachUtf8SequenceIsOneCharacter) {
    // Long enough to cross several blocks of the table.
    QString unicode;
    for (int i = 0; i < 300; ++i)
        unicode += QStringLiteral("aжё€😀");
    const QByteArray bytes = unicode.toUtf8();
    const CharPositions characters(std::string_view(bytes.constData(), bytes.size()));
    int character = 1;
    for (int pos = 1; pos <= bytes.size(); ++pos) {
        const auto byte = static_cast<unsigned char>(bytes[pos - 1]);
        // Bytes of the form 10xxxxxx continue a sequence; any other byte starts a new character.
        if ((byte & 0xC0) != 0x80) {
            EXPECT_EQ(characters(pos), character) << pos;
            ++character;
        }
    }
    EXPECT_EQ(characters(bytes.size() + 1), character); // just past the last character
}

// Stray continuation bytes and a broken sequence must still give positions that never go down,
// never drop below 1 and never exceed the byte position.
TEST(CharPositions, InvalidBytesStillGiveIncreasingPositions) {
    const std::string text = "\x80\x80x\xC3\xC3\xA9\x80y";
    const CharPositions characters(text);
    int last = 0;
    for (int pos = 1; pos <= static_cast<int>(text.size()) + 1; ++pos) {
        // The max with 1 makes the first position count as at least character 1.
        EXPECT_GE(characters(pos), std::max(last, 1));
        EXPECT_LE(characters(pos), pos);
        last = characters(pos);
    }
}
