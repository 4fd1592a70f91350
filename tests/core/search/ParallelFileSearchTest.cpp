/*
 * Drives ParallelFileSearch with a TextSearch, a delivery callback and a thread count, adding
 * files of one shared OpenFolder and calling Finish to wait for the outcomes. The tests check
 * three things. Outcomes reach the callback in the order the files were added, whatever the thread
 * count. Cancel drops work not yet delivered while the pool still accepts new files. An unreadable
 * file is delivered in its turn, carrying an Error.
 */
#include "core/search/ParallelFileSearch.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A folder of files a.txt, b.txt, ... holding "cat".
class Folder {
public:
    explicit Folder(int files) {
        for (int i = 0; i < files; ++i) {
            // Names are zero-padded to four digits, so 7 gives 0007.txt.
            const QString name = QString("%1.txt").arg(i, 4, 10, QChar('0'));
            QFile file(m_dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("a cat");
            m_names << name;
        }
        // One OpenFolder is shared by every Add of the tests.
        m_open = std::make_shared<OpenFolder>(m_dir.path() + "/");
    }
    const std::shared_ptr<OpenFolder>& Open() const { return m_open; }
    const QStringList& Names() const { return m_names; }

private:
    QTemporaryDir m_dir;
    QStringList m_names;
    std::shared_ptr<OpenFolder> m_open;
};

} // namespace

TEST(ParallelFileSearch, DeliversInTheOrderAddedWithAnyNumberOfThreads) {
    const Folder folder(100);
    const TextSearch search("cat", true, false);
    for (int threads : {1, 2, 5}) {
        QStringList delivered;
        ParallelFileSearch pool(
            search,
            [&](ParallelFileSearch::Outcome&& outcome) {
                EXPECT_EQ(outcome.Hits, (QList<TResultHit>{{1, 3}}));
                delivered << outcome.Path.section('/', -1);
            },
            threads);
        for (const QString& name : folder.Names())
            pool.Add(folder.Open(), name);
        pool.Finish();
        EXPECT_EQ(delivered, folder.Names()) << threads << " threads";
    }
}

TEST(ParallelFileSearch, CancelDropsWhatWasNotDelivered) {
    const Folder folder(200);
    const TextSearch search("cat", true, false);
    int delivered = 0;
    ParallelFileSearch pool(
        search, [&](ParallelFileSearch::Outcome&&) { ++delivered; }, 3);
    for (const QString& name : folder.Names())
        pool.Add(folder.Open(), name);
    pool.Cancel();
    // Taken right after Cancel, so only the one file added afterwards may raise the count.
    const int atCancel = delivered;
    pool.Add(folder.Open(), folder.Names().first()); // the pool goes on after a cancel
    pool.Finish();
    EXPECT_EQ(delivered, atCancel + 1);
}

TEST(ParallelFileSearch, AFileThatCannotBeReadIsDeliveredWithItsError) {
    const Folder folder(1);
    const TextSearch search("cat", true, false);
    QList<ParallelFileSearch::Outcome> delivered;
    ParallelFileSearch pool(
        search, [&](ParallelFileSearch::Outcome&& outcome) { delivered << std::move(outcome); });
    pool.Add(folder.Open(), "missing.txt");
    pool.Add(folder.Open(), folder.Names().first());
    pool.Finish();
    ASSERT_EQ(delivered.size(), 2);
    EXPECT_TRUE(delivered[0].Path.endsWith("/missing.txt"));
    EXPECT_FALSE(delivered[0].Error.isEmpty());
    EXPECT_EQ(delivered[1].Hits.size(), 1);
}
