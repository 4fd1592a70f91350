#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>

// Runs the event loop until `sender` emits `signal`; false if it did not within `timeoutMs`.
template <class Sender, class Signal>
bool WaitForSignal(Sender* sender, Signal signal, int timeoutMs = 30000) {
    QEventLoop loop;
    bool emitted = false;
    const QMetaObject::Connection connection = QObject::connect(sender, signal, &loop, [&] {
        emitted = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return emitted;
}
