/*
 * Exercises the single-instance handshake: the first start for a home takes a lock file and
 * listens on a socket in a private folder, and later starts for the same home send it a file path
 * instead of running on. The usual order is TryBecomeFirst and then Serve on the first, and
 * HandOff on a later instance. A hand-off blocks until it is answered, so it runs on a worker
 * thread while the test thread processes events for the first, which only answers from its event
 * loop. Place gives each test its own folder and home, and RawSocket binds a socket by hand so a
 * test can act as a silent first instance or one owned by another user. The last two tests start
 * the real program binary.
 */
#include "app/SingleInstance.h"
#include "app/LocalSocket.h"
#include "app/SingleInstanceFolder.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using HandOffResult = SingleInstance::HandOffResult;

// A private folder for the lock and the socket, and a program home.
struct Place {
    // root must stay declared first, because the two paths below are built from it in member
    // order; they are only paths and are not created here, so the tests see what SingleInstance
    // itself makes.
    QTemporaryDir root;
    QString folder = root.filePath("run");
    QString home = root.filePath("home");

    // QDir::System makes socket files show up too, so a count of 2 means the lock file and the
    // socket.
    QStringList Entries() const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    }
};

// A socket file bound at `path` by hand; listening when `listen`, with the process running as
// `user` at that moment, which the socket remembers as its owner's.
class RawSocket {
public:
    RawSocket(const QString& path, bool listen, uid_t user = ::geteuid())
        : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::copy(name.begin(), name.end(), address.sun_path);
        // Binding creates the socket file at the path; with listen false the file is left behind
        // with no one accepting on it.
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        if (!listen)
            return;
        const uid_t own = ::geteuid();
        // listen runs under the given effective user, which needs root when that user differs, and
        // the effective user is switched back right after so the rest of the test runs as before.
        EXPECT_EQ(::seteuid(user), 0);
        EXPECT_EQ(::listen(m_fd, 4), 0);
        EXPECT_EQ(::seteuid(own), 0);
    }
    // Closing the descriptor leaves the bound socket file in place, so it outlives this object.
    ~RawSocket() { ::close(m_fd); }
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    // Takes the next connection, reads what it sends until it is closed or `bytes` came, and
    // closes it without an answer.
    QByteArray AcceptAndRead(qsizetype bytes) const {
        // Blocks until a connection is queued on the listening socket.
        const int connection = ::accept(m_fd, nullptr, nullptr);
        QByteArray received;
        char buffer[256];
        // Stops at end of stream, on a read error, or once at least bytes have arrived; one read
        // can overshoot bytes by up to the buffer size.
        while (received.size() < bytes) {
            const ssize_t got = ::read(connection, buffer, sizeof buffer);
            if (got <= 0)
                break;
            received.append(buffer, got);
        }
        ::close(connection);
        return received;
    }

private:
    int m_fd;
};

} // namespace

TEST(SingleInstance, SecondStartHandsItsFileToTheFirst) {
    QTemporaryDir home;
    // With only a home given, the instance picks its own folder; Refusal's text is printed when
    // the folder failed its checks.
    SingleInstance first(home.path());
    ASSERT_TRUE(first.Usable()) << first.Refusal().toStdString();
    ASSERT_TRUE(first.TryBecomeFirst());
    first.Serve();
    QStringList received;
    QObject::connect(&first, &SingleInstance::FileHandedOff,
                     [&](const QString& path) { received << path; });

    SingleInstance second(home.path());
    EXPECT_FALSE(second.TryBecomeFirst());
    // HandOff waits for the first's answer, so it goes to a worker thread and leaves this thread
    // free to run the events that WaitForSignal processes.
    auto handOff = std::async(std::launch::async, [&] { return second.HandOff("/x/b.php"); });
    // The first instance serves the hand-off only while its event loop runs.
    EXPECT_TRUE(WaitForSignal(&first, &SingleInstance::FileHandedOff, 5000));
    EXPECT_EQ(handOff.get(), HandOffResult::Delivered);
    EXPECT_EQ(received, QStringList({"/x/b.php"}));
}

