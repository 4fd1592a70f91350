/*
 * Tests RunController directly, outside the main application. Host wires it to a bare window, a
 * TDebugList, a ManualClock, a TLongWork and a preview list file. Tests call Run for the in-window
 * preview, RunExternal for the browser and RunDebug for the syntax check, all with real PHP
 * interpreters. A command returns false when it does not start, and a started one holds the long
 * work until RunFinished. The tests then check the preview window, the files left in the site
 * folder, the list's rows and the dialog messages shown.
 */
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

#include "core/run/PreviewFile.h"
#include "core/settings/Options.h"
#include "gui/run/UrlCatcher.h"
#include "support/Files.h"
#include "support/Interpreters.h"
#include "support/ManualClock.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/SearchPath.h"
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
    // Both path parts hold spaces or Cyrillic letters, which every command must pass through
    // intact.
    QString folder = root.filePath("my site/с пробелами");
    QWidget mainWindow;
    TDebugList vtDebug;
    // Time passes only when a test calls Advance, so the time limit is reached without real
    // waiting.
    ManualClock clock;
    TLongWork work;
    RunOptions options{PhpCliPath()};
    QString previewList = root.filePath("PreviewFiles.txt");
    // Declared last, so every member it refers to is built first. The options lambda returns the
    // current copy on each call, so a test may change host.options after construction and the next
    // command sees the change.
    RunController controller{&mainWindow, &vtDebug, [this] { return options; },
                             clock,       work,     previewList};

    QString Page(const QString& name, const QByteArray& text) {
        return WriteBytes(folder + "/" + name, text);
    }
    // Plain files only, sorted by name.
    QStringList Files() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    // The preview output files in the site folder.
    QStringList PreviewFiles() const {
        QStringList files;
        for (const QString& name : Files())
            if (IsPreviewFileName(name))
                files << folder + "/" + name;
        return files;
    }
    // Runs the preview of `page` to its end; the preview window it opened, or null.
    TCodePreviewDlg* Preview(const QString& page) {
        TCodePreviewDlg* preview = nullptr;
        const QMetaObject::Connection opened = QObject::connect(
            &controller, &RunController::PreviewOpened,
            [&preview](QDialog* window) { preview = qobject_cast<TCodePreviewDlg*>(window); });
        // A refused Run opens nothing and emits nothing, so the wait happens only after a started
        // run.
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
    // Runs the deletions posted while closing, so whatever the window's destruction removes is
    // gone before the caller lists the folder.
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
    // The script and one preview output.
    EXPECT_EQ(host.Files().size(), 2);
    EXPECT_EQ(host.PreviewFiles().size(), 1);
    // getcwd prints the document's folder, so the script ran there.
    EXPECT_EQ(ShowAndClose(preview), "cwd=" + host.folder);
    EXPECT_EQ(host.Files(), QStringList({"page.php"}));
}

