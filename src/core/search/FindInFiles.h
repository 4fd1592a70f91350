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
    // The line end a rewritten file without any line break gets after its last line.
    LineBreak NewLineBreak = LineBreak::Lf;
    // Files whose text lives in a modified editor: the replacement goes into the editor, not
    // into the file (EditorFiles lists those the run reached).
    std::set<FileIdentity> InEditors;
};

// A file of a modified editor the run reached, to take the replacements in the editor.
struct TEditorFile {
    QString Path;
    FileIdentity Identity;
};

// Finds a text in the files of a folder, and with SubDirs of its subfolders, or replaces it in
// them on disk, in the order of FolderWalk. A file that cannot be read is skipped; a rewritten
// file is replaced atomically in its own encoding, line ends, mode, owner and group, and one that
// cannot be written is left as it was. Both are listed in Failures and the run goes on. A file
// reached by several links is rewritten once, in place when it has several hard links; a file
// whose real path lies outside the folder, reached through a link, is searched but never
// rewritten: it is listed in Skipped. Each file's result is handed on as soon as it is known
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
    const TFindInFilesParams& Params() const { return m_params; }
    bool ReplaceMode() const { return m_params.ReplaceMode; }
    const QString& Folder() const { return m_folder; }
    const QStringList& Masks() const { return m_masks.Masks(); }
    const QList<TResultRec>& Results() const { return m_results; }
    // The results, moved out of the run.
    QList<TResultRec> TakeResults() { return std::exchange(m_results, {}); }
    const QList<TFailedFile>& Failures() const { return m_failures; }
    const QList<TFailedFile>& Skipped() const { return m_skipped; }
    const QList<TEditorFile>& EditorFiles() const { return m_editorFiles; }
    int TotalFound() const { return m_totalFound; }
    const QString& CurrentFile() const { return m_currentFile; }

    // After the run: replaces in the file at `path` after all, as the run would have, such as
    // the file of an editor closed before its text could take the replacements.
    void ReplaceInFileAt(const QString& path);

signals:
    // The file last found to have a hit or a replacement (empty until the first) and the
    // running total; after examined files, at most once per kProgressInterval.
    void Progress(const QString& filePath, int total);
    // A file's result, once it is added to Results() (when they are kept); on the running
    // thread.
    void ResultAdded(const TResultRec& result);
    // A file was rewritten; on the running thread.
    void FileRewritten(const QString& path);

protected:
    void run() override { Execute(); }

private:
    // Walks the folders, calling `visit` with each file until a stop is requested; false when
    // it stopped early.
    bool Walk(const std::function<void(const std::shared_ptr<OpenFolder>& folder,
                                       const QString& name)>& visit);
    void CollectHits(ParallelFileSearch::Outcome&& outcome);
    void ReplaceInFile(const OpenFolder& folder, const QString& name);
    void ReplaceInLoadedFile(const OpenFolder& folder, const QString& name);
    void RewriteFile(const LoadedFile& file);
    // Whether the real path of the file at `path` (after every link) lies inside the folder.
    bool InsideFolder(const QString& path) const;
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
    QList<TFailedFile> m_skipped;
    QList<TEditorFile> m_editorFiles;
    QString m_realFolder; // the folder after every link, ending with "/"
    int m_totalFound = 0;
    QString m_currentFile;
    std::atomic<bool> m_stop{false};
    std::set<FileIdentity> m_rewrittenFiles;
    LoadedFile m_file; // the file being replaced in; its buffer grows to the largest file
    std::chrono::steady_clock::time_point m_lastReport;
    bool m_reported = false;
};