TEST(SingleInstance, AStartWhileTheFirstIsNotServingYetIsAnsweredOnceItServes) {
    Place place;
    SingleInstance first(place.home, place.folder);
    ASSERT_TRUE(first.TryBecomeFirst());
    // The socket listens with the lock, before the first has made its application object.
    EXPECT_EQ(place.Entries().size(), 2);
    QStringList received;
    QObject::connect(&first, &SingleInstance::FileHandedOff,
                     [&](const QString& path) { received << path; });

    SingleInstance second(place.home, place.folder);
    EXPECT_FALSE(second.TryBecomeFirst());
    second.Serve(); // a later start never serves
    // Its connection waits at the socket until the first serves.
    auto handOff = std::async(std::launch::async, [&] { return second.HandOff("/x/late.php"); });
    // Two connect retries pass, so the hand-off has already tried and is still waiting when the
    // first starts serving.
    QThread::msleep(2 * SingleInstance::kConnectRetry.count());
    first.Serve();
    // Serving adds no files: the same two entries remain.
    EXPECT_EQ(place.Entries().size(), 2);
    EXPECT_TRUE(WaitForSignal(&first, &SingleInstance::FileHandedOff, 5000));
    EXPECT_EQ(handOff.get(), HandOffResult::Delivered);
    EXPECT_EQ(received, QStringList({"/x/late.php"}));
}

TEST(SingleInstance, AnyPathArrivesWhole) {
    Place place;
    SingleInstance first(place.home, place.folder);
    ASSERT_TRUE(first.TryBecomeFirst());
    first.Serve();
    QStringList received;
    QObject::connect(&first, &SingleInstance::FileHandedOff,
                     [&](const QString& path) { received << path; });
    // The empty path, one with spaces, percent escapes, LF and CR, one in Cyrillic and one of 4001
    // characters; received must equal this list item for item and in order, so no newline inside a
    // path may cut the line that carries it.
    const QStringList paths = {"", "/a b/c%41\n%0A\rd.php", "/в пути/файл.php",
                               "/" + QString(4000, 'x')};
    for (const QString& path : paths) {
        // A new later instance for each path, each making one hand-off.
        SingleInstance second(place.home, place.folder);
        auto handOff = std::async(std::launch::async, [&] { return second.HandOff(path); });
        EXPECT_TRUE(WaitForSignal(&first, &SingleInstance::FileHandedOff, 5000));
        EXPECT_EQ(handOff.get(), HandOffResult::Delivered);
    }
    EXPECT_EQ(received, paths);
}

TEST(SingleInstance, OtherHomesRunTheirOwnInstance) {
    QTemporaryDir a, b;
    SingleInstance first(a.path());
    SingleInstance other(b.path());
    // Each home has its own lock, so both become first.
    EXPECT_TRUE(first.TryBecomeFirst());
    EXPECT_TRUE(other.TryBecomeFirst());
}

TEST(SingleInstance, TheFolderIsMadePrivateWhenMissing) {
    Place place;
    SingleInstance first(place.home, place.folder);
    EXPECT_TRUE(first.Usable()) << first.Refusal().toStdString();
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(place.folder).constData(), &status), 0);
    // The 07777 mask keeps the setuid, setgid and sticky bits in view, so only 0700 passes.
    EXPECT_EQ(status.st_mode & 07777, S_IRWXU);
    EXPECT_TRUE(first.TryBecomeFirst());
}

