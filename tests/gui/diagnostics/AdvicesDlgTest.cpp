// The tips window: what a tips file shows, the order of the tips, the start-up switch, and the
// window opening when the program starts.
#include "diagnostics/AdvicesDlg.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Gives each test its own temporary home for the tips file and a start-up switch that the dialog
// is handed; later tests read the switch after closing to see what the dialog wrote back.
class AdvicesDlgTest : public ::testing::Test {
protected:
    TempHome files;
    bool showAtStart = true;

    // Writes the text as Advices.dat, read as windows-1251, and builds the dialog over it. The
    // picker ignores the tip count and returns `first`, so with first = 1 and three tips the
    // dialog opens on the second tip and the counter reads "2 из 3".
    std::unique_ptr<TAdvicesDlg> Dialog(const QByteArray& text, qsizetype first = 0) {
        const QString path = files.Write("Advices.dat", text);
        return std::make_unique<TAdvicesDlg>(nullptr, path, "windows-1251", showAtStart,
                                             [first](qsizetype) { return first; });
    }
};

// Lines starting with '#', even after spaces, and blank or space-only lines count as no tips, so
// the dialog falls back to its placeholder with a one-of-one counter.
TEST_F(AdvicesDlgTest, AFileOfCommentsAndBlanksShowsTheStartingTexts) {
    auto dialog = Dialog("# only comments\r\n\r\n   \r\n  # more\r\n");
    EXPECT_EQ(dialog->windowTitle(), "Полезные советы");
    EXPECT_EQ(dialog->Label1->text(), "Знаете ли вы, что...");
    EXPECT_EQ(dialog->Label2->text(), "Tip");
    EXPECT_EQ(dialog->Label3->text(), "1 из 1");
    // With a single entry, Next wraps back onto the same text.
    dialog->BtnNext->click();
    EXPECT_EQ(dialog->Label2->text(), "Tip");
    EXPECT_EQ(dialog->Label3->text(), "1 из 1");
}

TEST_F(AdvicesDlgTest, AMissingFileIsSaidInTheWindow) {
    // files.File only names the path and creates nothing, so the dialog opens over a missing file;
    // this constructor is called without a picker.
    TAdvicesDlg dialog(nullptr, files.File("Advices.dat"), "windows-1251", showAtStart);
    EXPECT_EQ(dialog.Label1->text(), "Ошибка...");
    EXPECT_EQ(dialog.Label2->text(), "Не найден файл с советами...");
    EXPECT_EQ(dialog.Label3->text(), "1 из 1");
    dialog.BtnNext->click();
    EXPECT_EQ(dialog.Label2->text(), "Не найден файл с советами...");
}

// The picker's index is zero-based and the counter is one-based; Next past the last tip wraps to
// the first.
TEST_F(AdvicesDlgTest, ThreeTipsFromTheSecondWrapToTheFirst) {
    auto dialog = Dialog("# tips\r\nfirst\r\nsecond\r\nthird\r\n", 1);
    EXPECT_EQ(dialog->Label2->text(), "second");
    EXPECT_EQ(dialog->Label3->text(), "2 из 3");
    dialog->BtnNext->click();
    EXPECT_EQ(dialog->Label2->text(), "third");
    EXPECT_EQ(dialog->Label3->text(), "3 из 3");
    dialog->BtnNext->click();
    EXPECT_EQ(dialog->Label2->text(), "first");
    EXPECT_EQ(dialog->Label3->text(), "1 из 3");
}

TEST_F(AdvicesDlgTest, TheLineBreakMarkerBreaksTheLineInEitherCase) {
    // The "<CR>" marker, upper or lower case, becomes a line break inside one tip, while CRLF
    // separates tips.
    auto dialog = Dialog("One sentence.<CR>Another one.\r\nUpper.<cr>lower.\r\n");
    EXPECT_EQ(dialog->Label2->text(), "One sentence.\nAnother one.");
    dialog->BtnNext->click();
    EXPECT_EQ(dialog->Label2->text(), "Upper.\nlower.");
}

