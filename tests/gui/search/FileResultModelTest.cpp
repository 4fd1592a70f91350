// The rows of the result lists, made from a run's records when the view asks for them, and the
// lists' columns.
#include "search/FileResultList.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

// Three files: a.php with three hits, b.php with none and a count of 5, c.php with one hit; the
// last field is the count shown in column 1.
QList<TResultRec> Records() {
    return {
        {"/t/a.php", {{1, 1}, {1, 9}, {4, 2}}, 3}, {"/t/b.php", {}, 5}, {"/t/c.php", {{7, 3}}, 1}};
}

TEST(FileResultModel, FindRowsHoldEveryHitBelowItsFile) {
    TFileResultModel rows(false);
    // The tester checks the model's structure on each change and aborts the test at the first
    // inconsistency, including the reset done by SetResults.
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    rows.SetResults(Records());
    ASSERT_EQ(rows.rowCount(), 3);
    ASSERT_EQ(rows.columnCount(), 4);
    const QModelIndex a = rows.index(0, 0);
    ASSERT_EQ(rows.rowCount(a), 3);
    EXPECT_EQ(rows.rowCount(rows.index(1, 0)), 0);
    // The hit {4, 2} shows its line in column 2 and its column in column 3, while column 0 repeats
    // its file's path.
    const QModelIndex hit = rows.index(2, 3, a);
    EXPECT_EQ(rows.parent(hit), a);
    EXPECT_TRUE(rows.IsHit(hit));
    EXPECT_FALSE(rows.IsHit(a));
    EXPECT_EQ(rows.data(hit, Qt::DisplayRole), "2");
    EXPECT_EQ(rows.data(hit.siblingAtColumn(2), Qt::DisplayRole), "4");
    EXPECT_EQ(rows.data(hit.siblingAtColumn(0), Qt::DisplayRole), "/t/a.php");
    EXPECT_EQ(rows.Node(hit).Line, 4);
    EXPECT_EQ(rows.Node(hit).Column, 2);
    EXPECT_EQ(rows.data(rows.index(2, 1), Qt::DisplayRole), "1");
    EXPECT_EQ(rows.data(rows.index(2, 0), Qt::ToolTipRole), "/t/c.php");
    EXPECT_FALSE(rows.index(3, 0, a).isValid());
    EXPECT_EQ(rows.rowCount(hit.siblingAtColumn(0)), 0);

    // An empty list leaves no rows at the top level.
    rows.SetResults({});
    EXPECT_EQ(rows.rowCount(), 0);
}

TEST(FileResultModel, ReplaceRowsAreFilesWithTheirCounts) {
    // In replace mode there are two columns and file rows have no children; a file row's node
    // carries its count in Line, so b.php gives 5.
    TFileResultModel rows(true);
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    rows.SetResults(Records());
    ASSERT_EQ(rows.columnCount(), 2);
    EXPECT_EQ(rows.rowCount(rows.index(0, 0)), 0);
    EXPECT_EQ(rows.data(rows.index(1, 1), Qt::DisplayRole), "5");
    EXPECT_EQ(rows.Node(rows.index(1, 0)).Line, 5);
    EXPECT_TRUE(rows.Node(rows.index(1, 0)).IsReplace);
    EXPECT_EQ(rows.headerData(1, Qt::Horizontal, Qt::DisplayRole), "Кол-во замен");
}

TEST(FileResultList, NumberColumnsFitTheirCaptionsAndSevenDigitsWhateverTheRows) {
    for (const bool isReplace : {false, true}) {
        TFileResultList list(isReplace);
        list.resize(600, 300);
        const int digits = list.fontMetrics().horizontalAdvance(QStringLiteral("9999999"));
        std::vector<int> widths;
        for (int column = 1; column < list.Rows().columnCount(); ++column) {
            // Each number column is at least its caption's size hint and wider than seven digits
            // in the list's font.
            EXPECT_GE(list.header()->sectionSize(column), list.header()->sectionSizeHint(column));
            EXPECT_GT(list.header()->sectionSize(column), digits);
            widths.push_back(list.header()->sectionSize(column));
        }
        // A fill keeps them: the rows are not measured.
        list.Fill(Records());
        list.expandAll();
        for (int column = 1; column < list.Rows().columnCount(); ++column)
            EXPECT_EQ(list.header()->sectionSize(column), widths[size_t(column - 1)]);
    }
}

} // namespace
