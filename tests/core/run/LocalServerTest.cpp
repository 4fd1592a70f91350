/*
 * Checks TLocalServer, which runs a PHP interpreter as a web server over a site folder on a
 * loopback port, along with LocalServerUrl and LocalServerPort. Get speaks raw HTTP/1.0 over a
 * POSIX socket, and ProcessGone asks the kernel whether a process id still exists. StartAndWait
 * blocks on a local event loop until Start reports success or a failure text.
 */
#include "core/run/LocalServer.h"
#include "support/EventLoopTest.h"
#include "support/Files.h"
#include "support/FreePort.h"
#include "support/Interpreters.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The body of the answer to a plain GET of `target` from the loopback address at `port`.
QByteArray Get(quint16 port, const QByteArray& target) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QByteArray answer;
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // HTTP/1.0 without keep-alive makes the server close the connection after answering, which
        // is what ends the read loop.
        const QByteArray request = "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
        if (::write(socket, request.data(), size_t(request.size())) == request.size()) {
            char buffer[4096];
            for (ssize_t got; (got = ::read(socket, buffer, sizeof buffer)) > 0;)
                answer.append(buffer, got);
        }
    }
    ::close(socket);
    // The body starts after the first blank line. With no header end, including a refused
    // connection, the result is empty.
    const qsizetype body = answer.indexOf("\r\n\r\n");
    return body < 0 ? QByteArray() : answer.mid(body + 4);
}

bool ProcessGone(qint64 pid) {
    // Signal 0 only tests for the process. ESRCH means none exists, while EPERM, a process owned
    // by another user, does not count as gone.
    return ::kill(pid_t(pid), 0) == -1 && errno == ESRCH;
}

class LocalServerTest : public EventLoopTest {
protected:
    QTemporaryDir site;
    QStringList output;
    TLocalServer server{[this](const QString& line) { output << line; }};

    // Starts the server and runs the event loop until it is ready; why it failed, or empty.
    QString StartAndWait(const TLocalServerSetup& setup) {
        // A sentinel that no real result equals, since success is the empty string. If Start calls
        // back before returning, the loop is skipped.
        QString result = QStringLiteral("(no answer)");
        QEventLoop loop;
        server.Start(setup, [&](const QString& failure) {
            result = failure;
            loop.quit();
        });
        if (result == QStringLiteral("(no answer)")) {
            // Gives up after 30 s so a server that never answers cannot hang the test; the
            // sentinel is then returned.
            QTimer::singleShot(30000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return result;
    }
};

} // namespace

TEST(LocalServerUrl, DocumentsUnderTheRootOnly) {
    struct Case {
        QString root, document, url;
    } cases[] = {
        {"/srv/www", "/srv/www/index.php", "http://127.0.0.1:8080/index.php"},
        {"/srv/www/", "/srv/www/blog/страница один.php",
         "http://127.0.0.1:8080/blog/%D1%81%D1%82%D1%80%D0%B0%D0%BD%D0%B8%D1%86%D0%B0%20%D0%BE%D0%"
         "B4%D0%B8%D0%BD.php"},
        {"/srv/www", "/srv/www/../etc/passwd", ""},
        {"/srv/www", "/srv/www2/index.php", ""},
        {"/srv/www", "/srv/www", ""},
        {"", "/srv/www/index.php", ""},
    };
    // Only documents strictly under the root get a URL. A '..' leaving the root, a sibling folder
    // sharing the prefix, the root itself and an empty root all give an empty one. A trailing
    // slash on the root changes nothing, and non-ASCII names are percent-encoded as UTF-8.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document.toStdString());
        EXPECT_EQ(LocalServerUrl(c.root, 8080, c.document).toString(QUrl::FullyEncoded), c.url);
    }
}

TEST(LocalServerPort, NumbersFromOneTo65535) {
    EXPECT_EQ(LocalServerPort("8080"), 8080);
    EXPECT_EQ(LocalServerPort(" 80 "), 80);
    // Surrounding spaces are accepted; anything outside 1 to 65535, or not wholly digits, gives 0.
    for (const char* bad : {"", "0", "65536", "-1", "80a", "http"})
        EXPECT_EQ(LocalServerPort(bad), 0) << bad;
}

TEST_F(LocalServerTest, ServesTheRootOnLoopbackUntilStopped) {
    WriteBytes(site.filePath("hello.php"),
               "<?php echo 'Привет, ', htmlspecialchars($_GET['name'] ?? 'никто');");
    const quint16 port = FreePort();
    const TLocalServerSetup setup{PhpCliPath(), site.path(), port};
    ASSERT_EQ(StartAndWait(setup), QString());
    ASSERT_TRUE(server.Listening());
    const qint64 pid = server.ProcessId();
    // The name parameter is percent-encoded UTF-8 and must come back decoded and HTML-escaped, in
    // UTF-8.
    EXPECT_EQ(Get(port, "/hello.php?name=%D0%9C%D0%B8%D1%80"), "Привет, Мир");
    EXPECT_TRUE(output.first().endsWith(") started")) << output.join('\n').toStdString();

    // The same setup again is the same server, ready at once.
    EXPECT_EQ(StartAndWait(setup), QString());
    EXPECT_EQ(server.ProcessId(), pid);

    server.Stop();
    EXPECT_FALSE(server.Listening());
    // The process is gone as soon as Stop returns, with no waiting.
    EXPECT_TRUE(ProcessGone(pid));
    EXPECT_TRUE(Get(port, "/hello.php").isEmpty());
}

TEST_F(LocalServerTest, AnotherSetupRestartsIt) {
    const TLocalServerSetup first{PhpCliPath(), site.path(), FreePort()};
    ASSERT_EQ(StartAndWait(first), QString());
    const qint64 pid = server.ProcessId();
    TLocalServerSetup second = first;
    // Changing the port alone is enough for a new process, and the old one is gone once Start has
    // reported.
    second.Port = FreePort();
    ASSERT_EQ(StartAndWait(second), QString());
    EXPECT_NE(server.ProcessId(), pid);
    EXPECT_TRUE(ProcessGone(pid));
}

TEST_F(LocalServerTest, APortInUseIsReportedWithTheServersWords) {
    LoopbackPort taken(true);
    const QString failure = StartAndWait({PhpCliPath(), site.path(), taken.Port()});
    // The interpreter's own bind failure text reaches the failure.
    EXPECT_TRUE(failure.contains("Failed to listen")) << failure.toStdString();
    EXPECT_FALSE(server.Listening());
    EXPECT_EQ(server.ProcessId(), 0);
}

TEST_F(LocalServerTest, AMissingInterpreterIsReported) {
    const QString failure = StartAndWait({site.filePath("no-php"), site.path(), FreePort()});
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_FALSE(server.Listening());
}
