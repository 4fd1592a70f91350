#pragma once

#include <QWidget>
#include <functional>

class QMenu;
class QToolBar;
class TCommands;
class TDocuments;
class TProject;
class TProjectTree;

// The "Менеджер проектов" panel: the project tree with its toolbar and context menu, and the
// project commands. The tree is rebuilt after every command that changes or replaces the
// project.
class TProjectPanel : public QWidget {
    Q_OBJECT

public:
    // `projectMenu` is the main menu's "Проект", whose entries the tree's context menu shows.
    TProjectPanel(TProject& project, TDocuments& documents, TCommands& commands,
                  const QMenu* projectMenu, QWidget* parent = nullptr);

    QToolBar* tbProject;
    TProjectTree* vtProject;
    QMenu* pmProject;

    void NewProject();
    void OpenProject();
    // Saves to the project's file; a project that never had one asks for a name first.
    void SaveProject();
    // Only a project with modules: asks for a name and saves there.
    void SaveAsProject();
    void AddModule();
    // Removes the focused node's module; the root and the groups remove nothing.
    void DeleteModule();
    // Opens the focused node's module when its file exists (vtProjectDblClick).
    void OpenFocusedModule();
    // The save prompt for a modified project: false when the user cancels, or a save asked for
    // did not happen.
    bool QuerySaveProject();
    void UpdateProjectTree();

protected:
    // Closing the main window asks about a modified project, as the commands that replace it do.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Asks for a project file with the save dialog ("" when cancelled); ".prj" is added to a
    // name without extension, asking before that replaces an existing file.
    QString AskProjectName(const QString& caption);
    // Runs a write of the project file; a refusal is reported and answers false.
    bool Write(const std::function<void()>& write);
    // Saves under a name asked for; false when cancelled or refused.
    bool SaveUnderNewName();

    TProject& m_project;
    TDocuments& m_documents;
};
