#include "run/RunController.h"
#include "run/CheckedLineMarks.h"
#include "run/CodePreviewDlg.h"
#include "run/DebugList.h"
#include "run/RunProgress.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include "core/settings/Options.h"
#include "support/Files.h"
#include "support/Interpreters.h"
#include "support/ManualClock.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/WaitFor.h"
#include "support/WebPage.h"

using namespace std::chrono_literals;

namespace {

const QString kInterpreterMissing = "Внимание! файл интерпретатора не найден\nУкажите полный "
                                    "путь к файлу, в настройках запуска скриптов.";

// A main window with its "Отладка" list and run commands, and a site folder whose path has
// spaces.
struct Host {
    QTemporaryDir root;
    QString folder = root.filePath("my site/с пробелами");
    QWidget mainWindow;
    TDebugList vtDebug;
    ManualClock clock;
    TLongWork work;
    RunOptions options{PhpCliPath()};
    RunController controller{&mainWindow, &vtDebug, [this] { return options; }, clock, work};

    QString Page(const QString& name, const QByteArray& text) {
        return WriteBytes(folder + "/" + name, text);
    }
    QStringList Files() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    // Runs the preview of `page` to its end; the preview window it opened, or null.
    TCodePreviewDlg* Preview(const QString& page) {
        TCodePreviewDlg* preview = nullptr;
        const QMetaObject::Connection opened = QObject::connect(
            &controller, &RunController::PreviewOpened,
            [&preview](QDialog* window) { preview = qobject_cast<TCodePreviewDlg*>(window); });
        if (controller.Run(page)) {
            EXPECT_TRUE(WaitForSignal(&controller, &RunController::RunFinished));
        }
        QObject::disconnect(opened);
        return preview;
    }
};

// Shows the preview's page once it has loaded, then closes the window.
QString ShowAndClose(TCodePreviewDlg* preview) {
    if (!preview)
        return "(no preview)";
    WaitForSignal(preview->WebBrowser(), &QWebEngineView::loadFinished);
    const QString text = PageText(preview->WebBrowser());
    preview->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return text;
}

} // namespace

