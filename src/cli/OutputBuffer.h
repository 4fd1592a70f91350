#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

// Bytes for a file, gathered in one buffer and handed on a chunk at a time: output made of
// millions of short pieces costs no call per piece.
class OutputBuffer {
public:
    OutputBuffer(std::FILE* out, size_t chunk);
    ~OutputBuffer() { Flush(); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // The end of the buffer with room for `size` more bytes; Written then counts those used.
    char* Room(size_t size) {
        if (m_capacity - m_size < size)
            Grow(size);
        return m_buffer.get() + m_size;
    }
    void Written(const char* end) { m_size = size_t(end - m_buffer.get()); }
    void Put(std::string_view text) {
        std::memcpy(Room(text.size()), text.data(), text.size());
        m_size += text.size();
    }
    // Hands the bytes on once they fill a chunk.
    void FlushWhenFull() {
        if (m_size >= m_chunk)
            Flush();
    }
    void Flush();

private:
    void Grow(size_t size);

    std::FILE* m_file;
    size_t m_chunk;
    std::unique_ptr<char[]> m_buffer;
    size_t m_size = 0;
    size_t m_capacity;
};
