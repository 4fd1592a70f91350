#include "run/RunProgress.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(RunProgress, BusyCursorAtOnceCancelWindowAfterTheDelay) {
    {
        RunProgress progress(nullptr, "Выполняется скрипт...", 1h);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        EXPECT_TRUE(progress.KeepWaiting());
        EXPECT_EQ(progress.Window(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(RunProgress, CancelInTheWindowStopsTheWait) {
    RunProgress progress(nullptr, "Выполняется скрипт...", 0ms);
    EXPECT_TRUE(progress.KeepWaiting());
    QProgressDialog* window = progress.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(window->labelText(), "Выполняется скрипт...");
    EXPECT_EQ(window->findChild<QPushButton*>()->text(), "Отмена");
    window->cancel();
    EXPECT_FALSE(progress.KeepWaiting());
}
