/*
 * Checks TOpenDocuments, which stores the open files, their lines and the current index under
 * File<n>, Line<n> and Current in an OpenDocuments section. Remember sets what SaveOnExit writes,
 * and without a Remember, SaveOnExit leaves the file as it is. Damaged values load as harmless
 * defaults.
 */
#include "core/workspace/OpenDocuments.h"
#include "support/Files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(OpenDocuments, RoundTripKeepsOrderLinesAndTheCurrentOne) {
    QTemporaryDir root;
    const QString ini = root.filePath("Settings.ini");
    WriteBytes(ini, "[History]\r\n0=/old.php\r\n");
    TOpenDocuments session(ini);
    EXPECT_TRUE(session.Documents().isEmpty());
    // A file without the section loads an empty list with no current document, -1.
    EXPECT_EQ(session.Current(), -1);

    session.Remember({{"/srv/www/index.php", 12}, {"/srv/www/страница.htm", 0}}, 1);
    session.SaveOnExit();
    const TOpenDocuments again(ini);
    EXPECT_EQ(again.Documents(),
              (QList<TOpenDocument>{{"/srv/www/index.php", 12}, {"/srv/www/страница.htm", 0}}));
    EXPECT_EQ(again.Current(), 1);
    EXPECT_TRUE(ReadBytes(ini).contains("0=/old.php")); // other sections stay

    // A shorter list leaves no key of the longer one behind.
    TOpenDocuments shorter(ini);
    // Remembering an empty list and saving removes every File key.
    shorter.Remember({}, -1);
    shorter.SaveOnExit();
    EXPECT_TRUE(TOpenDocuments(ini).Documents().isEmpty());
    EXPECT_FALSE(ReadBytes(ini).contains("File1"));
}

TEST(OpenDocuments, NothingRememberedWritesNothing) {
    QTemporaryDir root;
    const QString ini = root.filePath("Settings.ini");
    WriteBytes(ini, "[OpenDocuments]\r\nFile0=/a.php\r\n");
    TOpenDocuments(ini).SaveOnExit();
    EXPECT_EQ(ReadBytes(ini), "[OpenDocuments]\r\nFile0=/a.php\r\n");
}

TEST(OpenDocuments, DamagedEntriesReadAsSafeValues) {
    QTemporaryDir root;
    const QString ini = root.filePath("Settings.ini");
    // Traced: Line0 = -5 and Line1 = x both load as 0; File2 is missing, so File3 is never read.
    // Current 7 is outside the two documents and becomes -1.
    WriteBytes(ini, "[OpenDocuments]\r\nFile0=/a.php\r\nLine0=-5\r\nFile1=/b.php\r\nLine1=x\r\n"
                    "File3=/unreached.php\r\nCurrent=7\r\n");
    const TOpenDocuments session(ini);
    EXPECT_EQ(session.Documents(), (QList<TOpenDocument>{{"/a.php", 0}, {"/b.php", 0}}));
    EXPECT_EQ(session.Current(), -1);
}
