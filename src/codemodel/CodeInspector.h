#pragma once

#include "core/codemodel/BackgroundParse.h"
#include "core/codemodel/CodeInfo.h"

#include <QTimer>
#include <QWidget>
#include <chrono>

class QAction;
class QLineEdit;
class QMenu;
class QToolBar;
class QsciScintilla;
class TCodeTree;
class TDocuments;
class TPHPDefinition;
class TReparseTrigger;

// The code inspector panel: the tree of what the PHP parser found in the current document, its
// search box and auto-expand toggle, its popup menu, and the re-parse timer that rebuilds the
// tree once the user has paused typing. The parse runs on a thread of its own over a copy of the
// text; only the new tree and model are put in place here, and a parse of a text that has
// changed since is dropped: the next pause parses again.
class TCodeInspector : public QWidget {
    Q_OBJECT

public:
    static constexpr int kReparseInterval = 500;
    static constexpr std::chrono::milliseconds kQuietPeriod{500};

    // Shows the current document of `documents`, parsed into `model` whenever `reparse` has a
    // request and typing has paused.
    TCodeInspector(TDocuments& documents, TPHPDefinition& model, TReparseTrigger& reparse,
                   QWidget* parent = nullptr);

    QTimer tmUpdateCode;
    // Restarted by every change: ticks once its quiet period is over, so the re-parse starts
    // then rather than up to a whole interval of tmUpdateCode later.
    QTimer tmQuietEnd;
    QToolBar* tbCode;
    // "Новый класс", the first button of the toolbar.
    QAction* btnNewClass;
    QLineEdit* cbDocCode;
    QAction* miCodeAutoExpand;
    TCodeTree* vtCode;
    QMenu* pmCode;

    // Starts re-parsing the current document when it changed more than the quiet period ago and
    // no parse is going on.
    void tmUpdateCodeTimer();
    // A parse is going on; ParseEnded follows.
    bool Parsing() const { return m_parse.Busy(); }
    // Puts a parse's model in place and rebuilds the tree, keeping the
    // expanded names, the selected node and the scroll offset.
    void UpdateCodeTree(TParsedCode& code);
    // Shows `nodes` in place of the tree, restoring expansion, selection and scroll offset.
    void ShowCodeTree(std::vector<TCodeNode> nodes);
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
    void vtCodeNewText(const QModelIndex& node, const QString& newText);
    void tbCodeResize();

signals:
    // A parse has ended: its tree is shown, or it was dropped because the text changed while it
    // was parsed or the documents were closed.
    void ParseEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenu();
    void Parsed(quint64 ticket, const std::shared_ptr<TParsedCode>& code);
    void ExpandOrCollapseAll(bool expand);
    QsciScintilla* CurrentEditor() const;
    // Centres the caret line and gives the editor the focus.
    static void ShowInEditor(QsciScintilla& editor);

    TDocuments& m_documents;
    TPHPDefinition& m_model;
    TReparseTrigger& m_reparse;
    TBackgroundParse m_parse;
    // The generation of the text being parsed; 0 once the documents are closed.
    quint64 m_parsedGeneration = 0;
};
