/*
 * Drives TFindInFiles over temporary folder trees and checks what a run collects: Results,
 * TotalFound, Failures, Skipped and EditorFiles. It also checks the Progress and ResultAdded
 * signals and the bytes left on disk after a replace. Tree writes every file and parent folder
 * with permissions readable by others, so a run can be made inside an Unprivileged scope and still
 * reach everything except what a test locks. The tests pin down the walk order, mask order, hit
 * positions, stopping, threading, link and hard-link handling, long and deep paths, line-end and
 * permission keeping on rewrite, files held by editors, and a full disk.
 */
#include "core/search/FindInFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/SmallFileSystem.h"
#include "support/Unprivileged.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owner read, write and execute; group and others read and execute only. This equals mode 0755, so
// without privileges nobody but the owner can create files in such a folder.
const auto kOpen = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                   QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

// A folder tree to search, readable by everyone so that tests can drop privileges.
class Tree {
public:
    // Opens the temporary root itself to kOpen, so a process without privileges can enter it.
    Tree() { QFile::setPermissions(m_dir.path(), kOpen); }
    // Always ends in a slash. FileNames relies on this to cut each result down to a relative path.
    QString Root() const { return m_dir.path() + "/"; }
    QString Path(const QString& relative) const { return Root() + relative; }

    QString Write(const QString& relative, const QByteArray& bytes) {
        const QString path = Path(relative);
        QDir().mkpath(QFileInfo(path).path());
        // Climbs from the file's folder up to, but not including, the temporary root. For
        // "a/b/c/c1.txt" it opens a/b/c, then a/b, then a.
        for (QString folder = QFileInfo(path).path(); folder.size() > m_dir.path().size();
             folder = QFileInfo(folder).path())
            QFile::setPermissions(folder, kOpen);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // Leaves the file at mode 0644, which is readable by all but writable only by the owner.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                        QFile::ReadOther);
        return path;
    }
    QByteArray Read(const QString& relative) const {
        QFile file(Path(relative));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

private:
    // Removed with its contents when the Tree is destroyed.
    QTemporaryDir m_dir;
};

// The mask "*.*" also matches names with no dot, as the FileMasks tests show. Matching is
// case-sensitive and subfolders are walked unless told otherwise.
TFindInFilesParams Params(const QString& folder, const QString& text, bool subDirs = true) {
    TFindInFilesParams params;
    params.Folder = folder;
    params.SearchText = text;
    params.Masks = "*.*";
    params.SubDirs = subDirs;
    params.MatchCase = true;
    return params;
}

TFindInFilesParams ReplaceParams(const QString& folder, const QString& text,
                                 const QString& replacement) {
    TFindInFilesParams params = Params(folder, text);
    params.ReplaceMode = true;
    params.ReplaceText = replacement;
    return params;
}

// Cuts Root() off each result's FileName, keeping the order of Results.
QStringList FileNames(const TFindInFiles& run, const Tree& tree) {
    QStringList names;
    for (const TResultRec& rec : run.Results())
        names << rec.FileName.mid(tree.Root().size());
    return names;
}

} // namespace

// The expected walk searches a folder's own files in name order first (m before z). It then takes
// each subfolder's tree with its deepest folder first, so c1, then b1, then a1, then d. Dot-named
// files and folders are expected to be left out even though they hold a hit.
TEST(FindInFiles, WalksOwnFilesFirstThenSubfolderTreesDeepestFirst) {
    Tree tree;
    for (const char* name : {"z.txt", "a/a1.txt", "a/b/b1.txt", "a/b/c/c1.txt", "d/d1.txt", "m.txt",
                             ".hidden", ".git/x.txt"})
        tree.Write(name, "x");
    TFindInFiles run(Params(tree.Root(), "x"));
    run.Execute();
    EXPECT_EQ(FileNames(run, tree), (QStringList{"m.txt", "z.txt", "a/b/c/c1.txt", "a/b/b1.txt",
                                                 "a/a1.txt", "d/d1.txt"}));
    EXPECT_TRUE(run.Failures().isEmpty()); // folders are not read as files
    EXPECT_EQ(run.TotalFound(), 6);

    // chopped(1) removes the trailing slash; without subfolders only the root's own files are
    // searched.
    TFindInFiles flat(Params(tree.Root().chopped(1), "x", false)); // no trailing slash
    flat.Execute();
    EXPECT_EQ(FileNames(flat, tree), (QStringList{"m.txt", "z.txt"}));
}

