#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One row of the file explorer: a subfolder or a file of the folder shown.
struct TExplorerItem {
    QString Name;
    // The desktop's type name, asked when the row is first drawn.
    QString TypeName;
    // The size in whole kilobytes (remainder dropped); -1 marks a folder.
    qint64 SizeKB = -1;
    QDateTime Time;
    // True while TypeName (and the icon) have not been asked yet.
    bool NeedsInfo = true;

    bool IsFolder() const { return SizeKB < 0; }
};

// The explorer's ten filters, the first being the initial one; masks separated by ";".
const QStringList& ExplorerFilters();

// The rows of `folder`: its subfolders first, then for each mask of `filter` in turn the files
// it matches, so a file two masks match is listed twice. Names starting with "." never show;
// within each group names go in alphabetical order. A folder that cannot be read lists nothing.
std::vector<TExplorerItem> ListExplorerFolder(const QString& folder, const QString& filter);

// The row for one entry of `folder` as a fresh listing would give it; nullopt when it is not
// there.
std::optional<TExplorerItem> ExplorerEntry(const QString& folder, const QString& name);

// `path` as the explorer shows a folder: absolute, ending with "/".
QString ExplorerFolderPath(const QString& path);
// The folder one level up ("/a/b/" gives "/a/"); nullopt at the root.
std::optional<QString> ExplorerParentFolder(const QString& folder);

// "12 KB", or nothing for a folder.
QString ExplorerSizeText(qint64 sizeKB);
// The locale's short date and long time (without a time zone); a time of exactly midnight is
// left out.
QString ExplorerTimeText(const QDateTime& time, const QLocale& locale = QLocale());
