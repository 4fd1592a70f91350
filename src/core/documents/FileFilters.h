#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One entry of an open or save dialog's filter list.
struct FileFilter {
    QString description;      // "PHP файлы (*.php;*.phtml;*.phtm;*.inc)"
    QString masks;            // "*.php;*.php2;..." separated by ";"
    QString defaultExtension; // ".php"; empty for all files
};

// The fixed save filter, in dialog order (index 0 is the PHP entry).
const QList<FileFilter>& SaveFilters();
// The open filter used when extensions.txt is absent.
QList<FileFilter> DefaultOpenFilters();
// extensions.txt holds one filter field per line, descriptions and mask lists alternating. A
// last description without masks gets "*.*" so the dialog still shows every file.
QList<FileFilter> ParseOpenFilters(const QStringList& lines);
// Qt's "Description (*.a *.b);;..." form of a filter list.
QString QtFilterString(const QList<FileFilter>& filters);
// The name a save under filter `filterIndex` (0-based) writes: the type's default extension is
// appended only when the typed name has none.
QString NameWithDefaultExtension(const QString& fileName, int filterIndex);