TEST(FindInFiles, MasksAreTakenInTurnAndEachFileOnce) {
    Tree tree;
    for (const char* name : {"a.php", "b.inc", "c.PHP", "d.txt"})
        tree.Write(name, "x");
    TFindInFilesParams params = Params(tree.Root(), "x");
    // Files are gathered mask by mask: *.inc first, then *.php (c.PHP as well, since masks ignore
    // case), then *.*. d.txt is the only new file *.* adds, because every file is searched once.
    // Masks() reports the list with the leading blank trimmed.
    params.Masks = "*.inc; *.php;*.*";
    TFindInFiles run(params);
    run.Execute();
    EXPECT_EQ(FileNames(run, tree), (QStringList{"b.inc", "a.php", "c.PHP", "d.txt"}));
    EXPECT_EQ(run.Masks(), (QStringList{"*.inc", "*.php", "*.*"}));
}

TEST(FindInFiles, RecordsEveryHitOfAFile) {
    Tree tree;
    tree.Write("a.php", "$a = cat(cat);\nCat\ncat");
    TFindInFiles run(Params(tree.Root(), "cat"));
    run.Execute();
    ASSERT_EQ(run.Results().size(), 1);
    const TResultRec& rec = run.Results().first();
    EXPECT_EQ(rec.FileName, tree.Path("a.php"));
    EXPECT_EQ(rec.Count, 3);
    EXPECT_EQ(rec.Hits, (QList<TResultHit>{{1, 6}, {1, 10}, {3, 1}}));
    // CurrentFile still names the last file searched after the run ends.
    EXPECT_EQ(run.CurrentFile(), tree.Path("a.php"));
}

TEST(FindInFiles, AFolderThatDoesNotExistFindsNothing) {
    // A missing folder is neither an error nor a failure; the run simply finds nothing.
    TFindInFiles run(Params("/nonexistent/folder", "x"));
    run.Execute();
    EXPECT_TRUE(run.Results().isEmpty());
    EXPECT_TRUE(run.Failures().isEmpty());
}

TEST(FindInFiles, StopAfterTheFirstFileKeepsWhatWasFound) {
    Tree tree;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "sub/d.txt"})
        tree.Write(name, "cat");
    TFindInFiles run(Params(tree.Root(), "cat"));
    QStringList reported;
    // Execute runs on the calling thread here. The stop is requested from inside the first
    // Progress report, and the test expects that report to be the only one, naming a.txt with a
    // running total of 1.
    QObject::connect(&run, &TFindInFiles::Progress, [&](const QString& path, int total) {
        reported << QString("%1 %2").arg(path).arg(total);
        run.RequestStop();
    });
    run.Execute();
    EXPECT_EQ(FileNames(run, tree), QStringList{"a.txt"});
    EXPECT_EQ(reported, QStringList{tree.Path("a.txt") + " 1"});
}

TEST(FindInFiles, ProgressIsEmptyUntilTheFirstHit) {
    Tree tree;
    tree.Write("a.txt", "nothing");
    TFindInFiles run(Params(tree.Root(), "cat"));
    QStringList reported;
    QObject::connect(&run, &TFindInFiles::Progress, [&](const QString& path, int total) {
        reported << QString("%1 %2").arg(path).arg(total);
    });
    run.Execute();
    // With no hits, Progress is still sent once, with an empty path and a total of 0, hence the
    // leading space.
    EXPECT_EQ(reported, QStringList{" 0"});
}

