#pragma once

#include "core/documents/FileFilters.h"
#include "core/text/LineBreaks.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QsciScintilla;
class QStackedWidget;
class QTabBar;
class QWidget;
class TDiskWatch;
class TDocument;
class TSyntax;

// The set of open documents and their tab bar. The selected tab decides the current document.
class TDocuments : public QObject {
    Q_OBJECT

public:
    // `tabs` is the document tab bar, `editorPanel` stacks the editors, `window` owns dialogs;
    // the editors take their highlighters from `syntax`.
    TDocuments(QTabBar* tabs, QStackedWidget* editorPanel, QWidget* window, TSyntax& syntax);
    ~TDocuments() override;

    QList<TDocument*> Items;
    QList<FileFilter> OpenFilter;

    TDocument* NewDocument();
    // Activates the document showing exactly this path, or opens the file in a new one. A
    // missing file shows "Не удалось открыть файл" and returns nullptr; a file that looks binary
    // opens only when the user agrees.
    TDocument* OpenFile(const QString& fileName);
    // A new untitled document holding the text of a template file, in the file's document
    // type. A missing file is reported as by OpenFile; an unreadable one is reported and leaves
    // no document. nullptr then.
    TDocument* NewFromTemplate(const QString& fileName);
    bool ActivateByName(const QString& fileName);
    bool CloseDocument(TDocument* document, bool ask);
    bool CloseCurrent();
    bool CloseAll();
    void SaveCurrentAs();
    void SaveAll();
    TDocument* DuplicateCurrent();
    void ApplyOptionsToAll();
    void LoadFilter(const QString& fileName);
    // Runs the open dialog and opens each chosen file. The dialog starts in the folder of the
    // current document's file, else in the folder last opened from.
    void OpenWithDialog();
    // Runs the open dialog; the chosen files, none when cancelled.
    QStringList AskOpenNames();
    void NextWindow();
    void PrevWindow();

    bool HasDocuments() const { return !Items.isEmpty(); }
    bool AnyModified() const;
    int Count() const { return int(Items.size()); }
    // The document of the selected tab; nullptr when none is open.
    TDocument* Current() const;
    // The documents in the order of their tabs.
    QList<TDocument*> InTabOrder() const;
    // Its editor; nullptr when no document is open.
    QsciScintilla* CurrentEditor() const;
    TSyntax& Syntax() const { return m_syntax; }

    // Saves `document`, under `newName` when one is given; a failed write is reported and leaves
    // it modified. True when written.
    bool SaveReportingErrors(TDocument& document, const QString& newName = {});
    // Looks whether another program changed, replaced or deleted the files of the documents
    // (TDocument::CheckDiskFile); the file watch does it a moment after a change.
    void CheckDiskFiles();

    // Hooks for the layers above: applying the settings to a document, the ANSI code page, the
    // line end of new files, the recent-files list, and whether the file at a path must not be
    // written now (a replace in files may be rewriting it).
    std::function<void(TDocument&)> applyOptions;
    std::function<QString()> ansiCodePage;
    std::function<LineBreak()> newLineBreak;
    std::function<void(const QString&)> addToHistory;
    std::function<bool(const QString&)> writeHeld;

    // Used by TDocument.
    QWidget* Window() const { return m_window; }
    QWidget* EditorPanel() const;
    void AttachEditor(TDocument& document);
    void SelectTabOf(const TDocument& document);
    void ShowEditor(const TDocument& document);
    QString AskSaveName();
    // True, after saying so, when the file at `path` must not be written now.
    bool RefuseHeldWrite(const QString& path);
    void ApplyOptionsTo(TDocument& document) const;
    QString AnsiCodePage() const;
    LineBreak NewLineBreak() const;
    // Watches the files of the documents from now on.
    void WatchFiles();
    TDiskWatch& DiskWatch() const { return *m_diskWatch; }

signals:
    // The current document changed, or the last one closed (nullptr).
    void CurrentChanged(TDocument* document);
    void StatusChanged(TDocument* document);
    void CallHintRequested(TDocument* document);
    void DefinitionRequested(TDocument* document);
    void FilesDropped(const QStringList& paths);
    void LastDocumentClosed();
    // A document was made, empty and untitled; one is closing by the user's choice (saved or
    // given up), just before it goes.
    void DocumentCreated(TDocument* document);
    void DocumentClosing(TDocument* document);
    // A document's text changed, one was loaded, or another tab was chosen: the code model is
    // out of date.
    void CodeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Says so and answers true when no file is at `fileName`.
    bool ReportMissingFile(const QString& fileName) const;
    void TabSelected(int index);
    void TabCloseRequested(int index);
    void UpdateTab(TDocument* document);
    int TabIndexOf(const TDocument& document) const;
    TDocument* DocumentAtTab(int index) const;
    QString OpenDialogFolder() const;

    QTabBar* m_tabs;
    QStackedWidget* m_editorPanel;
    QWidget* m_window;
    TSyntax& m_syntax;
    TDiskWatch* m_diskWatch;
    bool m_checkingDisk = false;
    bool m_checkDiskAgain = false;
    QString m_lastOpenFolder;
};
