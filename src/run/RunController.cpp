#include "run/RunController.h"

#include "core/run/PreviewFile.h"
#include "core/settings/Options.h"
#include "run/CheckedLineMarks.h"
#include "run/DebugList.h"
#include "run/PreviewWindow.h"
#include "run/RunProgress.h"
#include "ui/Dialogs.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <Qsci/qsciscintilla.h>

namespace {

const QString kInterpreterMissing =
    QStringLiteral("Внимание! файл интерпретатора не найден\nУкажите полный путь к файлу, в "
                   "настройках запуска скриптов.");

} // namespace

RunOptions RunOptionsFrom(const TOptions& options) {
    const std::chrono::milliseconds limit = options.PHP.RunTimeLimit > 0
                                                ? std::chrono::seconds(options.PHP.RunTimeLimit)
                                                : kDefaultRunTimeLimit;
    return {options.PHP.Interpreter, limit, options.AnsiCodePage};
}

RunController::RunController(QWidget* mainWindow, TDebugList* vtDebug,
                             std::function<RunOptions()> options, const TClock& clock,
                             TLongWork& work)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_options(std::move(options)), m_work(work),
      m_debugger(clock, [list = QPointer<TDebugList>(vtDebug)](const TDebugInfo& info) {
          if (list)
              list->AddCheckMessage(info);
      }) {}

RunController::~RunController() {
    if (m_debugger.Running())
        m_work.End();
    for (const QString& file : std::as_const(m_keptFiles))
        QFile::remove(file);
}

bool RunController::CheckInterpreter(const RunOptions& options) const {
    if (TDebugger::InterpreterFound(options.Interpreter))
        return true;
    CurrentDialogs().Information(m_mainWindow, kInterpreterMissing);
    return false;
}

void RunController::Begin(TLongWork::Kind kind, const QString& label, const RunOptions& options) {
    m_debugger.TimeLimit = options.TimeLimit;
    m_progress = std::make_unique<RunProgress>(m_mainWindow, label);
    // Queued: the run's end deletes the progress, which must not happen inside its signal.
    connect(m_progress.get(), &RunProgress::Cancelled, &m_debugger, &TDebugger::Stop,
            Qt::QueuedConnection);
    m_work.Begin(kind, [this] { m_debugger.Stop(); });
}

void RunController::End() {
    m_progress.reset();
    m_work.End();
}

bool RunController::StartPreview(const QString& documentPath, bool external) {
    if (m_work.Busy())
        return false;
    const RunOptions options = m_options();
    if (!CheckInterpreter(options))
        return false;
    const QFileInfo document(documentPath);
    if (documentPath.isEmpty() || !document.isFile())
        return false;
    const QString file = CreatePreviewFile(document.absolutePath());
    if (file.isEmpty()) {
        CurrentDialogs().Error(
            m_mainWindow, QStringLiteral("Не могу записать в %1").arg(document.absolutePath()));
        return false;
    }
    Begin(TLongWork::Kind::Run, QStringLiteral("Выполняется скрипт..."), options);
    m_debugger.RunDocument(
        options.Interpreter, documentPath, file,
        [this, file, options, external](const TRunResult& result) {
            End();
            if (result.State == TRunResult::Outcome::Cancelled) {
                QFile::remove(file);
                emit RunFinished();
                return;
            }
            if (result.State == TRunResult::Outcome::TimedOut)
                CurrentDialogs().Information(
                    m_mainWindow, QStringLiteral("Скрипт выполнялся дольше %1 с и был остановлен. "
                                                 "Показан вывод, полученный до остановки.")
                                      .arg(LimitSeconds(options.TimeLimit)));
            const Output output{file, PreviewEncoding(file, result.Charset, options.AnsiCodePage)};
            if (external)
                OpenExternal(output);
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

void RunController::ShowPreview(const Output& output) {
    QString error;
    TPreviewWindow* preview = CreatePreviewWindow(m_mainWindow, error);
    if (!preview) {
        QFile::remove(output.File);
        CurrentDialogs().Error(
            m_mainWindow, QStringLiteral("Не удалось загрузить встроенный браузер: %1").arg(error));
        return;
    }
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowModality(Qt::ApplicationModal);
    // Closing the window, or the main window taking it down, ends the output file's life.
    const auto removeOutput = [file = output.File] { QFile::remove(file); };
    connect(preview, &QDialog::finished, preview, removeOutput);
    connect(preview, &QObject::destroyed, this, removeOutput);
    preview->Navigate(output.File, output.Encoding);
    preview->ShowMaximized();
    emit PreviewOpened(preview);
}

void RunController::OpenExternal(const Output& output) {
    m_keptFiles << output.File;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(output.File)))
        CurrentDialogs().Error(
            m_mainWindow,
            QStringLiteral("Не удалось открыть %1 во внешнем браузере").arg(output.File));
}

bool RunController::RunDebug(const QString& fileName, const QString& text, QsciScintilla* editor) {
    if (m_work.Busy())
        return false;
    const RunOptions options = m_options();
    if (!CheckInterpreter(options))
        return false;
    Begin(TLongWork::Kind::Check, QStringLiteral("Проверка кода..."), options);
    m_debugger.CheckSyntax(
        options.Interpreter, fileName, text.toUtf8(),
        [this, editor = QPointer<QsciScintilla>(editor)](const QList<TDebugInfo>& infos) {
            End();
            if (editor)
                MarkCheckedLines(*editor, infos);
            emit CheckFinished();
            emit RunFinished();
        });
    return true;
}
