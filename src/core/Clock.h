#pragma once

#include <chrono>

// Milliseconds on a monotonic clock. Code that waits for time to pass is handed one, so tests
// can move time on instead of sleeping.
class TClock {
public:
    virtual ~TClock() = default;
    virtual std::chrono::milliseconds Now() const = 0;
};

// The system's monotonic clock.
class TSteadyClock : public TClock {
public:
    std::chrono::milliseconds Now() const override;
};
