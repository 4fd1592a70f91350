#pragma once

#include "search/ByteScan.h"

// ByteScan with AVX2, to be called only where the processor has it.
namespace ByteScanAvx2 {

std::ptrdiff_t NextCandidate(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                             const ByteScan::Ends& ends);
std::ptrdiff_t CountLineEnds(const char* begin, const char* end, bool crs);

} // namespace ByteScanAvx2
