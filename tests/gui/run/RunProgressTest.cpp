/*
 * Checks that a RunProgress sets the wait cursor as soon as it is built, creates no window yet and
 * arms a single-shot timer of kShowAfter (700 ms), and that its destructor removes the override
 * cursor. The second test calls ShowWindow itself in place of the timer, then checks the
 * application-modal window, its label, the switch to the busy cursor and that clicking its Cancel
 * button emits Cancelled once.
 */
#include "run/RunProgress.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(RunProgress, BusyCursorAtOnceCancelWindowAfterTheDelay) {
    {
        RunProgress progress(nullptr, "Выполняется скрипт...");
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        EXPECT_EQ(progress.Window(), nullptr);
        EXPECT_TRUE(progress.tmShow.isActive());
        EXPECT_TRUE(progress.tmShow.isSingleShot());
        EXPECT_EQ(progress.tmShow.intervalAsDuration(), RunProgress::kShowAfter);
        EXPECT_EQ(RunProgress::kShowAfter.count(), 700);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(RunProgress, CancelInTheWindowAsksToStopTheRun) {
    int cancelled = 0;
    {
        RunProgress progress(nullptr, "Выполняется скрипт...");
        QObject::connect(&progress, &RunProgress::Cancelled, [&cancelled] { ++cancelled; });
        progress.ShowWindow(); // the timer's handler
        QProgressDialog* window = progress.Window();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(window->labelText(), "Выполняется скрипт...");
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
        QPushButton* cancel = window->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), "Отмена");
        cancel->click();
        EXPECT_EQ(cancelled, 1);
    }
    // Even after the window was shown and the cursor switched, leaving the scope must leave no
    // override cursor set.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
