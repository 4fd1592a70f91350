#include "core/MemoryPages.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

void AskForHugePages(void* data, std::size_t size) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHuge = kHugePageBytes;
    const auto start = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kHuge - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

void MapPagesNow(void* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
    madvise(reinterpret_cast<void*>(start), reinterpret_cast<std::uintptr_t>(data) + size - start,
            MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)size;
#endif
}

void GrowHeapInHugePages(std::size_t size) {
    char* const before = static_cast<char*>(sbrk(0));
    if (before == reinterpret_cast<char*>(-1) ||
        mallopt(M_TOP_PAD, int(std::min<std::size_t>(size, INT_MAX))) == 0)
        return;
    // A block larger than the heap's free top makes the heap grow at once, by `size` more; the
    // fresh part is told to take huge pages before the parse fills it. A free top too large to
    // come from the heap (the block would be mapped on its own) leaves it as it was.
    // (Through a volatile pointer: a pair of malloc and free is otherwise left out.)
    void* volatile block = std::malloc(mallinfo2().keepcost + 1);
    std::free(block);
    char* const after = static_cast<char*>(sbrk(0));
    if (after > before)
        AskForHugePages(before, std::size_t(after - before));
}

QByteArray HugePageStorage(qsizetype capacity) {
    const auto huge = qsizetype(kHugePageBytes);
    const qsizetype whole = (capacity + huge - 1) / huge * huge;
    QByteArray storage;
    storage.reserve(whole + huge);
    // Dropping the bytes before the boundary moves where the array starts; nothing is copied.
    const auto address = reinterpret_cast<std::uintptr_t>(storage.constData());
    const auto skip = qsizetype((kHugePageBytes - address % kHugePageBytes) % kHugePageBytes);
    storage.resize(skip + whole);
    storage.remove(0, skip);
    storage.resize(0);
    AskForHugePages(storage.data(), std::size_t(whole));
    return storage;
}

void ReturnFreeHeapPages() {
    malloc_trim(0);
}

TFreePagesReturn::~TFreePagesReturn() {
    if (m_thread.joinable())
        m_thread.join();
}

void TFreePagesReturn::Start() {
    if (m_thread.joinable())
        m_thread.join();
    m_thread = std::thread(ReturnFreeHeapPages);
}
