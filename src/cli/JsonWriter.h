#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

// Writes indented JSON into one growing buffer, keys in the order they are given. Large models
// are printed at the speed of the parse, which a document tree could not keep up with.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);

    void Value(int value);
    void Value(bool value);
    void Value(const QString& value);
    void Null();

    // The text so far, ending in a line break once the outermost value is closed.
    const std::string& Text() const { return m_out; }

private:
    void Open(char bracket);
    void Close(char bracket);
    void BeforeValue();
    void NewLine();

    std::string m_out;
    std::vector<bool> m_empty; // per open container: nothing written into it yet
    bool m_afterKey = false;
};