TEST(RunController, InterpreterNotFoundIsReportedByEveryCommandEvenForHtml) {
    QTemporaryDir nothing;
    // PATH holds only an empty folder, so no interpreter can be found on it either.
    const SearchPath path({nothing.path()});
    for (const QString& interpreter : {QString(), QString("/nonexistent/php")}) {
        ScriptedDialogsScope dialogs;
        Host host;
        host.options.Interpreter = interpreter;
        const QString page = host.Page("page.html", "<p>static</p>");
        // Even a static .html page needs the interpreter. All three commands refuse, each shows
        // the same message, and nothing is written or listed.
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
    // An empty path stands for an untitled document, and a path with no file stands for an unsaved
    // one. Both are refused silently without taking the long work.
    EXPECT_FALSE(host.controller.Run(QString()));
    EXPECT_FALSE(host.controller.Run(host.folder + "/never saved.php"));
    EXPECT_FALSE(host.controller.RunExternal(QString()));
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_FALSE(host.work.Busy());
}

TEST(RunController, PreviewNeverTouchesAPreviewNamedFileItDidNotMake) {
    Host host;
    // The explicit length keeps the NUL and the high bytes, so a byte compare shows that the file
    // is untouched.
    const QByteArray theirs("their page\r\n\0\xff\xfe", 15);
    const QString existing = host.Page("Untitled0~tps~.htm", theirs);
    const QString page = host.Page("page.php", "<?php echo 'ours';");
    TCodePreviewDlg* preview = host.Preview(page);
    ASSERT_NE(preview, nullptr);
    // Their file, the script and a new output, so the output took a different name.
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
    ASSERT_EQ(host.PreviewFiles().size(), 1);
    // Waits until the script's first echo has reached the output before the clock is advanced.
    ASSERT_TRUE(WaitForFileBytes(host.PreviewFiles()[0], "partial"));
    // 1499 ms is under the 1500 ms bound, so CheckTimeLimit must leave the run alone. One more
    // millisecond reaches the bound exactly and stops the script.
    host.clock.Advance(1499ms);
    host.controller.Debugger().CheckTimeLimit();
    EXPECT_TRUE(host.work.Busy());
    EXPECT_EQ(preview, nullptr);
    host.clock.Advance(1ms);
    host.controller.Debugger().CheckTimeLimit();
    EXPECT_FALSE(host.work.Busy());
    EXPECT_EQ(ShowAndClose(preview), "partial");
    // The 1500 ms bound is shown as "1.5 с" in the message.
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
    // While the run goes on, the work slot is of kind Run and a progress object exists. Every
    // other command is refused meanwhile.
    EXPECT_EQ(host.work.Current(), TLongWork::Kind::Run);
    EXPECT_NE(host.controller.Progress(), nullptr);
    EXPECT_FALSE(host.controller.Run(page));
    EXPECT_FALSE(host.controller.RunExternal(page));
    EXPECT_FALSE(host.controller.RunDebug(page, "<?php", nullptr));
    ASSERT_TRUE(WaitForSignal(&host.controller, &RunController::RunFinished));
    EXPECT_FALSE(host.work.Busy());
    // The progress object is cleared when the run ends.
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
    // Shows the window now rather than after its delay, so its first push button can be clicked to
    // cancel.
    progress->ShowWindow(); // the moment has passed
    progress->Window()->findChild<QPushButton*>()->click();
    ASSERT_TRUE(WaitForSignal(&host.controller, &RunController::RunFinished));
    EXPECT_FALSE(host.work.Busy());
    EXPECT_EQ(previews, 0);
    // No override cursor is left after a cancel.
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
    // The header names windows-1251, and the expected text appears only if the preview follows
    // that charset. The basename shows that the CGI interpreter got the script path.
    EXPECT_EQ(ShowAndClose(host.Preview(page)), "Привет page.php");
}

TEST(RunController, ExternalPreviewOpensTheOutputAndKeepsItUntilTheEnd) {
    UrlCatcher browser;
    Host host;
    // A controller of its own, so the test can destroy it below the way the program's end does.
    auto controller = std::make_unique<RunController>(
        &host.mainWindow, &host.vtDebug, [&host] { return host.options; }, host.clock, host.work,
        host.previewList);
    const QString page = host.Page("page.php", "<?php echo 'external';");
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(controller->RunExternal(page));
        ASSERT_TRUE(WaitForSignal(controller.get(), &RunController::RunFinished));
    }
    ASSERT_EQ(browser.urls.size(), 2);
    EXPECT_EQ(QFileInfo(browser.urls[0].toLocalFile()).absolutePath(), host.folder);
    EXPECT_TRUE(IsPreviewFileName(browser.urls[0].fileName()));
    // Each run writes a fresh output file, and both stay until the controller is destroyed.
    EXPECT_NE(browser.urls[1], browser.urls[0]);
    for (const QUrl& url : browser.urls)
        EXPECT_EQ(ReadBytes(url.toLocalFile()), "external");
    controller.reset(); // the program ends
    EXPECT_EQ(host.Files(), QStringList({"page.php"}));
}

