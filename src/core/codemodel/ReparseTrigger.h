#pragma once

#include <chrono>

class TClock;

// Every text change, document load and tab switch requests a re-parse; the code inspector's
// timer takes the request once the user has paused typing.
class TReparseTrigger {
public:
    explicit TReparseTrigger(const TClock& clock) : m_clock(clock) {}

    // Sets CodeChanged and stamps the time of the change.
    void Request();
    // True, clearing the request, when the code changed and nothing changed for longer than
    // `quiet` since.
    bool TakeAfterQuiet(std::chrono::milliseconds quiet);

    bool CodeChanged() const { return m_codeChanged; }

private:
    const TClock& m_clock;
    bool m_codeChanged = false;
    std::chrono::milliseconds m_lastChange{0};
};
