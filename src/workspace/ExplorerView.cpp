/*
 * Shows one disk folder as a flat, single-selection list over TExplorerModel, with a toolbar
 * (folder choice, up, filter), a path label and a context menu. Every listing goes through
 * ListExplorerFolder, which reads the folder with the current filter, replaces the model's rows
 * and tells OnFolderListed. Open, delete, new folder and rename act on the focused row. Delete and
 * new folder change the model row by row, without listing the folder again. Return/Enter and
 * Backspace on the list are caught by an event filter.
 */
#include "workspace/ExplorerView.h"

#include "core/workspace/ExplorerListing.h"
#include "ui/Dialogs.h"
#include "ui/WaitCursor.h"
#include "workspace/ExplorerModel.h"
#include "workspace/ExplorerPropertiesDlg.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Widths of the four columns, which are also their least widths.
constexpr int kColumnWidths[] = {180, 70, 140, 140};
// The toolbar's filter list takes what its two buttons leave.
constexpr int kToolbarWidth = 280;

// To the desktop's trash, so a slip can be undone; deleted outright where there is none.
bool DeleteFile(const QString& path) {
    return QFile::moveToTrash(path) || QFile::remove(path);
}

} // namespace

// m_model is made first, so CreateList can give it to the view. CreateList must run before
// CreateMenu, because CreateMenu connects to vtExplorerFile's context-menu signal.
TExplorerView::TExplorerView(QWidget* parent) : QWidget(parent), m_model(new TExplorerModel(this)) {
    setObjectName(QStringLiteral("ExplorerView"));
    CreateToolbar();
    CreateList();
    CreateMenu();

    pnExplorer = new QLabel(this);
    pnExplorer->setObjectName(QStringLiteral("pnExplorer"));
    // An Ignored horizontal policy lets a long path be clipped instead of widening the row next to
    // the fixed-width toolbar.
    pnExplorer->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pnExplorer->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 4, 0);
    top->addWidget(tbExplorer);
    top->addWidget(pnExplorer, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(vtExplorerFile, 1);
}

void TExplorerView::CreateToolbar() {
    tbExplorer = new QToolBar(this);
    tbExplorer->setObjectName(QStringLiteral("tbExplorer"));
    tbExplorer->setIconSize(QSize(16, 16));
    tbExplorer->setFixedWidth(kToolbarWidth);
    btnChooseFolder =
        tbExplorer->addAction(QIcon::fromTheme(QStringLiteral("folder-open")),
                              QStringLiteral("Выбор папки"), this, &TExplorerView::ChooseFolder);
    btnChooseFolder->setObjectName(QStringLiteral("btnChooseFolder"));
    tbExplorer->addSeparator();
    btnUp = tbExplorer->addAction(QIcon::fromTheme(QStringLiteral("go-up")),
                                  QStringLiteral("Вверх"), this, &TExplorerView::GoUp);
    btnUp->setObjectName(QStringLiteral("btnUp"));
    tbExplorer->addSeparator();
    cbExplorerFilter = new QComboBox(tbExplorer);
    cbExplorerFilter->setObjectName(QStringLiteral("cbExplorerFilter"));
    cbExplorerFilter->addItems(ExplorerFilters());
    cbExplorerFilter->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbExplorerFilter->setMinimumContentsLength(12);
    cbExplorerFilter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    cbExplorerFilter->setToolTip(QStringLiteral("Фильтр"));
    tbExplorer->addWidget(cbExplorerFilter);
    // activated fires even when the same filter is picked again. Refresh then lists the current
    // folder with whatever filter the combo shows.
    connect(cbExplorerFilter, &QComboBox::activated, this, &TExplorerView::Refresh);
}