TEST(RunController, CheckListsEachFindingMarksItsLineAndAsksForThePanel) {
    Host host;
    int finished = 0;
    QObject::connect(&host.controller, &RunController::CheckFinished, [&finished] { ++finished; });
    const auto check = [&host](const QString& path, QsciScintilla* editor) {
        // RunDebug checks the editor's text, not the file on disk, which stays empty.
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
    // The fixed text yields a single Information row, and the error marker is removed.
    check(path, &editor);
    // The new check of the file replaces the rows of the previous one.
    EXPECT_EQ(host.vtDebug.Messages(),
              QList<TDebugInfo>(
                  {{TDebugInfo::Information, "", "Синтаксических ошибок не найдено", path}}));
    EXPECT_FALSE(editor.markersAtLine(0) & (1u << kCheckErrorMarker));
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(host.Files(), QStringList({"page.php"}));
}

TEST(RunController, ACheckWhoseEditorClosedMeanwhileStillListsItsFindings) {
    Host host;
    auto* editor = new QsciScintilla;
    editor->setText("<?php function f( { ");
    ASSERT_TRUE(host.controller.RunDebug(QString(), editor->text(), editor));
    // The editor is deleted while the check runs, and the findings must still be listed with no
    // editor left to mark.
    delete editor;
    ASSERT_TRUE(WaitForSignal(&host.controller, &RunController::CheckFinished));
    ASSERT_EQ(host.vtDebug.topLevelItemCount(), 1);
    EXPECT_EQ(host.vtDebug.Messages()[0].Kind, TDebugInfo::Error);
}

TEST(RunController, OptionsGiveInterpreterLimitsAndCodePage) {
    QTemporaryDir dir;
    TOptions options(dir.filePath("Settings.ini"));
    options.PHP.Interpreter = "/usr/bin/php-cgi";
    options.AnsiCodePage = "KOI8-R";
    struct Case {
        int seconds;
        std::chrono::milliseconds limit;
        int megabytes;
        qint64 bytes;
    } cases[] = {{30, 30s, 64, 64 << 20},
                 {5, 5s, 1, 1 << 20},
                 {0, kDefaultRunTimeLimit, 0, kDefaultOutputLimit},
                 {-4, kDefaultRunTimeLimit, -1, kDefaultOutputLimit}};
    for (const auto& c : cases) {
        options.PHP.RunTimeLimit = c.seconds;
        options.PHP.OutputLimit = c.megabytes;
        options.PHP.UseCgi = c.seconds > 10;
        const RunOptions run = RunOptionsFrom(options);
        EXPECT_EQ(run.Interpreter, "/usr/bin/php-cgi");
        EXPECT_EQ(run.TimeLimit, c.limit) << c.seconds;
        EXPECT_EQ(run.OutputLimit, c.bytes) << c.megabytes;
        EXPECT_EQ(run.UseCgi, c.seconds > 10);
        EXPECT_EQ(run.AnsiCodePage, "KOI8-R");
    }
}

TEST(RunController, FloodingScriptStopsAtTheOutputLimitWithAMessageAndLeavesNoFile) {
    ScriptedDialogsScope dialogs;
    Host host;
    host.options.OutputLimit = 1 << 20;
    const QString page =
        host.Page("flood.php", "<?php while (true) echo str_repeat('1', 1 << 12);");
    TCodePreviewDlg* preview = host.Preview(page);
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(host.PreviewFiles().size(), 1);
    EXPECT_EQ(QFileInfo(host.PreviewFiles()[0]).size(), 1 << 20);
    EXPECT_EQ(dialogs->messages, QStringList({"Скрипт вывел больше 1 МБ и был остановлен. Показан "
                                              "вывод, полученный до остановки."}));
    EXPECT_TRUE(ShowAndClose(preview).startsWith("1111"));
    EXPECT_EQ(host.Files(), QStringList({"flood.php"}));
}

TEST(RunController, AFailingScriptListsWhyAndTheNextRunOfItReplacesThoseRows) {
    Host host;
    // A row from another file, which runs of this page must never remove.
    host.vtDebug.AddCheckMessage({TDebugInfo::Warning, "1", "from elsewhere", "/other.php"});
    const QString page = host.Page("page.php", "<?php\necho 'a';\nfunction f( {\n");
    EXPECT_TRUE(ShowAndClose(host.Preview(page)).contains("Parse error"));
    ASSERT_EQ(host.vtDebug.topLevelItemCount(), 2);
    const TDebugInfo error = host.vtDebug.Messages()[1];
    EXPECT_EQ(error.Kind, TDebugInfo::Error);
    EXPECT_EQ(error.Line, "3");
    EXPECT_EQ(error.FileName, page);

    // Rewriting the page and running it again removes its own error row and leaves the foreign
    // one.
    host.Page("page.php", "<?php echo 'fixed';");
    EXPECT_EQ(ShowAndClose(host.Preview(page)), "fixed");
    EXPECT_EQ(host.vtDebug.Messages(),
              QList<TDebugInfo>({{TDebugInfo::Warning, "1", "from elsewhere", "/other.php"}}));
}

TEST(RunController, WithNoInterpreterSetPhpOfThePathRunsAndTheListSaysSo) {
    ScriptedDialogsScope dialogs;
    Host host;
    // With the interpreter empty, the php found on PATH runs and an Information row names it. With
    // UseCgi set, the CGI binary is found instead, and the first row then names that binary.
    host.options.Interpreter.clear();
    const QString page = host.Page("page.php", "<?php echo PHP_SAPI;");
    EXPECT_EQ(ShowAndClose(host.Preview(page)), "cli");
    EXPECT_EQ(host.vtDebug.Messages(),
              QList<TDebugInfo>(
                  {{TDebugInfo::Information, "",
                    "Интерпретатор не указан в настройках, запускается " + PhpCliPath(), page}}));
    host.options.UseCgi = true;
    EXPECT_EQ(ShowAndClose(host.Preview(page)), "cgi-fcgi");
    EXPECT_EQ(host.vtDebug.Messages()[0].Description,
              "Интерпретатор не указан в настройках, запускается " + PhpCgiPath());
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST(RunController, ANewCheckOfAFileReplacesOnlyTheRowsOfItsPreviousCheck) {
    Host host;
    const auto check = [&host](const QString& path, const QString& text) {
        ASSERT_TRUE(host.controller.RunDebug(path, text, nullptr));
        ASSERT_TRUE(WaitForSignal(&host.controller, &RunController::RunFinished));
    };
    const QString a = host.Page("a.php", "");
    const QString b = host.Page("b.php", "");
    // a fails, b fails, the untitled document fails, then a passes. Only a's earlier error row
    // goes away, the rows of b and of the untitled document keep their order, and a's new
    // Information row is added at the end.
    check(a, "<?php function f( {");
    check(b, "<?php function g( {");
    check(QString(), "<?php function h( {"); // an untitled document
    check(a, "<?php function f() {}");
    const QList<TDebugInfo> rows = host.vtDebug.Messages();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].FileName, b);
    EXPECT_EQ(rows[0].Kind, TDebugInfo::Error);
    EXPECT_EQ(rows[1].FileName, "");
    EXPECT_EQ(rows[2],
              TDebugInfo({TDebugInfo::Information, "", "Синтаксических ошибок не найдено", a}));
}

