// Code page tables: loading, the default name and conversion through the ANSI code page.
#include "core/encoding/CodePages.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/QtPrinters.h"

namespace {

// A table file whose sections map the given bytes; every other byte keeps its default.
QByteArray Table(const QList<std::pair<int, int>>& fromAnsi,
                 const QList<std::pair<int, int>>& toAnsi) {
    // Each pair becomes a line "n=byte" with a CRLF break; an empty list leaves only the section
    // header.
    QByteArray text = "[FromANSI]\r\n";
    for (auto [n, byte] : fromAnsi)
        text += QByteArray::number(n) + '=' + QByteArray::number(byte) + "\r\n";
    text += "[ToANSI]\r\n";
    for (auto [n, byte] : toAnsi)
        text += QByteArray::number(n) + '=' + QByteArray::number(byte) + "\r\n";
    return text;
}

// Each test gets its own temporary folder of table files, which is removed with the fixture.
class CodePagesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    void Put(const QString& name, const QByteArray& bytes) const {
        WriteBytes(dir.filePath(name), bytes);
    }
    // Tables are read when the object is built, so every Put must come before Load.
    TCodePages Load(int ansi = 1251) const { return TCodePages(dir.path(), ansi); }
};

} // namespace

// Only regular files ending in .ini, in any case, are tables; the name drops the last extension,
// and hidden files and folders are skipped.
TEST_F(CodePagesTest, TablesAreTheIniFilesSortedWithoutRegardToCase) {
    Put("b.ini", "");
    Put("A.INI", "");
    Put("c.d.ini", "");
    Put(".hidden.ini", "");
    Put("notes.txt", "");
    QDir(dir.path()).mkdir("folder.ini");
    const TCodePages pages = Load();
    // Names sort without regard to case, so "A" comes before "b".
    EXPECT_EQ(pages.PageNames, QStringList({"A", "b", "c.d"}));
    ASSERT_EQ(pages.Pages.size(), 3u);
    EXPECT_EQ(pages.Pages[2].Name, "c.d");
    // FindPage ignores case and returns a pointer into Pages, or null for an unknown name.
    EXPECT_EQ(pages.FindPage("C.D"), &pages.Pages[2]);
    EXPECT_EQ(pages.FindPage("e"), nullptr);
}

// A key that is missing or not a number maps the byte to itself; numbers keep only their low eight
// bits.
TEST_F(CodePagesTest, MissingOrMalformedKeysMapAByteToItselfAndOnlyTheLowEightBitsCount) {
    Put("t.ini", "[FromANSI]\r\n1=2\r\n3=x\r\n4=-1\r\n5=257\r\n[ToANSI]\r\n200=10\r\n");
    const TCodePages pages = Load();
    const TCodePage& page = pages.Pages.at(0);
    EXPECT_EQ(page.FromANSI[1], 2);
    EXPECT_EQ(page.FromANSI[3], 3);
    // -1 keeps its low eight bits, 255.
    EXPECT_EQ(page.FromANSI[4], 255);
    // 257 is 256 + 1, so only 1 is left.
    EXPECT_EQ(page.FromANSI[5], 1);
    EXPECT_EQ(page.FromANSI[0], 0);
    EXPECT_EQ(page.FromANSI[255], 255);
    EXPECT_EQ(page.ToANSI[200], 10);
    EXPECT_EQ(page.ToANSI[1], 1);
}

// Default.txt maps code page numbers to names; DefaultName is the name on the line for the ANSI
// code page, empty when none matches, and Defaults holds the lines as written.
TEST_F(CodePagesTest, TheDefaultNameIsTheLineOfTheAnsiCodePage) {
    Put("Default.txt", "866=Dos\r\n1251=Win\r\n");
    EXPECT_EQ(Load(1251).DefaultName(), "Win");
    EXPECT_EQ(Load(866).DefaultName(), "Dos");
    EXPECT_EQ(Load(1252).DefaultName(), "");
    EXPECT_EQ(Load().Defaults, QStringList({"866=Dos", "1251=Win"}));
}

TEST_F(CodePagesTest, AMissingDefaultFileGivesNoDefaultName) {
    Put("a.ini", "");
    const TCodePages pages = Load();
    EXPECT_TRUE(pages.Defaults.isEmpty());
    EXPECT_EQ(pages.DefaultName(), "");
    EXPECT_EQ(pages.PageNames, QStringList{"a"});
}

// Converting between two tables goes through ANSI: the source's ToANSI, then the target's
// FromANSI; the default name stands for ANSI itself.
TEST_F(CodePagesTest, BetweenTwoTablesBytesPassThroughAnsi) {
    Put("Default.txt", "1251=Win\r\n");
    // A's ToANSI turns 0xC8 (200) into 65 and 0xC9 (201) into 66.
    Put("A.ini", Table({{65, 1}}, {{200, 65}, {201, 66}}));
    // B's FromANSI turns 65 into 100 ("d") and 66 into 101 ("e"); "x" has no entry and passes
    // through.
    Put("B.ini", Table({{65, 100}, {66, 101}}, {{100, 7}}));
    const TCodePages pages = Load();
    // A to B: A's ToANSI, then B's FromANSI.
    EXPECT_EQ(pages.Convert("\xC8\xC9x", "A", "B"), QByteArray("dex"));
    // A to the default: A's ToANSI alone.
    EXPECT_EQ(pages.Convert("\xC8\xC9x", "A", "Win"), QByteArray("ABx"));
    // The default to A: A's FromANSI alone (B's ToANSI would have turned "d" into 7).
    EXPECT_EQ(pages.Convert("Ad", "Win", "A"), QByteArray("\x01"
                                                          "d"));
}

