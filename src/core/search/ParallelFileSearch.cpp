/*
 * Keeps pending files in a deque numbered consecutively from m_headNumber. Helpers take files in
 * that order through m_nextToTake, search them without holding the lock and store each outcome in
 * its slot. Only the adding thread delivers, and only from the head, so outcomes come back in Add
 * order; Add blocks once m_window files are pending and searches files itself meanwhile. Cancel
 * moves the numbering past every slot, so outcomes that finish late find their number below the
 * head and are discarded.
 */
#include "core/search/ParallelFileSearch.h"

#include "core/search/LoadedFile.h"

#include <algorithm>

namespace {

constexpr int kMaxThreads = 8;
constexpr std::size_t kFilesPerHelper = 16; // pending files per helper

} // namespace

ParallelFileSearch::ParallelFileSearch(const TextSearch& search, Deliver deliver, int threads)
    : m_search(search), m_deliver(std::move(deliver)),
      m_window(std::size_t(std::clamp(threads, 1, kMaxThreads) - 1) * kFilesPerHelper + 1) {
    // The adding thread searches too, whenever it would otherwise wait.
    for (int i = std::clamp(threads, 1, kMaxThreads) - 1; i > 0; --i)
        m_helpers.emplace_back([this] { SearchFiles(); });
}

ParallelFileSearch::~ParallelFileSearch() {
    // Cancel runs first so no helper finds work left; m_closing is set under the lock so each
    // helper's wait predicate sees it once woken.
    Cancel();
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_workAdded.notify_all();
    for (std::thread& helper : m_helpers)
        helper.join();
}

void ParallelFileSearch::Add(const std::shared_ptr<OpenFolder>& folder, const QString& name) {
    std::unique_lock lock(m_mutex);
    m_slots.push_back({folder, name, std::nullopt});
    // Notified without the lock, so the woken helper does not block on it at once.
    lock.unlock();
    m_workAdded.notify_one();
    lock.lock();
    DeliverReady(lock, m_slots.size() >= m_window);
}

void ParallelFileSearch::Finish() {
    std::unique_lock lock(m_mutex);
    while (!m_slots.empty())
        DeliverReady(lock, true);
}

void ParallelFileSearch::Cancel() {
    std::lock_guard lock(m_mutex);
    // Files a helper is searching now keep their numbers below the new head and are dropped
    // when they are done.
    m_headNumber += m_slots.size();
    // Keeps m_nextToTake within [head, head + size], the range TakeAndSearch counts on.
    m_nextToTake = m_headNumber;
    m_slots.clear();
}

void ParallelFileSearch::DeliverReady(std::unique_lock<std::mutex>& lock, bool wait) {
    // While the head is not done, this thread searches the next file itself rather than sleep.
    while (wait && !m_slots.empty() && !m_slots.front().Done && TakeAndSearch(lock, m_buffer)) {
    }
    if (wait && !m_slots.empty() && !m_slots.front().Done) {
        m_waitingForHead = true;
        m_headDone.wait(lock, [this] { return m_slots.empty() || m_slots.front().Done; });
        m_waitingForHead = false;
    }
    while (!m_slots.empty() && m_slots.front().Done) {
        Outcome outcome = std::move(*m_slots.front().Done);
        m_slots.pop_front();
        ++m_headNumber;
        // Delivered without the lock, so a slow m_deliver does not stall the helpers.
        lock.unlock();
        m_deliver(std::move(outcome));
        lock.lock();
    }
}

bool ParallelFileSearch::TakeAndSearch(std::unique_lock<std::mutex>& lock, QByteArray& buffer) {
    // Equality means every pending file has already been taken.
    if (m_nextToTake == m_headNumber + m_slots.size())
        return false;
    const std::size_t number = m_nextToTake++;
    // Copied, because the deque may change while the lock is released.
    const Slot file = m_slots[number - m_headNumber];
    lock.unlock();
    Outcome outcome = Examine(file, buffer);
    lock.lock();
    if (number < m_headNumber)
        return true; // cancelled meanwhile
    m_slots[number - m_headNumber].Done = std::move(outcome);
    // Only the head finishing can let the waiting adding thread go on.
    if (number == m_headNumber && m_waitingForHead)
        m_headDone.notify_one();
    return true;
}

void ParallelFileSearch::SearchFiles() {
    QByteArray buffer; // grows to the largest file this helper reads
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_workAdded.wait(
            lock, [this] { return m_closing || m_nextToTake < m_headNumber + m_slots.size(); });
        if (m_closing)
            return;
        TakeAndSearch(lock, buffer);
    }
}

ParallelFileSearch::Outcome ParallelFileSearch::Examine(const Slot& slot,
                                                        QByteArray& buffer) const {
    Outcome outcome;
    try {
        // The buffer goes into LoadFile and is taken back below, so its storage is reused from
        // file to file.
        LoadedFile file = LoadFile(*slot.Folder, slot.Name, std::move(buffer));
        outcome.Path = file.Path;
        if (file.Loaded)
            outcome.Hits = m_search.FindInText(file.Bytes);
        else
            outcome.Error = file.Error;
        buffer = std::move(file.Bytes);
    } catch (const std::exception& error) {
        outcome.Path = slot.Folder->Path() + slot.Name;
        outcome.Error = QString::fromStdString(error.what());
    }
    return outcome;
}
