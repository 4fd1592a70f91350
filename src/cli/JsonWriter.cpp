#include "cli/JsonWriter.h"

#include <algorithm>
#include <charconv>

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    m_out += '"';
    m_out += key;
    m_out += "\": ";
    m_afterKey = true;
}

void JsonWriter::Value(int value) {
    BeforeValue();
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    m_out.append(digits, result.ptr);
}

void JsonWriter::Value(bool value) {
    BeforeValue();
    m_out += value ? "true" : "false";
}

void JsonWriter::Value(const QString& value) {
    BeforeValue();
    m_out += '"';
    const bool ascii = std::all_of(value.begin(), value.end(), [](QChar c) { return c < u'\x80'; });
    if (ascii) {
        for (QChar c : value)
            Escaped(static_cast<char>(c.unicode()));
    } else {
        for (char c : value.toUtf8())
            Escaped(c);
    }
    m_out += '"';
}

void JsonWriter::Escaped(char c) {
    static const char kHex[] = "0123456789abcdef";
    switch (c) {
    case '"':
        m_out += "\\\"";
        break;
    case '\\':
        m_out += "\\\\";
        break;
    case '\n':
        m_out += "\\n";
        break;
    case '\r':
        m_out += "\\r";
        break;
    case '\t':
        m_out += "\\t";
        break;
    default:
        if (static_cast<unsigned char>(c) < 0x20) {
            m_out += "\\u00";
            m_out += kHex[c >> 4];
            m_out += kHex[c & 15];
        } else {
            m_out += c;
        }
    }
}

void JsonWriter::Null() {
    BeforeValue();
    m_out += "null";
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    m_out += bracket;
    m_empty.push_back(true);
}

void JsonWriter::Close(char bracket) {
    const bool empty = m_empty.back();
    m_empty.pop_back();
    if (!empty)
        NewLine();
    m_out += bracket;
    if (m_empty.empty())
        m_out += '\n';
}

// A value inside a container starts on a new line after a comma; after a key it follows it.
void JsonWriter::BeforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_empty.empty())
        return;
    if (!m_empty.back())
        m_out += ',';
    m_empty.back() = false;
    NewLine();
}

void JsonWriter::Flush() {
    std::fwrite(m_out.data(), 1, m_out.size(), m_file);
    m_out.clear();
}

void JsonWriter::NewLine() {
    if (m_out.size() >= kChunk)
        Flush();
    m_out += '\n';
    m_out.append(2 * m_empty.size(), ' ');
}
