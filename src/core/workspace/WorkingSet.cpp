/*
 * Keeps the named window layouts and which one is current. Each set is a .dst file in a folder,
 * and the current name is stored in the settings file. The constructor builds the list and applies
 * the starting layout. SelectSet, SaveSet and DeleteSet each end with Changed, so the installed
 * handler sees the new names and index.
 */
#include "core/workspace/WorkingSet.h"

#include "core/settings/IniFile.h"
#include "core/workspace/FolderStoreNames.h"

#include <QFile>
#include <stdexcept>

namespace {

const QString kForm = QStringLiteral("Form");
const QString kCurrentSet = QStringLiteral("CurrentSet");

} // namespace

TWorkingSet::TWorkingSet(QString folder, QString settingsPath, TLayoutKeeper layout)
    : m_folder(std::move(folder)), m_settingsPath(std::move(settingsPath)),
      m_layout(std::move(layout)), m_names{kNone} {
    // The list starts with kNone, and IndexOf ignores case, so a file named like an existing entry
    // in any case, kNone included, is skipped.
    for (const QString& name : FolderStoreNames(m_folder, kExtension))
        if (IndexOf(name) < 0)
            m_names.append(name);

    const IniFile settings(m_settingsPath);
    const QString current = settings.ReadString(kForm, kCurrentSet, kNone);
    if (current == kNone) {
        if (m_layout.Read)
            m_layout.Read(settings);
        return;
    }
    // A set whose file has gone leaves the built-in layout: nothing is read.
    if (const int index = IndexOf(current); index > 0 && QFile::exists(SetPath(m_names[index])))
        SelectSet(m_names[index]);
}

void TWorkingSet::SetOnSetsChanged(SetsChanged handler) {
    m_onSetsChanged = std::move(handler);
    Changed();
}

void TWorkingSet::SelectSet(const QString& name) {
    m_current = name;
    // kNone has no file of its own, so choosing it keeps the layout that is on screen.
    if (name != kNone && QFile::exists(SetPath(name)) && m_layout.Read)
        m_layout.Read(IniFile(SetPath(name)));
    Changed();
}

void TWorkingSet::SaveSet(const QString& name) {
    if (const QString problem = NameProblem(name); !problem.isEmpty())
        throw std::invalid_argument(problem.toStdString());
    const int index = IndexOf(name);
    // A listed name typed in another case reuses the listed spelling, so saving "Work" over "work"
    // writes work.dst and adds no second entry.
    const QString setName = index >= 0 ? m_names[index] : name;
    if (m_layout.Write)
        IniFile(SetPath(setName)).Update(m_layout.Write);
    // The name is appended only after the write, so a write that throws leaves the list unchanged.
    if (index < 0)
        m_names.append(setName);
    m_current = setName;
    Changed();
}

void TWorkingSet::DeleteSet(const QString& name) {
    const int index = IndexOf(name);
    if (index <= 0)
        return;
    QFile::remove(SetPath(m_names[index]));
    m_names.removeAt(index);
    m_current = kNone;
    Changed();
}

void TWorkingSet::SaveOnExit() const {
    IniFile settings(m_settingsPath);
    if (m_current == kNone) {
        // With no set current, the name and the layout both go into the settings file in one
        // Update call.
        settings.Update([this](IniFile& ini) {
            ini.WriteString(kForm, kCurrentSet, m_current);
            if (m_layout.Write)
                m_layout.Write(ini);
        });
        return;
    }
    // For a named set, the settings file records only the name; the layout goes to the set's own
    // file.
    settings.WriteString(kForm, kCurrentSet, m_current);
    if (m_layout.Write)
        IniFile(SetPath(m_current)).Update(m_layout.Write);
}

QString TWorkingSet::NameProblem(const QString& name) {
    // The name becomes part of SetPath, so "/" and a leading dot are refused; kNone is compared
    // without case, like IndexOf.
    if (name.isEmpty())
        return QStringLiteral("Введите имя рабочего набора.");
    if (name.contains(u'/') || name.startsWith(u'.'))
        return QStringLiteral("Рабочий набор не может называться \"%1\": имя становится именем "
                              "файла и не должно содержать \"/\" или начинаться с точки.")
            .arg(name);
    if (name.compare(kNone, Qt::CaseInsensitive) == 0)
        return QStringLiteral("Рабочий набор не может называться \"%1\": так называется "
                              "работа без набора.")
            .arg(name);
    return {};
}

QString TWorkingSet::SetPath(const QString& name) const {
    return m_folder + u'/' + name + kExtension;
}

int TWorkingSet::IndexOf(const QString& name) const {
    for (int i = 0; i < int(m_names.size()); ++i)
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TWorkingSet::Changed() const {
    if (m_onSetsChanged)
        m_onSetsChanged(m_names, int(m_names.indexOf(m_current)));
}