TEST(FindInFiles, RunsOnItsOwnThread) {
    Tree tree;
    tree.Write("a/b.txt", "cat cat");
    TFindInFiles run(Params(tree.Root(), "cat"));
    // start() runs the search on the QThread; wait gives it 10 seconds to finish.
    run.start();
    ASSERT_TRUE(run.wait(10000));
    EXPECT_EQ(FileNames(run, tree), QStringList{"a/b.txt"});
    EXPECT_EQ(run.TotalFound(), 2);
}

TEST(FindInFiles, AStopWhileFilesAreSearchedAheadKeepsAPrefixOfTheWalk) {
    Tree tree;
    QStringList all;
    for (int i = 0; i < 300; ++i) {
        // The names are zero-padded to three digits, so name order equals number order, and
        // all.mid(0, 5) is the expected prefix.
        const QString name = QString("f/%1.txt").arg(i, 3, 10, QChar('0'));
        tree.Write(name, "cat");
        all << name;
    }
    TFindInFiles run(Params(tree.Root(), "cat"));
    // Asks to stop once five results are in. The test expects exactly the first five files of the
    // walk, so results of files searched ahead of the stop must not be kept.
    QObject::connect(&run, &TFindInFiles::ResultAdded, [&](const TResultRec&) {
        if (run.Results().size() == 5)
            run.RequestStop();
    });
    run.start();
    ASSERT_TRUE(run.wait(10000));
    EXPECT_EQ(FileNames(run, tree), all.mid(0, 5));
    EXPECT_EQ(run.TotalFound(), 5);
}

TEST(FindInFiles, UnreadableFilesAreSkippedAndListed) {
    Tree tree;
    tree.Write("a.txt", "cat");
    const QString secret = tree.Write("b.txt", "cat");
    tree.Write("c.txt", "cat");
    // Clearing every permission bit makes b.txt unreadable. Unprivileged keeps even a root run
    // from reading it while Execute runs.
    QFile::setPermissions(secret, {});
    TFindInFiles run(Params(tree.Root(), "cat"));
    {
        Unprivileged guard;
        run.Execute();
    }
    EXPECT_EQ(FileNames(run, tree), (QStringList{"a.txt", "c.txt"}));
    ASSERT_EQ(run.Failures().size(), 1);
    EXPECT_EQ(run.Failures().first().FileName, secret);
    // The skipped file is listed once, with a non-empty reason, and the files around it are still
    // searched.
    EXPECT_FALSE(run.Failures().first().Reason.isEmpty());
}

TEST(FindInFiles, LinksBackIntoTheTreeAreWalkedOnce) {
    Tree tree;
    tree.Write("a/x.txt", "cat");
    // a/loop points back at the root and b points at a. Expected: a/x.txt reported once, with
    // neither link leading to a second visit.
    QFile::link(tree.Root(), tree.Path("a/loop"));
    QFile::link(tree.Path("a"), tree.Path("b"));
    TFindInFiles run(Params(tree.Root(), "cat"));
    run.Execute();
    EXPECT_EQ(FileNames(run, tree), QStringList{"a/x.txt"});
}

TEST(FindInFiles, LongPathsAreKeptWhole) {
    Tree tree;
    // Five folders of 60 characters each push the full path past 300 characters; the reported
    // FileName must match it exactly.
    const QString folder = QString(60, 'f') + "/" + QString(60, 'g') + "/" + QString(60, 'h') +
                           "/" + QString(60, 'i') + "/" + QString(60, 'j');
    const QString path = tree.Write(folder + "/file.txt", "cat");
    ASSERT_GT(path.size(), 300);
    TFindInFiles run(Params(tree.Root(), "cat"));
    run.Execute();
    ASSERT_EQ(run.Results().size(), 1);
    EXPECT_EQ(run.Results().first().FileName, path);
}

