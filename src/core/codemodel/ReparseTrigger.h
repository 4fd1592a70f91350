#pragma once

#include <QtGlobal>
#include <chrono>

class TClock;

// Every text change, document load and tab switch requests a re-parse; the code inspector's
// timer takes the request once the user has paused typing. Each request also moves the
// generation on, so a parse of an older text can tell it is out of date.
class TReparseTrigger {
public:
    explicit TReparseTrigger(const TClock& clock) : m_clock(clock) {}

    // Sets CodeChanged and stamps the time of the change.
    void Request();
    // True, clearing the request, when the code changed and nothing changed for longer than
    // `quiet` since.
    bool TakeAfterQuiet(std::chrono::milliseconds quiet);

    bool CodeChanged() const { return m_codeChanged; }
    // Grows with every request.
    quint64 Generation() const { return m_generation; }

private:
    const TClock& m_clock;
    bool m_codeChanged = false;
    quint64 m_generation = 0;
    std::chrono::milliseconds m_lastChange{0};
};
