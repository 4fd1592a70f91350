/*
 * Turns the run and check commands into background work on TDebugger. Each command reads the
 * settings afresh through m_options, picks the interpreter, and calls Begin, which clears the
 * earlier messages of the same origin, shows the progress and registers the long work. It then
 * hands the debugger a callback that calls End before showing any result. A script preview writes
 * into an output file kept by TPreviewFiles, which is removed on cancel or failed output, when its
 * window goes, or at destruction. With the local server on, TLocalServer is started instead and
 * reports back once it is ready or has failed.
 */
#include "run/RunController.h"

#include "core/settings/Options.h"
#include "run/CheckedLineMarks.h"
#include "run/DebugList.h"
#include "run/PreviewWindow.h"
#include "run/RunProgress.h"
#include "ui/Dialogs.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <Qsci/qsciscintilla.h>

namespace {

// Shown by Interpreter whenever ChooseInterpreter finds no path at all.
const QString kInterpreterMissing =
    QStringLiteral("Внимание! файл интерпретатора не найден\nУкажите полный путь к файлу, в "
                   "настройках запуска скриптов.");

// The settings give limits in megabytes: an OutputLimit of 5 becomes 5 × 1048576 = 5242880 bytes,
// and StoppedMessage divides back to show 5.
constexpr qint64 kMegabyte = 1024 * 1024;

// The origins of the list's messages: a run of a document, a check of a file.
QString PreviewOrigin(const QString& documentPath) {
    // The prefixes keep a run and a check of the same file apart: "run:a.php" and "check:a.php"
    // are different origins, so clearing one leaves the other's messages on the list.
    return QStringLiteral("run:") + documentPath;
}
QString CheckOrigin(const QString& fileName) {
    return QStringLiteral("check:") + fileName;
}
// Server lines use this fixed origin, which no run or check is ever given, so Begin never clears
// them.
const QString kServerOrigin = QStringLiteral("server");

} // namespace

// A limit of zero or less keeps the RunOptions default; for example, RunTimeLimit 30 becomes 30 s
// and 0 leaves kDefaultRunTimeLimit.
RunOptions RunOptionsFrom(const TOptions& options) {
    const TPHP& php = options.PHP;
    RunOptions run;
    run.Interpreter = php.Interpreter;
    if (php.RunTimeLimit > 0)
        run.TimeLimit = std::chrono::seconds(php.RunTimeLimit);
    run.AnsiCodePage = options.AnsiCodePage;
    if (php.OutputLimit > 0)
        run.OutputLimit = php.OutputLimit * kMegabyte;
    run.UseCgi = php.UseCgi;
    run.UseLocalServer = php.UseLocalServer;
    run.LocalServerRoot = php.LocalServerPath;
    run.LocalServerPort = php.LocalServerPort;
    return run;
}

// The debugger's messages go through AddMessage and carry m_origin, the origin of the current run.
// The server's lines go straight to the list under kServerOrigin. Leftover output files of an
// earlier program run are removed before any new one can be created.
RunController::RunController(QWidget* mainWindow, TDebugList* vtDebug,
                             std::function<RunOptions()> options, const TClock& clock,
                             TLongWork& work, const QString& previewList)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_list(vtDebug), m_options(std::move(options)),
      m_work(work), m_debugger(clock, [this](const TDebugInfo& info) { AddMessage(info); }),
      m_files(previewList), m_server([this](const QString& line) {
          // m_list is a QPointer, so once the list is destroyed, server lines are dropped.
          if (m_list)
              m_list->AddCheckMessage({TDebugInfo::Information, {}, line, {}}, kServerOrigin);
      }) {
    m_files.RemoveLeftovers();
}

// A finished run has already called End through its callback, so the long work is ended here only
// for a run still going on; Begin and End stay paired.
RunController::~RunController() {
    // The debugger, going after this, stops a run still going on.
    if (m_debugger.Running())
        m_work.End();
    m_files.RemoveAll();
}

void RunController::AddMessage(const TDebugInfo& info) {
    if (m_list)
        m_list->AddCheckMessage(info, m_origin);
}

// Empty Path means no usable interpreter. The dialog is shown here, so callers only return false.
TInterpreterChoice RunController::Interpreter(const RunOptions& options) const {
    TInterpreterChoice choice = ChooseInterpreter(options.Interpreter, options.UseCgi);
    if (choice.Path.isEmpty())
        CurrentDialogs().Information(m_mainWindow, kInterpreterMissing);
    return choice;
}

