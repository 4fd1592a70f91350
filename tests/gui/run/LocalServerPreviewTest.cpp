// The preview through PHP's built-in web server in the real application.
#include "run/CodePreviewDlg.h"
#include "run/DebugList.h"
#include "run/RunController.h"
#include "support/AppFixture.h"
#include "support/FreePort.h"
#include "support/Interpreters.h"
#include "support/WaitFor.h"
#include "support/WebPage.h"
#include "ui/ResultsPanel.h"

#include <QTemporaryDir>
#include <QWebEngineView>
#include <cerrno>
#include <csignal>

namespace {

// Runs the preview through the local web server option. Each test gets its own site folder as the
// server root and a free port, and finds the application's RunController from the main window.
// Members are initialised in this order, so site and port exist before the constructor writes them
// into the options.
class LocalServerPreviewTest : public AppFixture {
protected:
    QTemporaryDir site;
    quint16 port = FreePort();
    RunController* runner = window.findChild<RunController*>();

    LocalServerPreviewTest() {
        // Drops the messages left from application start-up, so each test sees only its own.
        dialogs->messages.clear();
        Options->PHP.Interpreter = PhpCliPath();
        Options->PHP.UseLocalServer = true;
        Options->PHP.LocalServerPath = site.path();
        Options->PHP.LocalServerPort = QString::number(port);
    }
    // Runs "Запуск на просмотр" to its end; the preview window it opened, or null.
    TCodePreviewDlg* Preview() {
        TCodePreviewDlg* preview = nullptr;
        const QMetaObject::Connection opened =
            QObject::connect(runner, &RunController::PreviewOpened, [&preview](QDialog* window) {
                preview = qobject_cast<TCodePreviewDlg*>(window);
            });
        Run("actRun");
        // A preview that has already opened needs no wait. With no preview and no server process,
        // the run was refused. Only a run still under way is waited for to its end.
        if (!preview && runner->LocalServer().ProcessId() != 0) {
            EXPECT_TRUE(WaitForSignal(runner, &RunController::RunFinished));
        }
        QObject::disconnect(opened);
        return preview;
    }
    // Loads `url` when one is given, otherwise waits for the load the preview started by itself,
    // and returns the page's text.
    QString Loaded(TCodePreviewDlg* preview, const QUrl& url = {}) {
        if (!url.isEmpty())
            preview->WebBrowser()->load(url);
        WaitForSignal(preview->WebBrowser(), &QWebEngineView::loadFinished);
        return PageText(preview->WebBrowser());
    }
};

TEST_F(LocalServerPreviewTest, ThePreviewShowsWhatTheServerServesAndTheServerEndsWithTheProgram) {
    Documents->OpenFile(
        WriteBytes(site.filePath("hello.php"),
                   "<?php echo 'Привет, ', htmlspecialchars($_GET['name'] ?? 'никто');"));
    TCodePreviewDlg* preview = Preview();
    ASSERT_NE(preview, nullptr);
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/hello.php").arg(port));
    EXPECT_EQ(Loaded(preview), "Привет, никто");
    EXPECT_EQ(preview->WebBrowser()->url(), url);
    // The query string reaches the script through $_GET, so the greeting changes with the name
    // given.
    EXPECT_EQ(Loaded(preview, QUrl(url.toString() + "?name=Мир")), "Привет, Мир");
    preview->close();

    // A second preview finds the server running.
    const qint64 server = runner->LocalServer().ProcessId();
    ASSERT_GT(server, 0);
    preview = Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(runner->LocalServer().ProcessId(), server);
    preview->close();
    auto* list = qobject_cast<TDebugList*>(app->Workbench.dpResult->List(TResultsPanel::Debug));
    ASSERT_GE(list->Messages().size(), 1);
    EXPECT_TRUE(list->Messages()[0].Description.endsWith(") started"));
    EXPECT_TRUE(dialogs->messages.isEmpty());

    // Ending the application must end the server too. Signal 0 sends nothing and only probes, and
    // ESRCH means no process has that id.
    app.reset();
    EXPECT_TRUE(::kill(pid_t(server), 0) == -1 && errno == ESRCH);
}

TEST_F(LocalServerPreviewTest, ADocumentOutsideTheRootOrABadPortIsRefusedWithAMessage) {
    Open("outside.php", "<?php echo 1;");
    EXPECT_EQ(Preview(), nullptr);
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages[0].startsWith("Документ \"" + home.File("outside.php") +
                                                "\" лежит вне папки локального веб сервера"));

    Documents->OpenFile(WriteBytes(site.filePath("inside.php"), "<?php echo 1;"));
    // "http" cannot be read as a port number, so the run is refused and no server process is
    // started.
    Options->PHP.LocalServerPort = "http";
    EXPECT_EQ(Preview(), nullptr);
    EXPECT_EQ(dialogs->messages.last(), "Неверный порт локального веб сервера: \"http\"");
    EXPECT_EQ(runner->LocalServer().ProcessId(), 0);
}

} // namespace
