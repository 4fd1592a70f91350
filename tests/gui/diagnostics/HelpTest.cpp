// Help topics open in the program's own help window, one window for every request.
#include "diagnostics/Help.h"
#include "diagnostics/HelpWindow.h"
#include "support/TempHome.h"

#include <QMainWindow>
#include <QTextBrowser>
#include <gtest/gtest.h>

// OpenHelpTopic loads help/<topic>.htm from the given home into a help window under main. A second
// call reuses that same window and retitles it from the new page.
TEST(Help, ATopicOpensItsPageInOneHelpWindow) {
    TempHome home;
    home.Write("help/first.htm",
               "<html><head><title>Первая</title></head><body>один</body></html>");
    home.Write("help/second.htm",
               "<html><head><title>Вторая</title></head><body>два</body></html>");
    QMainWindow main;
    OpenHelpTopic(&main, home.Path(), "first");
    auto* window = main.findChild<THelpWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Первая");
    EXPECT_TRUE(window->Browser()->toPlainText().contains("один"));

    OpenHelpTopic(&main, home.Path(), "second");
    EXPECT_EQ(main.findChildren<THelpWindow*>().size(), 1);
    EXPECT_EQ(window->windowTitle(), "Вторая");
}

// With no page for the topic, no help window is created at all.
TEST(Help, AMissingTopicShowsNothing) {
    TempHome home;
    QMainWindow main;
    OpenHelpTopic(&main, home.Path(), "nowhere");
    EXPECT_EQ(main.findChild<THelpWindow*>(), nullptr);
}
