#pragma once

#include <QtGlobal>

// Every text change, document load and tab switch sets CodeChanged and stamps LastChangeTick
// (milliseconds on a monotonic clock); the code inspector's timer consumes them once the user
// has paused typing.
extern bool CodeChanged;
extern qint64 LastChangeTick;

qint64 TickCount();
void RequestReparse();
