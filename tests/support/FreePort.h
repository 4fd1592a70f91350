#pragma once

#include <QtGlobal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A loopback TCP socket, listening when asked, on a port the system chose as free.
class LoopbackPort {
public:
    explicit LoopbackPort(bool listen = false) {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
        if (listen)
            ::listen(m_socket, 1);
    }
    ~LoopbackPort() { Release(); }
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;

    quint16 Port() const { return m_port; }
    // Lets the port go, for a server under test to take it.
    void Release() {
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
    }

private:
    int m_socket = -1;
    quint16 m_port = 0;
};

// A free loopback port.
inline quint16 FreePort() {
    return LoopbackPort().Port();
}
