#include "app/SingleInstance.h"

#include "app/SingleInstanceFolder.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

const QByteArray kConfirmation = "ok\n";

// The user the process at the other end of `socket` ran as when it connected or listened.
std::optional<uid_t> PeerUser(const QLocalSocket& socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials,
                     &size) != 0)
        return std::nullopt;
    return credentials.uid;
}

bool SameUser(const QLocalSocket& socket) {
    return PeerUser(socket) == ::geteuid();
}

// A path as one line: its bytes, with "%", CR and LF percent-encoded.
QByteArray EncodeLine(const QString& path) {
    QByteArray line;
    for (const char byte : QFile::encodeName(path)) {
        if (byte == '%' || byte == '\n' || byte == '\r')
            line += QByteArray(1, byte).toPercentEncoding();
        else
            line += byte;
    }
    return line + '\n';
}

QString DecodeLine(QByteArray line) {
    line.chop(1);
    return QFile::decodeName(QByteArray::fromPercentEncoding(line));
}

int Remaining(const QDeadlineTimer& deadline) {
    return int(deadline.remainingTime());
}

} // namespace

SingleInstance::SingleInstance(const QString& home) : SingleInstance(home, QString()) {}

SingleInstance::SingleInstance(const QString& home, const QString& folder) {
    const QString chosen = folder.isEmpty() ? HandOffFolder(&m_refusal) : folder;
    if (!folder.isEmpty())
        m_refusal = MakePrivateFolder(folder);
    const QString name =
        QStringLiteral("kestrune-") +
        QString::fromLatin1(
            QCryptographicHash::hash(QDir(home).absolutePath().toUtf8(), QCryptographicHash::Sha1)
                .toHex()
                .left(12));
    m_socketPath = chosen + u'/' + name + QStringLiteral(".socket");
    m_lockPath = chosen + u'/' + name + QStringLiteral(".lock");
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::AcceptConnection);
}

SingleInstance::~SingleInstance() {
    // Closing the server removes its socket file; the lock file goes with the lock.
    m_server.close();
    if (m_waitingSocket >= 0) {
        ::close(m_waitingSocket);
        QFile::remove(m_socketPath);
    }
    m_lock.reset();
}

bool SingleInstance::TryBecomeFirst() {
    if (!Usable())
        return false;
    // The lock decides who is first; QLockFile takes over a lock whose owner has died, so a
    // crashed editor never blocks the next start.
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return false;
    }
    ListenNow();
    return true;
}

void SingleInstance::ListenNow() {
    QLocalServer::removeServer(m_socketPath); // a socket file left by a crashed instance
    const QByteArray path = QFile::encodeName(m_socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path)
        return; // Serve() says why
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return;
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket, SOMAXCONN) != 0) {
        ::close(socket);
        QFile::remove(m_socketPath);
        return;
    }
    m_waitingSocket = socket;
}

void SingleInstance::Serve() {
    if (!m_lock || m_server.isListening())
        return;
    if (m_waitingSocket >= 0) {
        const int socket = std::exchange(m_waitingSocket, -1);
        if (m_server.listen(qintptr(socket)))
            return;
        ::close(socket);
    }
    QLocalServer::removeServer(m_socketPath);
    if (!m_server.listen(m_socketPath))
        qWarning("Kestrune: %s: %s", qPrintable(m_socketPath), qPrintable(m_server.errorString()));
}

SingleInstance::HandOffResult SingleInstance::HandOff(const QString& path) {
    const QByteArray line = EncodeLine(path);
    if (!Usable() || line.size() > kMaxLine)
        return HandOffResult::NotDelivered;
    // The first instance may be between taking the lock and serving the socket.
    const QDeadlineTimer connecting(kConnectTime);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(Remaining(connecting)))
            break;
        socket.abort();
        if (connecting.hasExpired())
            return HandOffResult::NotDelivered;
        QThread::msleep(kConnectRetry.count());
    }
    if (!SameUser(socket))
        return HandOffResult::NotDelivered;
    const QDeadlineTimer answering(kAnswerTime);
    socket.write(line);
    if (!socket.waitForBytesWritten(Remaining(answering)))
        return HandOffResult::Unanswered;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(Remaining(answering)))
            return HandOffResult::Unanswered;
    return socket.readLine() == kConfirmation ? HandOffResult::Delivered
                                              : HandOffResult::Unanswered;
}

void SingleInstance::AcceptConnection() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!SameUser(*socket)) {
            socket->abort();
            continue;
        }
        // One more byte than a line may have shows a line that is too long.
        socket->setReadBufferSize(kMaxLine + 1);
        QTimer::singleShot(kIdleTime, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxLine)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine();
            if (line.size() > kMaxLine) {
                socket->abort();
                return;
            }
            const QString path = DecodeLine(line);
            socket->write(kConfirmation);
            socket->flush();
            socket->disconnectFromServer();
            emit FileHandedOff(path);
        });
    }
}
