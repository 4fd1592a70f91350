#pragma once

#include "core/workspace/ExplorerListing.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <vector>

// The rows of the file explorer list: one folder's entries in the four columns "Имя", "Размер",
// "Тип" and "Изменен". A row's type name and icon are asked of the desktop only when the row is
// first drawn, so a large folder lists at once. Names are edited in place, which renames the
// entry on disk.
class TExplorerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColName, ColSize, ColType, ColTime, ColumnCount };

    explicit TExplorerModel(QObject* parent = nullptr);

    // Shows `items`, the entries of `folder` (ending with "/").
    void SetFolder(const QString& folder, std::vector<TExplorerItem> items);
    const QString& Folder() const { return m_folder; }
    const TExplorerItem& Item(int row) const { return m_rows.at(size_t(row)).Item; }
    QString PathOf(int row) const { return m_folder + Item(row).Name; }

    // Adds a row at the end with its type and icon asked at once; returns its number.
    int Append(const TExplorerItem& item);
    void Remove(int row);
    // Renames the row's entry on disk. A refused rename (the name is taken, empty, holds a "/",
    // or the system says no) changes nothing.
    bool Rename(int row, const QString& name);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Row {
        TExplorerItem Item;
        QIcon Icon;
    };

    // The type name (80 characters at most) and the icon, asked once per row.
    void AskInfo(Row& row) const;

    QString m_folder;
    mutable std::vector<Row> m_rows;
};
