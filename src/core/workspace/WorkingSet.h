#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class IniFile;

// How the working sets reach the window's toolbars and panels without knowing them.
struct TLayoutKeeper {
    // Writes the sections of the layout on screen into the file.
    std::function<void(IniFile&)> Write;
    // Applies what the file describes; toolbars and panels it does not describe stay.
    std::function<void(const IniFile&)> Read;
};

// The working sets: named layouts of the window's toolbars and panels, each in a file
// "<name>.dst" in the program home. One set is current; "Нет" means none, and then the layout
// lives in the settings file itself. [Form] CurrentSet of the settings file names the current
// set between runs.
class TWorkingSet {
public:
    static inline const QString kNone = QStringLiteral("Нет");
    static inline const QString kExtension = QStringLiteral(".dst");

    // Tells the names ("Нет" first) and the index of the current one.
    using SetsChanged = std::function<void(const QStringList& names, int current)>;

    // Lists the set files of `folder`, takes the current set from `settingsPath` and applies
    // its layout through `layout`: the settings file's own while "Нет" is current, nothing
    // when the current set's file has gone (then "Нет" is current).
    TWorkingSet(QString folder, QString settingsPath, TLayoutKeeper layout);

    // Installs the handler and tells it the list at once.
    void SetOnSetsChanged(SetsChanged handler);

    const QString& Current() const { return m_current; }
    const QStringList& SetNames() const { return m_names; }

    // Makes `name` current and applies its layout, if its file describes one.
    void SelectSet(const QString& name);
    // Writes the layout on screen to the set `name` (a listed name in another case means that
    // set) and makes it current. Throws IniFileError when the write is refused, and
    // std::invalid_argument for a name NameProblem refuses; either way nothing changes.
    void SaveSet(const QString& name);
    // Deletes the set's file and name; "Нет" becomes current, the layout on screen stays.
    void DeleteSet(const QString& name);
    // The session's end: [Form] CurrentSet, then the layout into the current set's file, or
    // into the settings file while "Нет" is current. Throws IniFileError when refused.
    void SaveOnExit() const;

    // Why `name` cannot name a set (it becomes a file name); empty when it can.
    static QString NameProblem(const QString& name);

private:
    QString SetPath(const QString& name) const;
    // The listed name equal to `name` without regard to case; -1 when none.
    int IndexOf(const QString& name) const;
    void Changed() const;

    QString m_folder;
    QString m_settingsPath;
    TLayoutKeeper m_layout;
    QString m_current = kNone;
    QStringList m_names;
    SetsChanged m_onSetsChanged;
};
