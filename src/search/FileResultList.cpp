/*
 * A two-level model for find-in-files results: file rows at the top and hit rows below them, shown
 * by a QTreeView. The parent of a hit is encoded in its internal id, not in stored nodes. For a
 * replace list the model stays flat, with one row per file and its replacement count. Fill swaps
 * in the whole result list with a model reset, and double-clicking a hit emits its file, line and
 * column.
 */
#include "search/FileResultList.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <algorithm>

namespace {

// Digits of the longest number the number columns show in full, and the room either side.
constexpr int kWidestNumber = 7;
// With 7 digits, a number column is the width of "0000000" plus 8 px on each side, unless its
// caption is wider.
constexpr int kNumberMargin = 8;

// File rows have no parent; a hit row keeps its file's row + 1 as its internal id.
constexpr quintptr kFileRow = 0;

// The pictures of file rows, hit rows and replaced-file rows.
QIcon RowIcon(const QString& themeName, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(themeName, QApplication::style()->standardIcon(fallback));
}

} // namespace

TFileResultModel::TFileResultModel(bool isReplace, QObject* parent)
    : QAbstractItemModel(parent), m_isReplace(isReplace),
      m_headers(isReplace ? QStringList{QStringLiteral("Файл"), QStringLiteral("Кол-во замен")}
                          : QStringList{QStringLiteral("Файл"), QStringLiteral("Кол-во"),
                                        QStringLiteral("Строка"), QStringLiteral("Позиция")}),
      m_fileIcon(RowIcon(QStringLiteral("text-x-generic"), QStyle::SP_FileIcon)),
      m_hitIcon(RowIcon(QStringLiteral("go-next"), QStyle::SP_ArrowRight)),
      m_replacedIcon(
          RowIcon(QStringLiteral("edit-find-replace"), QStyle::SP_FileDialogDetailedView)) {}

void TFileResultModel::SetResults(QList<TResultRec> results) {
    beginResetModel();
    m_results = std::move(results);
    endResetModel();
}

bool TFileResultModel::IsHit(const QModelIndex& index) const {
    return index.isValid() && index.internalId() != kFileRow;
}

// For a replace list, a file node carries its replacement count in Line, which column 1 shows. A
// hit node carries its own line and column.
TResultNode TFileResultModel::Node(const QModelIndex& index) const {
    if (!index.isValid())
        return {};
    if (!IsHit(index)) {
        const TResultRec& file = m_results.at(index.row());
        return {file.FileName, m_isReplace, m_isReplace ? file.Count : 0, 0};
    }
    const TResultRec& file = m_results.at(qsizetype(index.internalId() - 1));
    const TResultHit& hit = file.Hits.at(index.row());
    return {file.FileName, false, hit.Line, hit.Column};
}

QModelIndex TFileResultModel::index(int row, int column, const QModelIndex& parent) const {
    // Indexes outside the rows or columns are invalid. A child index stores its parent's row + 1,
    // which parent and Node decode.
    if (row < 0 || column < 0 || column >= columnCount() || row >= rowCount(parent))
        return {};
    return createIndex(row, column, parent.isValid() ? quintptr(parent.row()) + 1 : kFileRow);
}

QModelIndex TFileResultModel::parent(const QModelIndex& child) const {
    if (!IsHit(child))
        return {};
    // The parent of a hit is its file row, rebuilt from the id in column 0.
    return createIndex(int(child.internalId() - 1), 0, kFileRow);
}

int TFileResultModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return int(m_results.size());
    // Replace lists and hit rows have no children, and only column 0 of a file row expands.
    if (m_isReplace || IsHit(parent) || parent.column() != 0)
        return 0;
    return int(m_results.at(parent.row()).Hits.size());
}

int TFileResultModel::columnCount(const QModelIndex&) const {
    return int(m_headers.size());
}

QString TFileResultModel::Text(const QModelIndex& index) const {
    const TResultNode node = Node(index);
    switch (index.column()) {
    case 0:
        return node.FileName;
    case 1:
        if (m_isReplace)
            return QString::number(node.Line);
        // A file row's count is the number of its hits, counted through column 0, which holds its
        // children.
        return IsHit(index) ? QString() : QString::number(rowCount(index.siblingAtColumn(0)));
    case 2:
        return IsHit(index) ? QString::number(node.Line) : QString();
    case 3:
        return IsHit(index) ? QString::number(node.Column) : QString();
    default:
        return {};
    }
}

QIcon TFileResultModel::Icon(const QModelIndex& index) const {
    if (m_isReplace)
        return m_replacedIcon;
    return IsHit(index) ? m_hitIcon : m_fileIcon;
}

QVariant TFileResultModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return Text(index);
    case Qt::ToolTipRole:
        return Node(index).FileName;
    case Qt::DecorationRole:
        return index.column() == 0 ? QVariant(Icon(index)) : QVariant();
    case Qt::BackgroundRole:
        // Odd rows take kOddRowColor, so rows alternate within each level.
        return index.row() % 2 == 1 ? QVariant(QColor::fromRgb(TFileResultList::kOddRowColor))
                                    : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() > 0 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant TFileResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_headers.size())
        return {};
    return m_headers.at(section);
}

TFileResultList::TFileResultList(bool isReplace, QWidget* parent)
    : QTreeView(parent), m_isReplace(isReplace), m_rows(new TFileResultModel(isReplace, this)) {
    setObjectName(isReplace ? QStringLiteral("vtReplaceInFiles") : QStringLiteral("vtFindInFiles"));
    setModel(m_rows);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The number columns are as wide as their captions or the longest number, once: fitted to
    // their contents, they would measure a thousand rows at each fill and each expanded file.
    const int digits = fontMetrics().horizontalAdvance(QString(kWidestNumber, u'0'));
    for (int column = 1; column < m_rows->columnCount(); ++column)
        header()->resizeSection(
            column, std::max(header()->sectionSizeHint(column), digits + 2 * kNumberMargin));
    // Replace lists are flat, so they show no expand decorations.
    setRootIsDecorated(!isReplace);
    // Rows are laid out without asking each for its height: millions of hits stay quick.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setExpandsOnDoubleClick(true);
    connect(this, &QTreeView::doubleClicked, this, &TFileResultList::RowDoubleClicked);
}

void TFileResultList::Fill(QList<TResultRec> results) {
    m_rows->SetResults(std::move(results));
}

void TFileResultList::RowDoubleClicked(const QModelIndex& index) {
    // Only hit rows of a find list carry a place to go to, so file rows and replace rows are
    // ignored.
    if (m_isReplace || !m_rows->IsHit(index))
        return; // file rows and the replace list do nothing
    const TResultNode node = m_rows->Node(index);
    emit HitActivated(node.FileName, node.Line, node.Column);
}
