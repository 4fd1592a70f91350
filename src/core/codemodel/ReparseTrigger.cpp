#include "core/codemodel/ReparseTrigger.h"

#include <QElapsedTimer>

bool CodeChanged = false;
qint64 LastChangeTick = 0;

qint64 TickCount() {
    static QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

void RequestReparse() {
    CodeChanged = true;
    LastChangeTick = TickCount();
}