TEST(SingleInstance, AFolderOthersCanEnterOrOwnIsRefused) {
    struct Case {
        const char* what;
        std::function<void(const QString& folder, const QString& root)> make;
        // Cases marked here are skipped unless the test runs as root.
        bool needsRoot;
    } cases[] = {
        {"open to others",
         [](const QString& folder, const QString&) {
             QDir().mkpath(folder);
             ::chmod(QFile::encodeName(folder).constData(), 0755);
         },
         false},
        {"writable by the group",
         [](const QString& folder, const QString&) {
             QDir().mkpath(folder);
             ::chmod(QFile::encodeName(folder).constData(), 0770);
         },
         false},
        {"another user's",
         [](const QString& folder, const QString&) {
             QDir().mkpath(folder);
             ::chmod(QFile::encodeName(folder).constData(), 0700);
             ::chown(QFile::encodeName(folder).constData(), 65534, 65534);
         },
         true},
        {"a link to a private folder",
         [](const QString& folder, const QString& root) {
             const QString real = root + "/real";
             QDir().mkpath(real);
             ::chmod(QFile::encodeName(real).constData(), 0700);
             // The link's target passes the checks by itself, so the refusal has to come from the
             // folder path being a link.
             QFile::link(real, folder);
         },
         false},
        {"a file",
         [](const QString& folder, const QString&) {
             // An empty regular file stands where the folder should be.
             QFile file(folder);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::geteuid() != 0)
            continue;
        Place place;
        c.make(place.folder, place.root.path());
        // Every case has a non-empty reason, and an instance on such a folder refuses every step
        // and creates neither lock nor socket.
        EXPECT_FALSE(PrivateFolderRefusal(place.folder).isEmpty());
        SingleInstance instance(place.home, place.folder);
        EXPECT_FALSE(instance.Usable());
        EXPECT_FALSE(instance.Refusal().isEmpty());
        EXPECT_FALSE(instance.TryBecomeFirst());
        EXPECT_EQ(instance.HandOff("/x/a.php"), HandOffResult::NotDelivered);
        EXPECT_FALSE(QFileInfo::exists(instance.LockFilePath()));
        EXPECT_FALSE(QFileInfo::exists(instance.SocketPath()));
    }
}

TEST(SingleInstance, NeverTalksToASocketOfAnotherUser) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to listen as another user";
    Place place;
    SingleInstance second(place.home, place.folder);
    ASSERT_TRUE(second.Usable());
    // A listening socket recorded as owned by another user id, bound at the path the second
    // connects to.
    const RawSocket theirs(second.SocketPath(), true, 65534);
    EXPECT_EQ(second.HandOff("/secret/path.php"), HandOffResult::NotDelivered);
    // The other user's socket is accepted from here and gets no byte of the path.
    EXPECT_EQ(theirs.AcceptAndRead(100), "");
}

TEST(SingleInstance, AFirstInstanceThatNeverConfirmsIsUnanswered) {
    Place place;
    SingleInstance second(place.home, place.folder);
    ASSERT_TRUE(second.Usable());
    const RawSocket silent(second.SocketPath(), true);
    // Reads on a worker thread until 9 bytes, the length of "/x/a.php" plus its newline, or until
    // the client closes.
    auto read = std::async(std::launch::async, [&] { return silent.AcceptAndRead(9); });
    // The line goes out, but the peer closes without confirming, which HandOff reports as
    // Unanswered rather than NotDelivered.
    EXPECT_EQ(second.HandOff("/x/a.php"), HandOffResult::Unanswered);
    EXPECT_EQ(read.get(), "/x/a.php\n");
}