TEST(FindInFiles, DeepTreesAreWalkedWhole) {
    // Deeper than the walk keeps folders open, so the deepest ones are closed and reopened.
    Tree tree;
    QString folder;
    QStringList expected;
    // Each level adds "dN/". The expected names are prepended, so the list runs deepest first,
    // matching the walk order.
    for (int depth = 0; depth < 40; ++depth) {
        folder += QString("d%1/").arg(depth);
        expected.prepend(folder + "x.txt");
        tree.Write(folder + "x.txt", "cat");
    }
    TFindInFiles run(Params(tree.Root(), "cat"));
    run.Execute();
    EXPECT_EQ(FileNames(run, tree), expected);
    EXPECT_TRUE(run.Failures().isEmpty());
}

TEST(FindInFiles, ManyFilesKeepTheWalkOrder) {
    // Files are searched several at a time; results still come in the order of the walk.
    Tree tree;
    QStringList expected;
    for (int folder = 0; folder < 5; ++folder)
        for (int file = 0; file < 60; ++file) {
            const QString name = QString("f%1/%2.txt").arg(folder).arg(file, 3, 10, QChar('0'));
            // Sizes vary so that the files take different times to search.
            tree.Write(name, QByteArray((file * 7919) % 50000, ' ') + "cat\n" +
                                 QByteArray(file % 3, 'c') + "cat");
            expected << name;
        }
    TFindInFiles run(Params(tree.Root(), "cat"));
    QStringList added; // as the results come in
    QObject::connect(&run, &TFindInFiles::ResultAdded, [&](const TResultRec& result) {
        added << result.FileName.mid(tree.Root().size());
    });
    run.Execute();
    EXPECT_EQ(FileNames(run, tree), expected);
    // ResultAdded must fire in walk order too, not in the order searches happen to finish. There
    // are 300 files with 2 hits each, so the total is 600.
    EXPECT_EQ(added, expected);
    EXPECT_EQ(run.TotalFound(), 600);
    EXPECT_EQ(run.Results().at(4).Hits, (QList<TResultHit>{{1, 4 * 7919 + 1}, {2, 2}}));
}

TEST(FindInFiles, ReplaceRewritesOnlyFilesWithHits) {
    Tree tree;
    tree.Write("a.txt", "one cat\ntwo cats");
    const QString untouched = tree.Write("b.txt", "dog\n");
    // b.txt is backdated three days; an unchanged time later proves a file without hits was not
    // rewritten.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    QFile file(untouched);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    file.close();

    TFindInFiles run(ReplaceParams(tree.Root(), "cat", "kitten"));
    run.Execute();
    // "cats" is a hit because whole words are off, so Count is 2. The rewritten a.txt gains a
    // final line break. In replace mode no hit positions are kept.
    EXPECT_EQ(tree.Read("a.txt"), "one kitten\ntwo kittens\n");
    EXPECT_EQ(tree.Read("b.txt"), "dog\n");
    EXPECT_EQ(QFileInfo(untouched).lastModified().toUTC(), old);
    ASSERT_EQ(run.Results().size(), 1);
    EXPECT_EQ(run.Results().first().Count, 2);
    EXPECT_TRUE(run.Results().first().Hits.isEmpty());
    EXPECT_EQ(run.TotalFound(), 2);
}

TEST(FindInFiles, ReplaceWithNothingDeletesAndKeepsPermissions) {
    Tree tree;
    const QString path = tree.Write("run.sh", "echo cat; cat");
    // run.sh is narrowed to mode 0700 before the run.
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QFile::setPermissions(path, permissions);
    TFindInFiles run(ReplaceParams(tree.Root(), "cat", ""));
    run.Execute();
    // An empty replacement deletes each "cat": "echo cat; cat" becomes "echo ; " plus a final line
    // break.
    EXPECT_EQ(tree.Read("run.sh"), "echo ; \n");
    // The mask 0x7000 selects the three owner bits of QFile::Permissions.
    EXPECT_EQ(QFile::permissions(path) & 0x7000, permissions & 0x7000);
}

