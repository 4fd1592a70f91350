// Find in files in the window, with hundreds of thousands of hits: the real application, shown on
// the offscreen platform, runs a search over a large tree once to the end and once stopped from
// the progress window a quarter of the way in, as a user does while the hits pour in. A timer on
// the window's thread ticks every 5 ms; the longest gap between two ticks is the longest the window
// was frozen. Prints, for each run, the hits and files listed, the seconds the run took, how long a
// stop took to end it and the longest freeze while the run went on (until the stop) and from
// then on (the end of the run, the list filled, laid out and painted).
//
//     find_window_bench [FOLDER [TEXT]]
//
// FOLDER defaults to the tree tools/bench-find-in-files.sh makes (/tmp/kestrune-bench-tree, a
// copy of Debian's WordPress and phpMyAdmin), TEXT to "(", which it holds about 900,000 times.
#include "app/Composition.h"
#include "app/MainForm.h"
#include "core/search/FindInFiles.h"
#include "search/FileResultList.h"
#include "search/IndicatorDlg.h"
#include "search/SearchCommands.h"
#include "ui/App.h"
#include "ui/Dialogs.h"
#include "ui/ResultsPanel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr int kTickMs = 5;
// After the end, the list is laid out and painted; its cost is counted too.
constexpr int kAfterEndMs = 500;

// Messages are counted, never shown: a modal box would stop the clock.
class QuietDialogs final : public Dialogs {
public:
    QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon, const QString& text,
                                        QMessageBox::StandardButtons) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text.left(200)));
        return QMessageBox::Ok;
    }
    QStringList OpenFileNames(QWidget*, const QString&, const QString&, const QString&, int*,
                              FileChoice) override {
        return {};
    }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&, int*) override {
        return {};
    }
    QString FolderName(QWidget*, const QString&, const QString&) override { return {}; }
    QColor Color(QWidget*, const QColor&) override { return {}; }
    bool InputLine(QWidget*, const QString&, const QString&, QString&) override { return false; }
    int Exec(QDialog&) override { return QDialog::Rejected; }
};

struct Figures {
    qint64 hits = 0;
    int files = 0;
    qint64 runMs = 0;
    std::optional<qint64> stopMs;
    qint64 frozenWhileRunningMs = 0;
    qint64 frozenAfterMs = 0; // after the stop, or the end of a run not stopped
};

// A run, stopped after `stopAfterMs` unless that is empty.
Figures Measure(TApp& app, const TFindInFilesParams& params, std::optional<qint64> stopAfterMs) {
    auto* search = app.Workbench.Window->findChild<TSearchCommands*>();
    Figures figures;
    QElapsedTimer clock;
    QEventLoop loop;
    qint64 lastTick = 0;
    std::optional<qint64> stoppedAt;
    bool ended = false;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        const qint64 gap = now - lastTick - kTickMs;
        qint64& longest = stoppedAt || ended ? figures.frozenAfterMs : figures.frozenWhileRunningMs;
        longest = std::max(longest, gap);
        lastTick = now;
    });
    const QMetaObject::Connection end =
        QObject::connect(search, &TSearchCommands::FindInFilesFinished, [&] {
            ended = true;
            figures.runMs = clock.elapsed();
            if (stoppedAt)
                figures.stopMs = figures.runMs - *stoppedAt;
            QTimer::singleShot(kAfterEndMs, &loop, &QEventLoop::quit);
        });
    clock.start();
    ticks.start(kTickMs);
    if (!search->StartFindInFiles(params)) {
        std::fputs("the search did not start\n", stderr);
        return figures;
    }
    if (stopAfterMs) {
        // As the user presses Escape in the progress window.
        QTimer::singleShot(int(*stopAfterMs), search, [&] {
            if (TIndicatorDlg* indicator = search->Indicator()) {
                stoppedAt = clock.elapsed();
                indicator->reject();
            }
        });
    }
    loop.exec();
    QObject::disconnect(end);
    const auto* list =
        qobject_cast<TFileResultList*>(app.Workbench.dpResult->List(TResultsPanel::FindInFiles));
    const QAbstractItemModel& rows = list->Rows();
    figures.files = rows.rowCount();
    for (int file = 0; file < figures.files; ++file)
        figures.hits += rows.rowCount(rows.index(file, 0));
    return figures;
}

void Print(const Figures& figures) {
    std::printf("%8lld hits in %5d files, %6.2f s", static_cast<long long>(figures.hits),
                figures.files, figures.runMs / 1000.0);
    if (figures.stopMs)
        std::printf(", stop took %lld ms", static_cast<long long>(*figures.stopMs));
    std::printf(", window frozen at most %lld ms while it ran, %lld ms %s\n",
                static_cast<long long>(figures.frozenWhileRunningMs),
                static_cast<long long>(figures.frozenAfterMs),
                figures.stopMs ? "from the stop on" : "from its end on");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    const QString folder = args.size() > 1 ? args[1] : QStringLiteral("/tmp/kestrune-bench-tree");
    if (!QDir(folder).exists()) {
        std::fprintf(stderr, "no folder %s: run tools/bench-find-in-files.sh once, or name one\n",
                     qPrintable(folder));
        return 2;
    }
    QTemporaryDir home;
    QFile settings(home.filePath(QStringLiteral("Settings.ini")));
    if (!settings.open(QIODevice::WriteOnly) ||
        settings.write("[Options]\r\nShowAdvices=0\r\nNewDocument=0\r\n") < 0)
        return 2;
    settings.close();
    InstallDialogs(std::make_unique<QuietDialogs>());
    std::unique_ptr<TApp> app = BuildApp({home.path(), {}, nullptr, home.path()});
    app->MainForm->resize(1280, 800);
    app->MainForm->show();
    QApplication::processEvents();

    TFindInFilesParams params;
    params.Folder = folder;
    params.SearchText = args.size() > 2 ? args[2] : QStringLiteral("(");
    params.Masks = QStringLiteral("*");
    params.SubDirs = true;
    params.MatchCase = true;
    std::printf("whole run:   ");
    const Figures whole = Measure(*app, params, std::nullopt);
    Print(whole);
    // Early enough that the run is still going, whatever the cache holds by then.
    const qint64 stopAfter = whole.runMs / 4;
    std::printf("stopped after %.2f s: ", stopAfter / 1000.0);
    Print(Measure(*app, params, stopAfter));
    InstallDialogs(nullptr);
    return 0;
}
