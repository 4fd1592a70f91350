/*
 * Tests TRecoveryStore, which keeps one recovery copy per key as a file in its folder. Write
 * stores the key, the file name, whether it is titled, the save time and the text. List reads the
 * copies back sorted by save time, oldest first, and Remove deletes one. Files that don't read as
 * copies are left out of List and stay on disk. A write that can't be done throws FileWriteError.
 */
#include "core/recovery/RecoveryStore.h"
#include "core/text/AtomicFile.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TRecoveryCopy Copy(const QString& key, const QString& fileName, bool titled, qint64 secs,
                   const QString& text) {
    // The seconds become a UTC time, so the times compare the same wherever the test runs.
    return {key, fileName, titled, QDateTime::fromSecsSinceEpoch(secs, Qt::UTC), text};
}

} // namespace

TEST(RecoveryStore, WritesListsOldestFirstAndRemoves) {
    QTemporaryDir root;
    const TRecoveryStore store(root.filePath("Recovery"));
    // List on a folder that doesn't exist yet is empty. The Write calls that follow create it.
    EXPECT_TRUE(store.List().isEmpty()); // no folder yet
    store.Write(Copy("b", "/srv/www/страница.php", true, 2000, "<?php echo 'Привет 😀';\r\n"));
    store.Write(Copy("a", "Документ 1", false, 1000, "first\nsecond"));

    // a was written later but saved at 1000 s, so it sorts before b at 2000 s.
    const QList<TRecoveryCopy> copies = store.List();
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(copies[0].Key, "a");
    EXPECT_EQ(copies[0].FileName, "Документ 1");
    EXPECT_FALSE(copies[0].Titled);
    EXPECT_EQ(copies[0].Text, "first\nsecond");
    EXPECT_EQ(copies[1].FileName, "/srv/www/страница.php");
    EXPECT_TRUE(copies[1].Titled);
    EXPECT_EQ(copies[1].Saved, QDateTime::fromSecsSinceEpoch(2000, Qt::UTC));
    EXPECT_EQ(copies[1].Text, "<?php echo 'Привет 😀';\r\n");

    // Writing the same key again replaces its copy, and the new time of 3000 s moves it to the
    // end.
    store.Write(Copy("a", "Документ 1", false, 3000, "rewritten"));
    EXPECT_EQ(store.List().last().Text, "rewritten");
    store.Remove("a");
    // Removing a key with no copy has no effect and doesn't throw.
    store.Remove("missing");
    ASSERT_EQ(store.List().size(), 1);
    EXPECT_EQ(store.List()[0].Key, "b");
}

TEST(RecoveryStore, DamagedFilesAreLeftOutAndLeftAlone) {
    QTemporaryDir root;
    const TRecoveryStore store(root.filePath("Recovery"));
    store.Write(Copy("good", "/a.php", true, 10, "text"));
    // A truncated JSON file and one without a text field are both skipped. A file not ending in
    // .recovery isn't listed.
    const QString damaged =
        WriteBytes(store.Folder() + "/cut.recovery", "{\"fileName\":\"/b.php\",\"te");
    const QString noText =
        WriteBytes(store.Folder() + "/none.recovery", "{\"fileName\":\"/c.php\"}");
    WriteBytes(store.Folder() + "/other.txt", "not a copy");

    const QList<TRecoveryCopy> copies = store.List();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0].Key, "good");
    EXPECT_TRUE(QFile::exists(damaged));
    EXPECT_TRUE(QFile::exists(noText));
}

TEST(RecoveryStore, ARefusedWriteThrows) {
    QTemporaryDir root;
    // A file in the folder's place refuses every copy, whoever runs the test.
    const TRecoveryStore store(WriteBytes(root.filePath("Recovery"), "not a folder"));
    EXPECT_THROW(store.Write(Copy("k", "/a.php", true, 10, "text")), FileWriteError);
    EXPECT_TRUE(store.List().isEmpty());
}
