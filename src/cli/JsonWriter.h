#pragma once

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

// Writes indented JSON to a file, keys in the order they are given, through one buffer that is
// handed on whenever it holds a chunk: large models print at the speed of the parse, which
// building a document tree first could not keep up with. Bytes are written straight into the
// buffer, a value at a time, so a model of millions of names costs no call per character.
class JsonWriter {
public:
    explicit JsonWriter(std::FILE* out);
    ~JsonWriter() { Flush(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);

    void Value(int value);
    void Value(bool value);
    void Value(const QString& value);
    void Null();

    void Flush();

private:
    static constexpr size_t kChunk = 1 << 20;

    void Open(char bracket);
    void Close(char bracket);
    void BeforeValue();
    void NewLine();
    // Writes the escaped characters [from, end): UTF-8 bytes, or UTF-16 units below 0x80.
    template <typename Unit> void Escape(const Unit* from, const Unit* end);
    // The end of the buffer with room for `size` more bytes; Written then counts those used.
    char* Room(size_t size) {
        if (m_capacity - m_size < size)
            Grow(size);
        return m_buffer.get() + m_size;
    }
    void Written(const char* end) { m_size = size_t(end - m_buffer.get()); }
    void Grow(size_t size);
    void Put(std::string_view text) {
        std::memcpy(Room(text.size()), text.data(), text.size());
        m_size += text.size();
    }

    std::FILE* m_file;
    std::unique_ptr<char[]> m_buffer;
    size_t m_size = 0;
    size_t m_capacity;
    // Per open container: 1 while nothing is written into it (bytes, not vector<bool>: this is
    // asked before every value).
    std::vector<std::uint8_t> m_empty;
    bool m_afterKey = false;
};
