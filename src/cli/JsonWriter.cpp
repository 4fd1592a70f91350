#include "cli/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

// The longest a character can become: \u00XX.
constexpr size_t kLongestEscape = 6;

// A byte written as it is.
bool IsPlainByte(unsigned char c) {
    return c >= 0x20 && c != '"' && c != '\\';
}

// A character written as it is.
bool IsPlain(char16_t unit) {
    return unit < 0x80 && IsPlainByte(static_cast<unsigned char>(unit));
}

char* Escaped(char* out, char c) {
    static const char kHex[] = "0123456789abcdef";
    if (IsPlainByte(static_cast<unsigned char>(c))) {
        *out++ = c;
        return out;
    }
    switch (c) {
    case '"':
    case '\\':
        *out++ = '\\';
        *out++ = c;
        return out;
    case '\n':
        *out++ = '\\';
        *out++ = 'n';
        return out;
    case '\r':
        *out++ = '\\';
        *out++ = 'r';
        return out;
    case '\t':
        *out++ = '\\';
        *out++ = 't';
        return out;
    default:
        std::memcpy(out, "\\u00", 4);
        out[4] = kHex[c >> 4];
        out[5] = kHex[c & 15];
        return out + kLongestEscape;
    }
}

} // namespace

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    char* out = Room(key.size() + 4);
    *out++ = '"';
    out = std::copy(key.begin(), key.end(), out);
    out = std::copy_n("\": ", 3, out);
    Written(out);
    m_afterKey = true;
}

void JsonWriter::Value(int value) {
    BeforeValue();
    constexpr size_t kDigits = 16;
    char* out = Room(kDigits);
    Written(std::to_chars(out, out + kDigits, value).ptr);
}

void JsonWriter::Value(bool value) {
    BeforeValue();
    Put(value ? "true" : "false");
}

void JsonWriter::Value(const QString& value) {
    BeforeValue();
    // Names are nearly always plain ASCII, copied as they are in one pass; from the first
    // character that is not, the rest is escaped, as UTF-8 when it goes beyond ASCII.
    const auto* units = reinterpret_cast<const char16_t*>(value.constData());
    const size_t size = size_t(value.size());
    char* out = Room(size + 2);
    *out++ = '"';
    size_t plain = 0;
    for (; plain < size && IsPlain(units[plain]); ++plain)
        out[plain] = static_cast<char>(units[plain]);
    Written(out + plain);
    const char16_t* rest = units + plain;
    const char16_t* end = units + size;
    if (std::all_of(rest, end, [](char16_t unit) { return unit < 0x80; })) {
        Escape(rest, end);
    } else {
        const QByteArray utf8 = QStringView(rest, end).toUtf8();
        Escape(utf8.constData(), utf8.constData() + utf8.size());
    }
    Put("\"");
}

// A slice at a time: a long literal needs no buffer six times its size.
template <typename Unit> void JsonWriter::Escape(const Unit* from, const Unit* end) {
    constexpr std::ptrdiff_t kSlice = 64 * 1024;
    while (from != end) {
        const Unit* sliceEnd = from + std::min(end - from, kSlice);
        char* out = Room(kLongestEscape * size_t(sliceEnd - from));
        for (; from != sliceEnd; ++from)
            out = Escaped(out, static_cast<char>(*from));
        Written(out);
    }
}

void JsonWriter::Null() {
    BeforeValue();
    Put("null");
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    Put(std::string_view(&bracket, 1));
    m_empty.push_back(1);
}

void JsonWriter::Close(char bracket) {
    const bool empty = m_empty.back();
    m_empty.pop_back();
    if (!empty)
        NewLine();
    Put(std::string_view(&bracket, 1));
    if (m_empty.empty())
        Put("\n");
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
        Put(",");
    m_empty.back() = 0;
    NewLine();
}

void JsonWriter::NewLine() {
    m_out.FlushWhenFull();
    const size_t indent = 2 * m_empty.size();
    char* out = Room(indent + 1);
    *out = '\n';
    std::memset(out + 1, ' ', indent);
    Written(out + indent + 1);
}
