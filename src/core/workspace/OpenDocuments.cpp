/*
 * Loads the last session's tabs from the settings file at construction and writes the current ones
 * at exit; SaveOnExit writes only after Remember.
 */
#include "core/workspace/OpenDocuments.h"

#include "core/settings/IniFile.h"

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("OpenDocuments");
const QString kCurrent = QStringLiteral("Current");

QString FileKey(int index) {
    return QStringLiteral("File%1").arg(index);
}
QString LineKey(int index) {
    return QStringLiteral("Line%1").arg(index);
}

} // namespace

TOpenDocuments::TOpenDocuments(QString iniPath) : m_iniPath(std::move(iniPath)) {
    IniFile(m_iniPath).Read([this](const IniFile& ini) {
        const int current = ini.ReadInteger(kSection, kCurrent, -1);
        // Reading stops at the first empty or missing FileN key, so entries after a gap are not
        // loaded.
        for (int i = 0;; ++i) {
            const QString fileName = ini.ReadString(kSection, FileKey(i), QString());
            if (fileName.isEmpty())
                break;
            // Current is matched against key numbers; one naming no loaded entry leaves m_current
            // at -1.
            if (i == current)
                m_current = int(m_documents.size());
            // A negative line is read as 0.
            m_documents.append({fileName, std::max(0, ini.ReadInteger(kSection, LineKey(i), 0))});
        }
    });
}

void TOpenDocuments::Remember(QList<TOpenDocument> documents, int current) {
    m_documents = std::move(documents);
    // An out-of-range index, such as 3 for three documents, becomes -1.
    m_current = current >= 0 && current < m_documents.size() ? current : -1;
    m_remembered = true;
}

void TOpenDocuments::SaveOnExit() const {
    if (!m_remembered)
        return;
    IniFile(m_iniPath).Update([this](IniFile& ini) {
        ini.EraseSection(kSection);
        for (int i = 0; i < int(m_documents.size()); ++i) {
            ini.WriteString(kSection, FileKey(i), m_documents[i].FileName);
            ini.WriteInteger(kSection, LineKey(i), m_documents[i].Line);
        }
        // Current is left out when none is, and reading then falls back to -1.
        if (m_current >= 0)
            ini.WriteInteger(kSection, kCurrent, m_current);
    });
}
