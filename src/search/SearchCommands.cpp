/*
 * Carries out the main window's search commands on the current editor and the shared search
 * options, and runs find or replace in files as the application's long work. StartFindInFiles
 * builds the run, its progress window and their connections, registers StopFindInFiles as the way
 * to end the work early, and starts the thread. Whichever comes first, the thread's finished
 * signal or StopFindInFiles, calls FindInFilesEnded, which alone tears the run down. Before the
 * results are shown, it applies the replacements meant for modified documents to their editors, or
 * to the file on disk if the document was closed meanwhile.
 */
#include "search/SearchCommands.h"

#include "core/LongWork.h"
#include "core/search/FindInFiles.h"
#include "core/settings/Options.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "search/EditorSearch.h"
#include "search/FileResultList.h"
#include "search/FindInFilesDlg.h"
#include "search/GoToDlg.h"
#include "search/IndicatorDlg.h"
#include "search/ReplaceDlg.h"
#include "search/ReplaceInEditor.h"

#include <QAction>

namespace {

// The document showing the file with this identity, or null.
TDocument* DocumentOf(const TDocuments& documents, const FileIdentity& identity) {
    // Documents without a file, and those whose identity cannot be read, never match.
    for (TDocument* document : documents.Items) {
        FileIdentity file;
        if (document->HasFile && IdentityOf(document->FileName, file) && file == identity)
            return document;
    }
    return nullptr;
}

} // namespace

TSearchCommands::TSearchCommands(QWidget* window, TDocuments& documents, TOptions& options,
                                 TLongWork& work)
    : QObject(window), m_window(window), m_documents(documents), m_options(options), m_work(work) {}

TSearchCommands::~TSearchCommands() {
    // A run still held here has not ended its long work, so the work is ended to leave it free.
    if (m_run)
        m_work.End();
    delete m_indicator;
}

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
    // Only the direction kept in the shared options changes, so later searches see it too.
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
    // Unchecking only asks for a stop; the run ends on its own and FindInFilesEnded does the rest.
    if (!checked) {
        if (m_run)
            m_run->RequestStop();
        return;
    }
    bool started = false;
    if (!m_work.Busy()) {
        TFindInFilesDlg dialog(m_window, Search(), m_options.AnsiCodePage);
        started = dialog.exec() == QDialog::Accepted && StartFindInFiles(dialog.Params());
    }
    // The toggle stands for a run going on, so it is unchecked again when other long work kept the
    // dialog closed, the dialog was cancelled, or the run did not start.
    if (!started && Panel.actFindFiles)
        Panel.actFindFiles->setChecked(false);
}

bool TSearchCommands::StartFindInFiles(const TFindInFilesParams& request) {
    if (m_work.Busy())
        return false;
    TFindInFilesParams params = request;
    params.NewLineBreak = LineBreakFromSetting(m_options.LineBreak);
    // Only in replace mode does the identity of each file open in a modified document go into
    // InEditors. The run leaves those files alone, and ReplaceInEditors later handles them.
    for (const TDocument* document : std::as_const(m_documents.Items)) {
        FileIdentity file;
        if (params.ReplaceMode && document->HasFile && document->Modified() &&
            IdentityOf(document->FileName, file))
            params.InEditors.insert(file);
    }
    m_run = std::make_unique<TFindInFiles>(params, this);
    TFindInFiles* run = m_run.get();
    m_indicator = new TIndicatorDlg(m_window);
    connect(run, &TFindInFiles::Progress, m_indicator, &TIndicatorDlg::ShowProgress);
    // An unmodified document of a rewritten file reloads at once.
    connect(run, &TFindInFiles::FileRewritten, this, [this] { m_documents.CheckDiskFiles(); });
    connect(m_indicator, &TIndicatorDlg::StopRequested, run, &TFindInFiles::RequestStop);
    // With the run as the receiver, an end still queued when a stopped run is freed goes too.
    connect(run, &QThread::finished, run, [this, run] { FindInFilesEnded(run); });
    // StopFindInFiles is what the long work calls to end this run early.
    m_work.Begin(params.ReplaceMode ? TLongWork::Kind::ReplaceInFiles
                                    : TLongWork::Kind::FindInFiles,
                 [this] { StopFindInFiles(); }, {params.Folder, params.Masks, params.SubDirs});
    m_indicator->show();
    run->start();
    return true;
}

TIndicatorDlg* TSearchCommands::Indicator() const {
    return m_indicator;
}

void TSearchCommands::StopFindInFiles() {
    if (TFindInFiles* run = m_run.get()) {
        run->RequestStop();
        // Waiting for the thread makes the end synchronous: when this returns, the results are in
        // Panel and the long work is free.
        run->wait();
        FindInFilesEnded(run);
    }
}

void TSearchCommands::FindInFilesEnded(TFindInFiles* run) {
    // A run already ended through StopFindInFiles is ignored here, since m_run no longer holds it.
    if (run != m_run.get())
        return;
    // m_run is emptied first, so a second call for the same run returns at the check above.
    std::unique_ptr<TFindInFiles> ended = std::move(m_run);
    delete m_indicator;
    m_work.End();
    FindInFilesDone(*ended, ReplaceInEditors(*ended), Panel, m_window);
    // This may run inside the run's own queued call: it goes once that is over.
    ended.release()->deleteLater();
    emit FindInFilesFinished();
}

QList<TResultRec> TSearchCommands::ReplaceInEditors(TFindInFiles& run) {
    QList<TResultRec> results;
    for (const TEditorFile& file : run.EditorFiles()) {
        TDocument* document = DocumentOf(m_documents, file.Identity);
        if (!document) {
            // The run then writes this file's replacements to disk itself.
            run.ReplaceInFileAt(file.Path); // closed while the run went on
            continue;
        }
        // An editor with no hits adds no row to the results.
        if (const int count = ReplaceInEditor(*document->Editor, run.Params()))
            results.append({file.Path, {}, count});
    }
    return results;
}

void TSearchCommands::OpenHit(const QString& fileName, int line, int column) {
    if (TDocument* document = m_documents.OpenFile(fileName))
        ShowHit(document->Editor, line, column);
}

void TSearchCommands::AttachResultList(TFileResultList* list) {
    connect(list, &TFileResultList::HitActivated, this, &TSearchCommands::OpenHit);
}
