#pragma once

#include "core/search/FileMasks.h"
#include "core/search/FolderWalk.h"
#include "core/search/LoadedFile.h"
#include "core/search/ParallelFileSearch.h"
#include "core/search/ResultRec.h"
#include "core/search/TextSearch.h"

#include <QThread>
#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <utility>

// What to look for, where, and what to put in its place.
struct TFindInFilesParams {
    QString SearchText;
    QString ReplaceText;
    QString Folder;
    QString Masks; // separated by ";" or line breaks
    bool SubDirs = false;
    bool WholeWords = false;
    bool MatchCase = false;
    bool ReplaceMode = false;
    QString AnsiCodePage = kDefaultAnsiCodePage;
};

// Finds a text in the files of a folder, and with SubDirs of its subfolders, or replaces it in
// them on disk, in the order of FolderWalk. A file that cannot be read is skipped; a rewritten
// file is replaced atomically in its own encoding and permissions, and one that cannot be
// written is left as it was. Both are listed in Failures and the run goes on. A file reached
// by several links is rewritten once. Each file's result is handed on as soon as it is known
// (ResultAdded); a run made with KeepResults::No keeps none, so it needs no more memory for a
// million hits than for one.
class TFindInFiles : public QThread {
    Q_OBJECT
public:
    // Minimum time between two Progress signals, so that reporting never slows the walk.
    static constexpr std::chrono::milliseconds kProgressInterval{40};

    enum class KeepResults { Yes, No };

    explicit TFindInFiles(const TFindInFilesParams& params, QObject* parent = nullptr,
                          KeepResults keep = KeepResults::Yes);
    // Stops the run and waits for it.
    ~TFindInFiles() override;

    // The whole run on the calling thread; start() runs it on the worker thread.
    void Execute();
    // Ends the run after the file in progress; callable from any thread.
    void RequestStop();
    bool StopRequested() const { return m_stop.load(std::memory_order_relaxed); }

    // Read these after the run has ended, or from a Progress handler on the running thread.
    bool ReplaceMode() const { return m_params.ReplaceMode; }
    const QString& Folder() const { return m_folder; }
    const QStringList& Masks() const { return m_masks.Masks(); }
    const QList<TResultRec>& Results() const { return m_results; }
    // The results, moved out of the run.
    QList<TResultRec> TakeResults() { return std::exchange(m_results, {}); }
    const QList<TFailedFile>& Failures() const { return m_failures; }
    int TotalFound() const { return m_totalFound; }
    const QString& CurrentFile() const { return m_currentFile; }

signals:
    // The file last found to have a hit or a replacement (empty until the first) and the
    // running total; after examined files, at most once per kProgressInterval.
    void Progress(const QString& filePath, int total);
    // A file's result, once it is added to Results() (when they are kept); on the running
    // thread.
    void ResultAdded(const TResultRec& result);

protected:
    void run() override { Execute(); }

private:
    // Walks the folders, calling `visit` with each file until a stop is requested; false when
    // it stopped early.
    bool Walk(const std::function<void(const std::shared_ptr<OpenFolder>& folder,
                                       const QString& name)>& visit);
    void CollectHits(ParallelFileSearch::Outcome&& outcome);
    void ReplaceInFile(const OpenFolder& folder, const QString& name);
    void RewriteFile(const LoadedFile& file);
    void AddResult(TResultRec result);
    void AddFailure(const QString& path, QString reason);
    void ReportProgress();

    const TFindInFilesParams m_params;
    const QString m_folder; // ends with "/"
    const FileMasks m_masks;
    const TextSearch m_search;
    const KeepResults m_keep;
    QList<TResultRec> m_results;
    QList<TFailedFile> m_failures;
    int m_totalFound = 0;
    QString m_currentFile;
    std::atomic<bool> m_stop{false};
    std::set<FileIdentity> m_rewrittenFiles;
    LoadedFile m_file; // the file being replaced in; its buffer grows to the largest file
    std::chrono::steady_clock::time_point m_lastReport;
    bool m_reported = false;
};
