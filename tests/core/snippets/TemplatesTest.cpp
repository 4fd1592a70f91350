/*
 * Tests TTemplates, which keeps named template file paths in the [Templates] section of a settings
 * INI file. Each test gets a fresh temporary folder with a Settings.ini path that may not exist
 * yet. The tests cover reading in file order, falling back to a folder of shipped templates on a
 * first start, and length limits on names and paths. They also check that Add only reaches the
 * file through SaveOnExit while Clear writes at once, and which names NameProblem refuses.
 */
#include "core/snippets/Templates.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/settings/IniFile.h"
#include "support/Files.h"

namespace {

class TemplatesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // This member must be declared after dir, because members initialise in declaration order and
    // dir.filePath needs the folder to exist.
    QString path = dir.filePath("Settings.ini");
};

} // namespace

TEST_F(TemplatesTest, EntriesAreReadInFileOrder) {
    // The [Form] section and the "; a comment" line are skipped. The line "=/t/unnamed.txt" is
    // still an entry, with an empty name.
    WriteBytes(path,
               "[Form]\r\nLeft=1\r\n[Templates]\r\nСтраница=/t/page.html\r\nКласс=/t/class.php\r\n"
               "; a comment\r\n=/t/unnamed.txt\r\n");
    const TTemplates templates(path);
    EXPECT_EQ(templates.All(), (QList<TTemplateItem>{{"Страница", "/t/page.html"},
                                                     {"Класс", "/t/class.php"},
                                                     {"", "/t/unnamed.txt"}}));
}

TEST_F(TemplatesTest, AFirstStartListsTheShippedTemplatesAndALaterOneOnlyTheSettings) {
    const QString shipped = dir.filePath("Templates");
    WriteBytes(shipped + "/Страница HTML5.html", "<!DOCTYPE html>");
    WriteBytes(shipped + "/Класс PHP.php", "<?php");
    // Without a settings file, the shipped folder's files are listed by name without extension, in
    // name order ("Класс PHP" comes before "Страница HTML5").
    EXPECT_EQ(TTemplates(path, shipped).All(),
              (QList<TTemplateItem>{{"Класс PHP", shipped + "/Класс PHP.php"},
                                    {"Страница HTML5", shipped + "/Страница HTML5.html"}}));
    // Once a settings file exists, even one with no [Templates] section, the shipped folder is no
    // longer consulted.
    WriteBytes(path, "[Form]\r\nLeft=1\r\n");
    EXPECT_EQ(TTemplates(path, shipped).Count(), 0);
}

TEST_F(TemplatesTest, NamesKeepFiftyCharactersAndFilesTwoHundredFiftyFive) {
    TTemplates templates(path);
    const QString name(60, u'n');
    const QString file = u'/' + QString(300, u'f');
    // Add returns the new item's index, which is why Items(0) reads back this first entry.
    EXPECT_EQ(templates.Add(name, file), 0);
    EXPECT_EQ(templates.Items(0).Name, name.left(50));
    EXPECT_EQ(templates.Items(0).FileName, file.left(255));
    // A character outside the basic plane is one character and is never split.
    const QString emoji = QString::fromUtf8("😀");
    // The input is 51 characters but 53 UTF-16 units. Keeping 50 characters gives 49 "n" plus the
    // first emoji whole (51 units). The second emoji is dropped rather than half of it kept.
    templates.Add(QString(49, u'n') + emoji + emoji, file);
    EXPECT_EQ(templates.Items(1).Name, QString(49, u'n') + emoji);
}

TEST_F(TemplatesTest, TheListIsWrittenAtTheEndOnlyAndReadBack) {
    WriteBytes(path, "[Form]\r\nLeft=1\r\n");
    {
        TTemplates templates(path);
        templates.Add("Страница", "/t/page.html");
        templates.Add("Класс", "/t/class.php");
        // Add changes only the list in memory, so the section is still empty before SaveOnExit.
        EXPECT_TRUE(IniFile(path).ReadSection("Templates").isEmpty());
        templates.SaveOnExit();
    }
    EXPECT_EQ(TTemplates(path).All(),
              (QList<TTemplateItem>{{"Страница", "/t/page.html"}, {"Класс", "/t/class.php"}}));
    // Saving leaves the other sections of the file as they were.
    EXPECT_EQ(IniFile(path).ReadString("Form", "Left", ""), "1");
}

TEST_F(TemplatesTest, ClearRemovesTheKeysAtOnceAndAnEmptyListStaysEmpty) {
    WriteBytes(path, "[Templates]\r\nA=/t/a.html\r\nB=/t/b.html\r\n[Print]\r\nCopies=2\r\n");
    {
        TTemplates templates(path);
        // Unlike Add, Clear removes the keys from the file straight away, as the next check shows.
        templates.Clear();
        EXPECT_EQ(templates.Count(), 0);
        EXPECT_TRUE(IniFile(path).ReadSection("Templates").isEmpty());
        templates.SaveOnExit();
    }
    EXPECT_EQ(TTemplates(path).Count(), 0);
    // Clearing [Templates] must not touch the [Print] section that follows it.
    EXPECT_EQ(IniFile(path).ReadString("Print", "Copies", ""), "2");
}

TEST_F(TemplatesTest, EntriesOfOneNameKeepTheLastAfterARestart) {
    TTemplates templates(path);
    templates.Add("Page", "/t/first.html");
    // Both entries exist in memory, but they share one INI key, so after a reload only the later
    // path is left.
    templates.Add("Page", "/t/second.html");
    templates.SaveOnExit();
    EXPECT_EQ(TTemplates(path).All(), (QList<TTemplateItem>{{"Page", "/t/second.html"}}));
}

TEST_F(TemplatesTest, ARefusedWriteThrows) {
    // A folder sitting at the settings path makes the file impossible to write.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Settings.ini"));
    TTemplates templates(path);
    templates.Add("B", "/t/b.html");
    EXPECT_THROW(templates.SaveOnExit(), IniFileError);
}

TEST(TemplateNameTest, NamesThatWouldReadBackAsAnotherAreRefused) {
    // A name containing "=", or starting with "[" or ";", or with a blank at either end, would
    // read back as another key, a section or a comment. "x[y];" passes because only the start and
    // the ends matter, and the empty name matches the unnamed entry read earlier.
    for (const char* name : {"a=b", "[x", ";x", " x", "x "})
        EXPECT_FALSE(TTemplates::NameProblem(name).isEmpty()) << name;
    for (const char* name : {"", "Страница HTML5", "x[y];"})
        EXPECT_TRUE(TTemplates::NameProblem(name).isEmpty()) << name;
}
