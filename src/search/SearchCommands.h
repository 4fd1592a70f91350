#pragma once

#include "core/search/SearchOptions.h"
#include "search/FindInFilesDone.h"

#include <QObject>
#include <QPointer>
#include <memory>

class TDocuments;
class TIndicatorDlg;
class TLongWork;
class TOptions;
struct TFindInFilesParams;

// What the search commands of the main window do, on the current document's editor and the
// search settings: find, replace, find next and previous, go to, and find in files with its
// results. WireSearch connects the commands here and fills Panel from the results panel.
//
// Find and replace in files run on the worker's thread as the long work of `work`, under the
// progress window, while the program goes on; when a run ends its results land in Panel. A
// replace tells the open documents of the files it rewrites at once, and leaves the files of
// modified documents alone: their editors take the replacements when the run ends.
class TSearchCommands : public QObject {
    Q_OBJECT

public:
    TSearchCommands(QWidget* window, TDocuments& documents, TOptions& options, TLongWork& work);
    // A run still going on is stopped; its results are dropped.
    ~TSearchCommands() override;

    TResultPanel Panel;

    void Find();
    void Replace();
    void FindNext();
    void FindBack();
    void GoTo();
    // actFindFiles toggled: checked opens the dialog (unchecked again on Cancel) and starts the
    // run it asks for; unchecked while a run goes on asks the run to stop after its current file.
    void FindFiles(bool checked);
    // Starts find or replace in files and returns at once; false, starting nothing, while other
    // long work goes on. FindInFilesFinished follows once the results are in Panel.
    bool StartFindInFiles(const TFindInFilesParams& params);
    // The progress window of the run going on, or null.
    TIndicatorDlg* Indicator() const;
    // A double click on a hit: opens its file (or activates it) and shows the hit.
    void OpenHit(const QString& fileName, int line, int column);
    // Connects a result list's double clicks to OpenHit.
    void AttachResultList(TFileResultList* list);

signals:
    void FindInFilesFinished();

private:
    QsciScintilla* CurrentEditor() const;
    TSROptions& Search();
    void FindInFilesEnded(TFindInFiles* run);
    // The replacements of a run in the editors of the modified documents it reached.
    QList<TResultRec> ReplaceInEditors(TFindInFiles& run);
    // Ends the run now, after the file in progress, and shows what it found.
    void StopFindInFiles();

    QWidget* m_window;
    TDocuments& m_documents;
    TOptions& m_options;
    TLongWork& m_work;
    std::unique_ptr<TFindInFiles> m_run;
    QPointer<TIndicatorDlg> m_indicator;
};
