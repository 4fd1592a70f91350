#pragma once

#include "core/search/ByteScan.h"

// ByteScan for one instruction set each; ByteScan itself takes the widest the processor has.

namespace ByteScanSse2 {

std::ptrdiff_t NextCandidate(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                             const ByteScan::Ends& ends);
std::ptrdiff_t CountLineEnds(const char* begin, const char* end, bool crs);

} // namespace ByteScanSse2

// To be called only where the processor has AVX2.
namespace ByteScanAvx2 {

bool Available();
std::ptrdiff_t NextCandidate(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                             const ByteScan::Ends& ends);
std::ptrdiff_t CountLineEnds(const char* begin, const char* end, bool crs);

} // namespace ByteScanAvx2
