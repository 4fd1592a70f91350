#include "cli/JsonWriter.h"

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
    static const char kHex[] = "0123456789abcdef";
    m_out += '"';
    for (char c : value.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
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
            if (byte < 0x20) {
                m_out += "\\u00";
                m_out += kHex[byte >> 4];
                m_out += kHex[byte & 15];
            } else {
                m_out += c;
            }
        }
    }
    m_out += '"';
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

void JsonWriter::NewLine() {
    m_out += '\n';
    m_out.append(2 * m_empty.size(), ' ');
}
