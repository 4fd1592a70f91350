#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// A list of name=signature entries, looked up by name without regard to case; the first entry
// of a name wins.
class THintList {
public:
    // One entry per "name=value" line; lines without "=" are skipped.
    void SetLines(const QStringList& lines);
    void Add(const QString& name, const QString& value);
    void Clear() { m_entries.clear(); }

    std::optional<QString> Find(const QString& name) const;
    int Count() const { return int(m_entries.size()); }
    const std::pair<QString, QString>& Item(int index) const { return m_entries[index]; }

private:
    std::vector<std::pair<QString, QString>> m_entries;
};