// The box is the inverse of the switch: checked means tips do not show at start. The value is
// written back on Cancel and also on the title bar's close.
TEST_F(AdvicesDlgTest, TheBoxSaysWhetherTipsShowAtStartAndClosingWritesIt) {
    showAtStart = false;
    auto dialog = Dialog("tip\r\n");
    EXPECT_TRUE(dialog->cbDontShow->isChecked());
    dialog->cbDontShow->setChecked(false);
    EXPECT_FALSE(showAtStart); // only closing writes it
    dialog->show();
    dialog->BtnCancel->click();
    EXPECT_TRUE(showAtStart);

    // The first dialog left the switch true, so this one opens with the box unchecked.
    auto again = Dialog("tip\r\n");
    EXPECT_FALSE(again->cbDontShow->isChecked());
    again->cbDontShow->setChecked(true);
    again->show();
    again->close(); // the title bar's close button
    EXPECT_FALSE(showAtStart);
}

// Escape leaves the window open, and the window keeps the stay-on-top flag.
TEST_F(AdvicesDlgTest, EscapeDoesNotCloseTheWindow) {
    auto dialog = Dialog("tip\r\n");
    dialog->show();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// The picker returns count - 1, so the last tip shows and the counter reads "N из N"; the total is
// read from that counter.
TEST(ShippedAdvices, HoldTwentyTipsOrMore) {
    bool show = true;
    TAdvicesDlg dialog(nullptr, KESTRUNE_SOURCE_DIR "/data/Advices.dat", "windows-1251", show,
                       [](qsizetype count) { return count - 1; });
    const QString counter = dialog.Label3->text();
    // section(" из ", 1) keeps the text after the separator, so "23 из 23" gives 23.
    const qsizetype count = counter.section(" из ", 1).toInt();
    EXPECT_GE(count, 20) << counter.toStdString();
    // The shown position equals the total, which confirms that the count - 1 start was used.
    EXPECT_EQ(counter.section(" из ", 0, 0).toInt(), count);
}

class StartTipsTest : public AppFixture {
protected:
    // Lists only visible tips dialogs among the main window's children; closed dialogs that are
    // not yet deleted are left out.
    QList<TAdvicesDlg*> Shown() const {
        QList<TAdvicesDlg*> shown;
        for (TAdvicesDlg* dialog : window.findChildren<TAdvicesDlg*>())
            if (dialog->isVisible())
                shown << dialog;
        return shown;
    }
};

// With the switch on, the tips open only after the first show, once events have run, and as a
// non-modal child of the window. Closing with the box checked turns the switch off.
TEST_F(StartTipsTest, TheTipsWindowOpensOnceAfterTheFirstShowWhileSwitchedOn) {
    Options->ShowAdvices = true;
    home.Write("Advices.dat", "first\r\nsecond\r\n");
    window.show();
    EXPECT_TRUE(Shown().isEmpty()); // over the window, once it is on the screen
    // Opening is posted rather than done inside show, so one pass of the event loop is needed.
    QCoreApplication::processEvents();
    ASSERT_EQ(Shown().size(), 1);
    TAdvicesDlg* tips = Shown().first();
    EXPECT_FALSE(tips->isModal());
    tips->cbDontShow->setChecked(true);
    tips->BtnCancel->click();
    // The dialog is freed by deferred deletion, so deferred deletes are flushed before checking
    // that no child is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Options->ShowAdvices);
    EXPECT_TRUE(window.findChildren<TAdvicesDlg*>().isEmpty()); // freed when closed

    // Only the first show opens it.
    Options->ShowAdvices = true;
    // Hiding and showing the window again reopens nothing, even with the switch back on.
    window.hide();
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(StartTipsTest, SwitchedOffNoTipsOpenAtStartButTheMenuStillShowsThem) {
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Shown().isEmpty());

    bool wasModal = false;
    // The menu command runs the dialog modally and Run blocks until it ends, so this zero-delay
    // timer fires inside that modal loop, inspects the dialog and cancels it.
    QTimer::singleShot(0, &window, [&] {
        const QList<TAdvicesDlg*> shown = Shown();
        ASSERT_EQ(shown.size(), 1);
        wasModal = shown.first()->isModal();
        shown.first()->BtnCancel->click();
    });
    Run("miAdvices");
    EXPECT_TRUE(wasModal);
    // Cancelling with the box left as it was keeps the switch off.
    EXPECT_FALSE(Options->ShowAdvices);
}

} // namespace