TEST(FindInFiles, AFileReachedTwiceIsRewrittenOnce) {
    Tree tree;
    tree.Write("a.txt", "cat");
    // b.txt is a symbolic link to a.txt. A second rewrite would give "catss", so "cats\n" and a
    // single listed name show the file was rewritten once.
    QFile::link(tree.Path("a.txt"), tree.Path("b.txt"));
    TFindInFiles run(ReplaceParams(tree.Root(), "cat", "cats"));
    run.Execute();
    EXPECT_EQ(tree.Read("a.txt"), "cats\n");
    EXPECT_EQ(FileNames(run, tree), QStringList{"a.txt"});
}

TEST(FindInFiles, AFileThatCannotBeWrittenIsLeftAsItWasAndTheRunGoesOn) {
    Tree tree;
    tree.Write("locked/a.txt", "cat");
    tree.Write("open/b.txt", "cat");
    // Without privileges the group's bits apply (the group stays root's), so both get them.
    const auto writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    const auto file = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | writable;
    // open and its file are writable by everyone. locked loses owner write, and kOpen never gives
    // group or others write, so no one unprivileged can create files in it.
    QFile::setPermissions(tree.Path("open"), kOpen | writable);
    QFile::setPermissions(tree.Path("open/b.txt"), file);
    QFile::setPermissions(tree.Path("locked/a.txt"), file);
    // a.txt itself stays writable, so the failure can come only from its folder.
    QFile::setPermissions(tree.Path("locked"), kOpen & ~QFile::WriteOwner);
    TFindInFiles run(ReplaceParams(tree.Root(), "cat", "dog"));
    {
        Unprivileged guard;
        run.Execute();
    }
    // Gives locked its write bit back so the file can be read and the tree removed.
    QFile::setPermissions(tree.Path("locked"), kOpen);
    EXPECT_EQ(tree.Read("locked/a.txt"), "cat");
    EXPECT_EQ(tree.Read("open/b.txt"), "dog\n");
    EXPECT_EQ(FileNames(run, tree), QStringList{"open/b.txt"});
    ASSERT_EQ(run.Failures().size(), 1) << run.Failures().last().Reason.toStdString();
    EXPECT_EQ(run.Failures().first().FileName, tree.Path("locked/a.txt"));
    // The exact reason text expected for a permission failure.
    EXPECT_EQ(run.Failures().first().Reason, "нет доступа (недостаточно прав)");
}

TEST(FindInFiles, ReplaceKeepsEachFileItsOwnLineEnds) {
    Tree tree;
    struct Case {
        const char* name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"lf.php", "<?php\ncat();\n\nend;\n", "<?php\ndog();\n\nend;\n"},
        {"crlf.php", "<?php\r\ncat();\r\nend;", "<?php\r\ndog();\r\nend;\r\n"},
        {"cr.php", "a\rcat\r", "a\rdog\r"},
        {"mixed.php", "a\ncat\r\nb\nc\r\nd\n", "a\ndog\nb\nc\nd\n"},
        {"none.php", "cat", "dog\r\n"},
        {"utf16.php", EncodeText("<?php\r\ncat;\r\n", {TextEncoding::Kind::Utf16Le, true, {}}),
         EncodeText("<?php\r\ndog;\r\n", {TextEncoding::Kind::Utf16Le, true, {}})},
    };
    for (const Case& c : cases)
        tree.Write(c.name, c.before);
    TFindInFilesParams params = ReplaceParams(tree.Root(), "cat", "dog");
    // CrLf decides only for a file without line ends (none.php). The others keep their own: LF, CR
    // LF (adding a final CR LF), CR, and UTF-16LE CR LF. The mixed file, with three LFs against
    // two CR LFs, comes out all LF.
    params.NewLineBreak = LineBreak::CrLf;
    TFindInFiles run(params);
    run.Execute();
    for (const Case& c : cases)
        EXPECT_EQ(tree.Read(c.name), c.after) << c.name;
}

