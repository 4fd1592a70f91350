/*
 * Keeps a list of templates, each a name and a file name cut to a maximum length, and stores it in
 * the [Templates] section of an INI file. The list is seeded from a shipped folder when the INI
 * file does not exist, and read from that section otherwise.
 */
#include "core/snippets/Templates.h"

#include "core/settings/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kTemplates = QStringLiteral("Templates");

// The first `count` characters of `text`; a character outside the basic plane is not split.
QString LeftCharacters(const QString& text, int count) {
    // Counts a surrogate pair as one character: with count 1, a text starting with a pair keeps
    // both of its code units.
    qsizetype end = 0;
    for (int n = 0; n < count && end < text.size(); ++n)
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                       text.at(end + 1).isLowSurrogate()
                   ? 2
                   : 1;
    return text.left(end);
}

} // namespace

TTemplates::TTemplates(QString iniPath, const QString& shippedFolder)
    : m_iniPath(std::move(iniPath)) {
    if (!QFileInfo::exists(m_iniPath)) {
        // Files are taken in name order without regard to case. A template's name is the file name
        // up to its last dot, so "page.v2.html" gives "page.v2".
        if (!shippedFolder.isEmpty())
            for (const QFileInfo& file :
                 QDir(shippedFolder)
                     .entryInfoList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase))
                Add(file.completeBaseName(), file.absoluteFilePath());
        return;
    }
    IniFile(m_iniPath).Read([this](const IniFile& ini) {
        const QStringList names = ini.ReadSection(kTemplates);
        const QStringList files = ini.ReadSectionValues(kTemplates);
        // Names and values are paired by position, and the loop stops at the shorter list.
        for (qsizetype i = 0; i < names.size() && i < files.size(); ++i)
            Add(names[i], files[i]);
    });
}

int TTemplates::Add(const QString& name, const QString& fileName) {
    m_items.append({LeftCharacters(name, kMaxName), LeftCharacters(fileName, kMaxFileName)});
    return Count() - 1;
}

void TTemplates::Clear() {
    m_items.clear();
    IniFile(m_iniPath).EraseSection(kTemplates);
}

void TTemplates::SaveOnExit() const {
    IniFile(m_iniPath).Update([this](IniFile& ini) {
        ini.EraseSection(kTemplates);
        for (const TTemplateItem& item : m_items)
            ini.WriteString(kTemplates, item.Name, item.FileName);
    });
}

QString TTemplates::NameProblem(const QString& name) {
    // In the INI format "=" separates a key from its value, and a line starting with "[" or ";"
    // reads as a section or a comment.
    if (name.contains(u'='))
        return QStringLiteral("Имя шаблона не может содержать знак \"=\"");
    if (name.startsWith(u'[') || name.startsWith(u';'))
        return QStringLiteral("Имя шаблона не может начинаться со знаков \"[\" и \";\"");
    if (name != name.trimmed())
        return QStringLiteral("Имя шаблона не может начинаться или кончаться пробелом");
    return {};
}
