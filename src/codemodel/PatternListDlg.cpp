/*
 * Builds the shared list-editing frame and runs its edit cycle over a working copy held by a
 * subclass. Row changes, a box losing the focus, Add, Delete and OK each call back into ShowEntry,
 * StoreEntry, AppendEntry, RemoveEntry or Publish. m_dirty records whether the boxes changed since
 * an entry was shown. Rows and entries share indices, so each step that adds or removes one does
 * the same to the other.
 */
#include "codemodel/PatternListDlg.h"

#include "core/text/AtomicFile.h"
#include "ui/Dialogs.h"
#include "ui/TitleBanner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kBannerHeight = 45;
constexpr int kFirstColumnWidth = 100;
constexpr int kSecondColumnWidth = 90;
// How far the list scrolls down after an entry is added, so the new last row shows.
constexpr int kScrollToEnd = 4000;

// The grid of a report-style list: a line right of and under every cell.
class TGridLines : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the cell as usual, then its right and bottom edges in the Midlight colour; save and
    // restore keep that pen from reaching the next cell.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Midlight));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};

QWidget* Banner(const QString& title, QWidget* parent) {
    // Falls back to a second theme icon when the first is missing from the theme.
    QWidget* banner =
        NewTitleBanner(QIcon::fromTheme(QStringLiteral("code-context"),
                                        QIcon::fromTheme(QStringLiteral("accessories-text-editor")))
                           .pixmap(kTitleBannerIconSize),
                       title, parent);
    banner->setObjectName(QStringLiteral("banner"));
    banner->setFixedHeight(kBannerHeight);
    return banner;
}

} // namespace

TPatternListDlg::TPatternListDlg(const QString& caption, const QString& banner,
                                 const QStringList& columns, QWidget* parent)
    : QDialog(parent), List(new QTreeWidget(this)),
      BtnAdd(new QPushButton(QStringLiteral("Добавить..."), this)),
      BtnDelete(new QPushButton(QStringLiteral("Удалить..."), this)),
      BtnOk(new QPushButton(QStringLiteral("OK"), this)),
      BtnCancel(new QPushButton(QStringLiteral("Отмена"), this)), m_fields(new QVBoxLayout) {
    setWindowTitle(caption);
    List->setHeaderLabels(columns);
    List->setColumnWidth(0, kFirstColumnWidth);
    List->setColumnWidth(1, kSecondColumnWidth);
    List->setRootIsDecorated(false);
    List->setAlternatingRowColors(false);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->header()->setSectionsClickable(false);
    List->setItemDelegate(new TGridLines(List));
    BtnAdd->setObjectName(QStringLiteral("btnAdd"));
    BtnDelete->setObjectName(QStringLiteral("btnDelete"));
    BtnOk->setObjectName(QStringLiteral("btnOk"));
    BtnCancel->setObjectName(QStringLiteral("btnCancel"));
    BtnOk->setDefault(true);
    // Only OK stays the default, so Enter in a box does not press Add or Delete even after they
    // had the focus.
    for (QPushButton* button : {BtnAdd, BtnDelete})
        button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnAdd);
    buttons->addWidget(BtnDelete);
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    auto* body = new QVBoxLayout;
    body->addWidget(List, 1);
    body->addLayout(m_fields);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Banner(banner, this));
    layout->addLayout(body, 1);
    body->setContentsMargins(8, 0, 8, 8);

    connect(BtnAdd, &QPushButton::clicked, this, &TPatternListDlg::BtnAddClick);
    connect(BtnDelete, &QPushButton::clicked, this, &TPatternListDlg::BtnDeleteClick);
    connect(BtnOk, &QPushButton::clicked, this, &TPatternListDlg::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TPatternListDlg::CurrentIndex() const {
    QTreeWidgetItem* row = List->currentItem();
    // AddRow adds rows only at the top level, so the top-level index is the entry index.
    return row ? List->indexOfTopLevelItem(row) : -1;
}

QTreeWidgetItem* TPatternListDlg::AddRow(const QString& caption, const QString& second) {
    return new QTreeWidgetItem(List, {caption, second});
}

void TPatternListDlg::StartListening() {
    connect(List, &QTreeWidget::currentItemChanged, this, &TPatternListDlg::SelectionChanged);
}

// The boxes are stored into the row being left before the new row's entry overwrites them. Dirty
// is cleared only when a row is shown, since the boxes then match it.
void TPatternListDlg::SelectionChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
    if (m_dirty)
        Store(previous);
    if (!current)
        return;
    ShowEntry(List->indexOfTopLevelItem(current));
    m_dirty = false;
}

void TPatternListDlg::Store(QTreeWidgetItem* row) {
    // A row already taken out of the list keeps nothing.
    const int index = row ? List->indexOfTopLevelItem(row) : -1;
    if (index < 0)
        return;
    // value() gives an empty string for a column StoreEntry left out.
    const QStringList columns = StoreEntry(index);
    row->setText(0, columns.value(0));
    row->setText(1, columns.value(1));
}

bool TPatternListDlg::eventFilter(QObject* watched, QEvent* event) {
    // Any watched box losing the focus stores into the current row whether or not Dirty is set;
    // the event still goes on to the box.
    if (event->type() == QEvent::FocusOut && watched != List)
        Store(List->currentItem());
    return QDialog::eventFilter(watched, event);
}

void TPatternListDlg::BtnAddClick() {
    const QStringList columns = AppendEntry();
    QTreeWidgetItem* row = AddRow(columns.value(0), columns.value(1));
    // Making the new row current runs SelectionChanged once listening, which stores a dirty
    // previous row and shows the new entry.
    List->setCurrentItem(row);
    List->setFocus();
    // setValue clamps to the scroll bar's maximum, so adding 4000 lands at the bottom unless that
    // is further than 4000 away.
    List->verticalScrollBar()->setValue(List->verticalScrollBar()->value() + kScrollToEnd);
}

void TPatternListDlg::BtnDeleteClick() {
    const int index = CurrentIndex();
    if (index < 0)
        return;
    {
        // The row goes with whatever its boxes held.
        const QSignalBlocker quiet(List);
        // Signals are blocked so the row that becomes current is not stored into from boxes still
        // showing the deleted entry. Row and entry go together, so their indices stay aligned.
        delete List->takeTopLevelItem(index);
        RemoveEntry(index);
    }
    m_dirty = false;
    // The neighbour the list made current is selected and shown by hand, since its change signal
    // was blocked.
    if (QTreeWidgetItem* row = List->currentItem()) {
        row->setSelected(true);
        List->setFocus();
        ShowEntry(List->indexOfTopLevelItem(row));
        m_dirty = false;
    }
}

void TPatternListDlg::BtnOkClick() {
    // Changes not yet stored would otherwise be missing from what Publish writes.
    if (m_dirty)
        Store(List->currentItem());
    try {
        Publish();
    } catch (const FileWriteError& error) {
        // On a failed write the dialog stays open with its working copy, so OK can be tried again.
        CurrentDialogs().Error(this, QString::fromStdString(error.what()));
        return;
    }
    if (ClosesOnOk())
        accept();
}