void RunController::Begin(TLongWork::Kind kind, const QString& label, const RunOptions& options,
                          const QString& origin, const TInterpreterChoice& interpreter,
                          const QString& fileName) {
    // The origin is set first so the interpreter notice added below carries it. The old messages
    // are removed before the notice, so it survives.
    m_origin = origin;
    if (m_list)
        m_list->RemoveMessages(origin);
    if (!interpreter.Notice.isEmpty())
        AddMessage({TDebugInfo::Information, {}, interpreter.Notice, fileName});
    // Copied for every run, because the options are read afresh for each command.
    m_debugger.TimeLimit = options.TimeLimit;
    m_debugger.OutputLimit = options.OutputLimit;
    // The constructor of the new progress shows the busy cursor at once. A progress left from an
    // earlier run would be deleted here.
    m_progress = std::make_unique<RunProgress>(m_mainWindow, label);
    // Queued: the run's end deletes the progress, which must not happen inside its signal.
    connect(m_progress.get(), &RunProgress::Cancelled, &m_debugger, &TDebugger::Stop,
            Qt::QueuedConnection);
    // Cancelling the long work from elsewhere stops the debugger just as "Отмена" does.
    m_work.Begin(kind, [this] { m_debugger.Stop(); });
}

// Called first in every completion callback, so the busy cursor and the progress window are gone
// before any dialog or preview appears.
void RunController::End() {
    m_progress.reset();
    m_work.End();
}

// TimedOut and OutputCapped name the limit and add that the partial output is shown. OutputFailed
// has no output to show. A normal end and Cancelled fall to the default and give an empty string,
// so no dialog appears.
QString RunController::StoppedMessage(const TRunResult& result, const RunOptions& options,
                                      const QString& file) const {
    const QString shown = QStringLiteral(" Показан вывод, полученный до остановки.");
    switch (result.State) {
    case TRunResult::Outcome::TimedOut:
        return QStringLiteral("Скрипт выполнялся дольше %1 с и был остановлен.")
                   .arg(LimitSeconds(options.TimeLimit)) +
               shown;
    case TRunResult::Outcome::OutputCapped:
        return QStringLiteral("Скрипт вывел больше %1 МБ и был остановлен.")
                   .arg(options.OutputLimit / kMegabyte) +
               shown;
    case TRunResult::Outcome::OutputFailed:
        return QStringLiteral("Не могу записать в %1: %2\nСкрипт остановлен.")
            .arg(file, result.Error);
    default:
        return {};
    }
}

// The busy check comes first, so nothing is read or shown while other long work goes on. The
// server path is taken before any interpreter or file check, because it makes its own.
bool RunController::StartPreview(const QString& documentPath, bool external) {
    if (m_work.Busy())
        return false;
    const RunOptions options = m_options();
    if (options.UseLocalServer)
        return StartServerPreview(documentPath, options, external);
    m_server.Stop(); // switched off since it started
    const TInterpreterChoice interpreter = Interpreter(options);
    if (interpreter.Path.isEmpty())
        return false;
    const QFileInfo document(documentPath);
    // An untitled document (empty path) or a file no longer on disk returns false without a
    // message.
    if (documentPath.isEmpty() || !document.isFile())
        return false;
    // The output file is created in the document's own folder. An empty name means it could not be
    // created there.
    const QString file = m_files.Create(document.absolutePath());
    if (file.isEmpty()) {
        CurrentDialogs().Error(
            m_mainWindow, QStringLiteral("Не могу записать в %1").arg(document.absolutePath()));
        return false;
    }
    Begin(TLongWork::Kind::Run, QStringLiteral("Выполняется скрипт..."), options,
          PreviewOrigin(documentPath), interpreter, documentPath);
    // The callback runs after StartPreview has returned, so it captures the file name and options
    // by value.
    m_debugger.RunDocument(
        interpreter.Path, documentPath, file,
        [this, file, options, external](const TRunResult& result) {
            End();
            if (const QString stopped = StoppedMessage(result, options, file); !stopped.isEmpty())
                CurrentDialogs().Information(m_mainWindow, stopped);
            // A cancelled run or an output file that failed shows no preview and removes the file
            // at once. RunFinished is still emitted on this path.
            if (result.State == TRunResult::Outcome::Cancelled ||
                result.State == TRunResult::Outcome::OutputFailed) {
                m_files.Remove(file);
                emit RunFinished();
                return;
            }
            // The encoding comes from the charset the run reported and the ANSI code page, as
            // PreviewEncoding decides.
            const Output output{file, PreviewEncoding(file, result.Charset, options.AnsiCodePage)};
            // An external preview never registers a removal, so its file lives until RemoveAll in
            // the destructor.
            if (external)
                OpenExternal(QUrl::fromLocalFile(output.File));
            else
                ShowPreview(output);
            emit RunFinished();
        });
    return true;
}

bool RunController::Run(const QString& documentPath) {
    return StartPreview(documentPath, false);
}

bool RunController::RunExternal(const QString& documentPath) {
    return StartPreview(documentPath, true);
}

