#include "app/SingleInstance.h"

#include "app/SingleInstanceFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

const QByteArray kConfirmation = "ok\n";

bool SameUser(const LocalSocket& socket) {
    return socket.PeerUser() == ::geteuid();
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

// One later start's connection, served until it has sent its line or kIdleTime has passed.
class HandOffConnection : public QObject {
public:
    HandOffConnection(LocalSocket socket, SingleInstance& owner)
        : QObject(&owner), m_owner(owner), m_socket(std::move(socket)),
          m_readable(m_socket.Descriptor(), QSocketNotifier::Read, this) {
        connect(&m_readable, &QSocketNotifier::activated, this, &HandOffConnection::Read);
        QTimer::singleShot(SingleInstance::kIdleTime, this, &HandOffConnection::Close);
    }

private:
    void Read() {
        // One more byte than a line may have shows a line that is too long.
        if (!m_socket.Receive(m_line, SingleInstance::kMaxLine + 1)) {
            Close();
            return;
        }
        const qsizetype end = m_line.indexOf('\n');
        if (end < 0 ? m_line.size() > SingleInstance::kMaxLine
                    : end + 1 > SingleInstance::kMaxLine) {
            Close();
            return;
        }
        if (end < 0)
            return;
        // Three bytes always fit a fresh connection's buffer.
        m_socket.SendAll(kConfirmation, QDeadlineTimer(0));
        const QString path = DecodeLine(m_line.left(end + 1));
        Close();
        emit m_owner.FileHandedOff(path);
    }

    void Close() {
        m_readable.setEnabled(false);
        deleteLater();
    }

    SingleInstance& m_owner;
    LocalSocket m_socket;
    QSocketNotifier m_readable;
    QByteArray m_line;
};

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
}

SingleInstance::~SingleInstance() {
    m_serving.reset();
    if (m_listening.IsOpen()) {
        m_listening = LocalSocket();
        QFile::remove(m_socketPath);
    }
    m_lock.reset(); // the lock file goes with the lock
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
    QFile::remove(m_socketPath); // a socket file left by a crashed instance
    m_listening = LocalSocket::Listen(QFile::encodeName(m_socketPath));
}

void SingleInstance::Serve() {
    if (!m_lock || m_serving)
        return;
    if (!m_listening.IsOpen())
        ListenNow();
    if (!m_listening.IsOpen()) {
        qWarning("Kestrune: %s: %s", qPrintable(m_socketPath), std::strerror(errno));
        return;
    }
    m_serving = std::make_unique<QSocketNotifier>(m_listening.Descriptor(), QSocketNotifier::Read);
    connect(m_serving.get(), &QSocketNotifier::activated, this, &SingleInstance::AcceptConnections);
}

SingleInstance::HandOffResult SingleInstance::HandOff(const QString& path) {
    const QByteArray line = EncodeLine(path);
    if (!Usable() || line.size() > kMaxLine)
        return HandOffResult::NotDelivered;
    // The first instance may be between taking the lock and listening.
    const QDeadlineTimer connecting(kConnectTime);
    LocalSocket socket;
    while (!(socket = LocalSocket::Connect(QFile::encodeName(m_socketPath))).IsOpen()) {
        if (connecting.hasExpired())
            return HandOffResult::NotDelivered;
        std::this_thread::sleep_for(kConnectRetry);
    }
    if (!SameUser(socket))
        return HandOffResult::NotDelivered;
    const QDeadlineTimer answering(kAnswerTime);
    if (!socket.SendAll(line, answering))
        return HandOffResult::Unanswered;
    QByteArray answer;
    while (answer.size() < kConfirmation.size()) {
        const qsizetype had = answer.size();
        if (!socket.Receive(answer, kConfirmation.size(), answering) ||
            (answer.size() == had && answering.hasExpired()))
            return HandOffResult::Unanswered;
    }
    return answer == kConfirmation ? HandOffResult::Delivered : HandOffResult::Unanswered;
}

void SingleInstance::AcceptConnections() {
    LocalSocket connection;
    while ((connection = m_listening.Accept()).IsOpen()) {
        if (SameUser(connection))
            new HandOffConnection(std::move(connection), *this);
    }
    // Out of descriptors, say: the socket would stay readable and wake the loop without end.
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != ECONNABORTED) {
        qWarning("Kestrune: %s: %s", qPrintable(m_socketPath), std::strerror(errno));
        m_serving->setEnabled(false);
    }
}
