/*
 * Builds the filter lists of the open and save dialogs and the Qt filter strings made from them.
 * The save list is fixed, and the open list comes either from the default or from the lines of
 * extensions.txt. A save under a given filter index adds that type's default extension to a name
 * that has none.
 */
#include "core/documents/FileFilters.h"

#include <QFileInfo>

const QList<FileFilter>& SaveFilters() {
    // Built once on first use; index 8, all files, has an empty default extension, so nothing is
    // appended under it.
    static const QList<FileFilter> filters = {
        {"PHP файлы (*.php;*.phtml;*.phtm;*.inc)",
         "*.php;*.php2;*.php3;*.php4;*.php5;*.phtml;*.phtm;*.inc", ".php"},
        {"HTML файлы (*.html;*.htm)", "*.html;*.htm", ".html"},
        {"Perl файлы (*.pl;*.pm)", "*.pl;*.pm", ".pl"},
        {"CSS файлы (*.css)", "*.css", ".css"},
        {"JS файлы (*.js)", "*.js", ".js"},
        {"VB файлы (*.vbs)", "*.vbs", ".vbs"},
        {"XML файлы (*.xml;*.xsl)", "*.xml;*.xsl", ".xml"},
        {"SQL файлы (*.sql)", "*.sql", ".sql"},
        {"Все файлы (*.*)", "*.*", ""},
    };
    return filters;
}

QList<FileFilter> DefaultOpenFilters() {
    QList<FileFilter> filters = {
        {"Все форматы",
         "*.php;*.html;*.htm;*.phtml;*.js;*.vbs;*.css;*.txt;*.xml;*.xsl;*.pl;*.pm;*.sql", ""}};
    // The open list is "Все форматы" followed by every save entry, so an open index is one more
    // than the matching save index.
    filters.append(SaveFilters());
    return filters;
}

QList<FileFilter> ParseOpenFilters(const QStringList& lines) {
    QList<FileFilter> filters;
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        const QString masks = i + 1 < lines.size() ? lines.at(i + 1) : QStringLiteral("*.*");
        // Open filters from the file never carry a default extension.
        filters.append({lines.at(i), masks, ""});
    }
    return filters;
}

QString QtFilterString(const QList<FileFilter>& filters) {
    QStringList parts;
    for (const FileFilter& filter : filters) {
        QString masks = filter.masks;
        masks.replace(u';', u' ');
        // Only a mask list that is exactly "*.*" becomes "*", which matches names without a dot
        // too; "*.*" mixed with other masks is kept as it is.
        if (masks.trimmed() == QStringLiteral("*.*"))
            masks = QStringLiteral("*");
        // simplified() collapses the blanks that empty ";" fields leave: "*.a;;*.b" becomes "*.a
        // *.b".
        parts << QStringLiteral("%1 (%2)").arg(filter.description, masks.simplified());
    }
    return parts.join(QStringLiteral(";;"));
}

QString NameWithDefaultExtension(const QString& fileName, int filterIndex) {
    const QList<FileFilter>& filters = SaveFilters();
    if (filterIndex < 0 || filterIndex >= filters.size())
        return fileName;
    // "index.html" is kept under any filter; "index" under filter 1 becomes "index.html".
    if (!QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + filters.at(filterIndex).defaultExtension;
}
