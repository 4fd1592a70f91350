/*
 * Shows the project as a tree with a toolbar and a context menu that reuses the main menu's
 * project entries. Each command works on the shared TProject and then rebuilds the tree from
 * ProjectTreeNodes. Commands that replace the project, and closing the main window, go through
 * QuerySaveProject first, which may save. Every write of the project file goes through Write,
 * which turns an IniFileError into an error dialog and a false result, so the tree is rebuilt only
 * after a write that succeeded. Project file names come from AskProjectName, which adds the
 * extension and confirms an overwrite.
 */
#include "workspace/ProjectPanel.h"

#include "core/settings/IniFile.h"
#include "core/workspace/Project.h"
#include "core/workspace/ProjectTreeNodes.h"
#include "documents/Documents.h"
#include "ui/Commands.h"
#include "ui/Dialogs.h"
#include "workspace/ProjectTree.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Both the open and the save dialog show this filter.
const QString kProjectFilter = QStringLiteral("Project (*.prj)");
const QString kProjectExtension = QStringLiteral(".prj");

} // namespace

// The toolbar, tree and menu are children of the panel, so Qt deletes them with it; the project
// and documents it refers to must outlive the panel.
TProjectPanel::TProjectPanel(TProject& project, TDocuments& documents, TCommands& commands,
                             const QMenu* projectMenu, QWidget* parent)
    : QWidget(parent), tbProject(new QToolBar(this)), vtProject(new TProjectTree(this)),
      pmProject(new QMenu(this)), m_project(project), m_documents(documents) {
    setObjectName(QStringLiteral("ProjectPanel"));
    tbProject->setObjectName(QStringLiteral("tbProject"));
    tbProject->setIconSize(QSize(16, 16));
    // The toolbar gets its actions from TCommands by name; actSaveProject is not among them.
    for (const char* name :
         {"actNewProject", "actOpenProject", "actSaveAsProject", "actAddModule", "actDeleteModule"})
        tbProject->addAction(commands.Command(QString::fromLatin1(name)));

    pmProject->setObjectName(QStringLiteral("pmProject"));
    // The context menu holds the main menu's own action objects, not copies; with a null menu it
    // stays empty.
    if (projectMenu)
        pmProject->addActions(projectMenu->actions());
    // Command states are refreshed just before the popup shows, so its entries match the focused
    // node; qOverload<> picks the Update that takes no arguments.
    connect(pmProject, &QMenu::aboutToShow, &commands, qOverload<>(&TCommands::Update));
    // The request position is in viewport coordinates, hence the mapping through viewport() before
    // popping up.
    connect(vtProject, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmProject->popup(vtProject->viewport()->mapToGlobal(at)); });
    // The item and column the signal passes are not used; the slot acts on the focused node.
    connect(vtProject, &QTreeWidget::itemDoubleClicked, this, &TProjectPanel::OpenFocusedModule);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbProject);
    // The stretch factor gives the tree all the spare height, while the toolbar keeps its own.
    layout->addWidget(vtProject, 1);
}

void TProjectPanel::NewProject() {
    // A cancel, or a save that failed, leaves the current project as it is.
    if (!QuerySaveProject())
        return;
    const QString name = AskProjectName(QStringLiteral("Новый проект"));
    // An empty name means the dialog was cancelled or an overwrite was declined.
    if (!name.isEmpty() && Write([&] { m_project.NewProject(name); }))
        UpdateProjectTree();
}

void TProjectPanel::OpenProject() {
    if (!QuerySaveProject())
        return;
    int filterIndex = 0;
    // Only one file can be chosen; filterIndex is required by the call and not read afterwards.
    const QStringList names =
        CurrentDialogs().OpenFileNames(window(), QStringLiteral("Открыть проект"), QString(),
                                       kProjectFilter, &filterIndex, Dialogs::FileChoice::One);
    if (names.isEmpty())
        return;
    m_project.LoadFromFile(names.constFirst());
    UpdateProjectTree();
}

