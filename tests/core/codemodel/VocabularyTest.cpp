#include "core/codemodel/Vocabulary.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(Vocabulary, LoadsHintsAndTheCompletionPair) {
    QTemporaryDir dir;
    Write(dir.filePath("phphints.dat"), "strlen=int strlen ( string $string ) - Core\r\n"
                                        "junk line\r\nStrLen=second entry\r\n");
    Write(dir.filePath("autocomp_full.dat"), "shown a\nshown b");
    Write(dir.filePath("autocomp_lite.dat"), "a\nb");
    DocumentHints.Add("old", "stale");

    EXPECT_EQ(LoadVocabularies(dir.path()), std::nullopt);
    EXPECT_EQ(PhpHints.Count(), 2);
    EXPECT_EQ(PhpHints.Find("STRLEN"), "int strlen ( string $string ) - Core");
    EXPECT_EQ(DocumentHints.Count(), 0);
    EXPECT_EQ(CompletionFull, QStringList({"shown a", "shown b"}));
    EXPECT_EQ(CompletionLite, QStringList({"a", "b"}));
}

TEST(Vocabulary, MissingHintsFileGivesTheWarningAndEmptyHints) {
    QTemporaryDir dir;
    Write(dir.filePath("autocomp_full.dat"), "shown");
    const auto warning = LoadVocabularies(dir.path());
    ASSERT_TRUE(warning);
    EXPECT_EQ(*warning, QString("Не найден файл \"%1\" подсказки работать не будут.\t")
                            .arg(dir.filePath("phphints.dat")));
    EXPECT_EQ(PhpHints.Count(), 0);
    // One completion file alone is not used.
    EXPECT_TRUE(CompletionFull.isEmpty());
    EXPECT_TRUE(CompletionLite.isEmpty());
}

TEST(Vocabulary, PairOfUnequalLengthStaysParallel) {
    QTemporaryDir dir;
    Write(dir.filePath("phphints.dat"), "");
    Write(dir.filePath("autocomp_full.dat"), "x\ny\nz");
    Write(dir.filePath("autocomp_lite.dat"), "x\ny");
    EXPECT_EQ(LoadVocabularies(dir.path()), std::nullopt);
    EXPECT_EQ(CompletionFull.size(), CompletionLite.size());
    EXPECT_EQ(CompletionFull, QStringList({"x", "y"}));
}

TEST(Vocabulary, PhpHintsAreSearchedBeforeDocumentHints) {
    QTemporaryDir dir;
    Write(dir.filePath("phphints.dat"), "count=int count ( Countable|array $value ) - standard");
    LoadVocabularies(dir.path());
    DocumentHints.Add("count", "func count ( void ) - User function - a.php");
    DocumentHints.Add("area", "func area ( w [, h ] ) - User function - shapes.php");
    EXPECT_EQ(FindSignature("Count"), "int count ( Countable|array $value ) - standard");
    EXPECT_EQ(FindSignature("AREA"), "func area ( w [, h ] ) - User function - shapes.php");
    EXPECT_EQ(FindSignature("none"), std::nullopt);
}

TEST(Vocabulary, ShippedDataIsConsistent) {
    ASSERT_EQ(LoadVocabularies(KESTRUNE_SOURCE_DIR "/data/Patterns"), std::nullopt);
    EXPECT_GT(PhpHints.Count(), 1000);
    EXPECT_EQ(PhpHints.Find("strlen"), "int strlen ( string $string ) - Core");
    EXPECT_EQ(CompletionFull.size(), CompletionLite.size());
    EXPECT_TRUE(CompletionLite.contains("$_GET"));
    EXPECT_TRUE(CompletionLite.contains("foreach"));
    EXPECT_TRUE(CompletionLite.contains("str_replace()"));
}