TEST(FindInFiles, AHardLinkedFileChangesUnderAllItsNames) {
    Tree tree;
    tree.Write("a.txt", "cat\n");
    // POSIX link makes hard_a.txt a second name for the same inode.
    ASSERT_EQ(link(QFile::encodeName(tree.Path("a.txt")).constData(),
                   QFile::encodeName(tree.Path("hard_a.txt")).constData()),
              0);
    // The longer replacement changes the file's size. Both names showing the new text with one
    // inode means the rewrite kept the original inode. The file, reached twice, is listed once.
    TFindInFiles run(ReplaceParams(tree.Root(), "cat", "a longer dog"));
    run.Execute();
    EXPECT_EQ(tree.Read("a.txt"), "a longer dog\n");
    EXPECT_EQ(tree.Read("hard_a.txt"), "a longer dog\n");
    struct stat a, b;
    ASSERT_EQ(stat(QFile::encodeName(tree.Path("a.txt")).constData(), &a), 0);
    ASSERT_EQ(stat(QFile::encodeName(tree.Path("hard_a.txt")).constData(), &b), 0);
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(FileNames(run, tree), QStringList{"a.txt"});
    EXPECT_TRUE(run.Failures().isEmpty());
}

TEST(FindInFiles, LinksOutOfTheFolderAreSearchedButNeverRewritten) {
    Tree tree;
    tree.Write("r1/a.txt", "cat\n");
    tree.Write("t/b.txt", "cat\n");
    tree.Write("t/c.txt", "cat\n");
    // loop2 is a relative link to the sibling folder t, outside r1. c_link.txt is an absolute link
    // to a file in t. z_inner.txt is a relative link to a.txt inside r1.
    ASSERT_TRUE(QFile::link("../t", tree.Path("r1/loop2")));
    ASSERT_TRUE(QFile::link(tree.Path("t/c.txt"), tree.Path("r1/c_link.txt")));
    // A link that stays inside is followed and its file rewritten once.
    ASSERT_TRUE(QFile::link("a.txt", tree.Path("r1/z_inner.txt")));

    TFindInFiles find(Params(tree.Path("r1"), "cat"));
    find.Execute();
    // A find follows every link: r1's own files first, then loop2's contents.
    EXPECT_EQ(FileNames(find, tree), QStringList({"r1/a.txt", "r1/c_link.txt", "r1/z_inner.txt",
                                                  "r1/loop2/b.txt", "r1/loop2/c.txt"}));

    TFindInFiles replace(ReplaceParams(tree.Path("r1"), "cat", "dog"));
    replace.Execute();
    // Only a.txt is rewritten, with z_inner.txt's target counted as the same file. Files reached
    // through links out of r1 keep their text, and c_link.txt is still a symbolic link.
    EXPECT_EQ(tree.Read("r1/a.txt"), "dog\n");
    EXPECT_EQ(tree.Read("t/b.txt"), "cat\n");
    EXPECT_EQ(tree.Read("t/c.txt"), "cat\n");
    EXPECT_TRUE(QFileInfo(tree.Path("r1/c_link.txt")).isSymLink());
    EXPECT_EQ(FileNames(replace, tree), QStringList{"r1/a.txt"});
    QStringList skipped;
    // Files out of the folder go to Skipped, not Failures, with a reason containing the quoted
    // phrase.
    for (const TFailedFile& file : replace.Skipped()) {
        skipped << file.FileName.mid(tree.Root().size());
        EXPECT_TRUE(file.Reason.contains("вне выбранной папки")) << file.Reason.toStdString();
    }
    // loop2/c.txt is the same file as c_link.txt's target, so it is not skipped a second time.
    EXPECT_EQ(skipped, QStringList({"r1/c_link.txt", "r1/loop2/b.txt"}));
    EXPECT_TRUE(replace.Failures().isEmpty());
}

