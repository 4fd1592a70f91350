#pragma once

#include "core/run/DebugInfo.h"

#include <ostream>

// Readable GoogleTest output for check messages.
inline void PrintTo(const TDebugInfo& info, std::ostream* os) {
    *os << DebugInfoLine(info).toStdString();
}
