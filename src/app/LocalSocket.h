#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <optional>
#include <sys/types.h>

struct sockaddr_un;

// A Unix domain stream socket, made with the system calls: the hand-off between starts needs
// nothing more, and a start then loads no network library and the ten it brings.
class LocalSocket {
public:
    LocalSocket() = default;
    LocalSocket(LocalSocket&& other) noexcept;
    LocalSocket& operator=(LocalSocket&& other) noexcept;
    LocalSocket(const LocalSocket&) = delete;
    LocalSocket& operator=(const LocalSocket&) = delete;
    ~LocalSocket();

    // A socket listening at `path` that only this user may connect to, never blocking in
    // Accept(); closed when it could not be made, with errno saying why.
    static LocalSocket Listen(const QByteArray& path);
    // A connection to the socket listening at `path`; closed when none listens there.
    static LocalSocket Connect(const QByteArray& path);

    bool IsOpen() const { return m_descriptor >= 0; }
    int Descriptor() const { return m_descriptor; }

    // The next connection waiting at a listening socket, never blocking; closed when none waits.
    LocalSocket Accept() const;
    // The user the process at the other end ran as when it connected or listened.
    std::optional<uid_t> PeerUser() const;
    // Sends all of `bytes` unless `deadline` passes first or the other end goes.
    bool SendAll(const QByteArray& bytes, const QDeadlineTimer& deadline) const;
    // Appends what has arrived to `received`, at most up to `limit` bytes in all, waiting for
    // something until `deadline` (never, with the default). False once the other end has closed,
    // or on an error.
    bool Receive(QByteArray& received, qsizetype limit,
                 const QDeadlineTimer& deadline = QDeadlineTimer(0)) const;

private:
    explicit LocalSocket(int descriptor) : m_descriptor(descriptor) {}
    // A new non-blocking socket, and the address of `path` in `address`; closed when either
    // cannot be made.
    static LocalSocket Unbound(const QByteArray& path, sockaddr_un& address);

    int m_descriptor = -1;
};
