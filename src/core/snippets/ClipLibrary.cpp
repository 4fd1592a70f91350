/*
 * Keeps the listed library names and the lines of the loaded library, and hands each list to its
 * handler when it changes. The names come from FolderStoreNames, and the lines come from
 * ReadTextFile split by SplitLines. GetSnippet searches those same lines.
 */
#include "core/snippets/ClipLibrary.h"

#include "core/snippets/LibraryTree.h"
#include "core/workspace/FolderStoreNames.h"

#include <QDir>

TClipLibrary::TClipLibrary(QString folder, QString extension)
    : m_folder(std::move(folder)), m_extension(std::move(extension)) {
    // No handler is installed yet, so this scan tells nobody; SetOnNamesChanged tells the names as
    // soon as it is installed.
    ScanFolder(m_folder);
}

void TClipLibrary::SetOnNamesChanged(ListChanged handler) {
    m_onNamesChanged = std::move(handler);
    if (m_onNamesChanged)
        m_onNamesChanged(m_names);
}

void TClipLibrary::SetOnItemsChanged(ListChanged handler) {
    m_onItemsChanged = std::move(handler);
}

void TClipLibrary::ScanFolder(const QString& folder) {
    m_folder = folder;
    m_names = FolderStoreNames(folder, m_extension);
    if (m_onNamesChanged)
        m_onNamesChanged(m_names);
}

void TClipLibrary::LoadLibrary(const QString& name, const QString& ansiCodePage) {
    const DecodedText decoded =
        ReadTextFile(QDir(m_folder).filePath(name + m_extension), ansiCodePage);
    m_items = SplitLines(decoded.text);
    if (m_onItemsChanged)
        m_onItemsChanged(m_items);
}

QString TClipLibrary::GetSnippet(const QString& label) const {
    for (const QString& line : m_items) {
        // Bracket lines only shape the tree and are not entries.
        if (line.startsWith(u'(') || line.startsWith(u')'))
            continue;
        if (const TLibraryLine entry = ParseLibraryLine(line);
            entry.Label.compare(label, Qt::CaseInsensitive) == 0)
            return entry.Text;
    }
    return {};
}