TEST(SingleInstance, ALineLongerThanAPathClosesTheConnection) {
    Place place;
    SingleInstance first(place.home, place.folder);
    ASSERT_TRUE(first.TryBecomeFirst());
    first.Serve();
    int handedOff = 0;
    QObject::connect(&first, &SingleInstance::FileHandedOff, [&] { ++handedOff; });
    // Connects directly so the test can send a line that HandOff would never send.
    const LocalSocket client = LocalSocket::Connect(QFile::encodeName(first.SocketPath()));
    ASSERT_TRUE(client.IsOpen());
    // The first closes the connection, unanswered, once the line has outgrown a path.
    const QDeadlineTimer deadline(30000);
    // Sends from a worker thread while this one processes events, since the first only reads
    // inside its event loop.
    auto closed = std::async(std::launch::async, [&] {
        client.SendAll(QByteArray(SingleInstance::kMaxLine + 100, 'a') + '\n', deadline);
        QByteArray answer;
        // Reads until the peer closes; nullopt means the deadline passed first, and an empty
        // answer means the first closed without replying.
        while (client.Receive(answer, 100, deadline))
            if (deadline.hasExpired())
                return std::optional<QByteArray>();
        return std::optional(answer);
    });
    // Pumps events until the worker is done; a plain get here would stall the event loop the first
    // needs.
    while (closed.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QCoreApplication::processEvents();
    EXPECT_EQ(closed.get(), std::optional<QByteArray>(""));
    EXPECT_EQ(handedOff, 0);
    // A 10000-character path gives NotDelivered, with the first still serving but no event loop
    // running here.
    EXPECT_EQ(SingleInstance(place.home, place.folder).HandOff(QString(10000, 'p')),
              HandOffResult::NotDelivered);
}

TEST(SingleInstance, LockAndSocketGoAtACleanExitAndThoseOfACrashAreTakenOver) {
    Place place;
    {
        SingleInstance first(place.home, place.folder);
        ASSERT_TRUE(first.TryBecomeFirst());
        first.Serve();
        // Lock and socket both exist while the first serves.
        EXPECT_EQ(place.Entries().size(), 2);
    }
    // Leaving the scope destroys the instance, and both files are gone.
    EXPECT_EQ(place.Entries(), QStringList());

    // What a crashed instance leaves: a lock naming a process that no longer exists, and its
    // socket file.
    SingleInstance next(place.home, place.folder);
    QProcess dead;
    dead.start("true");
    dead.waitForFinished();
    // processId can be 0 once the process has ended, so the lock below then uses a fixed id
    // instead.
    const qint64 deadPid = dead.processId();
    QFile lock(next.LockFilePath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // A process id, a name and this machine's host name, one per line, so the lock reads as left
    // by a local process that has died.
    lock.write(QByteArray::number(deadPid > 0 ? deadPid : 999999) + "\nkestrune\n" +
               QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    { const RawSocket left(next.SocketPath(), false); }
    ASSERT_TRUE(QFileInfo::exists(next.SocketPath()));

    // TryBecomeFirst succeeds despite the stale lock and the dead socket file, and the hand-off
    // below shows that the new socket works.
    EXPECT_TRUE(next.TryBecomeFirst());
    next.Serve();
    SingleInstance later(place.home, place.folder);
    auto handOff = std::async(std::launch::async, [&] { return later.HandOff("/x/c.php"); });
    EXPECT_TRUE(WaitForSignal(&next, &SingleInstance::FileHandedOff, 5000));
    EXPECT_EQ(handOff.get(), HandOffResult::Delivered);
}

TEST(SingleInstance, SecondProcessExitsZeroAndFirstOpensItsFile) {
    QTemporaryDir home;
    // The first process opens a.php and the second hands b.php off.
    QFile::copy(KESTRUNE_SOURCE_DIR "/data/samples/index.php", home.filePath("a.php"));
    QFile b(home.filePath("b.php"));
    b.open(QIODevice::WriteOnly);
    b.write("<?php echo 1;\n");
    b.close();
    const QString program = KESTRUNE_BINARY_DIR "/kestrune";

    // A temporary instance is built only to learn the lock path for this home.
    const QString lock = SingleInstance(home.path()).LockFilePath();
    // Watching the lock's folder lets the wait below wake on a change rather than poll.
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
    // The second must end on its own within 30 s with exit code 0 after handing b.php off.
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    // The first is still running after the hand-off; the test ends it with kill.
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

TEST(SingleInstance, ASecondStartThatNoOneServesRunsByItself) {
    QTemporaryDir home;
    const QString file = home.filePath("b.php");
    QFile b(file);
    b.open(QIODevice::WriteOnly);
    b.close();
    // The lock is held by a live process (this one) that serves no socket.
    QLockFile held(SingleInstance(home.path()).LockFilePath());
    // tryLock(0) takes the lock at once or fails without waiting.
    ASSERT_TRUE(held.tryLock(0));

    QProcess second;
    second.start(KESTRUNE_BINARY_DIR "/kestrune", {"--home", home.path(), file});
    ASSERT_TRUE(second.waitForStarted());
    // It gives up the hand-off and opens the file itself instead of ending.
    EXPECT_FALSE(second.waitForFinished(int(3 * SingleInstance::kConnectTime.count())));
    EXPECT_EQ(second.state(), QProcess::Running);
    second.kill();
    second.waitForFinished();
}
