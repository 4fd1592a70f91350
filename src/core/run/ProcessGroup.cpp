#include "core/run/ProcessGroup.h"

#include <QProcess>
#include <csignal>
#include <unistd.h>

void StartInOwnGroup(QProcess& process) {
    // Runs in the child between fork and exec: only async-signal-safe calls belong here.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
}

void KillGroup(qint64 leader) {
    if (leader > 1)
        ::kill(-pid_t(leader), SIGKILL);
}
