#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/text/TextCodec.h"

// A write to a settings file was refused; the file is left as it was.
class IniFileError : public std::runtime_error {
public:
    explicit IniFileError(const QString& path);
    QString path() const { return m_path; }

private:
    QString m_path;
};

// A Windows-style INI file read and written key by key, the way the private-profile functions
// do it: sections and keys compare without regard to case, a missing key yields the default,
// and writing one key keeps every other byte of the file. Every operation reads the file anew,
// so several IniFile objects on one path never overwrite each other's keys. Every write replaces
// the file atomically; a refused write throws IniFileError.
class IniFile {
public:
    // The longest value a read returns: the profile buffer holds 2048 bytes with its final zero.
    static constexpr qsizetype kMaxValueLength = 2047;

    explicit IniFile(QString path, QString ansiCodePage = kDefaultAnsiCodePage);

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // A value that is not a decimal integer reads as the default.
    int ReadInteger(const QString& section, const QString& key, int def) const;
    // Read as an integer: any non-zero value is true.
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    // The key names of the section, in file order.
    QStringList ReadSection(const QString& section) const;
    // The values of the section's keys, in file order, whatever the keys are named.
    QStringList ReadSectionValues(const QString& section) const;
    // Runs `reads` over one reading of the file: many keys cost one read instead of one each.
    void Read(const std::function<void(const IniFile&)>& reads) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void EraseSection(const QString& section);
    // Runs `writes` and replaces the file once with all of them, or leaves it untouched when
    // one fails: many keys cost one atomic replacement instead of one each.
    void Update(const std::function<void(IniFile&)>& writes);

    QString Path() const { return m_path; }

private:
    struct Content;
    Content Load() const;
    // The section's "key=value" lines in file order, as (key, value) pairs.
    QList<std::pair<QString, QString>> SectionEntries(const QString& section) const;
    void Store(const Content& before, const Content& after);
    void Change(const std::function<void(Content&)>& change);

    QString m_path;
    QString m_ansiCodePage;
    std::shared_ptr<Content> m_update; // the changed text while Update runs
};
