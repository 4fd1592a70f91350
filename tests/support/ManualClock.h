#pragma once

#include "core/Clock.h"

// A clock that stands still until the test moves it on.
class ManualClock final : public TClock {
public:
    std::chrono::milliseconds Now() const override { return m_now; }
    void Advance(std::chrono::milliseconds step) { m_now += step; }

private:
    std::chrono::milliseconds m_now{1'000'000};
};
