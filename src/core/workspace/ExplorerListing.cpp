/*
 * Builds the file explorer's rows and their display text from the file system through QDir and
 * QFileInfo. VisibleEntries reads a folder once. ListExplorerFolder splits that one listing into
 * folders and then files grouped by mask, and ItemFor turns each entry into a row. The other
 * functions are pure helpers for paths, sizes and times, and TimeFormatWithoutZone strips the zone
 * from the locale's format before it is used.
 */
#include "core/workspace/ExplorerListing.h"

#include "core/search/FileMasks.h"

#include <QDir>
#include <QFileInfo>

namespace {

TExplorerItem ItemFor(const QFileInfo& entry) {
    TExplorerItem item;
    item.Name = entry.fileName();
    // Whole kilobytes with the remainder dropped: a 2047-byte file gives 1 and a file under 1024
    // bytes gives 0. Folders get -1, which IsFolder reads.
    item.SizeKB = entry.isDir() ? -1 : entry.size() / 1024;
    item.Time = entry.lastModified();
    return item;
}

// Every entry of `folder` the explorer may show, in name order. Hidden entries are left out,
// and so are devices, pipes and dangling links (system entries).
QFileInfoList VisibleEntries(const QString& folder) {
    QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // Names starting with "." are dropped here, whatever the platform counts as hidden.
    entries.removeIf([](const QFileInfo& entry) { return entry.fileName().startsWith(u'.'); });
    return entries;
}

// The long time format without its time zone ("t", "tt" ...), quoted text kept as it is.
QString TimeFormatWithoutZone(const QString& format) {
    QString result;
    bool quoted = false;
    // A quote toggles the quoted state and is kept itself, so quoted text passes through with its
    // quotes and only unquoted "t" letters are dropped.
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            result += c;
    }
    // simplified removes the space the zone leaves behind: "HH:mm:ss t" becomes "HH:mm:ss".
    return result.simplified();
}

} // namespace

const QStringList& ExplorerFilters() {
    static const QStringList filters = {
        QStringLiteral("*.*"),
        QStringLiteral("*.gif;*.jpg;*.jpeg;*.png;"),
        QStringLiteral("*.htm;*.html;"),
        QStringLiteral("*.php;*.php3;"),
        QStringLiteral("*.asp;*.aspx;"),
        QStringLiteral("*.htm;*.html;*.php;*.php3;*.css;*.js;*.vbs;*.xml;*.asp;*.aspx;*.pl;*.cgi;"),
        QStringLiteral("*.cgi;*.pl;"),
        QStringLiteral("*.js;*.vbs;"),
        QStringLiteral("*.css;"),
        QStringLiteral("*.xml;"),
    };
    return filters;
}

std::vector<TExplorerItem> ListExplorerFolder(const QString& folder, const QString& filter) {
    const QFileInfoList entries = VisibleEntries(folder);
    std::vector<TExplorerItem> items;
    for (const QFileInfo& entry : entries)
        if (entry.isDir())
            items.push_back(ItemFor(entry));
    const FileMasks masks(filter);
    for (const QString& mask : masks.Masks()) {
        // Each mask is rebuilt as its own FileMasks and run over all entries, so the order of
        // masks in the filter sets the order of the file groups.
        const FileMasks one(mask);
        for (const QFileInfo& entry : entries)
            if (!entry.isDir() && one.MatchingMask(entry.fileName()) == 0)
                items.push_back(ItemFor(entry));
    }
    return items;
}

std::optional<TExplorerItem> ExplorerEntry(const QString& folder, const QString& name) {
    const QFileInfo entry(QDir(folder).filePath(name));
    // No dot or kind filter applies here, so any existing name gives a row.
    if (!entry.exists())
        return std::nullopt;
    return ItemFor(entry);
}

QString ExplorerFolderPath(const QString& path) {
    QString folder = QDir::cleanPath(QDir(path).absolutePath());
    // cleanPath keeps a trailing slash only for the root, so "/" stays "/" and "/a/b/../c" becomes
    // "/a/c/".
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

std::optional<QString> ExplorerParentFolder(const QString& folder) {
    QString path = folder;
    if (path.endsWith(u'/'))
        path.chop(1);
    // "/a/" becomes "/a", whose last slash at 0 gives "/"; "/" becomes empty, finds no slash and
    // gives nullopt.
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return std::nullopt;
    return path.left(slash + 1);
}

QString ExplorerSizeText(qint64 sizeKB) {
    return sizeKB < 0 ? QString() : QString::number(sizeKB) + QStringLiteral(" KB");
}

QString ExplorerTimeText(const QDateTime& time, const QLocale& locale) {
    const QString date = locale.toString(time.date(), QLocale::ShortFormat);
    const QTime clock = time.time();
    // Seconds count but milliseconds do not, so 00:00:00.500 still shows the date alone.
    if (clock.hour() == 0 && clock.minute() == 0 && clock.second() == 0)
        return date;
    return date + u' ' +
           locale.toString(clock, TimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat)));
}
