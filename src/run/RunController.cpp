#include "run/RunController.h"

#include "app/Dialogs.h"
#include "run/CheckedLineMarks.h"
#include "run/CodePreviewDlg.h"
#include "run/DebugList.h"
#include "run/PreviewFile.h"
#include "run/RunProgress.h"
#include "settings/Options.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace {

const QString kInterpreterMissing =
    QStringLiteral("Внимание! файл интерпретатора не найден\nУкажите полный путь к файлу, в "
                   "настройках запуска скриптов.");

QString SecondsText(std::chrono::milliseconds limit) {
    return QString::number(double(limit.count()) / 1000.0);
}

// Runs `work` with the progress window as the debugger's wait handler.
template <class Work>
auto WithProgress(TDebugger& debugger, QWidget* owner, const QString& label, Work work) {
    RunProgress progress(owner, label);
    debugger.OnWaiting = [&progress] { return progress.KeepWaiting(); };
    auto result = work();
    debugger.OnWaiting = {};
    return result;
}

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
    const TRunResult result =
        WithProgress(m_debugger, m_mainWindow, QStringLiteral("Выполняется скрипт..."), [&] {
            return m_debugger.RunDocument(options.Interpreter, documentPath, file);
        });
    if (result.State == TRunResult::Outcome::Cancelled) {
        QFile::remove(file);
        return std::nullopt;
    }
    if (result.State == TRunResult::Outcome::TimedOut)
        CurrentDialogs().Information(
            m_mainWindow, QStringLiteral("Скрипт выполнялся дольше %1 с и был остановлен. "
                                         "Показан вывод, полученный до остановки.")
                              .arg(SecondsText(options.TimeLimit)));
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
    const QList<TDebugInfo> infos =
        WithProgress(m_debugger, m_mainWindow, QStringLiteral("Проверка кода..."), [&] {
            return m_debugger.CheckSyntax(options.Interpreter, fileName, text.toUtf8());
        });
    if (editor)
        MarkCheckedLines(*editor, infos);
    emit CheckFinished();
}
