/*
 * Exercises TCodePreviewDlg on its own: the toolbar's layout and captions, moving back and forward
 * through the browser's history, closing from the toolbar, and reading a page that declares no
 * charset in the encoding passed to Navigate. Page loads are asynchronous, so each navigation is
 * followed by a wait for loadFinished before the page text is read.
 */
#include "run/CodePreviewDlg.h"

#include <QAction>
#include <QComboBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/QtPrinters.h"
#include "support/WaitFor.h"
#include "support/WebPage.h"

TEST(CodePreviewDlg, ToolbarHoldsBackNextAddressAndClose) {
    TCodePreviewDlg preview(nullptr);
    EXPECT_EQ(preview.windowTitle(), "CodePreviewDlg");
    EXPECT_TRUE(preview.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(preview.windowFlags() & Qt::WindowMinimizeButtonHint);
    QToolBar* toolbar = preview.Toolbar();
    EXPECT_EQ(toolbar->windowTitle(), "Инструменты");
    QStringList items;
    for (QAction* action : toolbar->actions()) {
        if (action->isSeparator())
            items << "-";
        else if (auto* combo = qobject_cast<QComboBox*>(toolbar->widgetForAction(action)))
            items << QStringLiteral("combo %1 %2").arg(combo->width()).arg(combo->isEditable());
        else
            items << action->objectName();
    }
    // Separators show as "-" and the address combo shows as its width and editability. The
    // expected list therefore reads: back, next, separator, an editable combo 250 wide, separator,
    // close.
    EXPECT_EQ(items, QStringList({"ItemBack", "ItemNext", "-", "combo 250 1", "-", "ItemClose"}));
    auto* close = toolbar->findChild<QAction*>("ItemClose");
    EXPECT_EQ(close->text(), "Закрыть");
    EXPECT_EQ(qobject_cast<QToolButton*>(toolbar->widgetForAction(close))->toolButtonStyle(),
              Qt::ToolButtonTextBesideIcon);
}

TEST(CodePreviewDlg, BackAndForwardFollowHistoryAndDoNothingAtItsEnds) {
    QTemporaryDir dir;
    const QString first = WriteBytes(dir.filePath("first.htm"), "<p>first page</p>");
    const QString second = WriteBytes(dir.filePath("second.htm"), "<p>second page</p>");
    TCodePreviewDlg preview(nullptr);
    preview.show();
    QWebEngineView* browser = preview.WebBrowser();
    // Both clicks come before any page has loaded, so the history is empty and they must return
    // without loading anything.
    preview.ItemBackClick(); // nothing to go back to yet
    preview.ItemNextClick();

    preview.Navigate(QUrl::fromLocalFile(first), "UTF-8");
    ASSERT_TRUE(WaitForSignal(browser, &QWebEngineView::loadFinished));
    preview.Navigate(QUrl::fromLocalFile(second), "UTF-8");
    ASSERT_TRUE(WaitForSignal(browser, &QWebEngineView::loadFinished));
    EXPECT_EQ(PageText(browser), "second page");

    preview.ItemBackClick();
    ASSERT_TRUE(WaitForSignal(browser, &QWebEngineView::loadFinished));
    EXPECT_EQ(PageText(browser), "first page");
    preview.ItemNextClick();
    ASSERT_TRUE(WaitForSignal(browser, &QWebEngineView::loadFinished));
    EXPECT_EQ(PageText(browser), "second page");
    // No load starts here, so the test reads the URL at once instead of waiting, and the URL must
    // still be the second page.
    preview.ItemNextClick(); // at the end: stays
    EXPECT_EQ(browser->url(), QUrl::fromLocalFile(second));
}

TEST(CodePreviewDlg, CloseItemClosesTheWindow) {
    TCodePreviewDlg preview(nullptr);
    preview.show();
    preview.Toolbar()->findChild<QAction*>("ItemClose")->trigger();
    EXPECT_FALSE(preview.isVisible());
}

TEST(CodePreviewDlg, PageWithoutCharsetIsReadInTheGivenEncoding) {
    QTemporaryDir dir;
    // The page carries no charset declaration, so the expected text appears only if the dialog
    // decodes the bytes with the encoding given to Navigate.
    const QString page = WriteBytes(dir.filePath("p.htm"), "<p>\xcf\xf0\xe8\xe2\xe5\xf2</p>");
    TCodePreviewDlg preview(nullptr);
    preview.Navigate(QUrl::fromLocalFile(page), "windows-1251");
    ASSERT_TRUE(WaitForSignal(preview.WebBrowser(), &QWebEngineView::loadFinished));
    EXPECT_EQ(PageText(preview.WebBrowser()), "Привет");
}
