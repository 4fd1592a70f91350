/*
 * Keeps the recent-files list in memory, loaded from the settings file at construction and written
 * on Clear or at the session's end; AddFile changes memory only.
 */
#include "core/workspace/History.h"

#include "core/settings/IniFile.h"

namespace {

const QString kHistory = QStringLiteral("History");

} // namespace

THistory::THistory(QString iniPath) : m_iniPath(std::move(iniPath)) {
    const IniFile ini(m_iniPath);
    // Empty keys are skipped, so gaps close up: keys "0" and "2" load as two entries.
    for (int i = 0; i < kLoaded; ++i)
        if (const QString path = ini.ReadString(kHistory, QString::number(i), QString());
            !path.isEmpty())
            m_files.append(path);
}

void THistory::AddFile(const QString& path) {
    if (const qsizetype at = m_files.indexOf(path); at >= 0) {
        m_files.move(at, 0);
        return;
    }
    m_files.prepend(path);
    // Only a new path grows the list, so eight loaded paths plus a new one give nine, cut to
    // seven.
    if (m_files.size() > kKept)
        m_files.resize(kKept);
}

void THistory::Clear() {
    m_files.clear();
    SaveOnExit();
}

void THistory::SaveOnExit() const {
    // The section is replaced as a whole, so no key of a longer list outlives it.
    IniFile(m_iniPath).Update([this](IniFile& ini) {
        ini.EraseSection(kHistory);
        for (int i = 0; i < Count(); ++i)
            ini.WriteString(kHistory, QString::number(i), m_files[i]);
    });
}