void TProjectPanel::SaveProject() {
    // HasFile tells a project that already has a file apart from a new one that has none.
    if (m_project.HasFile())
        Write([this] { m_project.Save(); });
    else
        SaveUnderNewName();
}

void TProjectPanel::SaveAsProject() {
    if (m_project.ModuleCount() > 0)
        SaveUnderNewName();
}

bool TProjectPanel::SaveUnderNewName() {
    const QString name = AskProjectName(QStringLiteral("Сохранить проект как"));
    // An empty name skips the write entirely, and a write that throws leaves the tree untouched.
    if (name.isEmpty() || !Write([&] { m_project.SaveAs(name); }))
        return false;
    UpdateProjectTree();
    return true;
}

void TProjectPanel::AddModule() {
    const QStringList paths = m_documents.AskOpenNames();
    if (paths.isEmpty())
        return;
    // Several files can be added at once; the tree is rebuilt only once, after all of them.
    for (const QString& path : paths)
        m_project.AddModule(path);
    UpdateProjectTree();
}

void TProjectPanel::DeleteModule() {
    const TProjectInfo* info = vtProject->FocusedInfo();
    // Only the focused item is deleted, with no rebuild, so expansion and scroll stay where they
    // were; this happens only when RemoveModule reports a removal.
    if (info && m_project.RemoveModule(info->Path))
        vtProject->DeleteFocused();
}

void TProjectPanel::OpenFocusedModule() {
    const TProjectInfo* info = vtProject->FocusedInfo();
    // An empty path, or one that is not an existing regular file, opens nothing and says nothing.
    if (info && !info->Path.isEmpty() && QFileInfo(info->Path).isFile())
        m_documents.OpenFile(info->Path);
}

bool TProjectPanel::QuerySaveProject() {
    // An unmodified project goes through without a prompt.
    if (!m_project.Modified)
        return true;
    // Only the file name goes into the question, not the full path.
    const QString question = QStringLiteral("Сохранить изменения в проекте \"%1\"")
                                 .arg(QFileInfo(m_project.FileName).fileName());
    switch (CurrentDialogs().Question(window(), question,
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    // Yes saves in place, or under a new name when there is no file yet; the result tells the
    // caller whether a save happened, so cancelling the name dialog also cancels the caller.
    case QMessageBox::Yes:
        if (!m_project.HasFile())
            return SaveUnderNewName();
        return Write([this] { m_project.Save(); });
    case QMessageBox::No:
        return true;
    // Cancel, or any other answer, stops the caller.
    default:
        return false;
    }
}

void TProjectPanel::UpdateProjectTree() {
    // TProjectTree::Rebuild brings back the expansion, selection and scroll.
    vtProject->Rebuild(ProjectTreeNodes(m_project));
}

QString TProjectPanel::AskProjectName(const QString& caption) {
    int filterIndex = 0;
    QString name =
        CurrentDialogs().SaveFileName(window(), caption, QString(), kProjectFilter, &filterIndex);
    // A cancel, or a name that already has any extension, comes back as given: "site" becomes
    // "site.prj", but "site.bak" stays "site.bak".
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    // The dialog asked about the name as typed; the extension makes it another file.
    name += kProjectExtension;
    // Declining the overwrite returns an empty name, which callers treat as a cancel.
    if (QFileInfo::exists(name) &&
        CurrentDialogs().Question(window(),
                                  QStringLiteral("Файл \"%1\" уже существует.\nЗаменить его?")
                                      .arg(QFileInfo(name).fileName()),
                                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return {};
    return name;
}

// Only IniFileError is caught; any other exception goes on to the caller.
bool TProjectPanel::Write(const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const IniFileError& error) {
        CurrentDialogs().Error(window(), QString::fromStdString(error.what()));
        return false;
    }
}

bool TProjectPanel::eventFilter(QObject* watched, QEvent* event) {
    // WireProjects installs this filter on the main window. Ignoring the Close event and returning
    // true stops the close; every other event passes on.
    if (event->type() == QEvent::Close && !QuerySaveProject()) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
