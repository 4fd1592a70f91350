/*
 * Tests TLongWork, which runs one long job at a time. The first test checks which files a replace
 * in files claims, by folder, masks and subfolder choice. The second checks that other kinds claim
 * nothing and that a second Begin throws. The third checks that Stop goes through the callback
 * given to Begin and that every Begin and End emits Changed.
 */
#include "core/LongWork.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/QtPrinters.h"

namespace {

using Kind = TLongWork::Kind;

// "site2" shares a prefix with "site" without lying inside it, and "link" reaches "site" through a
// symbolic link.
TEST(LongWork, AReplaceHoldsTheFilesItMayRewriteAndNoOthers) {
    QTemporaryDir root;
    const QString tree = root.filePath("site");
    QDir().mkpath(tree + "/sub");
    QDir().mkpath(root.filePath("site2"));
    QFile::link(tree, root.filePath("link"));
    struct Case {
        QString path;
        bool withSubDirs;
        bool withoutSubDirs;
    } cases[] = {
        {tree + "/a.php", true, true},
        {tree + "/A.PHP", true, true}, // masks ignore case
        {tree + "/notes.txt", true, true},
        {tree + "/a.js", false, false},
        {tree + "/sub/b.php", true, false},
        {tree + "/sub/../a.php", true, true},
        {tree + "/.hidden.php", false, false}, // the walk skips dot names
        {tree + "/.git/c.php", false, false},
        {root.filePath("link/a.php"), true, true}, // the same folder through a link
        {root.filePath("site2/a.php"), false, false},
        {root.filePath("a.php"), false, false},
        {"", false, false},
    };
    for (const bool subDirs : {true, false}) {
        TLongWork work;
        // The masks are separated by ';', and the space before "*.php" does not stop a.php from
        // matching.
        work.Begin(Kind::ReplaceInFiles, {}, {tree, " *.php;*.txt", subDirs});
        // The same table is checked both ways; only the file in the subfolder changes its answer.
        for (const Case& c : cases)
            EXPECT_EQ(work.Rewrites(c.path), subDirs ? c.withSubDirs : c.withoutSubDirs)
                << c.path.toStdString() << (subDirs ? " with" : " without") << " subfolders";
    }
}

TEST(LongWork, OnlyAReplaceGoingOnHoldsFiles) {
    QTemporaryDir root;
    const QString file = WriteBytes(root.filePath("a.php"), "");
    TLongWork work;
    // Nothing has begun, so nothing is claimed.
    EXPECT_FALSE(work.Rewrites(file));
    for (const Kind kind : {Kind::FindInFiles, Kind::Run, Kind::Check}) {
        // Finds, runs and checks over the same folder claim no file.
        work.Begin(kind, {}, {root.path(), "*.*", true});
        EXPECT_FALSE(work.Rewrites(file));
        work.End();
    }
    work.Begin(Kind::ReplaceInFiles, {}, {root.path(), "*.*", true});
    EXPECT_TRUE(work.Rewrites(file));
    // One at a time: more work cannot begin meanwhile.
    EXPECT_THROW(work.Begin(Kind::Run, {}), std::logic_error);
    EXPECT_EQ(work.Current(), Kind::ReplaceInFiles);
    work.End();
    // After End, the file is no longer claimed.
    EXPECT_FALSE(work.Rewrites(file));
}

TEST(LongWork, StopEndsTheWorkThroughItsOwnerAndEveryChangeIsAnnounced) {
    TLongWork work;
    int changes = 0;
    QObject::connect(&work, &TLongWork::Changed, [&changes] { ++changes; });
    work.Stop(); // nothing going on
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(work.ExitQuestion().isEmpty());

    QStringList questions;
    for (const Kind kind : {Kind::FindInFiles, Kind::ReplaceInFiles, Kind::Run, Kind::Check}) {
        int stops = 0;
        // Stop calls this callback once; it is the callback's own End that makes Busy false.
        work.Begin(kind, [&] {
            ++stops;
            work.End();
        });
        EXPECT_TRUE(work.Busy());
        EXPECT_EQ(work.Current(), kind);
        questions << work.ExitQuestion();
        work.Stop();
        EXPECT_EQ(stops, 1);
        EXPECT_FALSE(work.Busy());
    }
    // 8 is four kinds times one Begin and one End each; the earlier Stop with nothing going on
    // added none.
    EXPECT_EQ(changes, 8);
    questions.removeDuplicates();
    // Each kind asks its own exit question, and the four differ.
    EXPECT_EQ(questions.size(), 4);
}

} // namespace
