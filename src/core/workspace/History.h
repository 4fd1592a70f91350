#pragma once

#include <QString>
#include <QStringList>

// The recently closed files, the most recent first, kept in [History] of the settings file as
// keys "0", "1", ... Paths are compared exactly, case included.
class THistory {
public:
    // A new entry cuts the list to this many; loading takes one more.
    static constexpr int kKept = 7;
    static constexpr int kLoaded = 8;

    // Reads keys "0" to "7" of [History] of `iniPath`, skipping empty values.
    explicit THistory(QString iniPath);

    // Moves a listed path to the top; otherwise inserts it there and cuts the list.
    void AddFile(const QString& path);
    // Empties the list and [History] at once; throws IniFileError when the write is refused.
    void Clear();
    // The session's end: [History] holds exactly the list; throws IniFileError like Clear.
    void SaveOnExit() const;

    int Count() const { return int(m_files.size()); }
    QString FileAt(int index) const { return m_files.at(index); }
    const QStringList& Files() const { return m_files; }

private:
    QString m_iniPath;
    QStringList m_files;
};
