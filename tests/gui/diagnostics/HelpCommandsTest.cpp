// The "Помощь" menu in the real window: the help topics, the user's reference files, the two
// addresses and the about box. What the desktop is asked to open is caught, never opened.
#include "diagnostics/AboutDlg.h"
#include "diagnostics/HelpWindow.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"

#include <QDesktopServices>
#include <QDir>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

namespace {

// Stands in for the desktop: records every address it is asked to open.
class DesktopRecorder : public QObject {
    Q_OBJECT
public:
    // Claims the file, mailto, https and http schemes so that QDesktopServices::openUrl calls Open
    // instead of launching anything. The destructor releases them so that no handler outlives this
    // object.
    DesktopRecorder() {
        for (const char* scheme : {"file", "mailto", "https", "http"})
            QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~DesktopRecorder() override {
        for (const char* scheme : {"file", "mailto", "https", "http"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    // Addresses in the order they were asked to open.
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

class HelpCommandsTest : public AppFixture {
protected:
    DesktopRecorder desktop;

    // Runs a command that shows a modal dialog of type D, handing it to `check` first.
    template <class D> void WithDialog(const char* command, std::function<void(D&)> check) {
        // seen proves the timer ran; without it, a command that opened no dialog would pass
        // unnoticed.
        bool seen = false;
        // Run blocks in the dialog's modal loop, so this zero-delay timer fires inside it. If
        // check left the dialog open, it is rejected so that Run can return.
        QTimer::singleShot(0, &window, [&] {
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            check(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        Run(command);
        EXPECT_TRUE(seen);
    }
};

// F1 opens help/help_ru.htm from the home in the program's help window, titled from the page.
TEST_F(HelpCommandsTest, HelpOpensTheTopicOfTheProgramInItsHelpWindow) {
    home.Write("help/help_ru.htm", "<html><head><title>Справка Kestrune</title></head></html>");
    Run("actHelp");
    auto* help = window.findChild<THelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Справка Kestrune");
    EXPECT_EQ(Command("actHelp")->shortcut(), QKeySequence("F1"));
}

TEST_F(HelpCommandsTest, ReferenceFilesOpenWithTheDesktopAndAnEmptyPathDoesNothing) {
    // The four paths cover an absolute file, a web address, a relative file resolved against the
    // home, and an empty path. The empty one opens nothing, so three addresses are recorded in
    // menu order.
    Options->Help.PHPHelp = home.Write("docs/php.html", "<html></html>");
    Options->Help.HTMHelp = "https://developer.mozilla.org/ru/docs/Web/HTML";
    Options->Help.CSSHelp = "docs/css.html"; // relative: in the program home
    Options->Help.SQLHelp = "";
    for (const char* item : {"miHelpPHP", "miHelpHTM", "miCSS", "miSQL"})
        Run(item);
    EXPECT_EQ(desktop.opened, QList<QUrl>({QUrl::fromLocalFile(home.File("docs/php.html")),
                                           QUrl("https://developer.mozilla.org/ru/docs/Web/HTML"),
                                           QUrl::fromLocalFile(home.File("docs/css.html"))}));
    // Three of the four commands have Ctrl+F1, Ctrl+F2 and Ctrl+F4.
    EXPECT_EQ(Command("miHelpPHP")->shortcut(), QKeySequence("Ctrl+F1"));
    EXPECT_EQ(Command("miHelpHTM")->shortcut(), QKeySequence("Ctrl+F2"));
    EXPECT_EQ(Command("miSQL")->shortcut(), QKeySequence("Ctrl+F4"));
    // Ctrl+F3 finds backwards; shared, it would do neither.
    EXPECT_TRUE(Command("miCSS")->shortcut().isEmpty());
}

TEST_F(HelpCommandsTest, FeedbackWritesToTheAuthorAndUpdatesOpenTheProgramsPage) {
    Options->Help.FeedbackAddress = "author@example.org";
    Options->Help.UpdateAddress = "https://example.org/kestrune/";
    // The feedback address is wrapped as a mailto address and the update address is opened as
    // given.
    Run("actFeedback");
    Run("actCheckUpdate");
    EXPECT_EQ(desktop.opened, QList<QUrl>({QUrl("mailto:author@example.org"),
                                           QUrl("https://example.org/kestrune/")}));
    // With no feedback address nothing is opened, so the count stays at 2.
    Options->Help.FeedbackAddress.clear();
    Run("actFeedback");
    EXPECT_EQ(desktop.opened.size(), 2);
}

TEST_F(HelpCommandsTest, TheAboutBoxShowsTheVersionAndTheAddressesOverItsPicture) {
    Options->Help.FeedbackAddress = "author@example.org";
    Options->Help.UpdateAddress = "https://example.org/kestrune/";
    // The about box is frameless at 319x324. Its address labels open on a click and underline on
    // hover, and a click elsewhere closes the box.
    WithDialog<TAboutDlg>("actAbout", [&](TAboutDlg& about) {
        EXPECT_EQ(about.size(), QSize(319, 324));
        EXPECT_TRUE(about.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(about.lbVersion->text(), "Версия 0.6.3.0");
        EXPECT_TRUE(about.lbVersion->font().bold());
        EXPECT_EQ(about.lbVersion->palette().color(QPalette::WindowText), QColor(92, 106, 172));
        EXPECT_EQ(about.lbMail->text(), "author@example.org");
        EXPECT_EQ(about.lbPage->text(), "https://example.org/kestrune/");
        auto* picture = about.findChild<QLabel*>("imgAbout");
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->pixmap().isNull());

        // A click on an address opens it; the box stays.
        QTest::mouseClick(about.lbMail, Qt::LeftButton);
        QTest::mouseClick(about.lbPage, Qt::LeftButton);
        EXPECT_TRUE(about.isVisible());
        // The mouse over an address underlines it.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(about.lbMail, &enter);
        EXPECT_TRUE(about.lbMail->font().underline());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(about.lbMail, &leave);
        EXPECT_FALSE(about.lbMail->font().underline());
        // A click anywhere else closes it.
        QTest::mouseClick(about.lbVersion, Qt::LeftButton);
        EXPECT_FALSE(about.isVisible());
    });
    // After the box closed, the recorder holds both addresses from the two label clicks, in click
    // order.
    EXPECT_EQ(desktop.opened, QList<QUrl>({QUrl("mailto:author@example.org"),
                                           QUrl("https://example.org/kestrune/")}));
}

TEST_F(HelpCommandsTest, EscapeClosesTheAboutBox) {
    // Escape closes the box, so WithDialog finds it hidden and does not reject it.
    WithDialog<TAboutDlg>("actAbout", [](TAboutDlg& about) {
        QTest::keyClick(&about, Qt::Key_Escape);
        EXPECT_FALSE(about.isVisible());
    });
}

TEST(ShippedHelp, TheThreeTopicsHaveTitlesAndTheirLinksLead) {
    // The shipped topics are read from the source tree. Each must have a title and more than 1000
    // characters of text, and every linked page must exist in the help folder.
    const QDir help(KESTRUNE_SOURCE_DIR "/data/help");
    QWidget main;
    for (const char* topic : {"help_ru", "options_dlg", "Exceptions"}) {
        SCOPED_TRACE(topic);
        const QString file = help.filePath(QString(topic) + ".htm");
        ASSERT_TRUE(QFileInfo(file).isFile());
        THelpWindow window(&main);
        window.ShowTopic(file);
        EXPECT_FALSE(window.Browser()->documentTitle().isEmpty());
        EXPECT_GT(window.Browser()->toPlainText().size(), 1000);
        // Every link to another page names a page that is there.
        const QString html = ReadBytes(file);
        // Group 1 is the href up to a '#' or the closing quote, so "options_dlg.htm#x" checks
        // "options_dlg.htm". An href that starts with '#' does not match, because group 1 needs at
        // least one character.
        static const QRegularExpression link(R"(href="([^"#]+)(#[^"]*)?")");
        for (const QRegularExpressionMatch& match : link.globalMatch(html))
            EXPECT_TRUE(QFileInfo(help.filePath(match.captured(1))).isFile())
                << match.captured(1).toStdString();
    }
}

} // namespace

#include "HelpCommandsTest.moc"