TEST(RunController, PreviewRunsInTheDocumentsFolderAndItsOutputLivesWhileTheWindowIsOpen) {
    Host host;
    const QString page = host.Page("page.php", "<?php echo 'cwd=', getcwd();");
    TCodePreviewDlg* preview = host.Preview(page);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(preview->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(host.Files(), QStringList({"Untitled0~tps~.htm", "page.php"}));
    EXPECT_EQ(ShowAndClose(preview), "cwd=" + host.folder);
    EXPECT_EQ(host.Files(), QStringList({"page.php"}));
}

TEST(RunController, InterpreterNotFoundIsReportedByEveryCommandEvenForHtml) {
    for (const QString& interpreter : {QString(), QString("/nonexistent/php")}) {
        ScriptedDialogsScope dialogs;
        Host host;
        host.options.Interpreter = interpreter;
        const QString page = host.Page("page.html", "<p>static</p>");
        EXPECT_FALSE(host.controller.Run(page));
        EXPECT_FALSE(host.controller.RunExternal(page));
        EXPECT_FALSE(host.controller.RunDebug(page, "<p>static</p>", nullptr));
        EXPECT_EQ(dialogs->messages, QStringList(3, kInterpreterMissing));
        EXPECT_EQ(host.Files(), QStringList({"page.html"}));
        EXPECT_EQ(host.vtDebug.topLevelItemCount(), 0);
    }
}

TEST(RunController, UntitledDocumentDoesNothing) {
    ScriptedDialogsScope dialogs;
    Host host;
    EXPECT_FALSE(host.controller.Run(QString()));
    EXPECT_FALSE(host.controller.Run(host.folder + "/never saved.php"));
    EXPECT_FALSE(host.controller.RunExternal(QString()));
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_FALSE(host.work.Busy());
}

TEST(RunController, PreviewNeverTouchesAPreviewNamedFileItDidNotMake) {
    Host host;
    const QByteArray theirs("their page\r\n\0\xff\xfe", 15);
    const QString existing = host.Page("Untitled0~tps~.htm", theirs);
    const QString page = host.Page("page.php", "<?php echo 'ours';");
    TCodePreviewDlg* preview = host.Preview(page);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(host.Files().size(), 3);
    EXPECT_EQ(ShowAndClose(preview), "ours");
    EXPECT_EQ(host.Files(), QStringList({"Untitled0~tps~.htm", "page.php"}));
    EXPECT_EQ(ReadBytes(existing), theirs);
}

TEST(RunController, ScriptThatLoopsForeverIsStoppedAtTheBoundAndItsOutputShown) {
    ScriptedDialogsScope dialogs;
    Host host;
    host.options.TimeLimit = 1500ms;
    const QString page = host.Page("loop.php", "<?php echo 'partial'; while (true) usleep(1000);");
    TCodePreviewDlg* preview = nullptr;
    QObject::connect(&host.controller, &RunController::PreviewOpened, [&preview](QDialog* window) {
        preview = qobject_cast<TCodePreviewDlg*>(window);
    });
    ASSERT_TRUE(host.controller.Run(page));
    ASSERT_TRUE(WaitForFileBytes(host.folder + "/Untitled0~tps~.htm", "partial"));
    host.clock.Advance(1499ms);
    host.controller.Debugger().CheckTimeLimit();
    EXPECT_TRUE(host.work.Busy());
    EXPECT_EQ(preview, nullptr);
    host.clock.Advance(1ms);
    host.controller.Debugger().CheckTimeLimit();
    EXPECT_FALSE(host.work.Busy());
    EXPECT_EQ(ShowAndClose(preview), "partial");
    EXPECT_EQ(dialogs->messages,
              QStringList({"Скрипт выполнялся дольше 1.5 с и был остановлен. Показан вывод, "
                           "полученный до остановки."}));
    EXPECT_EQ(host.Files(), QStringList({"loop.php"}));
}

TEST(RunController, ARunIsTheLongWorkUntilItEndsAndOnlyOneRuns) {
    ScriptedDialogsScope dialogs;
    Host host;
    const QString page = host.Page("page.php", "<?php echo 'once';");
    int previews = 0;
    QObject::connect(&host.controller, &RunController::PreviewOpened,
                     [&previews](QDialog* preview) {
                         ++previews;
                         preview->close();
                     });
    ASSERT_TRUE(host.controller.Run(page));
    EXPECT_EQ(host.work.Current(), TLongWork::Kind::Run);
    EXPECT_NE(host.controller.Progress(), nullptr);
    EXPECT_FALSE(host.controller.Run(page));
    EXPECT_FALSE(host.controller.RunExternal(page));
    EXPECT_FALSE(host.controller.RunDebug(page, "<?php", nullptr));
    ASSERT_TRUE(WaitForSignal(&host.controller, &RunController::RunFinished));
    EXPECT_FALSE(host.work.Busy());
    EXPECT_EQ(host.controller.Progress(), nullptr);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(host.vtDebug.topLevelItemCount(), 0);
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST(RunController, CancelInTheProgressWindowStopsTheRunAndShowsNothing) {
    ScriptedDialogsScope dialogs;
    Host host;
    const QString page = host.Page("loop.php", "<?php while (true) usleep(1000);");
    int previews = 0;
    QObject::connect(&host.controller, &RunController::PreviewOpened, [&previews] { ++previews; });
    ASSERT_TRUE(host.controller.Run(page));
    RunProgress* progress = host.controller.Progress();
    ASSERT_NE(progress, nullptr);
    progress->ShowWindow(); // the moment has passed
    progress->Window()->findChild<QPushButton*>()->click();
    ASSERT_TRUE(WaitForSignal(&host.controller, &RunController::RunFinished));
    EXPECT_FALSE(host.work.Busy());
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(host.Files(), QStringList({"loop.php"}));
}

TEST(RunController, PreviewReadsCgiOutputInItsAnnouncedCharset) {
    Host host;
    host.options.Interpreter = PhpCgiPath();
    const QString page = host.Page(
        "page.php", "<?php header('Content-Type: text/html; charset=windows-1251');\n"
                    "echo \"\xcf\xf0\xe8\xe2\xe5\xf2 \", basename($_SERVER['SCRIPT_FILENAME']);");
    EXPECT_EQ(ShowAndClose(host.Preview(page)), "Привет page.php");
}

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void Open(const QUrl& url) { urls << url; }
};

TEST(RunController, ExternalPreviewOpensTheOutputAndKeepsItUntilTheEnd) {
    UrlCatcher browser;
    QDesktopServices::setUrlHandler("file", &browser, "Open");
    Host host;
    auto controller = std::make_unique<RunController>(
        &host.mainWindow, &host.vtDebug, [&host] { return host.options; }, host.clock, host.work);
    const QString page = host.Page("page.php", "<?php echo 'external';");
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(controller->RunExternal(page));
        ASSERT_TRUE(WaitForSignal(controller.get(), &RunController::RunFinished));
    }
    ASSERT_EQ(browser.urls.size(), 2);
    EXPECT_EQ(browser.urls[0].toLocalFile(), host.folder + "/Untitled0~tps~.htm");
    EXPECT_NE(browser.urls[1], browser.urls[0]);
    for (const QUrl& url : browser.urls)
        EXPECT_EQ(ReadBytes(url.toLocalFile()), "external");
    controller.reset(); // the program ends
    EXPECT_EQ(host.Files(), QStringList({"page.php"}));
    QDesktopServices::unsetUrlHandler("file");
}

