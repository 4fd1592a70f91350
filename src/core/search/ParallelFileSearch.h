#pragma once

#include "core/search/OpenFolder.h"
#include "core/search/ResultRec.h"
#include "core/search/TextSearch.h"

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Reads and searches files on helper threads, a few files ahead of the caller, and hands back
// what each file held in the order the files were added: the outcome reads as if one thread had
// searched them one after another. Memory stays bounded by the largest files the helpers hold.
class ParallelFileSearch {
public:
    struct Outcome {
        QString Path;
        QList<TResultHit> Hits;
        QString Error; // why the file could not be read
    };
    // Called on the adding thread, in the order the files were added.
    using Deliver = std::function<void(Outcome&& outcome)>;

    ParallelFileSearch(const TextSearch& search, Deliver deliver,
                       int threads = int(std::thread::hardware_concurrency()));
    // Drops what was not delivered yet and waits for the helpers.
    ~ParallelFileSearch();

    // Queues the file `name` of `folder`, handing back the outcomes that are ready; helps
    // searching while too many files are pending.
    void Add(const std::shared_ptr<OpenFolder>& folder, const QString& name);
    // Hands back every outcome still pending.
    void Finish();
    // Drops the files not searched or not delivered yet; nothing more is handed back.
    void Cancel();

private:
    struct Slot {
        std::shared_ptr<OpenFolder> Folder; // held open until its file is searched
        QString Name;
        std::optional<Outcome> Done;
    };

    void SearchFiles();
    // Searches the next file no thread has taken yet; false when there is none.
    bool TakeAndSearch(std::unique_lock<std::mutex>& lock, QByteArray& buffer);
    Outcome Examine(const Slot& file, QByteArray& buffer) const;
    // Delivers the finished outcomes at the head; with `wait`, waits for the head first.
    void DeliverReady(std::unique_lock<std::mutex>& lock, bool wait);

    const TextSearch& m_search;
    const Deliver m_deliver;
    const std::size_t m_window; // files pending at most
    std::mutex m_mutex;
    std::condition_variable m_workAdded;
    std::condition_variable m_headDone;
    // Pending files in order, numbered from m_headNumber; the head is delivered next.
    std::deque<Slot> m_slots;
    std::size_t m_headNumber = 0;
    std::size_t m_nextToTake = 0; // the first file no helper has taken yet
    bool m_waitingForHead = false;
    bool m_closing = false;
    QByteArray m_buffer; // for the files the adding thread searches
    std::vector<std::thread> m_helpers;
};
