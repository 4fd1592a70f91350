#pragma once

#include "core/codemodel/CodeNavigator.h"
#include "core/codemodel/DefinitionLookup.h"

#include <QObject>
#include <optional>

class QMenu;
class TApp;
class TCommands;
class TDocuments;
class TPHPDefinition;
class TSyntax;

// Go to definition (Ctrl+click, "Найти определение"), opening the include under the caret
// (Ctrl+Enter), and the steps back and forward through the recorded jumps.
class TCodeNavigation : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kName = "CodeNavigation";

    explicit TCodeNavigation(TApp& app);

    // True when the caret of the current document is on an identifier or a variable.
    bool CaretOnName() const;
    // Jumps to the declaration of the name at the caret, when the code model has one.
    void GotoDefinition();
    // Opens the file of the include statement at the caret, from the document's folder.
    void OpenInclude();
    enum class Direction { Back, Forward };
    // Back to where jump `index` of the back list started, or forward to where jump `index` of
    // the forward list landed.
    void Go(Direction direction, int index);
    // One entry per jump of the list, the nearest first: where it started for going back ("file
    // (line)"), where it landed for going forward; choosing entry k goes k + 1 steps.
    void FillHistoryMenu(QMenu* menu, Direction direction);

private:
    // Opens the file of `target` (relative to the current document's folder) unless it is the
    // current document, puts the caret on the name in the middle of the editor, and records the
    // jump.
    void JumpTo(const TDefinitionTarget& target);
    void GoTo(const std::optional<TNavPlace>& place);

    TDocuments& m_documents;
    TSyntax& m_syntax;
    const TPHPDefinition& m_model;
    TCodeNavigator& m_navigator;
    TCommands& m_commands;
};

// Builds the navigation of `app` and connects its commands, the history menus, the editor
// menu's "Найти определение", Ctrl+click and Ctrl+Enter.
void WireNavigation(TApp& app);
