#pragma once

#include <QEventLoop>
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