// Win.ini exists, but "Win" is the default name, so conversions to and from it use only the other
// table.
TEST_F(CodePagesTest, TheDefaultTableItselfIsNeverReadAndNamesCompareExactly) {
    Put("Default.txt", "1251=Win\r\n");
    Put("Win.ini", Table({{69, 66}}, {{65, 67}}));
    Put("A.ini", Table({{65, 68}}, {{65, 69}}));
    const TCodePages pages = Load();
    // A's ToANSI turns 65 into 69 ("E"), and nothing more is applied.
    EXPECT_EQ(pages.Convert("A", "A", "Win"), QByteArray("E"));
    // A's FromANSI turns 65 into 68 ("D").
    EXPECT_EQ(pages.Convert("A", "Win", "A"), QByteArray("D"));
    // "win" is not the default name, so its table (found ignoring case) is read.
    EXPECT_EQ(pages.Convert("A", "A", "win"), QByteArray("B"));
}

// CR (13) and LF (10) have no special handling: the table turns them into 32 and 124, a space and
// "|".
TEST_F(CodePagesTest, LineBreaksAreConvertedLikeAnyOtherByte) {
    Put("Default.txt", "1251=Win\r\n");
    Put("A.ini", Table({}, {{13, 32}, {10, 124}}));
    EXPECT_EQ(Load().Convert("a\r\nb", "A", "Win"), QByteArray("a |b"));
}

// A name ending in digits gives that number; KOI8-R, whose digit is inside the name, and the empty
// name give 0.
TEST(CodePageNumber, NamesWithANumber) {
    EXPECT_EQ(CodePageNumber("windows-1251"), 1251);
    EXPECT_EQ(CodePageNumber("CP1252"), 1252);
    EXPECT_EQ(CodePageNumber("IBM866"), 866);
    EXPECT_EQ(CodePageNumber("KOI8-R"), 0);
    EXPECT_EQ(CodePageNumber(""), 0);
}

namespace {

// Names the test instance (id), the table's page name (name) and the Qt encoder name to compare
// against (codec).
struct ShippedTable {
    const char* id;
    const char* name;
    const char* codec;
};

// Makes gtest print a failing parameter by its page name.
void PrintTo(const ShippedTable& table, std::ostream* os) {
    *os << table.name;
}

class ShippedTables : public ::testing::TestWithParam<ShippedTable> {
protected:
    // The tables shipped in the source tree, read with ANSI code page 1251.
    const TCodePages pages{QStringLiteral(KESTRUNE_SOURCE_DIR "/data/CodePages"), 1251};
};

} // namespace

// The shipped tables agree with the system's own codecs on every character both code pages hold,
// and convert there and back without loss.
TEST_P(ShippedTables, AgreeWithTheSystemCodecs) {
    const ShippedTable table = GetParam();
    ASSERT_EQ(pages.DefaultName(), "Windows-1251");
    const TCodePage* page = pages.FindPage(table.name);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QStringEncoder(table.codec).isValid());
    QString russian;
    // А to я is one contiguous block of 64 letters; Ё, ё and the signs are added after it.
    for (char16_t ch = u'А'; ch <= u'я'; ++ch)
        russian += QChar(ch);
    russian += QStringLiteral("Ёё №«»—");
    int compared = 0;
    for (const QChar ch : russian) {
        // Fresh encoders for each character, so hasError reflects only that character.
        QStringEncoder ansi("windows-1251");
        QStringEncoder other(table.codec);
        const QByteArray ansiByte = ansi.encode(QString(ch));
        const QByteArray otherByte = other.encode(QString(ch));
        if (other.hasError() || ansi.hasError())
            continue; // one of the pages lacks it
        SCOPED_TRACE(QString(ch).toStdString());
        EXPECT_EQ(pages.Convert(ansiByte, "Windows-1251", table.name), otherByte);
        EXPECT_EQ(pages.Convert(otherByte, table.name, "Windows-1251"), ansiByte);
        ++compared;
    }
    EXPECT_GE(compared, 66); // every Russian letter at least
    // FromANSI followed by ToANSI gives every byte back, so FromANSI maps the 256 bytes one to
    // one.
    for (int n = 0; n < 256; ++n)
        EXPECT_EQ(page->ToANSI[page->FromANSI[n]], n);
}

// Instances are named by id because gtest parameter names may hold only letters, digits and
// underscores, which "CP866 (DOS)" does not.
INSTANTIATE_TEST_SUITE_P(CodePages, ShippedTables,
                         ::testing::Values(ShippedTable{"Koi8R", "KOI8-R", "KOI8-R"},
                                           ShippedTable{"Cp866", "CP866 (DOS)", "IBM866"},
                                           ShippedTable{"Iso8859_5", "ISO-8859-5", "ISO-8859-5"},
                                           ShippedTable{"MacCyrillic", "MacCyrillic",
                                                        "x-mac-cyrillic"}),
                         [](const auto& info) { return std::string(info.param.id); });

// KOI8-R bytes converted to the CP866 table through ANSI must equal Qt's own IBM866 encoding, line
// break included.
TEST(ShippedTables, KoiTextBetweenTwoTablesPassesThroughAnsi) {
    const TCodePages pages(QStringLiteral(KESTRUNE_SOURCE_DIR "/data/CodePages"), 1251);
    const QString text = QStringLiteral("Съешь же ещё этих мягких французских булок\r\n");
    QStringEncoder koi("KOI8-R");
    QStringEncoder dos("IBM866");
    EXPECT_EQ(pages.Convert(koi.encode(text), "KOI8-R", "CP866 (DOS)"),
              QByteArray(dos.encode(text)));
}
