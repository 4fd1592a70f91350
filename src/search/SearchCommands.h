#pragma once

#include "core/search/SearchOptions.h"
#include "search/FindInFilesDone.h"

#include <QObject>
#include <QPointer>

class TDocuments;
class TFindInFilesDlg;
class TOptions;

// What the search commands of the main window do, on the current document's editor and the
// search settings: find, replace, find next and previous, go to, and find in files with its
// results. WireSearch connects the commands here and fills Panel from the results panel.
class TSearchCommands : public QObject {
    Q_OBJECT

public:
    TSearchCommands(QWidget* window, TDocuments& documents, TOptions& options);

    TResultPanel Panel;

    void Find();
    void Replace();
    void FindNext();
    void FindBack();
    void GoTo();
    // actFindFiles toggled: checked opens the dialog (unchecked again on Cancel); unchecked
    // while a run goes on stops it.
    void FindFiles(bool checked);
    // A double click on a hit: opens its file (or activates it) and shows the hit.
    void OpenHit(const QString& fileName, int line, int column);
    // Connects a result list's double clicks to OpenHit.
    void AttachResultList(TFileResultList* list);

private:
    QsciScintilla* CurrentEditor() const;
    TSROptions& Search();

    QWidget* m_window;
    TDocuments& m_documents;
    TOptions& m_options;
    QPointer<TFindInFilesDlg> m_findInFiles;
};
