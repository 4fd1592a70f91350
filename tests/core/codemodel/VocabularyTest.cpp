/*
 * Exercises TVocabulary. Load fills it from a directory's phphints.dat and the autocomp_full and
 * autocomp_lite pair, and returns a warning only when the hints file is missing. FindSignature
 * looks up a name without case, first in the loaded PHP hints and then among the document's
 * functions and class methods. For those it builds the text from the return type, the parameters
 * and the file name. The vocabulary sees functions added to the document after it was built, so it
 * refers to that document, not a copy.
 */
#include "core/codemodel/Vocabulary.h"
#include "core/php/PHPDefinition.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A function of the document with the parameter w, and h with a default when `twoParams`.
std::unique_ptr<TPHPFunction> Function(const QString& name, bool twoParams) {
    auto function = std::make_unique<TPHPFunction>();
    function->Name = name;
    function->ReturnType = QStringLiteral("func");
    function->FileName = QStringLiteral("shapes.php");
    function->Params.resize(twoParams ? 2 : 1);
    function->Params[0].Name = QStringLiteral("w");
    if (twoParams) {
        function->Params[1].Name = QStringLiteral("h");
        // The default makes h print as optional, in brackets: "( w [, h ] )".
        function->Params[1].HasDefault = true;
    }
    return function;
}

void Write(const QString& path, const QByteArray& bytes) {
    // The QFile closes when it goes out of scope, so the bytes are on disk before Load reads them;
    // a failed open returns only from this helper.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(Vocabulary, LoadsHintsAndTheCompletionPair) {
    TPHPDefinition document;
    TVocabulary v{document};
    QTemporaryDir dir;
    Write(dir.filePath("phphints.dat"), "strlen=int strlen ( string $string ) - Core\r\n"
                                        "junk line\r\nStrLen=second entry\r\n");
    Write(dir.filePath("autocomp_full.dat"), "shown a\nshown b");
    Write(dir.filePath("autocomp_lite.dat"), "a\nb");

    // Of three hint lines only two are counted, and an upper-case lookup gives the first line's
    // signature, not the later StrLen entry.
    EXPECT_EQ(v.Load(dir.path()), std::nullopt);
    EXPECT_EQ(v.PhpHints.Count(), 2);
    EXPECT_EQ(v.PhpHints.Find("STRLEN"), "int strlen ( string $string ) - Core");
    EXPECT_EQ(v.CompletionFull, QStringList({"shown a", "shown b"}));
    EXPECT_EQ(v.CompletionLite, QStringList({"a", "b"}));
}

TEST(Vocabulary, MissingHintsFileGivesTheWarningAndEmptyHints) {
    TPHPDefinition document;
    TVocabulary v{document};
    QTemporaryDir dir;
    Write(dir.filePath("autocomp_full.dat"), "shown");
    const auto warning = v.Load(dir.path());
    ASSERT_TRUE(warning);
    EXPECT_EQ(*warning, QString("Не найден файл \"%1\" подсказки работать не будут.\t")
                            .arg(dir.filePath("phphints.dat")));
    EXPECT_EQ(v.PhpHints.Count(), 0);
    // One completion file alone is not used.
    EXPECT_TRUE(v.CompletionFull.isEmpty());
    EXPECT_TRUE(v.CompletionLite.isEmpty());
}

TEST(Vocabulary, PairOfUnequalLengthStaysParallel) {
    TPHPDefinition document;
    TVocabulary v{document};
    QTemporaryDir dir;
    Write(dir.filePath("phphints.dat"), "");
    Write(dir.filePath("autocomp_full.dat"), "x\ny\nz");
    Write(dir.filePath("autocomp_lite.dat"), "x\ny");
    EXPECT_EQ(v.Load(dir.path()), std::nullopt);
    // The longer list is cut to the length of the shorter one so the two stay aligned by index,
    // which drops z.
    EXPECT_EQ(v.CompletionFull.size(), v.CompletionLite.size());
    EXPECT_EQ(v.CompletionFull, QStringList({"x", "y"}));
}

TEST(Vocabulary, PhpHintsAreSearchedBeforeDocumentHints) {
    TPHPDefinition document;
    TVocabulary v{document};
    QTemporaryDir dir;
    Write(dir.filePath("phphints.dat"), "count=int count ( Countable|array $value ) - standard");
    v.Load(dir.path());
    // This is added after Load: a document function named count does not hide the PHP hint, while
    // area, found as a class method, is printed with its optional h in brackets.
    document.Add(Function("count", false));
    auto shape = std::make_unique<TPHPClass>();
    shape->Functions.push_back(Function("area", true));
    document.Add(std::move(shape));
    EXPECT_EQ(v.FindSignature("Count"), "int count ( Countable|array $value ) - standard");
    EXPECT_EQ(v.FindSignature("AREA"), "func area ( w [, h ] ) - User function - shapes.php");
    EXPECT_EQ(v.FindSignature("none"), std::nullopt);
}

TEST(Vocabulary, ShippedDataIsConsistent) {
    TPHPDefinition document;
    TVocabulary v{document};
    // Loads the real data files from the source tree, where the pair must also be of equal length.
    ASSERT_EQ(v.Load(KESTRUNE_SOURCE_DIR "/data/Patterns"), std::nullopt);
    EXPECT_GT(v.PhpHints.Count(), 1000);
    EXPECT_EQ(v.PhpHints.Find("strlen"), "int strlen ( string $string ) - Core");
    EXPECT_EQ(v.CompletionFull.size(), v.CompletionLite.size());
    EXPECT_TRUE(v.CompletionLite.contains("$_GET"));
    EXPECT_TRUE(v.CompletionLite.contains("foreach"));
    EXPECT_TRUE(v.CompletionLite.contains("str_replace()"));
}
