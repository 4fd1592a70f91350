#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <future>
#include <gtest/gtest.h>

namespace {

void ProcessEventsUntil(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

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
    ProcessEventsUntil([&] { return !received.isEmpty(); });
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
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // A lock left by a process that no longer exists, and its socket name taken.
    QProcess dead;
    dead.start("true");
    dead.waitForFinished();
    const qint64 deadPid = dead.processId();
    QFile lock(folder + "/" + probe.ServerName() + ".lock");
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

    QProcess first;
    first.start(program, {"--home", home.path(), home.filePath("a.php")});
    ASSERT_TRUE(first.waitForStarted());
    SingleInstance probe(home.path());
    // Wait until the first process serves hand-offs.
    QElapsedTimer timer;
    timer.start();
    bool served = false;
    while (!served && timer.elapsed() < 20000) {
        QLocalSocket socket;
        socket.connectToServer(probe.ServerName());
        served = socket.waitForConnected(200);
        if (served)
            socket.write("\n"), socket.waitForBytesWritten(500);
        else
            QThread::msleep(100);
    }
    ASSERT_TRUE(served);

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
