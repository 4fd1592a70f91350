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
    void Clear() { Entries.clear(); }

    std::optional<QString> Find(const QString& name) const;
    int Count() const { return int(Entries.size()); }
    const std::pair<QString, QString>& Item(int index) const { return Entries[index]; }

private:
    std::vector<std::pair<QString, QString>> Entries;
};
