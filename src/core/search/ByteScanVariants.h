#pragma once

#include "core/search/ByteScan.h"

#include <vector>

// ByteScan built for one instruction set each. The variant files include only
// ByteScanLoops.h, so a mismatch with these declarations shows when linking.

// Plain C++ loops, built for every processor.
namespace ByteScanPortable {

std::ptrdiff_t NextCandidate(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                             const ByteScan::Ends& ends);
std::ptrdiff_t NextLead(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                        const ByteScan::Leads& leads);
std::ptrdiff_t CountLineEnds(const char* begin, const char* end, bool crs);
char* CopyWithCrLf(const char* begin, const char* end, char* to);

} // namespace ByteScanPortable

// x86-64 builds only, unless the portable loops are asked for.
namespace ByteScanSse2 {

std::ptrdiff_t NextCandidate(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                             const ByteScan::Ends& ends);
std::ptrdiff_t NextLead(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                        const ByteScan::Leads& leads);
std::ptrdiff_t CountLineEnds(const char* begin, const char* end, bool crs);
char* CopyWithCrLf(const char* begin, const char* end, char* to);

} // namespace ByteScanSse2

// x86-64 builds only, compiled for AVX2: to be called only where the processor has it.
namespace ByteScanAvx2 {

std::ptrdiff_t NextCandidate(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                             const ByteScan::Ends& ends);
std::ptrdiff_t NextLead(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                        const ByteScan::Leads& leads);
std::ptrdiff_t CountLineEnds(const char* begin, const char* end, bool crs);
char* CopyWithCrLf(const char* begin, const char* end, char* to);

} // namespace ByteScanAvx2

namespace ByteScan {

struct Variant {
    const char* Name;
    std::ptrdiff_t (*NextCandidate)(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                                    const Ends& ends);
    std::ptrdiff_t (*NextLead)(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                               const Leads& leads);
    std::ptrdiff_t (*CountLineEnds)(const char* begin, const char* end, bool crs);
    char* (*CopyWithCrLf)(const char* begin, const char* end, char* to);
};

// The variants this build holds that this processor runs, narrowest first; ByteScan runs the
// last.
const std::vector<Variant>& Variants();

} // namespace ByteScan
