// The explorer's listing of one folder: what shows, in which order, and how sizes, times and
// the way up read.
#include "core/workspace/ExplorerListing.h"

#include "support/Files.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary folder. File writes size bytes of 'x', and Names lists the
// folder under a filter and marks each folder with a trailing slash.
class ExplorerListingTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    void File(const QString& name, qsizetype size = 0) {
        WriteBytes(dir.filePath(name), QByteArray(size, 'x'));
    }
    void Folder(const QString& name) { QDir(dir.path()).mkpath(name); }
    QStringList Names(const QString& filter) const {
        QStringList names;
        for (const TExplorerItem& item : ListExplorerFolder(dir.path(), filter))
            names << item.Name + (item.IsFolder() ? "/" : "");
        return names;
    }
};

TEST_F(ExplorerListingTest, FoldersComeFirstThenTheFilesOfEachMaskInTurn) {
    File("b.php");
    File("A.html");
    File("c.php3");
    File("readme");
    Folder("zeta");
    Folder("Alpha");
    // The mask "*.*" also matches "readme", which has no dot. Folders come first, then files, each
    // sorted by name.
    EXPECT_EQ(Names("*.*"),
              QStringList({"Alpha/", "zeta/", "A.html", "b.php", "c.php3", "readme"}));
    // Trailing and doubled semicolons give empty masks that add nothing. The masks apply in turn,
    // so the next filter lists c.php3 before A.html, and "*.htm" does not match "A.html".
    EXPECT_EQ(Names("*.php;*.php3;"), QStringList({"Alpha/", "zeta/", "b.php", "c.php3"}));
    EXPECT_EQ(Names("*.php3;;*.htm;*.html;"), QStringList({"Alpha/", "zeta/", "c.php3", "A.html"}));
    // An empty filter lists no files but still lists the folders.
    EXPECT_EQ(Names(""), QStringList({"Alpha/", "zeta/"}));
}

TEST_F(ExplorerListingTest, AFileTwoMasksMatchIsListedTwice) {
    File("page.html");
    File("page.htm");
    // "*.htm*" matches both files, then "*.html" matches page.html a second time.
    EXPECT_EQ(Names("*.htm*;*.html;"), QStringList({"page.htm", "page.html", "page.html"}));
}

TEST_F(ExplorerListingTest, NamesStartingWithADotNeverShow) {
    File(".htaccess");
    File(".hidden.php");
    Folder(".git");
    File("index.php");
    EXPECT_EQ(Names("*.*"), QStringList({"index.php"}));
    EXPECT_EQ(Names("*.php;"), QStringList({"index.php"}));
}

TEST_F(ExplorerListingTest, SizesAreWholeKilobytesAndFoldersHaveNone) {
    // The sizes are whole kilobytes rounded down: 1023 gives 0, 1024 gives 1, and 5000 / 1024 ≈
    // 4.88 gives 4. Folder d sorts first and shows no size.
    File("a", 1023);
    File("b", 1024);
    File("c", 5000);
    Folder("d");
    const std::vector<TExplorerItem> items = ListExplorerFolder(dir.path(), "*.*");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(ExplorerSizeText(items[0].SizeKB), "");
    EXPECT_EQ(ExplorerSizeText(items[1].SizeKB), "0 KB");
    EXPECT_EQ(ExplorerSizeText(items[2].SizeKB), "1 KB");
    EXPECT_EQ(ExplorerSizeText(items[3].SizeKB), "4 KB");
    EXPECT_TRUE(items[1].NeedsInfo);
}

TEST_F(ExplorerListingTest, AFolderThatCannotBeReadListsNothing) {
    // A missing folder gives an empty list rather than an error, and a missing entry gives no
    // value.
    EXPECT_TRUE(ListExplorerFolder(dir.filePath("gone/"), "*.*").empty());
    EXPECT_FALSE(ExplorerEntry(dir.path(), "gone").has_value());
    Folder("here");
    ASSERT_TRUE(ExplorerEntry(dir.path(), "here").has_value());
    EXPECT_TRUE(ExplorerEntry(dir.path(), "here")->IsFolder());
}

TEST(ExplorerPaths, UpOneLevelStopsAtTheRoot) {
    struct Case {
        const char* folder;
        const char* parent; // nullptr: none
    } cases[] = {
        {"/a/b/", "/a/"},
        {"/a/", "/"},
        {"/", nullptr},
        {"/home/user/site/", "/home/user/"},
    };
    // The parent keeps its trailing slash, and the root has no parent.
    for (const Case& c : cases) {
        const std::optional<QString> parent = ExplorerParentFolder(c.folder);
        EXPECT_EQ(parent.has_value(), c.parent != nullptr) << c.folder;
        if (parent && c.parent) {
            EXPECT_EQ(*parent, QString(c.parent)) << c.folder;
        }
    }
    // ExplorerFolderPath adds the trailing slash and resolves "..".
    EXPECT_EQ(ExplorerFolderPath("/a/b"), "/a/b/");
    EXPECT_EQ(ExplorerFolderPath("/a/b/../c/"), "/a/c/");
    EXPECT_EQ(ExplorerFolderPath("/"), "/");
}

TEST(ExplorerTimes, ShortDateAndLongTimeWithoutZoneAndNoTimeAtMidnight) {
    // With a Russian locale the short date reads day.month.year. A time of exactly midnight is
    // dropped, while two seconds past midnight is kept.
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    EXPECT_EQ(ExplorerTimeText(QDateTime(QDate(2024, 3, 5), QTime(14, 3, 22)), russian),
              "05.03.2024 14:03:22");
    EXPECT_EQ(ExplorerTimeText(QDateTime(QDate(2024, 3, 5), QTime(0, 0)), russian), "05.03.2024");
    EXPECT_EQ(ExplorerTimeText(QDateTime(QDate(2024, 3, 5), QTime(0, 0, 2)), russian),
              "05.03.2024 00:00:02");
}

TEST(ExplorerFilters, TheTenFiltersStartWithAllFiles) {
    // Ten filters, the first matching all files and the last ending with a semicolon like the
    // other mask lists.
    ASSERT_EQ(ExplorerFilters().size(), 10);
    EXPECT_EQ(ExplorerFilters().first(), "*.*");
    EXPECT_EQ(ExplorerFilters().last(), "*.xml;");
}

} // namespace
