#pragma once

#include <QObject>
#include <functional>

class QMenu;
class QWidget;
class TCommands;

// The context menu pmEditor of every editor. "Найти определение" (miGotoDefinition) shows only
// once it is handled and the predicate given to SetGotoDefinitionShown holds when the menu opens.
class TEditorMenu : public QObject {
    Q_OBJECT
public:
    explicit TEditorMenu(TCommands& commands);

    // Makes `editor` open pmEditor on a right click; attaching twice changes nothing.
    void Attach(QWidget* editor);
    void SetGotoDefinitionShown(std::function<bool()> shown);

    QMenu* pmEditor;

private:
    void Prepare();

    TCommands& m_commands;
    std::function<bool()> m_gotoDefinitionShown;
};
