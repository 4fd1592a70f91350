#pragma once

#include <QString>
#include <memory_resource>
#include <string_view>
#include <unordered_map>

// The names one parse meets, one QString per distinct name: a method name written in a hundred
// classes takes one buffer. The texts it is given must outlive it (they are views of the parsed
// text); its own bookkeeping sits in a few large blocks that go back whole when it does.
class TWordTable {
public:
    QString Word(std::string_view text);

private:
    std::pmr::monotonic_buffer_resource m_memory;
    std::pmr::unordered_map<std::string_view, QString> m_words{&m_memory};
};
