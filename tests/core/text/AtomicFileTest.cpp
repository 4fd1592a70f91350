// Writing a file: the old one stays whole when the write fails, whatever the reason, and the
// reason is told in Russian; a rewritten file keeps its mode, owner, group and links.
#include "core/text/AtomicFile.h"
#include "core/text/FileErrors.h"

#include "support/Files.h"
#include "support/NoSpaceStandIn.h"
#include "support/SmallFileSystem.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// lstat describes a symbolic link itself rather than its target, which is what lets 563 see that
// the link is still a link.
struct stat StatOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info;
}

// The names in `folder`, hidden ones too: a failed write leaves no temporary file behind.
QStringList Names(const QString& folder) {
    // The names are sorted so that whole lists can be compared.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The message a failed write of `path` gives.
QString FailureOf(const QString& path, const QByteArray& bytes) {
    // If the write succeeds, the result is an empty string, which never equals an expected
    // message. The error must also carry the exact path that was asked for.
    try {
        WriteFileAtomically(path, bytes);
    } catch (const FileWriteError& error) {
        EXPECT_EQ(error.path(), path);
        return QString::fromStdString(error.what());
    }
    return {};
}

// The message is built from FileErrorReason for the given errno value, the same way the write
// reports it.
QString Expected(const QString& path, int error) {
    return QStringLiteral("Не удалось записать файл \"%1\": %2").arg(path, FileErrorReason(error));
}

TEST(AtomicFile, KeepsTheExactModeOwnerAndGroup) {
    QTemporaryDir dir;
    // As root, the owner can be changed and even files without a write bit can be replaced, so
    // these steps run only then.
    const bool root = geteuid() == 0;
    // The modes cover read-only, no access at all, ordinary modes, and the set-user-id and
    // set-group-id bits.
    for (const mode_t mode : {0444, 0000, 0640, 0755, 04755, 02775}) {
        const QString path = WriteBytes(dir.filePath(QString::number(mode, 8)), "old\n");
        // The owner first: changing it clears the set-id bits.
        if (root) {
            ASSERT_EQ(chown(QFile::encodeName(path).constData(), 1234, 5678), 0);
        }
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0);
        const struct stat before = StatOf(path);
        // 0200 is the owner's write bit. Without root, 0444 and 0000 take this branch and must
        // fail with EACCES, leaving the content as it was.
        if (!root && (mode & 0200) == 0) {
            // A user may not replace a file they may not write.
            EXPECT_EQ(FailureOf(path, "new\n"), Expected(path, EACCES));
            EXPECT_EQ(ReadBytes(path), "old\n");
            continue;
        }
        WriteFileAtomically(path, "new\n");
        EXPECT_EQ(ReadBytes(path), "new\n") << std::oct << mode;
        const struct stat after = StatOf(path);
        // st_mode holds the file type and every permission bit, so the set-id bits must survive
        // the rewrite too.
        EXPECT_EQ(after.st_mode, before.st_mode) << std::oct << mode;
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
    }
    // Exactly one file per mode is left, so no temporary file remains from any write, failed or
    // not.
    EXPECT_EQ(Names(dir.path()).size(), 6);
}

TEST(AtomicFile, ANewFileGetsTheUsualMode) {
    QTemporaryDir dir;
    // The default mode 0666 with umask 022 gives 0644. The old mask is restored before checking,
    // so a failure does not change it for other tests.
    const mode_t mask = umask(022);
    WriteFileAtomically(dir.filePath("new.txt"), "text");
    umask(mask);
    EXPECT_EQ(StatOf(dir.filePath("new.txt")).st_mode & 07777, mode_t(0644));
}

TEST(AtomicFile, ANameAsLongAsTheSystemAllowsIsRewritten) {
    QTemporaryDir dir;
    // The name is 254 characters, so a temporary name made longer than it would pass the usual
    // 255-byte limit. The write still succeeds and leaves only this one file.
    const QString path = WriteBytes(dir.filePath(QString(250, 'n') + ".php"), "old");
    WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(Names(dir.path()).size(), 1);
}

