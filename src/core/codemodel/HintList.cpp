#include "core/codemodel/HintList.h"

void THintList::SetLines(const QStringList& lines) {
    Entries.clear();
    Entries.reserve(lines.size());
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0)
            Entries.emplace_back(line.left(eq), line.mid(eq + 1));
    }
}

void THintList::Add(const QString& name, const QString& value) {
    Entries.emplace_back(name, value);
}

std::optional<QString> THintList::Find(const QString& name) const {
    if (name.isEmpty())
        return std::nullopt;
    for (const auto& [entryName, value] : Entries)
        if (entryName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}
