#pragma once

#include "core/codemodel/CodeInfo.h"

#include <QTimer>
#include <QWidget>
#include <chrono>

class QAction;
class QLineEdit;
class QMenu;
class QToolBar;
class QsciScintilla;
class TCodeItem;
class TCodeTree;
class TDocuments;
class TPHPDefinition;
class TReparseTrigger;
struct TVocabulary;

// The code inspector panel: the tree of what the PHP parser found in the current document, its
// search box and auto-expand toggle, its popup menu, and the re-parse timer that rebuilds the
// tree once the user has paused typing.
class TCodeInspector : public QWidget {
    Q_OBJECT

public:
    static constexpr int kReparseInterval = 500;
    static constexpr std::chrono::milliseconds kQuietPeriod{500};

    // Shows the current document of `documents`, parsed into `model` and the document hints of
    // `vocabulary` whenever `reparse` has a request and typing has paused.
    TCodeInspector(TDocuments& documents, TPHPDefinition& model, TVocabulary& vocabulary,
                   TReparseTrigger& reparse, QWidget* parent = nullptr);

    QTimer tmUpdateCode;
    QToolBar* tbCode;
    // "Новый класс", the first button of the toolbar.
    QAction* btnNewClass;
    QLineEdit* cbDocCode;
    QAction* miCodeAutoExpand;
    TCodeTree* vtCode;
    QMenu* pmCode;

    // Re-parses the current document when it changed more than the quiet period ago.
    void tmUpdateCodeTimer();
    // Re-parses `text` (lines joined with CR LF) into the model and the document hints, rebuilds
    // the tree, keeping the expanded names, the selected node and the scroll offset.
    void UpdateCodeTree(const QString& text, const QString& folder, const QString& fileName);
    // Shows `nodes` in place of the tree, restoring expansion, selection and scroll offset.
    void ShowCodeTree(const std::vector<TCodeNode>& nodes);
    // The last document closed: empty tree and code model.
    void ClearCode();

    // The commands of the panel; each does nothing when no document is open.
    void GotoElement(bool anyNode);
    void InsertIntoCode();
    void EditNode();
    void DeleteNode();
    // The new-class wizard over the classes of the code model.
    void NewClass();
    void ExpandAll() { ExpandOrCollapseAll(true); }
    void CollapseAll() { ExpandOrCollapseAll(false); }
    // Renames the declaration of `node` in the editor (a confirmed in-place edit).
    void vtCodeNewText(TCodeItem* node, const QString& newText);
    void tbCodeResize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenu();
    void ExpandOrCollapseAll(bool expand);
    QsciScintilla* CurrentEditor() const;
    // Centres the caret line and gives the editor the focus.
    static void ShowInEditor(QsciScintilla& editor);

    TDocuments& m_documents;
    TPHPDefinition& m_model;
    TVocabulary& m_vocabulary;
    TReparseTrigger& m_reparse;
};
