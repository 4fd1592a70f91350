/*
 * Reads and edits an INI file as a list of text lines, each kept with its own line end, so a write
 * changes only its key's line and leaves the rest byte for byte. Load decodes and splits the file;
 * Content finds sections and keys by case-insensitive name and edits the lines; Store encodes and
 * replaces the file only when the text changed. Read and Update put one loaded Content in
 * m_update, so every call inside them works on that copy: Read hands out a snapshot, and Update
 * collects all writes and stores once when its callback returns.
 */
#include "core/settings/IniFile.h"

#include <QFile>
#include <utility>

#include "core/text/AtomicFile.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString OneLine(QString text) {
    // A value always stays on its own line.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

IniFileError::IniFileError(const QString& path)
    : std::runtime_error(QStringLiteral("Не могу записать в %1").arg(path).toStdString()),
      m_path(path) {}

// The file as lines, each with the line end it had, so untouched lines are written back as read.
struct IniFile::Content {
    // False when the file exists but could not be opened; Store then refuses any change.
    bool readable = true;
    TextEncoding encoding;
    QStringList lines;
    // Parallel to lines: ends[i] is the end read after lines[i], empty only for a last line that
    // had none.
    QStringList ends;

    struct Range {
        qsizetype header = -1; // the "[name]" line, -1 when the section is missing
        qsizetype end = 0;     // the next section's header or the line count
    };

    QString Text() const {
        QString text;
        for (qsizetype i = 0; i < lines.size(); ++i)
            text += lines[i] + ends[i];
        return text;
    }

    // New lines take the file's first line end, so an LF file stays LF; an empty file, or one line
    // without an end, gets CRLF.
    QString LineEnd() const {
        for (const QString& end : ends)
            if (!end.isEmpty())
                return end;
        return kCrLf;
    }

