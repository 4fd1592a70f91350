// The prepared files: categories and items as they list, and the text an item inserts.
#include "core/workspace/Preparations.h"

#include "core/workspace/FolderStoreEntries.h"
#include "support/Files.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own Preparations folder inside a fresh temporary folder; Put writes a file
// there.
class PreparationsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder = dir.filePath("Preparations") + "/";

    void Put(const QString& name, const QByteArray& bytes = {}) {
        WriteBytes(folder + name, bytes);
    }
};

TEST_F(PreparationsTest, CategoriesAreTheEntriesOfTheFolderWithTheirExtensions) {
    Put("a.b/x.y.ss", "text");
    Put("PHP/page.ss");
    Put("notes.txt");
    Put(".hidden/x.ss");
    TPreparations preparations(folder);
    // Every entry that does not start with a dot is a category, plain files too, and each keeps
    // its extension. The order ignores case, since "PHP" comes after "a.b". No items are listed
    // until a category is selected.
    EXPECT_EQ(preparations.Categories(), QStringList({"a.b", "notes.txt", "PHP"}));
    EXPECT_TRUE(preparations.Items().isEmpty());

    QStringList told;
    // OnItemsChanged receives the new item list on each SelectCategory.
    preparations.OnItemsChanged = [&](const QStringList& items) { told = items; };
    preparations.SelectCategory("a.b");
    EXPECT_EQ(preparations.Items(), QStringList({"x.y"}));
    EXPECT_EQ(told, QStringList({"x.y"}));
    // ItemPath puts the ".ss" extension back onto the item name.
    EXPECT_EQ(preparations.ItemPath("a.b", "x.y"), folder + "a.b/x.y.ss");
    // A plain file picked as a category lists nothing.
    preparations.SelectCategory("notes.txt");
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(PreparationsTest, AMissingFolderGivesNoCategories) {
    // Starts non-empty so the test can see that the callback is called with an empty list.
    QStringList told{"stale"};
    TPreparations preparations(dir.filePath("nowhere/"));
    EXPECT_TRUE(preparations.Categories().isEmpty());
    preparations.OnCategoriesChanged = [&](const QStringList& names) { told = names; };
    preparations.ScanCategories(preparations.Folder);
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(PreparationsTest, ItemsAreTheFilesWithTheExtensionWithoutIt) {
    Put("HTML/page.ss");
    Put("HTML/form.SS");
    Put("HTML/readme.txt");
    Put("HTML/.draft.ss");
    QDir().mkpath(folder + "HTML/sub.ss");
    TPreparations preparations(folder);
    preparations.SelectCategory("HTML");
    // The extension is matched ignoring case. Other extensions, dot files and a folder named like
    // an item are skipped.
    EXPECT_EQ(preparations.Items(), QStringList({"form", "page"}));
}

TEST_F(PreparationsTest, TheTextEndsEveryLineWithCrLf) {
    // Raw file bytes and the text expected: every line, the last one included, ends with CR LF,
    // and empty input stays empty.
    struct Case {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"<?php\necho 1;", "<?php\r\necho 1;\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"one", "one\r\n"},
        {"", ""},
        {"\xcf\xf0\xe8\xe2\xe5\xf2", "Привет\r\n"}, // windows-1251
    };
    for (const Case& c : cases) {
        // The same file is overwritten each round and read by a new TPreparations.
        Put("T/item.ss", c.bytes);
        TPreparations preparations(folder);
        EXPECT_EQ(preparations.ItemText("T", "item", "windows-1251"), QString(c.text)) << c.bytes;
    }
}

TEST_F(PreparationsTest, AnItemThatCannotBeReadThrows) {
    TPreparations preparations(folder);
    // A missing item throws std::runtime_error.
    EXPECT_THROW(preparations.ItemText("T", "gone", "windows-1251"), std::runtime_error);
}

TEST(FolderStoreEntries, NameWithoutExtensionIsTheTextBeforeTheLastDot) {
    EXPECT_EQ(WithoutExtension("x.y.ss"), "x.y");
    EXPECT_EQ(WithoutExtension("plain"), "plain");
    // Only the last dot counts, and a trailing dot goes as well.
    EXPECT_EQ(WithoutExtension("a."), "a");
}

TEST(ShippedPreparations, EveryCategoryHoldsPreparedFilesThatReadAsText) {
    // Reads the data folder under KESTRUNE_SOURCE_DIR: at least three categories, each with items,
    // each item non-empty.
    TPreparations preparations(KESTRUNE_SOURCE_DIR "/data/Preparations/");
    EXPECT_GE(preparations.Categories().size(), 3);
    for (const QString& category : preparations.Categories()) {
        preparations.SelectCategory(category);
        EXPECT_FALSE(preparations.Items().isEmpty()) << category.toStdString();
        for (const QString& item : preparations.Items())
            EXPECT_FALSE(preparations.ItemText(category, item, "windows-1251").isEmpty())
                << item.toStdString();
    }
}

} // namespace
