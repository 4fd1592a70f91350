#pragma once

#include <unistd.h>

// While alive, file permissions are checked as the unprivileged user "nobody" when the tests run
// as root, so a read-only folder really refuses writes.
class Unprivileged {
public:
    Unprivileged() : m_wasRoot(geteuid() == 0) {
        if (m_wasRoot && seteuid(65534) != 0)
            m_wasRoot = false;
    }
    ~Unprivileged() {
        if (m_wasRoot)
            (void)seteuid(0);
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    bool m_wasRoot;
};
