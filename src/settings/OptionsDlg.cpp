/*
 * Builds the settings dialog: a fixed-width list of page names beside a bold title and a stack of
 * the six pages, in kPages order. Choosing an entry calls ShowPage, which fills a page from the
 * settings the first time it appears and records that in PageLoaded. OK stores only the pages
 * marked there, writes the settings file and applies the options to every open document, then
 * closes unless a write failed. done, reached by every way of closing, lets the syntax page revert
 * its unwritten scheme edits.
 */
#include "settings/OptionsDlg.h"

#include "core/settings/IniFile.h"
#include "core/settings/Options.h"
#include "core/text/AtomicFile.h"
#include "diagnostics/Help.h"
#include "documents/Documents.h"
#include "settings/CodePage.h"
#include "settings/DebugPage.h"
#include "settings/EditorPage.h"
#include "settings/HelpPage.h"
#include "settings/ProgramPage.h"
#include "settings/SyntaxPage.h"
#include "ui/App.h"
#include "ui/Dialogs.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

struct PageCaption {
    const char* Entry;
    const char* Title;
};
// Entry i names and titles page i, so this order must match the addWidget calls below and the
// PageCount length.
constexpr PageCaption kPages[TOptionsDlg::PageCount] = {
    {"Редактор", "Настройки редактора"}, {"Синтаксис", "Настроки синтаксиса"},
    {"Основные", "Настройки программы"}, {"Отладка", "Отладка"},
    {"Помощь", "Документация"},          {"Быстрый код", "Быстрый код"},
};

constexpr int kListWidth = 130;

} // namespace

TOptionsDlg::TOptionsDlg(TApp& app, TDesktopAssociations& associations, QWidget* parent)
    : QDialog(parent), m_app(app) {
    setWindowTitle(QStringLiteral("Настройки"));
    TreeView1 = new QTreeWidget(this);
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(false);
    TreeView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setFixedWidth(kListWidth);
    for (const PageCaption& page : kPages)
        new QTreeWidgetItem(TreeView1, {QString::fromUtf8(page.Entry)});

    lbTitle = new QLabel(this);
    QFont titleFont = lbTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    lbTitle->setFont(titleFont);

    TOptions& options = *app.Options;
    Notebook1 = new QStackedWidget(this);
    // The pages are created without a parent; addWidget makes the stack their parent and owner.
    Notebook1->addWidget(EditorPage = new TEditorPage(options));
    Notebook1->addWidget(SyntaxPage = new TSyntaxPage(*app.Syntax));
    Notebook1->addWidget(ProgramPage = new TProgramPage(options, associations));
    Notebook1->addWidget(DebugPage = new TDebugPage(options));
    Notebook1->addWidget(HelpPage = new THelpPage(options));
    Notebook1->addWidget(CodePage = new TCodePage(options));

    auto* buttons = new QDialogButtonBox(this);
    BtnOk = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    BtnCancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    btnHelp = buttons->addButton(QStringLiteral("Справка"), QDialogButtonBox::HelpRole);
    BtnOk->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(TreeView1, 0, 0, 2, 1);
    layout->addWidget(lbTitle, 0, 1);
    layout->addWidget(Notebook1, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    // currentItemChanged passes null when the list loses its current item, and that case is
    // ignored.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            ShowPage(TreeView1->indexOfTopLevelItem(item));
    });
    connect(BtnOk, &QPushButton::clicked, this, &TOptionsDlg::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, &TOptionsDlg::btnHelpClick);
    ShowPage(0);
    TreeView1->setFocus();
}

TOptionsDlg::~TOptionsDlg() = default;

// The static_cast relies on every widget in Notebook1 being a TOptionsPage, and the constructor
// adds only pages.
TOptionsPage* TOptionsDlg::Page(int index) const {
    return static_cast<TOptionsPage*>(Notebook1->widget(index));
}

void TOptionsDlg::ShowPage(int index) {
    if (index < 0 || index >= PageCount)
        return;
    // A page that is never shown keeps PageLoaded false, so OK leaves its settings untouched
    // rather than storing controls that were never filled.
    if (!PageLoaded[size_t(index)]) {
        PageLoaded[size_t(index)] = true;
        Page(index)->Fill();
    }
    Notebook1->setCurrentIndex(index);
    lbTitle->setText(QString::fromUtf8(kPages[index].Title));
    // Setting the list's item emits currentItemChanged, which calls ShowPage once more with the
    // same index. By then PageLoaded is set and the item is already current, so the nested call
    // only repeats the display and returns.
    if (TreeView1->currentItem() != TreeView1->topLevelItem(index))
        TreeView1->setCurrentItem(TreeView1->topLevelItem(index));
}

int TOptionsDlg::CurrentPage() const {
    return Notebook1->currentIndex();
}

void TOptionsDlg::BtnOkClick() {
    // A file that cannot be written is reported and the dialog stays, so nothing typed is lost;
    // the settings already stored in memory are put to work all the same.
    QString refused;
    // A throw from one page's Store skips the remaining pages and SaveOptions. The pages stored
    // before it have already changed the in-memory settings, and ApplyOptionsToAll then uses them.
    try {
        for (int i = 0; i < PageCount; ++i)
            if (PageLoaded[size_t(i)])
                Page(i)->Store();
        m_app.Options->SaveOptions();
    } catch (const IniFileError& error) {
        refused = QString::fromStdString(error.what());
    } catch (const FileWriteError& error) {
        refused = QString::fromStdString(error.what());
    }
    m_app.Documents->ApplyOptionsToAll();
    if (!refused.isEmpty()) {
        CurrentDialogs().Error(this, refused);
        return;
    }
    accept();
}

// done runs for OK's accept, Cancel, Escape and the close button alike, so RevertChanges is called
// after a successful OK as well.
void TOptionsDlg::done(int result) {
    // Edits of schemes that OK did not write are dropped, in the open documents too.
    SyntaxPage->RevertChanges();
    QDialog::done(result);
}

void TOptionsDlg::btnHelpClick() {
    OpenHelpTopic(m_app.Workbench.Window, m_app.Home, QStringLiteral("options_dlg"));
}
