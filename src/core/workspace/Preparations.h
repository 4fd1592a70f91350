#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The prepared files of the "Мой компьютер" panel: ready-made texts, one file each, grouped in
// the categories that are the entries of the folder "Preparations/". The files are read, never
// written.
class TPreparations {
public:
    using ListHandler = std::function<void(const QStringList&)>;

    // Lists the categories of `folder` (which ends with "/").
    explicit TPreparations(QString folder, QString extension = QStringLiteral(".ss"));

    const QString Folder;
    const QString Extension;
    // Told after Categories and after Items have been filled.
    ListHandler OnCategoriesChanged;
    ListHandler OnItemsChanged;

    const QStringList& Categories() const { return m_categories; }
    const QStringList& Items() const { return m_items; }

    // Every entry of `folder` (names starting with "." skipped), extensions kept.
    void ScanCategories(const QString& folder);
    // The items of one category; an entry that is no folder lists nothing.
    void SelectCategory(const QString& category);
    void ScanItems(const QString& folder);

    QString ItemPath(const QString& category, const QString& item) const;
    // The item's text with CR LF after every line, the last one included. Throws
    // std::runtime_error when the file cannot be read.
    QString ItemText(const QString& category, const QString& item,
                     const QString& ansiCodePage) const;

private:
    QStringList m_categories;
    QStringList m_items;
};
