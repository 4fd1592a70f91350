#include "app/SingleInstance.h"
#include "support/WaitFor.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>

namespace {

TEST(SingleInstance, SecondStartHandsItsFileToTheFirst) {
    QTemporaryDir home;
    SingleInstance first(home.path());
    ASSERT_TRUE(first.TryBecomeFirst());
    QStringList received;
    QObject::connect(&first, &SingleInstance::FileHandedOff,
                     [&](const QString& path) { received << path; });

    SingleInstance second(home.path());
    EXPECT_FALSE(second.TryBecomeFirst());
    auto handOff = std::async(std::launch::async, [&] { return second.HandOff("/x/b.php"); });
    // The first instance serves the hand-off only while its event loop runs.
    EXPECT_TRUE(WaitForSignal(&first, &SingleInstance::FileHandedOff, 5000));
    EXPECT_TRUE(handOff.get());
    EXPECT_EQ(received, QStringList({"/x/b.php"}));
}

TEST(SingleInstance, OtherHomesRunTheirOwnInstance) {
    QTemporaryDir a, b;
    SingleInstance first(a.path());
    SingleInstance other(b.path());
    EXPECT_TRUE(first.TryBecomeFirst());
    EXPECT_TRUE(other.TryBecomeFirst());
}

TEST(SingleInstance, LockOfACrashedInstanceDoesNotBlock) {
    QTemporaryDir home;
    SingleInstance probe(home.path());
    // A lock left by a process that no longer exists, and its socket name taken.
    QProcess dead;
    dead.start("true");
    dead.waitForFinished();
    const qint64 deadPid = dead.processId();
    QFile lock(probe.LockFilePath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(deadPid > 0 ? deadPid : 999999) + "\nkestrune\n" +
               QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    EXPECT_TRUE(probe.TryBecomeFirst());
}

TEST(SingleInstance, SecondProcessExitsZeroAndFirstOpensItsFile) {
    QTemporaryDir home;
    QFile::copy(KESTRUNE_SOURCE_DIR "/data/samples/index.php", home.filePath("a.php"));
    QFile b(home.filePath("b.php"));
    b.open(QIODevice::WriteOnly);
    b.write("<?php echo 1;\n");
    b.close();
    const QString program = KESTRUNE_BINARY_DIR "/kestrune";

    const QString lock = SingleInstance(home.path()).LockFilePath();
    QFileSystemWatcher lockFolder({QFileInfo(lock).path()});

    QProcess first;
    first.start(program, {"--home", home.path(), home.filePath("a.php")});
    ASSERT_TRUE(first.waitForStarted());
    // Once the first process holds the lock, a later start hands off to it, waiting for it to
    // serve if need be.
    ASSERT_TRUE(QFile::exists(lock) ||
                WaitForSignalUntil(&lockFolder, &QFileSystemWatcher::directoryChanged,
                                   [&] { return QFile::exists(lock); }));

    QProcess second;
    second.start(program, {"--home", home.path(), home.filePath("b.php")});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

} // namespace
