#pragma once

#include <QString>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Writes indented JSON to a file, keys in the order they are given, through one buffer that is
// handed on whenever it holds a chunk: large models print at the speed of the parse, which
// building a document tree first could not keep up with.
class JsonWriter {
public:
    explicit JsonWriter(std::FILE* out) : m_file(out) { m_out.reserve(2 * kChunk); }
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
    void Escaped(char c);

    std::FILE* m_file;
    std::string m_out;
    std::vector<bool> m_empty; // per open container: nothing written into it yet
    bool m_afterKey = false;
};
