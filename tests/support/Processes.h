#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QThread>

// True while the process `pid` runs; one that has ended and waits to be collected has not.
inline bool ProcessRuns(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state ...": the name may hold anything, the state follows its last ")".
    const QByteArray text = stat.readAll();
    const qsizetype state = text.lastIndexOf(')') + 2;
    return state >= 2 && state < text.size() && text[state] != 'Z' && text[state] != 'X';
}

// Waits for a process that has been killed to be gone; false if it still runs after
// `timeoutMs`. A kill is delivered at once, so this returns at once unless the kill missed.
inline bool WaitForProcessGone(qint64 pid, int timeoutMs = 5000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (ProcessRuns(pid)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}
