#pragma once

#include "core/text/TextCodec.h"

#include <QString>
#include <QStringList>
#include <functional>

// The snippet libraries: one text file "<name>.lbr" per library in a folder, read and never
// written. One library at a time is loaded; its lines make the tree of the "Библиотека" panel.
class TClipLibrary {
public:
    static inline const QString kExtension = QStringLiteral(".lbr");

    using ListChanged = std::function<void(const QStringList&)>;

    // Lists the libraries of `folder`.
    explicit TClipLibrary(QString folder, QString extension = kExtension);

    // Install the handlers told after the names were listed (told at once) and after a library
    // was loaded.
    void SetOnNamesChanged(ListChanged handler);
    void SetOnItemsChanged(ListChanged handler);

    // Lists the library files of `folder` anew and tells the names.
    void ScanFolder(const QString& folder);
    // Loads the lines of library `name` and tells them. A file that cannot be read throws
    // std::runtime_error and leaves the lines as they were.
    void LoadLibrary(const QString& name, const QString& ansiCodePage = kDefaultAnsiCodePage);
    // The text of the first line labelled `label`, without regard to case; empty when none is.
    QString GetSnippet(const QString& label) const;

    const QString& Folder() const { return m_folder; }
    const QStringList& LibraryNames() const { return m_names; }
    const QStringList& Items() const { return m_items; }

private:
    QString m_folder;
    QString m_extension;
    QStringList m_names;
    QStringList m_items;
    ListChanged m_onNamesChanged;
    ListChanged m_onItemsChanged;
};
