#pragma once

#include <QList>
#include <QString>

// A document template: a name for the menu and the file whose text a new document starts with.
struct TTemplateItem {
    QString Name;
    QString FileName;
    bool operator==(const TTemplateItem&) const = default;
};

// The document templates, kept in [Templates] of the settings file as "name=file" in list
// order. Read once when created, written once at the session's end.
class TTemplates {
public:
    static constexpr int kMaxName = 50;
    static constexpr int kMaxFileName = 255;

    // Reads every "name=file" line of [Templates] of `iniPath` in file order. A first start (no
    // settings file yet) lists the files of `shippedFolder` instead, each named by the text
    // before the last "." of its name, in name order.
    explicit TTemplates(QString iniPath, const QString& shippedFolder = {});

    // Appends an entry, its name cut to kMaxName characters and its file to kMaxFileName;
    // returns its index.
    int Add(const QString& name, const QString& fileName);
    // Empties the list and removes [Templates] from the settings file at once; throws
    // IniFileError when that write is refused (the list is empty all the same).
    void Clear();
    // The session's end: [Templates] holds exactly the list. Entries of one name share a key,
    // so the last of them is the one kept. Throws IniFileError when the write is refused.
    void SaveOnExit() const;

    int Count() const { return int(m_items.size()); }
    const TTemplateItem& Items(int index) const { return m_items.at(index); }
    const QList<TTemplateItem>& All() const { return m_items; }

    // Why `name` cannot be a key of the settings file ("=" inside it, or a "[" or ";" first, or
    // spaces at its ends, which would read back as another name or none); empty when it can.
    static QString NameProblem(const QString& name);

private:
    QString m_iniPath;
    QList<TTemplateItem> m_items;
};
