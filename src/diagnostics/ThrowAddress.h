#pragma once

#include <QtGlobal>

// Where the latest C++ exception of this thread was thrown: the return address of its throw,
// as an offset into the executable or library holding it (so it means the same in every run
// and can be looked up with addr2line); 0 when unknown.
quintptr LastThrowAddress();
