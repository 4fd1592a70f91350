#include "core/snippets/ClipLibrary.h"
#include "core/snippets/LibraryTree.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Files.h"

namespace {

// A tree written compactly: "A(B C(D))" is A with children B and C, C with the child D.
QString Shape(const std::vector<TLibraryNode>& nodes) {
    QStringList parts;
    for (const TLibraryNode& node : nodes)
        parts << node.Label +
                     (node.Children.empty() ? QString() : u'(' + Shape(node.Children) + u')');
    return parts.join(u' ');
}

struct TreeCase {
    const char* lines;
    const char* shape;
};

class LibraryTreeTest : public ::testing::TestWithParam<TreeCase> {};

} // namespace

TEST_P(LibraryTreeTest, BracketLinesMakeTheTree) {
    const QStringList lines = QString::fromUtf8(GetParam().lines).split(u'\n');
    EXPECT_EQ(Shape(BuildLibraryTree(lines)), QString::fromUtf8(GetParam().shape));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LibraryTreeTest,
    ::testing::Values(
        // A group with one snippet.
        TreeCase{"Calls=\n(\nCall=foo(|)\n)", "Calls(Call)"},
        // "(" before any entry leaves the entries at the top level.
        TreeCase{"(\nA=a\nB=b", "A B"},
        // "(" opens the node added last, wherever it stands.
        TreeCase{"A=\n(\nB=\n)\n(\nC=\n)", "A(B(C))"},
        // A ")" at the top level changes nothing; the next entries stay there.
        TreeCase{")\nA=\n)\n)\nB=\n(\nC=", "A B(C)"},
        // Groups nest; empty lines are skipped; a line without "=" has an empty label.
        TreeCase{"G=\n(\n\nH=\n(\nx=1\n)\ny=2\n)\nplain\nz=3", "G(H(x) y)  z"},
        // Only the first character makes a bracket line; the rest is ignored.
        TreeCase{
            "A=\n( opens A\nB=(b)\n) closes\n (=x",
            "A(B)  (",
        },
        // The label ends at the first "=".
        TreeCase{"a=b=c\n=only text", "a "}));

TEST(ClipLibraryLineTest, TheTextIsEverythingAfterTheFirstEquals) {
    const TLibraryLine line = ParseLibraryLine("Echo=echo \"a=b\";");
    EXPECT_EQ(line.Label, "Echo");
    EXPECT_EQ(line.Text, "echo \"a=b\";");
    EXPECT_EQ(ParseLibraryLine("no equals").Label, "");
    EXPECT_EQ(ParseLibraryLine("no equals").Text, "");
}

class ClipLibraryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Write(const QString& name, const QByteArray& bytes) const {
        return WriteBytes(dir.filePath(name), bytes);
    }
};

TEST_F(ClipLibraryTest, LibrariesAreListedByTheNameBeforeTheLastDot) {
    Write("old.html.lbr", "");
    Write("php.lbr", "");
    Write(".hidden.lbr", "");
    Write("notes.txt", "");
    Write("upper.LBR", "");
    TClipLibrary library(dir.path());
    QStringList told;
    library.SetOnNamesChanged([&told](const QStringList& names) { told = names; });
    EXPECT_EQ(library.LibraryNames(), QStringList({"old.html", "php"}));
    EXPECT_EQ(told, library.LibraryNames());
}

TEST_F(ClipLibraryTest, AMissingFolderListsNothing) {
    TClipLibrary library(dir.filePath("Patterns"));
    EXPECT_TRUE(library.LibraryNames().isEmpty());
}

TEST_F(ClipLibraryTest, LoadingTellsTheLinesWhateverTheirLineEnds) {
    Write("mixed.lbr", "A=\r\n(\rB=b|\n)\r\n");
    TClipLibrary library(dir.path());
    QStringList told;
    library.SetOnItemsChanged([&told](const QStringList& lines) { told = lines; });
    library.LoadLibrary("mixed");
    EXPECT_EQ(told, QStringList({"A=", "(", "B=b|", ")"}));
    EXPECT_EQ(library.Items(), told);
}

TEST_F(ClipLibraryTest, AnUnreadableLibraryThrowsAndKeepsTheLinesLoaded) {
    Write("a.lbr", "A=1\r\n");
    TClipLibrary library(dir.path());
    library.LoadLibrary("a");
    EXPECT_THROW(library.LoadLibrary("gone"), std::runtime_error);
    EXPECT_EQ(library.Items(), QStringList({"A=1"}));
}

TEST_F(ClipLibraryTest, ALibraryInTheAnsiCodePageReadsItsLetters) {
    Write("ru.lbr", QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2=echo '\xcf';\r\n"));
    TClipLibrary library(dir.path());
    library.LoadLibrary("ru", "windows-1251");
    EXPECT_EQ(library.GetSnippet("привет"), "echo 'П';");
}

TEST_F(ClipLibraryTest, TheFirstLabelInAnyCaseGivesTheSnippet) {
    Write("calls.lbr", "One=\r\n(\r\nCall=first(|)\r\n)\r\nTwo=\r\n(\r\ncall=second()\r\n)\r\n");
    TClipLibrary library(dir.path());
    library.LoadLibrary("calls");
    EXPECT_EQ(library.GetSnippet("call"), "first(|)");
    EXPECT_EQ(library.GetSnippet("CALL"), "first(|)");
    EXPECT_EQ(library.GetSnippet("missing"), "");
    EXPECT_EQ(library.GetSnippet("One"), "");
}
