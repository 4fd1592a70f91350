/*
 * Grow writes out the gathered bytes before any reallocation, so a new buffer never has to keep
 * them and only needs `size` bytes.
 */
#include "cli/OutputBuffer.h"

OutputBuffer::OutputBuffer(std::FILE* out, size_t chunk)
    : m_file(out), m_chunk(chunk), m_buffer(new char[2 * chunk]), m_capacity(2 * chunk) {}

void OutputBuffer::Grow(size_t size) {
    Flush();
    if (size > m_capacity) {
        m_buffer.reset(new char[size]);
        m_capacity = size;
    }
}

void OutputBuffer::Flush() {
    std::fwrite(m_buffer.get(), 1, m_size, m_file);
    m_size = 0;
}
