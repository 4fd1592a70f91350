#pragma once

#include "app/LocalSocket.h"

#include <QLockFile>
#include <QObject>
#include <chrono>
#include <memory>

class QSocketNotifier;

// Only one editor runs per user and program home. The first start holds a lock file and serves
// a local socket, both in a folder only this user may enter; a later start hands its file to it
// and ends. Each side makes sure the other runs as the same user before a byte passes. The lock
// and the socket go at a clean exit; those a crash left are taken over by the next start.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The longest hand-off line: a path of a few kilobytes. A longer one ends the connection.
    static constexpr qsizetype kMaxLine = 8 * 1024;
    // How long a later start tries to reach the first, which may be between taking the lock and
    // serving the socket.
    static constexpr std::chrono::milliseconds kConnectTime{2000};
    static constexpr std::chrono::milliseconds kConnectRetry{50};
    // How long it waits for the first to confirm the file, which it does from its event loop,
    // running once the window has been built.
    static constexpr std::chrono::milliseconds kAnswerTime{10000};
    // A connection that has sent no line by then is closed.
    static constexpr std::chrono::milliseconds kIdleTime{5000};

    enum class HandOffResult {
        Delivered,    // the first instance confirmed the file
        NotDelivered, // no instance of this user took it: start as one
        Unanswered,   // one took the connection but never confirmed: say so
    };

    // The lock and the socket live in HandOffFolder(); Usable() says whether there is one.
    explicit SingleInstance(const QString& home);
    // The lock and the socket live in `folder`, made when missing, refused unless private.
    SingleInstance(const QString& home, const QString& folder);
    // Stops serving and removes the socket and the lock file.
    ~SingleInstance() override;

    // False when no private folder was found for the lock and the socket: then every start
    // runs on its own, as Refusal() says why.
    bool Usable() const { return m_refusal.isEmpty(); }
    QString Refusal() const { return m_refusal; }

    // True when this process took the lock and so is the first instance; its socket listens from
    // then on, and a later start's connection waits there until Serve(). Needs no application
    // object, so a later start can hand its file over before anything else is made.
    bool TryBecomeFirst();
    // The first instance serves hand-offs from its event loop from now on, unless the socket
    // could not be made (a warning says so). Does nothing in a later start. Needs the
    // application object.
    void Serve();
    // Hands `path` (may be empty) to the running instance.
    HandOffResult HandOff(const QString& path);

    QString SocketPath() const { return m_socketPath; }
    QString LockFilePath() const { return m_lockPath; }

signals:
    // A later start handed over this path (empty when it had no argument).
    void FileHandedOff(const QString& path);

private:
    // Binds and listens on the socket at once, for Serve() to take over.
    void ListenNow();
    void AcceptConnections();

    QString m_refusal;
    QString m_socketPath;
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
    LocalSocket m_listening;
    std::unique_ptr<QSocketNotifier> m_serving; // once the event loop serves the socket
};
