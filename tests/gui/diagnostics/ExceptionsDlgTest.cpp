// The error report dialog, and errors escaping an event handler reaching it.
#include "diagnostics/ExceptionsDlg.h"
#include "app/Application.h"
#include "core/diagnostics/ErrorReport.h"
#include "diagnostics/HelpWindow.h"
#include "diagnostics/ThrowAddress.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/TempHome.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Builds error details with fixed values. The address 0x1a2b3c is later expected as "0x001a2b3c",
// zero-padded to eight hex digits.
TErrorDetails Details(const QString& message = QStringLiteral("Деление на ноль")) {
    TErrorDetails details;
    details.Message = message;
    details.Address = 0x1a2b3c;
    details.ProgramVersion = "0.1.0.0";
    details.System.SystemName = "Debian GNU/Linux 12 (bookworm)";
    details.System.ServicePack = "6.1.0-18-amd64";
    details.System.MemoryMb = 2048;
    return details;
}

// Exact match only: a label or plain-text box must hold the whole text, and partial matches do not
// count.
bool ShowsText(const QWidget& widget, const QString& text) {
    for (const QLabel* label : widget.findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    for (const QPlainTextEdit* box : widget.findChildren<QPlainTextEdit*>())
        if (box->toPlainText() == text)
            return true;
    return false;
}

// Throws from a place of its own, so the throw's address can be told.
[[gnu::noinline]] void ThrowHere() {
    // The address test expects the recorded throw address within 256 bytes after this function's
    // start, which needs the throw to stay inside its own function.
    throw std::runtime_error("Сломалось");
}

// An object whose event handler fails.
class Failing : public QObject {
public:
    // Only QEvent::User throws; every other event goes to the base handler unchanged.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            ThrowHere();
        return QObject::event(event);
    }
};

} // namespace

// The dialog opens collapsed at 463x160. The view button expands it to 358 high and collapses it
// back, its caption switching between "Назад" and "Подробнее".
TEST(ExceptionsDlg, OpensCollapsedAndDetailsComeAndGo) {
    TExceptionsDlg dialog(nullptr, Details());
    EXPECT_EQ(dialog.windowTitle(), "OopS");
    EXPECT_EQ(dialog.width(), 463);
    EXPECT_EQ(dialog.height(), 160);
    EXPECT_FALSE(dialog.Expanded());
    EXPECT_TRUE(ShowsText(dialog, "0x001a2b3c"));
    EXPECT_TRUE(ShowsText(dialog, "Деление на ноль"));
    EXPECT_TRUE(dialog.btnClose->isDefault());

    dialog.btnView->click();
    EXPECT_EQ(dialog.height(), 358);
    EXPECT_EQ(dialog.btnView->text(), "Назад");
    EXPECT_TRUE(dialog.Expanded());
    EXPECT_TRUE(ShowsText(dialog, "Debian GNU/Linux 12 (bookworm)"));
    EXPECT_TRUE(ShowsText(dialog, "6.1.0-18-amd64"));
    EXPECT_TRUE(ShowsText(dialog, "2048"));
    EXPECT_TRUE(ShowsText(dialog, "0.0"));
    // The report box holds exactly the text that ErrorReportText builds from the version, the
    // system and the message.
    EXPECT_EQ(dialog.memBugReport->toPlainText(),
              ErrorReportText("0.1.0.0", Details().System, "Деление на ноль"));

    dialog.btnView->click();
    EXPECT_EQ(dialog.height(), 160);
    EXPECT_EQ(dialog.btnView->text(), "Подробнее");
    EXPECT_FALSE(dialog.Expanded());
}

TEST(ExceptionsDlg, SendingHandsTheCutMailtoAddressToTheSystem) {
    // Each 'Ж' percent-encodes as "%D0%96", so 2000 of them make the address far longer than the
    // limit and force a cut.
    TExceptionsDlg dialog(nullptr, Details(QString(2000, u'Ж')));
    QStringList opened;
    // The dialog's open hook is replaced so the address is recorded rather than handed to the
    // system.
    dialog.openAddress = [&opened](const QString& address) { opened << address; };
    dialog.btnSend->click();
    ASSERT_EQ(opened.size(), 1);
    // Cut within the message, whose letters are six characters of escapes each.
    EXPECT_LE(opened[0].size(), kMaxReportAddressLength);
    EXPECT_GT(opened[0].size(), kMaxReportAddressLength - 6);
    EXPECT_TRUE(opened[0].endsWith("%D0%96"));
    EXPECT_TRUE(opened[0].startsWith("mailto:" + kReportRecipient +
                                     "?Subject=Kestrune%200.6.3.0%20bug%20report&Body="));
    EXPECT_EQ(opened[0],
              ReportMailto(kReportRecipient, kReportSubject, dialog.memBugReport->toPlainText()));
}