void TExplorerView::CreateList() {
    vtExplorerFile = new QTreeView(this);
    vtExplorerFile->setObjectName(QStringLiteral("vtExplorerFile"));
    vtExplorerFile->setModel(m_model);
    vtExplorerFile->setRootIsDecorated(false);
    vtExplorerFile->setItemsExpandable(false);
    vtExplorerFile->setUniformRowHeights(true);
    // Sorting stays off, so rows keep the order the listing gives them, and row numbers match the
    // model's.
    vtExplorerFile->setSortingEnabled(false);
    vtExplorerFile->setSelectionBehavior(QAbstractItemView::SelectRows);
    vtExplorerFile->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the platform's edit key starts a rename, so a double-click can open the entry instead.
    vtExplorerFile->setEditTriggers(QAbstractItemView::EditKeyPressed);
    vtExplorerFile->setContextMenuPolicy(Qt::CustomContextMenu);
    QHeaderView* header = vtExplorerFile->header();
    header->setSectionsMovable(true);
    header->setStretchLastSection(false);
    // No column can be dragged below the smallest of the widths (70). KeepColumnMinimum then
    // raises each column to its own width.
    header->setMinimumSectionSize(kColumnWidths[TExplorerModel::ColSize]);
    for (int column = 0; column < TExplorerModel::ColumnCount; ++column)
        header->resizeSection(column, kColumnWidths[column]);
    connect(header, &QHeaderView::sectionResized, this,
            [this](int column, int, int size) { KeepColumnMinimum(column, size); });
    connect(vtExplorerFile, &QTreeView::doubleClicked, this, &TExplorerView::OpenFocused);
    // The filter is what makes Return/Enter open and Backspace go up.
    vtExplorerFile->installEventFilter(this);
}

void TExplorerView::CreateMenu() {
    pmExplorer = new QMenu(this);
    pmExplorer->setObjectName(QStringLiteral("pmExplorer"));
    const auto add = [this](const char* name, const QString& caption, const char* icon,
                            void (TExplorerView::*slot)()) {
        QAction* action =
            pmExplorer->addAction(QIcon::fromTheme(QString::fromLatin1(icon)), caption, this, slot);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    miExplorerOpen = add("miExplorerOpen", "Открыть", "document-open", &TExplorerView::OpenFocused);
    pmExplorer->addSeparator();
    miExplorerRename =
        add("miExplorerRename", "Переименовать", "edit-rename", &TExplorerView::RenameFocused);
    miExplorerDelete =
        add("miExplorerDelete", "Удалить", "edit-delete", &TExplorerView::DeleteFocused);
    pmExplorer->addSeparator();
    miExplorerNewFolder =
        add("miExplorerNewFolder", "Новая папка", "folder-new", &TExplorerView::NewFolder);
    pmExplorer->addSeparator();
    miExplorerRefresh =
        add("miExplorerRefresh", "Обновить", "view-refresh", &TExplorerView::Refresh);
    pmExplorer->addSeparator();
    miExplorerProperty = add("miExplorerProperty", "Своиства", "document-properties",
                             &TExplorerView::ShowProperties);
    connect(pmExplorer, &QMenu::aboutToShow, this, &TExplorerView::UpdateMenu);
    connect(vtExplorerFile, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        pmExplorer->popup(vtExplorerFile->viewport()->mapToGlobal(at));
    });
}

// Snaps a column back to its set width when it is made narrower: dragging the name column to 120
// resizes it to 180. The resize fires sectionResized again with 180, which passes the test, so it
// does not loop.
void TExplorerView::KeepColumnMinimum(int column, int size) {
    if (column >= 0 && column < TExplorerModel::ColumnCount && size < kColumnWidths[column])
        vtExplorerFile->header()->resizeSection(column, kColumnWidths[column]);
}

void TExplorerView::ListExplorerFolder(const QString& folder) {
    const WaitCursor wait;
    pnExplorer->setText(folder);
    // The leading :: calls the free listing function, not this member. The chosen filter is the
    // combo's current text.
    m_model->SetFolder(folder, ::ListExplorerFolder(folder, cbExplorerFilter->currentText()));
    // Runs after the model holds the new rows, so a handler sees the folder as listed.
    if (OnFolderListed)
        OnFolderListed(folder);
}

QString TExplorerView::Folder() const {
    return m_model->Folder();
}

