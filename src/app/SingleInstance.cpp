#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <unistd.h>

namespace {

constexpr int kHandOffTimeoutMs = 3000;

QString RuntimeFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
}

} // namespace

SingleInstance::SingleInstance(const QString& home) {
    const QByteArray homeHash =
        QCryptographicHash::hash(QDir(home).absolutePath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(12);
    m_serverName =
        QStringLiteral("kestrune-%1-%2").arg(getuid()).arg(QString::fromLatin1(homeHash));
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::AcceptConnection);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::LockFilePath() const {
    return RuntimeFolder() + u'/' + m_serverName + ".lock";
}

bool SingleInstance::TryBecomeFirst() {
    // The lock decides who is first; QLockFile takes over a lock whose owner has died, so a
    // crashed editor never blocks the next start.
    m_lock = std::make_unique<QLockFile>(LockFilePath());
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return false;
    }
    QLocalServer::removeServer(m_serverName); // a socket file left by a crashed instance
    return m_server.listen(m_serverName);
}

bool SingleInstance::HandOff(const QString& path) {
    // The first instance may still be starting: keep trying for a short while.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kHandOffTimeoutMs) {
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(500)) {
            socket.write(path.toUtf8() + '\n');
            if (!socket.waitForBytesWritten(1000))
                return false;
            socket.waitForReadyRead(1000); // the first instance acknowledges
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

void SingleInstance::AcceptConnection() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QString path = QString::fromUtf8(socket->readLine()).chopped(1);
            socket->write("ok\n");
            socket->flush();
            emit FileHandedOff(path);
        });
    }
}