TEST(RunController, CheckListsEachFindingMarksItsLineAndAsksForThePanel) {
    Host host;
    int finished = 0;
    QObject::connect(&host.controller, &RunController::CheckFinished, [&finished] { ++finished; });
    const auto check = [&host](const QString& path, QsciScintilla* editor) {
        ASSERT_TRUE(host.controller.RunDebug(path, editor->text(), editor));
        EXPECT_EQ(host.work.Current(), TLongWork::Kind::Check);
        ASSERT_TRUE(WaitForSignal(&host.controller, &RunController::RunFinished));
        EXPECT_FALSE(host.work.Busy());
    };
    QsciScintilla editor;
    const QString path = host.Page("page.php", "");
    editor.setText("<?php function f( { ");
    check(path, &editor);
    ASSERT_EQ(host.vtDebug.topLevelItemCount(), 1);
    const TDebugInfo error = host.vtDebug.Messages()[0];
    EXPECT_EQ(error.Kind, TDebugInfo::Error);
    EXPECT_EQ(error.Line, "1");
    EXPECT_EQ(error.FileName, path);
    EXPECT_TRUE(error.Description.startsWith("syntax error")) << error.Description.toStdString();
    EXPECT_TRUE(editor.markersAtLine(0) & (1u << kCheckErrorMarker));
    EXPECT_EQ(finished, 1);

    editor.setText("<?php function f() {}\n");
    check(path, &editor);
    ASSERT_EQ(host.vtDebug.topLevelItemCount(), 2);
    EXPECT_EQ(host.vtDebug.Messages()[1],
              TDebugInfo({TDebugInfo::Information, "", "Синтаксических ошибок не найдено", path}));
    EXPECT_FALSE(editor.markersAtLine(0) & (1u << kCheckErrorMarker));
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(host.Files(), QStringList({"page.php"}));
}

TEST(RunController, ACheckWhoseEditorClosedMeanwhileStillListsItsFindings) {
    Host host;
    auto* editor = new QsciScintilla;
    editor->setText("<?php function f( { ");
    ASSERT_TRUE(host.controller.RunDebug(QString(), editor->text(), editor));
    delete editor;
    ASSERT_TRUE(WaitForSignal(&host.controller, &RunController::CheckFinished));
    ASSERT_EQ(host.vtDebug.topLevelItemCount(), 1);
    EXPECT_EQ(host.vtDebug.Messages()[0].Kind, TDebugInfo::Error);
}

TEST(RunController, OptionsGiveInterpreterTimeLimitAndCodePage) {
    QTemporaryDir dir;
    TOptions options(dir.filePath("Settings.ini"));
    options.PHP.Interpreter = "/usr/bin/php-cgi";
    options.AnsiCodePage = "KOI8-R";
    struct Case {
        int seconds;
        std::chrono::milliseconds limit;
    } cases[] = {{30, 30s}, {5, 5s}, {0, kDefaultRunTimeLimit}, {-4, kDefaultRunTimeLimit}};
    for (const auto& c : cases) {
        options.PHP.RunTimeLimit = c.seconds;
        const RunOptions run = RunOptionsFrom(options);
        EXPECT_EQ(run.Interpreter, "/usr/bin/php-cgi");
        EXPECT_EQ(run.TimeLimit, c.limit) << c.seconds;
        EXPECT_EQ(run.AnsiCodePage, "KOI8-R");
    }
}

#include "RunControllerTest.moc"