int TExplorerView::FocusedRow() const {
    const QModelIndex current = vtExplorerFile->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TExplorerView::OpenFocused() {
    const int row = FocusedRow();
    if (row < 0)
        return;
    const TExplorerItem& item = m_model->Item(row);
    // A folder path is built with a trailing "/", which ListExplorerFolder expects.
    if (item.IsFolder())
        ListExplorerFolder(Folder() + item.Name + u'/');
    else if (OnOpenFile)
        OnOpenFile(m_model->PathOf(row));
}

void TExplorerView::GoUp() {
    // ExplorerParentFolder gives nothing at the root, so the button does nothing there.
    if (const std::optional<QString> parent = ExplorerParentFolder(Folder()))
        ListExplorerFolder(*parent);
}

void TExplorerView::ChooseFolder() {
    const QString chosen =
        CurrentDialogs().FolderName(this, QStringLiteral("Выбор прапки"), Folder());
    // An empty result means the dialog was cancelled. The chosen folder goes through
    // ExplorerFolderPath before it is listed.
    if (!chosen.isEmpty())
        ListExplorerFolder(ExplorerFolderPath(chosen));
}

void TExplorerView::Refresh() {
    ListExplorerFolder(Folder());
}

void TExplorerView::RenameFocused() {
    const int row = FocusedRow();
    if (row >= 0)
        vtExplorerFile->edit(m_model->index(row, TExplorerModel::ColName));
}

void TExplorerView::DeleteFocused() {
    const int row = FocusedRow();
    if (row < 0 || m_model->Item(row).IsFolder())
        return;
    const QString path = m_model->PathOf(row);
    if (CurrentDialogs().Message(this, QMessageBox::Question,
                                 QStringLiteral("Удалить файл \"%1\" ?\t").arg(path),
                                 QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    // Only the deleted row is removed, so the other rows and their order stay. If deleting fails,
    // the list is left as it was.
    if (DeleteFile(path))
        m_model->Remove(row);
}

void TExplorerView::NewFolder() {
    QString name;
    if (!CurrentDialogs().InputLine(this, QStringLiteral("Новая папка"),
                                    QStringLiteral("Имя папки:"), name))
        return;
    // One level in this folder only; a failure says nothing, the list stays as it was.
    if (name.contains(u'/') || !QDir(Folder()).mkdir(name))
        return;
    // The new folder is added at the end, not in listing order, and becomes the current row. If
    // ExplorerEntry gives nothing, the folder exists on disk but appears only after a refresh.
    if (const std::optional<TExplorerItem> entry = ExplorerEntry(Folder(), name)) {
        const int row = m_model->Append(*entry);
        vtExplorerFile->setCurrentIndex(m_model->index(row, TExplorerModel::ColName));
    }
}

void TExplorerView::ShowProperties() {
    const int row = FocusedRow();
    if (row < 0)
        return;
    // Built on the stack and run modally, so it is destroyed when exec returns.
    TExplorerPropertiesDlg dialog(this, m_model->PathOf(row));
    dialog.exec();
}

// Runs each time pmExplorer is about to show, so the enabled states follow the row focused at that
// moment.
void TExplorerView::UpdateMenu() {
    const int row = FocusedRow();
    for (QAction* action :
         {miExplorerOpen, miExplorerRefresh, miExplorerRename, miExplorerProperty})
        action->setEnabled(row >= 0);
    // The row test comes first, so Item is never asked for -1: Item uses at() and would throw.
    miExplorerDelete->setEnabled(row >= 0 && !m_model->Item(row).IsFolder());
    miExplorerNewFolder->setEnabled(true);
}

bool TExplorerView::eventFilter(QObject* watched, QEvent* event) {
    // Keys typed into an open name editor go to the editor, not here.
    if (watched == vtExplorerFile && event->type() == QEvent::KeyPress) {
        // Returning true consumes the key, so the view does not also act on Return or Backspace.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenFocused();
            return true;
        }
        if (key == Qt::Key_Backspace) {
            GoUp();
            return true;
        }
    }
    // Every other event, and every key but these, goes on as usual.
    return QWidget::eventFilter(watched, event);
}
