/*
 * Truncates the steady clock's time since its epoch to whole milliseconds.
 */
#include "core/Clock.h"

std::chrono::milliseconds TSteadyClock::Now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}
