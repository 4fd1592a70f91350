#include "search/SearchCommands.h"

#include "core/search/FindInFiles.h"
#include "core/settings/Options.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "search/EditorSearch.h"
#include "search/FileResultList.h"
#include "search/FindInFilesDlg.h"
#include "search/GoToDlg.h"
#include "search/ReplaceDlg.h"

#include <QAction>

TSearchCommands::TSearchCommands(QWidget* window, TDocuments& documents, TOptions& options)
    : QObject(window), m_window(window), m_documents(documents), m_options(options) {}

QsciScintilla* TSearchCommands::CurrentEditor() const {
    return m_documents.CurrentEditor();
}

TSROptions& TSearchCommands::Search() {
    return m_options.Search;
}

void TSearchCommands::Find() {
    if (QsciScintilla* editor = CurrentEditor()) {
        TFindDlg dialog(m_window, editor, Search());
        dialog.exec();
    }
}

void TSearchCommands::Replace() {
    if (QsciScintilla* editor = CurrentEditor()) {
        TReplaceDlg dialog(m_window, editor, Search());
        dialog.exec();
    }
}

void TSearchCommands::FindNext() {
    Search().Backward = false;
    RunSearch(CurrentEditor(), Search(), QString(), false, false, m_window);
}

void TSearchCommands::FindBack() {
    Search().Backward = true;
    RunSearch(CurrentEditor(), Search(), QString(), false, false, m_window);
}

void TSearchCommands::GoTo() {
    if (QsciScintilla* editor = CurrentEditor()) {
        TGoToDlg dialog(m_window, editor);
        dialog.exec();
    }
}

void TSearchCommands::FindFiles(bool checked) {
    if (!checked) {
        if (m_findInFiles)
            m_findInFiles->RequestStop();
        return;
    }
    TFindInFilesDlg dialog(
        m_window, Search(),
        [this](const TFindInFiles& run) { FindInFilesDone(run, Panel, m_window); },
        m_options.AnsiCodePage);
    m_findInFiles = &dialog;
    if (dialog.exec() != QDialog::Accepted && Panel.actFindFiles)
        Panel.actFindFiles->setChecked(false);
}

void TSearchCommands::OpenHit(const QString& fileName, int line, int column) {
    if (TDocument* document = m_documents.OpenFile(fileName))
        ShowHit(document->Editor, line, column);
}

void TSearchCommands::AttachResultList(TFileResultList* list) {
    connect(list, &TFileResultList::HitActivated, this, &TSearchCommands::OpenHit);
}
