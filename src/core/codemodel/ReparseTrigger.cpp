/*
 * Records text changes and hands a change out once, after a quiet period, using the injected
 * clock.
 */
#include "core/codemodel/ReparseTrigger.h"

#include "core/Clock.h"

void TReparseTrigger::Request() {
    m_codeChanged = true;
    m_lastChange = m_clock.Now();
    ++m_generation;
}

bool TReparseTrigger::TakeAfterQuiet(std::chrono::milliseconds quiet) {
    // The pause must be strictly longer than `quiet`; at exactly `quiet` the request stays pending
    // for a later call.
    if (!m_codeChanged || m_clock.Now() - m_lastChange <= quiet)
        return false;
    m_codeChanged = false;
    return true;
}
