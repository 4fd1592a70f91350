#include "run/RunController.h"

#include "core/run/PreviewFile.h"
#include "core/settings/Options.h"
#include "run/CheckedLineMarks.h"
#include "run/CodePreviewDlg.h"
#include "run/DebugList.h"
#include "run/RunProgress.h"
#include "ui/Dialogs.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace {

const QString kInterpreterMissing =
    QStringLiteral("Внимание! файл интерпретатора не найден\nУкажите полный путь к файлу, в "
                   "настройках запуска скриптов.");

// While alive, the progress window is the debugger's wait handler.
class ProgressScope {
public:
    ProgressScope(TDebugger& debugger, QWidget* owner, const QString& label)
        : m_debugger(debugger), m_progress(owner, label) {
        m_debugger.OnWaiting = [this] { return m_progress.KeepWaiting(); };
    }
    ~ProgressScope() { m_debugger.OnWaiting = {}; }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    TDebugger& m_debugger;
    RunProgress m_progress;
};

} // namespace

RunOptions RunOptionsFrom(const TOptions& options) {
    const std::chrono::milliseconds limit = options.PHP.RunTimeLimit > 0
                                                ? std::chrono::seconds(options.PHP.RunTimeLimit)
                                                : kDefaultRunTimeLimit;
    return {options.PHP.Interpreter, limit, options.AnsiCodePage};
}

RunController::RunController(QWidget* mainWindow, TDebugList* vtDebug,
                             std::function<RunOptions()> options)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_options(std::move(options)),
      m_debugger([list = QPointer<TDebugList>(vtDebug)](const TDebugInfo& info) {
          if (list)
              list->AddCheckMessage(info);
      }) {}

RunController::~RunController() {
    for (const QString& file : std::as_const(m_keptFiles))
        QFile::remove(file);
}

bool RunController::CheckInterpreter(const RunOptions& options) const {
    if (TDebugger::InterpreterFound(options.Interpreter))
        return true;
    CurrentDialogs().Information(m_mainWindow, kInterpreterMissing);
    return false;
}

std::optional<RunController::Output> RunController::RunToFile(const QString& documentPath) {
    const RunOptions options = m_options();
    if (!CheckInterpreter(options))
        return std::nullopt;
    const QFileInfo document(documentPath);
    if (documentPath.isEmpty() || !document.isFile())
        return std::nullopt;

    QString error;
    const QString file = CreatePreviewFile(document.absolutePath(), &error);
    if (file.isEmpty()) {
        CurrentDialogs().Error(
            m_mainWindow, QStringLiteral("Не могу записать в %1").arg(document.absolutePath()));
        return std::nullopt;
    }
    m_debugger.TimeLimit = options.TimeLimit;
    TRunResult result;
    {
        ProgressScope progress(m_debugger, m_mainWindow, QStringLiteral("Выполняется скрипт..."));
        result = m_debugger.RunDocument(options.Interpreter, documentPath, file);
    }
    if (result.State == TRunResult::Outcome::Cancelled) {
        QFile::remove(file);
        return std::nullopt;
    }
    if (result.State == TRunResult::Outcome::TimedOut)
        CurrentDialogs().Information(
            m_mainWindow, QStringLiteral("Скрипт выполнялся дольше %1 с и был остановлен. "
                                         "Показан вывод, полученный до остановки.")
                              .arg(LimitSeconds(options.TimeLimit)));
    return Output{file, PreviewEncoding(file, result.Charset, options.AnsiCodePage)};
}

TCodePreviewDlg* RunController::Run(const QString& documentPath) {
    const std::optional<Output> output = RunToFile(documentPath);
    if (!output)
        return nullptr;
    auto* preview = new TCodePreviewDlg(m_mainWindow);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowModality(Qt::ApplicationModal);
    // Closing the window, or the main window taking it down, ends the output file's life.
    const auto removeOutput = [file = output->File] { QFile::remove(file); };
    connect(preview, &QDialog::finished, preview, removeOutput);
    connect(preview, &QObject::destroyed, this, removeOutput);
    preview->Navigate(output->File, output->Encoding);
    preview->ShowMaximized();
    return preview;
}

void RunController::RunExternal(const QString& documentPath) {
    const std::optional<Output> output = RunToFile(documentPath);
    if (!output)
        return;
    m_keptFiles << output->File;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(output->File)))
        CurrentDialogs().Error(
            m_mainWindow,
            QStringLiteral("Не удалось открыть %1 во внешнем браузере").arg(output->File));
}

void RunController::RunDebug(const QString& fileName, const QString& text, QsciScintilla* editor) {
    const RunOptions options = m_options();
    if (!CheckInterpreter(options))
        return;
    m_debugger.TimeLimit = options.TimeLimit;
    QList<TDebugInfo> infos;
    {
        ProgressScope progress(m_debugger, m_mainWindow, QStringLiteral("Проверка кода..."));
        infos = m_debugger.CheckSyntax(options.Interpreter, fileName, text.toUtf8());
    }
    if (editor)
        MarkCheckedLines(*editor, infos);
    emit CheckFinished();
}
