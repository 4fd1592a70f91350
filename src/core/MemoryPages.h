#pragma once

#include <QByteArray>
#include <cstddef>
#include <thread>

// How large texts use memory pages.
//
// In a virtual machine a page fault costs more than reading the page's bytes from a file: large
// buffers and a heap that fills with millions of small blocks ask for 2 MB pages instead, one
// fault where there would be 512.

// A huge page's bytes.
constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Asks for huge pages for the whole 2 MB pages inside [data, data + size).
void AskForHugePages(void* data, std::size_t size);

// Empty storage for at least `capacity` bytes, in whole huge pages from a huge page boundary on,
// asked to take huge pages. Its pages come as the bytes are written, or at once by MapPagesNow.
// (The array's start is moved to the boundary: the room before it is not in its capacity.)
QByteArray HugePageStorage(qsizetype capacity);

// Gives [data, data + size) all its pages now, in one call instead of a fault per page, for a
// buffer that is about to be filled whole. Kernels without that call leave it to the faults.
void MapPagesNow(void* data, std::size_t size);

// Grows the calling thread's heap by about `size` bytes at once, in huge pages, for a parse that
// is about to allocate that much in small blocks. For the program's first thread only: other
// threads allocate from heaps of their own. The heap keeps growing by that much for the rest of
// the process (and glibc stops adjusting when it maps blocks on their own): for a command that
// parses once and ends, never for the window.
void GrowHeapInHugePages(std::size_t size);

// Hands the free pages of every thread's heap back to the system: after a large text's parse
// or styling its blocks are freed, but the heaps would keep the pages for the process.
void ReturnFreeHeapPages();

// Runs ReturnFreeHeapPages on a thread of its own, off the window's: the processors' address
// caches are flushed for each range, 15-60 ms in a virtual machine. Waits for it when it goes.
class TFreePagesReturn {
public:
    TFreePagesReturn() = default;
    TFreePagesReturn(const TFreePagesReturn&) = delete;
    TFreePagesReturn& operator=(const TFreePagesReturn&) = delete;
    ~TFreePagesReturn();
    void Start();

private:
    std::thread m_thread;
};

// From this size of text on, the memory its parse or styling freed is worth handing back.
constexpr std::size_t kLargeTextBytes = std::size_t{4} << 20;
