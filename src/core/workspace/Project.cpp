/*
 * Holds the project's module list in memory and writes it to the project's INI file through
 * IniFile; FileName, m_hasFile and Modified change together in new, load, save and save-as.
 */
#include "core/workspace/Project.h"

#include "core/settings/IniFile.h"

namespace {

const QString kFileVersion = QStringLiteral("FileVersion");
const QString kVersion = QStringLiteral("Version");
const QString kModules = QStringLiteral("Modules");

} // namespace

void TProject::NewProject(const QString& fileName) {
    // The stamp is written before any field changes, so a refused write throws with the project
    // untouched.
    IniFile(fileName).WriteString(kFileVersion, kVersion, kFormatVersion);
    FileName = fileName;
    m_hasFile = true;
    m_modules.clear();
    Modified = false;
}

void TProject::LoadFromFile(const QString& fileName) {
    // Fields are reset before reading, so a file without a stamp leaves an empty project under its
    // name and no OnLoaded call.
    Modified = false;
    FileName = fileName;
    m_hasFile = true;
    m_modules.clear();
    const IniFile ini(fileName);
    if (ini.ReadString(kFileVersion, kVersion, QString()).isEmpty())
        return;
    for (const QString& path : ini.ReadSectionValues(kModules))
        m_modules.append({path});
    if (OnLoaded)
        OnLoaded(fileName);
}

void TProject::Save() {
    IniFile(FileName).Update([this](IniFile& ini) {
        ini.WriteString(kFileVersion, kVersion, kFormatVersion);
        ini.EraseSection(kModules);
        for (int i = 0; i < ModuleCount(); ++i)
            ini.WriteString(kModules, QString::number(i), m_modules[i].FileName);
    });
    // Reached only when Update returned, so a refused write leaves Modified set.
    Modified = false;
}

void TProject::SaveAs(const QString& fileName) {
    // Save writes to FileName, so the new name is set first and put back if the write throws;
    // m_hasFile changes only on success.
    const QString previous = std::exchange(FileName, fileName);
    try {
        Save();
    } catch (...) {
        FileName = previous;
        throw;
    }
    m_hasFile = true;
}

void TProject::AddModule(const QString& path) {
    if (IndexOfModule(path) >= 0)
        return;
    m_modules.append({path});
    Modified = true;
}

bool TProject::RemoveModule(const QString& path) {
    const int index = IndexOfModule(path);
    if (index < 0)
        return false;
    m_modules.removeAt(index);
    Modified = true;
    return true;
}

int TProject::IndexOfModule(const QString& path) const {
    for (int i = 0; i < ModuleCount(); ++i)
        if (m_modules[i].FileName == path)
            return i;
    return -1;
}
