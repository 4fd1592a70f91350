#pragma once

#include <cstddef>

// How many bytes of [p, p + n) pass test. Counted in fixed blocks the compiler turns into vector
// code, since the parser counts line ends and UTF-8 sequences over whole documents.
template <typename Test> size_t CountBytes(const char* p, size_t n, Test test) {
    constexpr size_t kBlock = 64;
    size_t count = 0;
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        unsigned char inBlock = 0;
        for (size_t j = 0; j < kBlock; ++j)
            inBlock += test(p[i + j]) ? 1 : 0;
        count += inBlock;
    }
    for (; i < n; ++i)
        count += test(p[i]) ? 1 : 0;
    return count;
}

inline bool IsUtf8Continuation(char c) {
    return static_cast<signed char>(c) < -64;
}
