#pragma once

#include "cli/OutputBuffer.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

// Writes indented JSON to a file, keys in the order they are given, through one buffer that is
// handed on whenever it holds a chunk: large models print at the speed of the parse, which
// building a document tree first could not keep up with. Bytes are written straight into the
// buffer, a value at a time, so a model of millions of names costs no call per character.
class JsonWriter {
public:
    explicit JsonWriter(std::FILE* out) : m_out(out, kChunk) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);

    void Value(int value);
    void Value(bool value);
    void Value(const QString& value);
    void Null();

    void Flush() { m_out.Flush(); }

private:
    static constexpr size_t kChunk = 1 << 20;

    void Open(char bracket);
    void Close(char bracket);
    void BeforeValue();
    void NewLine();
    // Writes the escaped characters [from, end): UTF-8 bytes, or UTF-16 units below 0x80.
    template <typename Unit> void Escape(const Unit* from, const Unit* end);
    char* Room(size_t size) { return m_out.Room(size); }
    void Written(const char* end) { m_out.Written(end); }
    void Put(std::string_view text) { m_out.Put(text); }

    OutputBuffer m_out;
    // Per open container: 1 while nothing is written into it (bytes, not vector<bool>: this is
    // asked before every value).
    std::vector<std::uint8_t> m_empty;
    bool m_afterKey = false;
};
