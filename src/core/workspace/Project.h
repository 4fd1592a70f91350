#pragma once

#include <QList>
#include <QString>
#include <functional>

// One file of a project.
struct TModuleProject {
    QString FileName; // the full path, as written in the project file
};

// The current project: a named, ordered list of files kept in a ".prj" file, an INI file with
// [FileVersion] Version=0.6 and the paths under [Modules] keyed "0", "1", ... in list order.
// Paths are compared exactly, case included. Writes replace the file atomically and throw
// IniFileError when refused, leaving the project as it was.
class TProject {
public:
    // The name of a project that was never given a file.
    static inline const QString kUnknownName = QStringLiteral("Unknown.prj");
    static inline const QString kFormatVersion = QStringLiteral("0.6");

    // Set by adding or removing a module; cleared by new, open and a successful save.
    bool Modified = false;
    // The project file's full path; kUnknownName until the user names one.
    QString FileName = kUnknownName;
    // Called with the file name after a project has been loaded from a file.
    std::function<void(const QString&)> OnLoaded;

    // Whether the project was created, opened or saved under a file of the user's.
    bool HasFile() const { return m_hasFile; }

    // An empty project under `fileName`, whose version stamp is written at once (creating the
    // file). The project stays as it was when the write is refused.
    void NewProject(const QString& fileName);
    // The modules of `fileName` in line order, duplicates kept. A file without a version stamp,
    // or none at all, gives an empty project under that name.
    void LoadFromFile(const QString& fileName);
    // Writes the version stamp and replaces [Modules] with the list, renumbered from "0".
    void Save();
    void SaveAs(const QString& fileName);

    // Appends `path` unless a module has it already.
    void AddModule(const QString& path);
    // Removes the first module with `path`; false when none has it.
    bool RemoveModule(const QString& path);
    // The index of the first module with `path`, -1 when none.
    int IndexOfModule(const QString& path) const;
    int ModuleCount() const { return int(m_modules.size()); }
    const TModuleProject& Module(int index) const { return m_modules.at(index); }
    // Empties the list; Modified stays as it is.
    void ClearModules() { m_modules.clear(); }

private:
    QList<TModuleProject> m_modules;
    bool m_hasFile = false;
};