    static bool IsHeader(const QString& line, QString* name = nullptr) {
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(QLatin1Char('[')))
            return false;
        if (name) {
            // "[ Options ]" gives "Options"; with no "]" the rest of the line after "[" is the
            // name.
            const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
            *name = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
        }
        return true;
    }

    // The key of a "key=value" line; comments (";") and lines without "=" have none.
    static bool KeyOf(const QString& line, QString* key, QString* value = nullptr) {
        const QString trimmed = line.trimmed();
        const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
        // A line starting with ";" is a comment even when it holds "="; key and value are both
        // trimmed.
        if (eq < 0 || trimmed.startsWith(QLatin1Char(';')))
            return false;
        *key = trimmed.left(eq).trimmed();
        if (value)
            *value = trimmed.mid(eq + 1).trimmed();
        return true;
    }

    // Takes the first section of that name at or after `from`; its range stops at the next header
    // of any name, so a second section of the same name is reached only with a later `from`.
    Range Find(const QString& section, qsizetype from = 0) const {
        Range range;
        for (qsizetype i = from; i < lines.size(); ++i) {
            QString name;
            if (!IsHeader(lines[i], &name))
                continue;
            if (range.header >= 0) {
                range.end = i;
                return range;
            }
            if (name.compare(section, Qt::CaseInsensitive) == 0)
                range.header = i;
        }
        range.end = lines.size();
        return range;
    }

    // The index of the first matching key line in the range, or -1 when the section or the key is
    // missing.
    qsizetype FindKey(Range range, const QString& key, QString* value = nullptr) const {
        if (range.header < 0)
            return -1;
        for (qsizetype i = range.header + 1; i < range.end; ++i) {
            QString name;
            if (KeyOf(lines[i], &name, value) && name.compare(key, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

    void Insert(qsizetype at, const QString& line) {
        const QString end = LineEnd();
        // A last line without an end gets one before anything is added after it; otherwise the two
        // would be written as one line.
        if (at > 0 && ends[at - 1].isEmpty())
            ends[at - 1] = end;
        lines.insert(at, line);
        ends.insert(at, end);
    }

    void Set(const QString& section, const QString& key, const QString& value) {
        const Range range = Find(section);
        if (range.header < 0) {
            // A missing section is appended, after a blank line unless the file already ends with
            // one.
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                Insert(lines.size(), QString());
            Insert(lines.size(), QLatin1Char('[') + section + QLatin1Char(']'));
            Insert(lines.size(), key + QLatin1Char('=') + value);
            return;
        }
        const qsizetype found = FindKey(range, key);
        if (found >= 0) {
            QString name;
            // Keeps the key spelled as the file has it and replaces only the value; spaces around
            // "=" are dropped.
            KeyOf(lines[found], &name);
            lines[found] = name + QLatin1Char('=') + value;
            return;
        }
        // A new key goes after the section's last non-blank line, before any blank separator.
        qsizetype at = range.end;
        // With "[A]" at 0, "x=1" at 1, a blank at 2 and "[B]" at 3, the range ends at 3, `at`
        // steps back to 2, and the key lands at 2, keeping the blank between the sections.
        while (at > range.header + 1 && lines[at - 1].trimmed().isEmpty())
            --at;
        Insert(at, key + QLatin1Char('=') + value);
    }
};

IniFile::IniFile(QString path, QString ansiCodePage)
    : m_path(std::move(path)), m_ansiCodePage(std::move(ansiCodePage)) {}

IniFile::Content IniFile::Load() const {
    // Inside Read or Update the held copy stands in for the file.
    if (m_update)
        return *m_update;
    Content content;
    QFile file(m_path);
    // A missing file reads as empty yet readable, so the first write creates it.
    if (!file.exists())
        return content;
    if (!file.open(QIODevice::ReadOnly)) {
        content.readable = false;
        return content;
    }
    const DecodedText decoded = DecodeText(file.readAll(), m_ansiCodePage);
    content.encoding = decoded.encoding;
    const QString& text = decoded.text;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        // CR LF is one end, and a lone CR or LF is one as well: "a\r\nb\nc" gives lines "a", "b",
        // "c" with ends "\r\n", "\n" and empty.
        const qsizetype endLength =
            c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n' ? 2 : 1;
        content.lines.append(text.mid(start, i - start));
        content.ends.append(text.mid(i, endLength));
        i += endLength - 1;
        start = i + 1;
    }
    if (start < text.size()) {
        content.lines.append(text.mid(start));
        content.ends.append(QString());
    }
    return content;
}

void IniFile::Store(const Content& before, const Content& after) {
    const QString text = after.Text();
    // Whole texts are compared, so writing a value the key already holds never touches the file.
    if (text == before.Text())
        return;
    // A file we cannot read would lose its other keys if we wrote over it.
    if (!before.readable)
        throw IniFileError(m_path);
    try {
        // Encoded in the encoding Load found; a failed write is reported as IniFileError of this
        // path.
        WriteFileAtomically(m_path, EncodeTextReadingBack(text, after.encoding));
    } catch (const FileWriteError&) {
        throw IniFileError(m_path);
    }
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    const Content content = Load();
    QString value;
    if (content.FindKey(content.Find(section), key, &value) < 0)
        return def;
    return value.left(kMaxValueLength);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    bool ok = false;
    // An empty default makes a missing key fail toInt and yield def; "12abc" fails the same way.
    const int value = ReadString(section, key, QString()).toInt(&ok, 10);
    return ok ? value : def;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    // def goes in as 1 or 0; "2" reads true and "yes" gives the default.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

QList<std::pair<QString, QString>> IniFile::SectionEntries(const QString& section) const {
    const Content content = Load();
    const Content::Range range = content.Find(section);
    QList<std::pair<QString, QString>> entries;
    if (range.header < 0)
        return entries;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        QString key, value;
        if (Content::KeyOf(content.lines[i], &key, &value))
            entries.append({key, value.left(kMaxValueLength)});
    }
    return entries;
}

QStringList IniFile::ReadSection(const QString& section) const {
    QStringList keys;
    for (const auto& [key, value] : SectionEntries(section))
        keys.append(key);
    return keys;
}

QStringList IniFile::ReadSectionValues(const QString& section) const {
    QStringList values;
    for (const auto& [key, value] : SectionEntries(section))
        values.append(value);
    return values;
}

void IniFile::Read(const std::function<void(const IniFile&)>& reads) const {
    if (m_update) {
        reads(*this);
        return;
    }
    // The reads run on a copy holding the loaded text, so this object stays unchanged.
    IniFile snapshot(*this);
    snapshot.m_update = std::make_shared<Content>(Load());
    reads(snapshot);
}

void IniFile::Change(const std::function<void(Content&)>& change) {
    // Inside Update the edit goes to the held copy; the outermost Update stores it.
    if (m_update) {
        change(*m_update);
        return;
    }
    const Content before = Load();
    Content after = before;
    change(after);
    Store(before, after);
}

void IniFile::Update(const std::function<void(IniFile&)>& writes) {
    if (m_update) {
        writes(*this);
        return;
    }
    const Content before = Load();
    m_update = std::make_shared<Content>(before);
    try {
        writes(*this);
    } catch (...) {
        m_update.reset();
        throw;
    }
    // m_update is cleared before Store, so if Store throws, this object still goes back to reading
    // the file.
    const Content after = *m_update;
    m_update.reset();
    Store(before, after);
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    Change([&](Content& content) { content.Set(section, key, OneLine(value)); });
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::EraseSection(const QString& section) {
    Change([&](Content& content) {
        for (Content::Range range = content.Find(section); range.header >= 0;
             range = content.Find(section, range.header)) {
            content.lines.remove(range.header, range.end - range.header);
            content.ends.remove(range.header, range.end - range.header);
        }
    });
}