TEST(RunController, PreviewFilesLeftByAnEarlierRunGoAtStartAndTheOpenOnesAtTheEnd) {
    UrlCatcher browser;
    Host host;
    const QString page = host.Page("page.php", "<?php echo 'page';");
    // Leaves a preview file named in the list, as if an earlier run had crashed. The new
    // controller must delete it as it is built.
    const QString crashed = CreatePreviewFile(host.folder);
    WriteBytes(host.previewList, crashed.toUtf8());
    auto controller = std::make_unique<RunController>(
        &host.mainWindow, &host.vtDebug, [&host] { return host.options; }, host.clock, host.work,
        host.previewList);
    EXPECT_FALSE(QFileInfo::exists(crashed));
    TCodePreviewDlg* preview = nullptr;
    QObject::connect(controller.get(), &RunController::PreviewOpened, [&preview](QDialog* window) {
        preview = qobject_cast<TCodePreviewDlg*>(window);
    });
    ASSERT_TRUE(controller->Run(page));
    ASSERT_TRUE(WaitForSignal(controller.get(), &RunController::RunFinished));
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(controller->RunExternal(page));
    ASSERT_TRUE(WaitForSignal(controller.get(), &RunController::RunFinished));
    EXPECT_EQ(host.PreviewFiles().size(), 2);
    // The list file exists while previews are open. Destroying the controller removes both outputs
    // and the list file.
    EXPECT_TRUE(QFileInfo::exists(host.previewList));
    controller.reset(); // the program ends with the preview still open
    EXPECT_EQ(host.Files(), QStringList({"page.php"}));
    EXPECT_FALSE(QFileInfo::exists(host.previewList));
}
