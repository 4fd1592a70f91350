/*
 * Wraps one Unix-domain stream socket descriptor, owns it, closes it on destruction, and can be
 * moved but not copied. Listen and Connect build their socket through Unbound. Listen binds it,
 * restricts the socket file to its owner and listens; Accept then takes connections from it. Every
 * descriptor is created non-blocking and close-on-exec. SendAll and Receive wait with poll until a
 * QDeadlineTimer passes. A failure returns an empty socket with errno left set.
 */
#include "app/LocalSocket.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

// The address of `path`; false when the path is too long for one.
bool AddressOf(const QByteArray& path, sockaddr_un& address) {
    // Zeroing the whole address also supplies the terminating NUL after the copied path.
    address = {};
    address.sun_family = AF_UNIX;
    // The path must leave room for that NUL. With Linux's 108-byte sun_path, at most 107 bytes
    // fit.
    if (size_t(path.size()) >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

// Waits until `descriptor` is ready for `events` or `deadline` passes.
bool WaitFor(int descriptor, short events, const QDeadlineTimer& deadline) {
    pollfd watched{descriptor, events, 0};
    for (;;) {
        // A forever deadline gives remainingTime -1, which makes poll wait without limit. An
        // expired deadline gives 0, which only checks.
        const int ready = ::poll(&watched, 1, int(deadline.remainingTime()));
        // Interrupted waits are retried. The result is false on timeout or error.
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

bool WouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

} // namespace

LocalSocket::LocalSocket(LocalSocket&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

LocalSocket& LocalSocket::operator=(LocalSocket&& other) noexcept {
    if (this != &other) {
        // The socket's own descriptor is closed before it takes over the other's.
        if (IsOpen())
            ::close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

LocalSocket::~LocalSocket() {
    if (IsOpen())
        ::close(m_descriptor);
}

LocalSocket LocalSocket::Unbound(const QByteArray& path, sockaddr_un& address) {
    if (!AddressOf(path, address))
        return {};
    return LocalSocket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

LocalSocket LocalSocket::Listen(const QByteArray& path) {
    sockaddr_un address;
    LocalSocket socket = Unbound(path, address);
    if (!socket.IsOpen())
        return {};
    if (::bind(socket.m_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
        0)
        return {};
    // The socket file is made readable and writable by its owner only. If that or listen fails,
    // the file is removed, and errno is saved around unlink so the caller sees the first error.
    if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 ||
        ::listen(socket.m_descriptor, SOMAXCONN) != 0) {
        const int error = errno;
        ::unlink(path.constData());
        errno = error;
        return {};
    }
    return socket;
}

LocalSocket LocalSocket::Connect(const QByteArray& path) {
    // Never blocking: a first instance whose queue is full refuses at once (EAGAIN) and the
    // caller tries again within its own time.
    sockaddr_un address;
    LocalSocket socket = Unbound(path, address);
    if (!socket.IsOpen())
        return {};
    int connected;
    do
        connected = ::connect(socket.m_descriptor, reinterpret_cast<const sockaddr*>(&address),
                              sizeof address);
    while (connected != 0 && errno == EINTR);
    if (connected != 0)
        return {};
    return socket;
}

LocalSocket LocalSocket::Accept() const {
    for (;;) {
        // The listening socket is non-blocking, so with no pending connection this returns an
        // empty socket with errno EAGAIN.
        const int accepted =
            ::accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (accepted >= 0 || errno != EINTR)
            return LocalSocket(accepted);
    }
}

std::optional<uid_t> LocalSocket::PeerUser() const {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    // SO_PEERCRED gives the user ID of the process on the other end.
    if (::getsockopt(m_descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return credentials.uid;
}

bool LocalSocket::SendAll(const QByteArray& bytes, const QDeadlineTimer& deadline) const {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE failure instead of a SIGPIPE.
        const ssize_t now = ::send(m_descriptor, bytes.constData() + sent,
                                   size_t(bytes.size() - sent), MSG_NOSIGNAL);
        // A partial send only advances the offset, and the loop sends the rest.
        if (now >= 0)
            sent += now;
        else if (errno == EINTR || (WouldBlock() && WaitFor(m_descriptor, POLLOUT, deadline)))
            continue;
        else
            return false;
    }
    return true;
}

bool LocalSocket::Receive(QByteArray& received, qsizetype limit,
                          const QDeadlineTimer& deadline) const {
    char buffer[4096];
    for (;;) {
        // The limit caps the total buffered. With a limit of 10000 and 8000 already received, at
        // most 2000 bytes are read.
        const qsizetype room =
            std::min<qsizetype>(qsizetype(sizeof buffer), limit - received.size());
        if (room <= 0)
            return true;
        const ssize_t got = ::recv(m_descriptor, buffer, size_t(room), 0);
        // At most one chunk is appended per call, and the call returns as soon as any data
        // arrives.
        if (got > 0) {
            received.append(buffer, got);
            return true;
        }
        // Zero bytes means the peer closed the connection.
        if (got == 0)
            return false;
        if (errno == EINTR)
            continue;
        if (!WouldBlock())
            return false;
        // A passed deadline returns true with nothing appended, so the caller tells the cases
        // apart by the buffer's size.
        if (!WaitFor(m_descriptor, POLLIN, deadline))
            return true; // nothing yet
    }
}
