/*
 * Runs one find or replace over the files FolderWalk yields. In search mode each file goes to
 * ParallelFileSearch, and its outcome comes back through a callback. In replace mode the files are
 * handled one at a time on this thread: each is loaded into a reused buffer, rewritten through
 * TextSearch and written atomically. Both paths send hits to AddResult and errors to AddFailure,
 * and they throttle Progress through ReportProgress. The stop flag is polled before each file and
 * between subfolders.
 */
#include "core/search/FindInFiles.h"

#include "core/text/AtomicFile.h"
#include "core/text/FileErrors.h"

#include <QFileInfo>
#include <cerrno>

namespace {

// An empty folder stays empty, so Execute can detect it. The canonical path of a missing folder is
// empty too, which leaves m_realFolder empty and makes InsideFolder reject every file.
QString FolderWithSlash(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

} // namespace

TFindInFiles::TFindInFiles(const TFindInFilesParams& params, QObject* parent, KeepResults keep)
    : QThread(parent), m_params(params), m_folder(FolderWithSlash(params.Folder)),
      m_masks(params.Masks), m_search(params.SearchText, params.MatchCase, params.WholeWords,
                                      params.ReplaceText, params.AnsiCodePage, params.NewLineBreak),
      m_keep(keep), m_realFolder(FolderWithSlash(QFileInfo(params.Folder).canonicalFilePath())) {}

// Stops the run and joins the thread before the members the worker reads are destroyed.
TFindInFiles::~TFindInFiles() {
    RequestStop();
    wait();
}

void TFindInFiles::RequestStop() {
    // Relaxed ordering is enough here because the flag carries no other data; it is only polled.
    m_stop.store(true, std::memory_order_relaxed);
}

void TFindInFiles::Execute() {
    if (m_folder.isEmpty())
        return;
    if (m_params.ReplaceMode) {
        // One file at a time: a file reached through several links must be rewritten once.
        Walk([this](const std::shared_ptr<OpenFolder>& folder, const QString& name) {
            ReplaceInFile(*folder, name);
            ReportProgress();
        });
        return;
    }
    ParallelFileSearch search(m_search, [this](ParallelFileSearch::Outcome&& outcome) {
        if (StopRequested())
            return; // files searched ahead of the stop are not reported
        CollectHits(std::move(outcome));
        ReportProgress();
    });
    // Finish is reached only when the walk ran to its end and no stop arrived after it; any other
    // case goes to Cancel.
    if (Walk([&search](const std::shared_ptr<OpenFolder>& folder, const QString& name) {
            search.Add(folder, name);
        }) &&
        !StopRequested())
        search.Finish();
    else
        search.Cancel();
}

bool TFindInFiles::Walk(const std::function<void(const std::shared_ptr<OpenFolder>& folder,
                                                 const QString& name)>& visit) {
    // A false from the file callback ends the walk. The second callback lets FolderWalk also check
    // for a stop between subfolders.
    return FolderWalk(m_folder, m_masks, m_params.SubDirs)
        .Run(
            [this, &visit](const std::shared_ptr<OpenFolder>& folder, const QString& name) {
                if (StopRequested())
                    return false;
                visit(folder, name);
                return true;
            },
            [this] { return StopRequested(); });
}

void TFindInFiles::AddFailure(const QString& path, QString reason) {
    // Drops a leading "path: " from the reason, because the path is stored beside it. For example,
    // "/a/f: denied" for "/a/f" becomes "denied".
    if (reason.startsWith(path + QLatin1String(": ")))
        reason.remove(0, path.size() + 2);
    m_failures.append({path, reason});
}

void TFindInFiles::CollectHits(ParallelFileSearch::Outcome&& outcome) {
    if (!outcome.Error.isEmpty()) {
        AddFailure(outcome.Path, outcome.Error);
        return;
    }
    if (outcome.Hits.isEmpty())
        return;
    const int count = int(outcome.Hits.size());
    AddResult({outcome.Path, std::move(outcome.Hits), count});
}

// With KeepResults::No the record is emitted and then dropped. Otherwise it is stored first, and
// the signal passes a reference to the stored copy.
void TFindInFiles::AddResult(TResultRec result) {
    m_totalFound += result.Count;
    m_currentFile = result.FileName;
    if (m_keep == KeepResults::No) {
        emit ResultAdded(result);
        return;
    }
    m_results.append(std::move(result));
    emit ResultAdded(m_results.constLast());
}

void TFindInFiles::ReplaceInFile(const OpenFolder& folder, const QString& name) {
    const QString path = folder.Path() + name;
    FileIdentity identity;
    const bool known = IdentityOf(path, identity);
    // The second member of insert's result is false for an identity already present, so each file
    // is handled once however many links reach it. A file whose identity cannot be read is always
    // handled.
    if (known && !m_rewrittenFiles.insert(identity).second)
        return; // a second link to a file already rewritten
    // A file open in a modified editor is only listed, not written, and only when its real path
    // lies inside the folder. Otherwise it falls through to ReplaceInLoadedFile, where RewriteFile
    // checks it again.
    if (known && m_params.InEditors.count(identity) && InsideFolder(path)) {
        m_editorFiles.append({path, identity});
        return;
    }
    ReplaceInLoadedFile(folder, name);
}

void TFindInFiles::ReplaceInFileAt(const QString& path) {
    const QFileInfo file(path);
    ReplaceInLoadedFile(OpenFolder(FolderWithSlash(file.path())), file.fileName());
}

void TFindInFiles::ReplaceInLoadedFile(const OpenFolder& folder, const QString& name) {
    const QString path = folder.Path() + name;
    try {
        m_file = LoadFile(folder, name, std::move(m_file.Bytes)); // one buffer for every file
        // A file that is neither loaded nor has an error leaves no record.
        if (m_file.Loaded)
            RewriteFile(m_file);
        else if (!m_file.Error.isEmpty())
            AddFailure(path, m_file.Error);
    } catch (const FileWriteError& error) {
        AddFailure(path, error.reason());
    } catch (const std::exception& error) {
        // Too large to hold, or the replacement does not fit the file's code page.
        AddFailure(path, QString::fromStdString(error.what()));
    }
}

bool TFindInFiles::InsideFolder(const QString& path) const {
    const QString real = QFileInfo(path).canonicalFilePath();
    // A prefix test on canonical paths. Because m_realFolder ends with "/", a folder "/a/b/" does
    // not accept "/a/bc/x". An empty path on either side gives false.
    return !real.isEmpty() && !m_realFolder.isEmpty() && real.startsWith(m_realFolder);
}

void TFindInFiles::RewriteFile(const LoadedFile& file) {
    const TextSearch::Replaced replaced = m_search.ReplaceInText(file.Bytes);
    if (replaced.Count == 0)
        return; // a file without replacements is not written
    // The path is checked again after loading. A file that lies outside the folder, or that has
    // vanished so its real path is empty, is reported instead of written.
    if (!InsideFolder(file.Path)) {
        const QString real = QFileInfo(file.Path).canonicalFilePath();
        if (real.isEmpty())
            AddFailure(file.Path, FileErrorReason(ENOENT));
        else
            m_skipped.append({file.Path, QStringLiteral("не изменен: через ссылку это файл %1 "
                                                        "вне выбранной папки")
                                             .arg(real)});
        return;
    }
    WriteFileAtomically(file.Path, replaced.Bytes);
    // The new file has an identity of its own; a link to it must not rewrite it again.
    FileIdentity rewritten;
    if (IdentityOf(file.Path, rewritten))
        m_rewrittenFiles.insert(rewritten);
    // The record holds no hits, only the count of replacements.
    AddResult({file.Path, {}, replaced.Count});
    emit FileRewritten(file.Path);
}

void TFindInFiles::ReportProgress() {
    const auto now = std::chrono::steady_clock::now();
    // The first call always emits; later calls emit only after kProgressInterval has passed. For
    // example, calls at 0, 10 and 45 ms emit at 0 and 45.
    if (m_reported && now - m_lastReport < kProgressInterval)
        return;
    m_reported = true;
    m_lastReport = now;
    emit Progress(m_currentFile, m_totalFound);
}