// Checks run in order: document, root folder, port, URL, interpreter. Each fails with an error
// dialog except a missing document, which fails silently, and a missing interpreter, which
// Interpreter has already reported. LocalServerPort gives 0 for unusable text. LocalServerUrl
// gives an empty URL for a document outside the root.
bool RunController::StartServerPreview(const QString& documentPath, const RunOptions& options,
                                       bool external) {
    if (documentPath.isEmpty() || !QFileInfo(documentPath).isFile())
        return false;
    const auto refuse = [this](const QString& message) {
        CurrentDialogs().Error(m_mainWindow, message);
        return false;
    };
    const QString root = options.LocalServerRoot;
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return refuse(QStringLiteral("Папка локального веб сервера не найдена: \"%1\"").arg(root));
    const quint16 port = LocalServerPort(options.LocalServerPort);
    if (port == 0)
        return refuse(QStringLiteral("Неверный порт локального веб сервера: \"%1\"")
                          .arg(options.LocalServerPort));
    const QUrl url = LocalServerUrl(root, port, documentPath);
    if (url.isEmpty())
        return refuse(QStringLiteral("Документ \"%1\" лежит вне папки локального веб сервера "
                                     "\"%2\" и не может быть показан через него.")
                          .arg(documentPath, root));
    // The built-in server is a feature of the command-line interpreter, not of php-cgi.
    const TInterpreterChoice interpreter = Interpreter({options.Interpreter});
    if (interpreter.Path.isEmpty())
        return false;
    // There is no Begin here, so no progress window or long work. The start reports
    // asynchronously: an empty failure means the server serves and the page can be opened.
    // RunFinished follows on both outcomes.
    m_server.Start({interpreter.Path, QFileInfo(root).absoluteFilePath(), port},
                   [this, url, external, encoding = options.AnsiCodePage](const QString& failure) {
                       if (!failure.isEmpty())
                           CurrentDialogs().Error(
                               m_mainWindow,
                               QStringLiteral("Не удалось запустить локальный веб сервер:\n") +
                                   failure);
                       else if (external)
                           OpenExternal(url);
                       else if (TPreviewWindow* preview = OpenPreview(url, encoding))
                           emit PreviewOpened(preview);
                       emit RunFinished();
                   });
    return true;
}

// WA_DeleteOnClose frees the window when it closes. The page is loaded before the window is shown,
// and the window blocks the whole application while open.
TPreviewWindow* RunController::OpenPreview(const QUrl& url, const QString& encoding) {
    QString error;
    TPreviewWindow* preview = CreatePreviewWindow(m_mainWindow, error);
    if (!preview) {
        CurrentDialogs().Error(
            m_mainWindow, QStringLiteral("Не удалось загрузить встроенный браузер: %1").arg(error));
        return nullptr;
    }
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowModality(Qt::ApplicationModal);
    preview->Navigate(url, encoding);
    preview->ShowMaximized();
    return preview;
}

void RunController::ShowPreview(const Output& output) {
    // If the browser library cannot be loaded, no window will ever own the output file, so it is
    // removed now.
    TPreviewWindow* preview = OpenPreview(QUrl::fromLocalFile(output.File), output.Encoding);
    if (!preview) {
        m_files.Remove(output.File);
        return;
    }
    // Closing the window, or the main window taking it down, ends the output file's life.
    const auto removeOutput = [this, file = output.File] { m_files.Remove(file); };
    connect(preview, &QDialog::finished, this, removeOutput);
    connect(preview, &QObject::destroyed, this, removeOutput);
    emit PreviewOpened(preview);
}

// A local file is named by its path in the error, a server address by its full URL.
void RunController::OpenExternal(const QUrl& url) {
    if (!QDesktopServices::openUrl(url))
        CurrentDialogs().Error(m_mainWindow,
                               QStringLiteral("Не удалось открыть %1 во внешнем браузере")
                                   .arg(url.isLocalFile() ? url.toLocalFile() : url.toString()));
}

// Unlike the previews, no file on disk is needed: the editor text is sent as UTF-8, so an untitled
// document is checked with an empty fileName.
bool RunController::RunDebug(const QString& fileName, const QString& text, QsciScintilla* editor) {
    if (m_work.Busy())
        return false;
    const RunOptions options = m_options();
    const TInterpreterChoice interpreter = Interpreter(options);
    if (interpreter.Path.isEmpty())
        return false;
    Begin(TLongWork::Kind::Check, QStringLiteral("Проверка кода..."), options,
          CheckOrigin(fileName), interpreter, fileName);
    m_debugger.CheckSyntax(
        interpreter.Path, fileName, text.toUtf8(),
        [this, editor = QPointer<QsciScintilla>(editor)](const QList<TDebugInfo>& infos) {
            End();
            if (editor)
                MarkCheckedLines(*editor, infos);
            // CheckFinished comes before RunFinished, so the Отладка tab is brought up before
            // listeners of RunFinished run.
            emit CheckFinished();
            emit RunFinished();
        });
    return true;
}
