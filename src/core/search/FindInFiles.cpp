#include "search/FindInFiles.h"

#include "search/FolderWalk.h"
#include "text/AtomicFile.h"

namespace {

QString FolderWithSlash(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

} // namespace

TFindInFiles::TFindInFiles(const TFindInFilesParams& params, QObject* parent)
    : QThread(parent), m_params(params), m_folder(FolderWithSlash(params.Folder)),
      m_masks(params.Masks), m_search(params.SearchText, params.MatchCase, params.WholeWords,
                                      params.ReplaceText, params.AnsiCodePage) {}

TFindInFiles::~TFindInFiles() {
    RequestStop();
    wait();
}

void TFindInFiles::RequestStop() {
    m_stop.store(true, std::memory_order_relaxed);
}

void TFindInFiles::Execute() {
    if (m_folder.isEmpty())
        return;
    FolderWalk(m_folder, m_masks, m_params.SubDirs)
        .Run(
            [this](const QString& path) {
                if (StopRequested())
                    return false;
                ExamineFile(path);
                ReportProgress();
                return true;
            },
            [this] { return StopRequested(); });
}

void TFindInFiles::ExamineFile(const QString& path) {
    try {
        m_file = LoadFile(path, std::move(m_file.Bytes)); // one buffer for every file
        if (!m_file.Loaded) {
            if (!m_file.Error.isEmpty())
                m_failures.append({path, m_file.Error});
        } else if (!m_params.ReplaceMode) {
            FindInFile(m_file);
        } else if (m_rewrittenFiles.insert(m_file.Identity).second) { // not a second link
            ReplaceInFile(m_file);
        }
    } catch (const std::exception& error) {
        // Too large to hold, not writable, or the replacement does not fit the file's code page.
        QString reason = QString::fromStdString(error.what());
        if (reason.startsWith(path + QLatin1String(": ")))
            reason.remove(0, path.size() + 2);
        m_failures.append({path, reason});
    }
}

void TFindInFiles::FindInFile(const LoadedFile& file) {
    QList<TResultHit> hits = m_search.FindInText(file.Bytes);
    if (hits.isEmpty())
        return;
    const int count = int(hits.size());
    m_results.append({file.Path, std::move(hits), count});
    m_totalFound += count;
    m_currentFile = file.Path;
}

void TFindInFiles::ReplaceInFile(const LoadedFile& file) {
    const TextSearch::Replaced replaced = m_search.ReplaceInText(file.Bytes);
    if (replaced.Count == 0)
        return; // a file without replacements is not written
    WriteFileAtomically(file.Path, replaced.Bytes);
    // The new file has an identity of its own; a link to it must not rewrite it again.
    FileIdentity rewritten;
    if (IdentityOf(file.Path, rewritten))
        m_rewrittenFiles.insert(rewritten);
    m_results.append({file.Path, {}, replaced.Count});
    m_totalFound += replaced.Count;
    m_currentFile = file.Path;
}

void TFindInFiles::ReportProgress() {
    const auto now = std::chrono::steady_clock::now();
    if (m_reported && now - m_lastReport < kProgressInterval)
        return;
    m_reported = true;
    m_lastReport = now;
    emit Progress(m_currentFile, m_totalFound);
}