// Close ends the dialog as Rejected; Terminate ends it with the dialog's own kTerminate code.
TEST(ExceptionsDlg, ButtonsEndTheDialogTheirWay) {
    TExceptionsDlg dialog(nullptr, Details());
    dialog.btnClose->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    dialog.btnTerminate->click();
    EXPECT_EQ(dialog.result(), TExceptionsDlg::kTerminate);
}

TEST(ErrorReporter, TerminatingIsTheUsersChoice) {
    // Each queued answer handles the next modal dialog in turn, and its return value becomes that
    // dialog's result. Show turns kTerminate into Terminate and Rejected into Continue.
    ScriptedDialogsScope dialogs;
    TErrorReporter reporter;
    dialogs->answers.push_back([](QDialog& dialog) {
        static_cast<TExceptionsDlg&>(dialog).btnTerminate->click();
        return dialog.result();
    });
    EXPECT_EQ(reporter.Show(nullptr, "e", 0), TErrorReporter::Outcome::Terminate);
    dialogs->answers.push_back([](QDialog& dialog) {
        static_cast<TExceptionsDlg&>(dialog).btnClose->click();
        return dialog.result();
    });
    EXPECT_EQ(reporter.Show(nullptr, "e", 0), TErrorReporter::Outcome::Continue);
    // Each Show call opened exactly one dialog, both titled "OopS".
    EXPECT_EQ(dialogs->dialogTitles, QStringList({"OopS", "OopS"}));
}

TEST(ErrorReporter, HelpOpensTheTopicOnErrorsOverTheDialog) {
    ScriptedDialogsScope dialogs;
    TempHome home;
    // Help looks up help/Exceptions.htm under reporter.Home and opens it as a child of the error
    // dialog, titled from the page's title tag.
    home.Write("help/Exceptions.htm", "<html><head><title>Ошибки</title></head></html>");
    TErrorReporter reporter;
    reporter.Home = home.Path();
    dialogs->answers.push_back([](QDialog& dialog) {
        static_cast<TExceptionsDlg&>(dialog).btnHelp->click();
        const auto* help = dialog.findChild<THelpWindow*>();
        EXPECT_NE(help, nullptr);
        EXPECT_EQ(help ? help->windowTitle() : QString(), "Ошибки");
        return int(QDialog::Rejected);
    });
    reporter.Show(nullptr, "e", 0);
}

// An error escaping an event handler is shown in the dialog with the place it was thrown, and
// the program goes on.
TEST(ErrorReporter, AnErrorEscapingAnEventHandlerReachesTheDialog) {
    // Errors escaping a handler reach the dialog only under the program's own application class,
    // so the test stops if another class is running.
    auto* application = dynamic_cast<KestruneApplication*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    ScriptedDialogsScope dialogs;
    QString address;
    bool shownMessage = false;
    dialogs->answers.push_back([&](QDialog& dialog) {
        address = ErrorAddressText(LastThrowAddress());
        shownMessage = ShowsText(dialog, "Сломалось");
        EXPECT_TRUE(ShowsText(dialog, address));
        return int(QDialog::Rejected);
    });
    Failing failing;
    QEvent event(QEvent::User);
    // The error is caught on the way out: sendEvent reports the event as not handled and the test
    // carries on.
    EXPECT_FALSE(QCoreApplication::sendEvent(&failing, &event));
    EXPECT_TRUE(shownMessage);
    // The dialog showed the address recorded for this throw, which is not zero.
    EXPECT_NE(address, "0x00000000");
}

// The address of a throw is its place in the module that threw.
TEST(ThrowAddress, IsTheThrowingPlaceInItsModule) {
    // Thrown and caught here; only the address recorded for the throw is used.
    try {
        ThrowHere();
    } catch (const std::runtime_error&) {
    }
    const quintptr offset = LastThrowAddress();
    Dl_info module{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&ThrowHere), &module), 0);
    // ThrowHere's offset inside its module, taken from the base address that dladdr reports; the
    // recorded offset must fall within the 256 bytes after it.
    const quintptr function =
        reinterpret_cast<quintptr>(&ThrowHere) - reinterpret_cast<quintptr>(module.dli_fbase);
    EXPECT_GT(offset, function);
    EXPECT_LT(offset, function + 256);
}
