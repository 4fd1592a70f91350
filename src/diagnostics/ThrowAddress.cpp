#include "diagnostics/ThrowAddress.h"

#include <dlfcn.h>

namespace {

thread_local void* t_lastThrow = nullptr;

// The runtime's throw, typed as the compiler declares it itself.
using CxaThrow = void (*)(void*, void*, void (*)(void*));

} // namespace

// Every throw of the program passes here on its way to the C++ runtime's own, which does the
// throwing: the place of the throw is the one thing the exception object cannot tell later.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[noreturn]] void __cxa_throw(void* exception, void* type, void (*destructor)(void*)) {
    t_lastThrow = __builtin_return_address(0);
    static const auto runtimeThrow = reinterpret_cast<CxaThrow>(dlsym(RTLD_NEXT, "__cxa_throw"));
    runtimeThrow(exception, type, destructor);
    __builtin_unreachable();
}

quintptr LastThrowAddress() {
    if (!t_lastThrow)
        return 0;
    Dl_info module{};
    if (!dladdr(t_lastThrow, &module) || !module.dli_fbase)
        return reinterpret_cast<quintptr>(t_lastThrow);
    return reinterpret_cast<quintptr>(t_lastThrow) - reinterpret_cast<quintptr>(module.dli_fbase);
}