TEST(AtomicFile, HardLinksAreRewrittenInPlaceSoEveryNameSeesTheChange) {
    QTemporaryDir dir;
    const QString a = WriteBytes(dir.filePath("a.txt"), "short\n");
    const QString b = dir.filePath("hard_a.txt");
    ASSERT_EQ(link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
    // The text first grows and then shrinks, so the rewrite in place must both extend and truncate
    // the shared file. Both names keep one inode with a link count of 2.
    for (const QByteArray& text :
         {QByteArray("a much longer text than before\n"), QByteArray("x\n")}) {
        WriteFileAtomically(a, text);
        EXPECT_EQ(ReadBytes(a), text);
        EXPECT_EQ(ReadBytes(b), text);
        EXPECT_EQ(StatOf(a).st_ino, StatOf(b).st_ino);
        EXPECT_EQ(StatOf(a).st_nlink, nlink_t(2));
    }
    EXPECT_EQ(Names(dir.path()), QStringList({"a.txt", "hard_a.txt"}));
}

TEST(AtomicFile, ASymbolicLinkStaysALinkAndItsFileIsWritten) {
    QTemporaryDir dir;
    const QString target = WriteBytes(dir.filePath("real.txt"), "old");
    const QString link = dir.filePath("link.txt");
    // On Unix, QFile::link makes a symbolic link.
    ASSERT_TRUE(QFile::link(target, link));
    WriteFileAtomically(link, "new");
    EXPECT_TRUE(S_ISLNK(StatOf(link).st_mode));
    EXPECT_EQ(ReadBytes(target), "new");
}

TEST(AtomicFile, RefusedWritesSayWhyInRussianAndLeaveTheOldFile) {
    QTemporaryDir dir;
    const QString old = WriteBytes(dir.filePath("old.txt"), "old");
    // Three failures before any file is opened: a folder where the file should be (EISDIR), a
    // missing parent folder (ENOENT), and a parent that is a regular file (ENOTDIR).
    QDir().mkpath(dir.filePath("folder.txt"));
    EXPECT_EQ(FailureOf(dir.filePath("folder.txt"), "x"),
              Expected(dir.filePath("folder.txt"), EISDIR));
    const QString missing = dir.filePath("gone/a.txt");
    EXPECT_EQ(FailureOf(missing, "x"), Expected(missing, ENOENT));
    EXPECT_EQ(FailureOf(old + "/a.txt", "x"), Expected(old + "/a.txt", ENOTDIR));

    const QString locked = dir.filePath("locked");
    const QString inLocked = WriteBytes(locked + "/a.txt", "old");
    // The folder is made read-only, so the write fails with EACCES and leaves only a.txt behind.
    ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0555), 0);
    {
        Unprivileged guard;
        EXPECT_EQ(FailureOf(inLocked, "new"), Expected(inLocked, EACCES));
    }
    EXPECT_EQ(ReadBytes(inLocked), "old");
    EXPECT_EQ(Names(locked), QStringList{"a.txt"});
    // The write bit is restored so QTemporaryDir can delete the folder.
    chmod(QFile::encodeName(locked).constData(), 0755);
}

TEST(AtomicFile, ReadOnlyFileSystem) {
    SmallFileSystem disk(64 * 1024);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    const QString path = WriteBytes(disk.File("a.txt"), "old");
    // The small file system is remounted read-only after the old file is written, so the rewrite
    // fails with EROFS.
    ASSERT_EQ(mount(nullptr, disk.Path().toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                    nullptr),
              0);
    EXPECT_EQ(FailureOf(path, "new"), Expected(path, EROFS));
    EXPECT_EQ(ReadBytes(path), "old");
}

TEST(AtomicFile, FullDiskSaysSoAndLeavesTheOldFile) {
    SmallFileSystem disk(64 * 1024);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system needs root; FullDiskStandIn covers it";
    const QString single = WriteBytes(disk.File("single.txt"), "old single\n");
    const QString linked = WriteBytes(disk.File("linked.txt"), "old linked\n");
    ASSERT_EQ(link(QFile::encodeName(linked).constData(),
                   QFile::encodeName(disk.File("other_name.txt")).constData()),
              0);
    // One MiB cannot fit on the 64 KiB disk. Both the single file and the hard-linked one, which
    // is rewritten in place, must fail with ENOSPC and keep their old content.
    const QByteArray huge(1024 * 1024, 'x');
    for (const QString& path : {single, linked}) {
        const QString message = FailureOf(path, huge);
        EXPECT_EQ(message, Expected(path, ENOSPC));
        EXPECT_TRUE(message.contains("на диске нет места")) << message.toStdString();
    }
    EXPECT_EQ(ReadBytes(single), "old single\n");
    EXPECT_EQ(ReadBytes(linked), "old linked\n");
    // The extra hard link is still there and no partial temporary file is left behind.
    EXPECT_EQ(Names(disk.Path()), QStringList({"linked.txt", "other_name.txt", "single.txt"}));
}

TEST(AtomicFile, FullDiskStandIn) {
    QTemporaryDir dir;
    const QString path = WriteBytes(dir.filePath("a.txt"), "old");
    // The lambda returns 0 when the message is the expected ENOSPC one and 1 otherwise. Status 125
    // is checked on its own, so a refused filter is reported as that rather than as a wrong
    // message.
    const int status = RunWithFullDisk(
        [&path] { return FailureOf(path, "new") == Expected(path, ENOSPC) ? 0 : 1; });
    ASSERT_NE(status, 125) << "the kernel refused the write filter";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(path), "old");
    // After the simulated full disk, the folder holds only the untouched original.
    EXPECT_EQ(Names(dir.path()), QStringList{"a.txt"});
}

} // namespace
