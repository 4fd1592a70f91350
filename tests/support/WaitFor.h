#pragma once

#include "support/Files.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Runs the event loop until `sender` emits `signal` at a moment when `done()` holds; false if
// that did not happen within `timeoutMs`.
template <class Sender, class Signal, class Done>
bool WaitForSignalUntil(Sender* sender, Signal signal, Done done, int timeoutMs = 30000) {
    QEventLoop loop;
    bool reached = false;
    const QMetaObject::Connection connection = QObject::connect(sender, signal, &loop, [&] {
        if (!done())
            return;
        reached = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return reached;
}

// Runs the event loop until `sender` emits `signal`; false if it did not within `timeoutMs`.
template <class Sender, class Signal>
bool WaitForSignal(Sender* sender, Signal signal, int timeoutMs = 30000) {
    return WaitForSignalUntil(
        sender, signal, [] { return true; }, timeoutMs);
}

// Runs the event loop until the existing file at `path` holds `bytes`, such as what a running
// program has written so far; false if it did not within `timeoutMs`.
inline bool WaitForFileBytes(const QString& path, const QByteArray& bytes, int timeoutMs = 30000) {
    QFileSystemWatcher watcher({path});
    const QDeadlineTimer deadline(timeoutMs);
    while (ReadBytes(path) != bytes)
        if (deadline.hasExpired() || !WaitForSignal(&watcher, &QFileSystemWatcher::fileChanged,
                                                    int(deadline.remainingTime())))
            return false;
    return true;
}