TEST(FindInFiles, ARewrittenReadOnlyFileStaysReadOnly) {
    // The test needs an effective user id of 0.
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may rewrite a read-only file";
    Tree tree;
    for (const char* name : {"0444.txt", "0000.txt", "0640.txt"}) {
        const QString path = tree.Write(name, "cat\n");
        // The first four characters of each name are read as an octal mode, so "0444.txt" gets
        // 0444.
        ASSERT_EQ(
            chmod(QFile::encodeName(path).constData(), QByteArray(name).left(4).toUInt(nullptr, 8)),
            0);
    }
    TFindInFiles run(ReplaceParams(tree.Root(), "cat", "dog"));
    run.Execute();
    for (const char* name : {"0444.txt", "0000.txt", "0640.txt"}) {
        EXPECT_EQ(tree.Read(name), "dog\n") << name;
        struct stat info;
        ASSERT_EQ(stat(QFile::encodeName(tree.Path(name)).constData(), &info), 0);
        // After the rewrite the mode must equal the original one, compared over the low twelve
        // bits, special bits included.
        EXPECT_EQ(info.st_mode & 07777, QByteArray(name).left(4).toUInt(nullptr, 8)) << name;
    }
}

TEST(FindInFiles, AFileOfAModifiedEditorIsLeftToTheEditor) {
    Tree tree;
    tree.Write("open.txt", "cat\n");
    tree.Write("closed.txt", "cat\n");
    TFindInFilesParams params = ReplaceParams(tree.Root(), "cat", "dog");
    // IdentityOf fills in the identity of open.txt. Putting it in InEditors marks that file as
    // held by an editor, so the run must leave it alone and list it in EditorFiles.
    FileIdentity open;
    ASSERT_TRUE(IdentityOf(tree.Path("open.txt"), open));
    params.InEditors.insert(open);
    TFindInFiles run(params);
    run.Execute();
    EXPECT_EQ(tree.Read("open.txt"), "cat\n");
    EXPECT_EQ(tree.Read("closed.txt"), "dog\n");
    ASSERT_EQ(run.EditorFiles().size(), 1);
    EXPECT_EQ(run.EditorFiles().first().Path, tree.Path("open.txt"));
    // Its editor closed before the replacements reached it: the file takes them after all.
    run.ReplaceInFileAt(tree.Path("open.txt"));
    EXPECT_EQ(tree.Read("open.txt"), "dog\n");
    // ReplaceInFileAt appends its result after the run's own, so open.txt comes after closed.txt.
    EXPECT_EQ(FileNames(run, tree), QStringList({"closed.txt", "open.txt"}));
}

TEST(FindInFiles, AFullDiskLeavesTheFileWholeAndSaysWhy) {
    // A 64 KiB file system. Without root it does not mount, and the test is skipped.
    SmallFileSystem disk(64 * 1024);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system needs root; AtomicFile.FullDiskStandIn "
                        "covers the message";
    QByteArray text;
    // 1000 lines of "cat\n" make 4000 bytes. With 100 x's for each "cat", the result would be 1000
    // * 101 = 101000 bytes, more than the disk holds.
    for (int line = 0; line < 1000; ++line)
        text += "cat\n";
    for (const char* name : {"a.txt", "b.txt"})
        WriteBytes(disk.File(name), text);
    // hard_b.txt is another name for b.txt. The masks keep it from being searched on its own, but
    // its text must survive too.
    ASSERT_EQ(link(QFile::encodeName(disk.File("b.txt")).constData(),
                   QFile::encodeName(disk.File("hard_b.txt")).constData()),
              0);
    TFindInFilesParams params = ReplaceParams(disk.Path(), "cat", QString(100, 'x'));
    params.Masks = "a.txt;b.txt";
    TFindInFiles run(params);
    run.Execute();
    // Both rewrites fail with the full-disk reason, and no file is listed as a result; every name
    // keeps its original bytes.
    EXPECT_TRUE(run.Results().isEmpty());
    ASSERT_EQ(run.Failures().size(), 2);
    for (const TFailedFile& failed : run.Failures())
        EXPECT_EQ(failed.Reason, "на диске нет места") << failed.FileName.toStdString();
    for (const char* name : {"a.txt", "b.txt", "hard_b.txt"})
        EXPECT_EQ(ReadBytes(disk.File(name)), text) << name;
}
