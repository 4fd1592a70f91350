/*
 * Holds name/value pairs in insertion order and looks them up by a case-insensitive linear scan.
 */
#include "core/codemodel/HintList.h"

void THintList::SetLines(const QStringList& lines) {
    m_entries.clear();
    m_entries.reserve(lines.size());
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        // The split is at the first "=", so the value may contain more of them, and a line
        // starting with "=" (an empty name) is skipped as well.
        if (eq > 0)
            m_entries.emplace_back(line.left(eq), line.mid(eq + 1));
    }
}

void THintList::Add(const QString& name, const QString& value) {
    m_entries.emplace_back(name, value);
}

std::optional<QString> THintList::Find(const QString& name) const {
    if (name.isEmpty())
        return std::nullopt;
    // The first match returns, so any later entry with the same name, differing only in case or
    // not at all, is never found.
    for (const auto& [entryName, value] : m_entries)
        if (entryName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}
