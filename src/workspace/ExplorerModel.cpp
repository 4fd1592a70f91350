/*
 * A flat table model of one folder's entries, with name, size, type and time columns. Each row
 * pairs an item with its icon. The type name and icon are fetched from the desktop lazily in
 * AskInfo, when a row's text or name-column icon is first asked for, and again after a rename,
 * driven by NeedsInfo. SetFolder replaces every row at once; Append and Remove change one row with
 * row signals. Editing the name column renames the entry on disk through Rename.
 */
#include "workspace/ExplorerModel.h"

#include "workspace/DesktopFileInfo.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Caps the stored type name at 80 characters.
constexpr qsizetype kTypeNameLimit = 80;

} // namespace

TExplorerModel::TExplorerModel(QObject* parent) : QAbstractTableModel(parent) {}

void TExplorerModel::SetFolder(const QString& folder, std::vector<TExplorerItem> items) {
    // Items are moved in with empty icons; their type names and icons arrive lazily on first
    // display.
    beginResetModel();
    m_folder = folder;
    m_rows.clear();
    m_rows.reserve(items.size());
    for (TExplorerItem& item : items)
        m_rows.push_back({std::move(item), {}});
    endResetModel();
}

int TExplorerModel::Append(const TExplorerItem& item) {
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_rows.push_back({item, {}});
    // Unlike SetFolder, Append asks the desktop at once when the new item needs info.
    AskInfo(m_rows.back());
    endInsertRows();
    return row;
}

void TExplorerModel::Remove(int row) {
    // The row must be valid; it is not checked.
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

bool TExplorerModel::Rename(int row, const QString& name) {
    TExplorerItem& item = m_rows.at(size_t(row)).Item;
    // An unchanged name succeeds without touching the disk.
    if (name == item.Name)
        return true;
    // Refuses empty names, names with a slash, and "." or "..". m_folder is joined to the name
    // with no separator, so it must end with "/".
    if (name.isEmpty() || name.contains(u'/') || name == u"." || name == u"..")
        return false;
    // Refused when the name is taken, as it is where renaming never replaces (a folder would
    // otherwise replace an empty one of that name).
    const QFileInfo target(m_folder + name);
    // isSymLink also catches a dangling link, for which exists() is false.
    if (target.exists() || target.isSymLink())
        return false;
    if (!QDir().rename(m_folder + item.Name, target.filePath()))
        return false;
    item.Name = name;
    // The new name may imply another type, so the info is fetched again on the next display.
    item.NeedsInfo = true;
    // The whole row is signalled, because its type and icon can change as well as its name.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    return true;
}

void TExplorerModel::AskInfo(Row& row) const {
    // Returns at once for rows whose info is already fetched.
    if (!row.Item.NeedsInfo)
        return;
    TDesktopFileInfo info = DesktopFileInfo(QFileInfo(m_folder + row.Item.Name));
    row.Item.TypeName = info.TypeName.left(kTypeNameLimit);
    row.Icon = std::move(info.Icon);
    row.Item.NeedsInfo = false;
}

int TExplorerModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TExplorerModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TExplorerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // The lazy fetch writes into the row from inside this const method.
    Row& row = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        AskInfo(row);
        switch (index.column()) {
        case ColName:
            return row.Item.Name;
        case ColSize:
            // Size and time are formatted by ExplorerSizeText and ExplorerTimeText.
            return ExplorerSizeText(row.Item.SizeKB);
        case ColType:
            return row.Item.TypeName;
        case ColTime:
            return ExplorerTimeText(row.Item.Time);
        default:
            return {};
        }
    case Qt::DecorationRole:
        // Only the name column carries an icon.
        if (index.column() != ColName)
            return {};
        AskInfo(row);
        return row.Icon;
    case Qt::TextAlignmentRole:
        if (index.column() == ColSize)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

bool TExplorerModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.column() != ColName)
        return false;
    return Rename(index.row(), value.toString());
}

QVariant TExplorerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole && section == ColSize)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    static const char* const captions[] = {"Имя", "Размер", "Тип", "Изменен"};
    // A section outside the four columns gets no caption.
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(captions[section])
                                                 : QVariant();
}

Qt::ItemFlags TExplorerModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only names are editable; an edit reaches Rename through setData.
    if (index.isValid() && index.column() == ColName)
        flags |= Qt::ItemIsEditable;
    return flags;
}
