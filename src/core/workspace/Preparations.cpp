/*
 * Reads a folder tree of categories and items: the constructor lists categories, SelectCategory
 * lists one category's items, and each scan reports through its handler when one is set.
 */
#include "core/workspace/Preparations.h"

#include "core/text/TextCodec.h"
#include "core/workspace/FolderStoreEntries.h"

#include <QDir>

TPreparations::TPreparations(QString folder, QString extension)
    : Folder(std::move(folder)), Extension(std::move(extension)) {
    // No handler can be set yet, so this first scan reports to nobody; callers read Categories
    // afterwards.
    ScanCategories(Folder);
}

void TPreparations::ScanCategories(const QString& folder) {
    m_categories.clear();
    for (const QString& name : QDir(folder).entryList(
             QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        if (!name.startsWith(u'.'))
            m_categories << name;
    if (OnCategoriesChanged)
        OnCategoriesChanged(m_categories);
}

void TPreparations::SelectCategory(const QString& category) {
    // Folder ends with "/", so category "Html" under "P/" scans "P/Html/".
    ScanItems(Folder + category + u'/');
}

void TPreparations::ScanItems(const QString& folder) {
    m_items = FolderStoreEntries(folder, Extension);
    if (OnItemsChanged)
        OnItemsChanged(m_items);
}

QString TPreparations::ItemPath(const QString& category, const QString& item) const {
    return Folder + category + u'/' + item + Extension;
}

QString TPreparations::ItemText(const QString& category, const QString& item,
                                const QString& ansiCodePage) const {
    return JoinLinesCrLf(SplitLines(ReadTextFile(ItemPath(category, item), ansiCodePage).text));
}
