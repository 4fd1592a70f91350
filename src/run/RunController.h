#pragma once

#include "core/LongWork.h"
#include "core/run/Debugger.h"
#include "core/run/Interpreter.h"
#include "core/run/LocalServer.h"
#include "core/run/PreviewFile.h"
#include "core/text/TextCodec.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

class QDialog;
class QsciScintilla;
class QWidget;
class RunProgress;
class TClock;
class TOptions;
class TPreviewWindow;
class TDebugList;

// What a run needs from the settings, read afresh for every command.
struct RunOptions {
    QString Interpreter; // Options.PHP.Interpreter
    std::chrono::milliseconds TimeLimit = kDefaultRunTimeLimit;
    QString AnsiCodePage = kDefaultAnsiCodePage;
    qint64 OutputLimit = kDefaultOutputLimit; // bytes
    bool UseCgi = false; // php-cgi rather than php when Interpreter is not usable
    // The preview goes through the local web server of LocalServerRoot at LocalServerPort.
    bool UseLocalServer = false;
    QString LocalServerRoot{};
    QString LocalServerPort{};
};

// The run settings held by `options`; a time limit or output limit under one unit means the
// default.
RunOptions RunOptionsFrom(const TOptions& options);

// The run and check commands of the main window: "Запуск на просмотр" (actRun), "Внешний
// просмотр" (actRunExternal) and "Проверка кода" (actRunDebug). Owns the application's
// TDebugger, whose messages go to the "Отладка" list: the messages of a run replace those of the
// previous run of the same kind on the same file. A command starts its run and returns; the run
// goes on in the background as the long work of `work`, under the busy cursor and, after a
// moment, a progress window whose "Отмена" stops it, and the result is shown when it ends. Each
// command returns true when it started a run; nothing starts while other long work goes on.
// When the configured interpreter is not usable, php (or php-cgi) of the PATH runs, and the
// list says so.
//
// With the local web server on, the two previews show the document's address on PHP's built-in
// server of the configured folder instead of running the script themselves; the server starts
// with the first preview and runs until the program ends, the settings change or the server is
// switched off, and what it writes goes to the "Отладка" list.
class RunController : public QObject {
    Q_OBJECT
public:
    // `previewList`: the file that lists the preview output files not yet removed; those an
    // earlier run of the program left are removed now.
    RunController(QWidget* mainWindow, TDebugList* vtDebug, std::function<RunOptions()> options,
                  const TClock& clock, TLongWork& work, const QString& previewList);
    // Stops a run still going on and deletes every preview output file still there.
    ~RunController() override;

    TDebugger& Debugger() { return m_debugger; }
    TLocalServer& LocalServer() { return m_server; }
    // The progress of the run going on, or null.
    RunProgress* Progress() const { return m_progress.get(); }

    // actRun: runs the saved document and shows its output in a maximised, application-modal
    // preview window (PreviewOpened); the output file goes when the window closes. Nothing for
    // an untitled document; a message when the interpreter is not found.
    bool Run(const QString& documentPath);

    // actRunExternal: runs the saved document the same way and opens its output in the user's
    // default browser. The output file is kept until the program ends.
    //
    // A run that writes more than the output limit is stopped, and what it wrote until then is
    // shown after a message saying so; what the interpreter wrote to standard error is listed.
    bool RunExternal(const QString& documentPath);

    // actRunDebug: checks the syntax of `text`, the current content of the document at
    // `fileName` (empty for an untitled one), adds the findings to the list, marks their lines
    // in `editor` (if it still exists) until the next check and emits CheckFinished.
    bool RunDebug(const QString& fileName, const QString& text, QsciScintilla* editor);

signals:
    // The host shows the results panel with "Отладка" selected.
    void CheckFinished();
    // The preview window of a run, open.
    void PreviewOpened(QDialog* preview);
    // A run or check has ended and its result is shown.
    void RunFinished();

private:
    struct Output {
        QString File;
        QString Encoding;
    };
    bool StartPreview(const QString& documentPath, bool external);
    // The preview through the local web server; true when the server is starting or running.
    bool StartServerPreview(const QString& documentPath, const RunOptions& options, bool external);
    // A preview window showing `url`, or null after saying why the browser could not be loaded.
    TPreviewWindow* OpenPreview(const QUrl& url, const QString& encoding);
    // The message of a run that stopped early, empty for one that ended by itself.
    QString StoppedMessage(const TRunResult& result, const RunOptions& options,
                           const QString& file) const;
    void ShowPreview(const Output& output);
    void OpenExternal(const QUrl& url);
    // The interpreter to run; empty, after saying so, when there is none.
    TInterpreterChoice Interpreter(const RunOptions& options) const;
    // Starts the long work of a run whose messages are about `origin`, after the messages of
    // the previous run with that origin have been taken off the list.
    void Begin(TLongWork::Kind kind, const QString& label, const RunOptions& options,
               const QString& origin, const TInterpreterChoice& interpreter,
               const QString& fileName);
    void End();
    void AddMessage(const TDebugInfo& info);

    QWidget* m_mainWindow;
    QPointer<TDebugList> m_list;
    std::function<RunOptions()> m_options;
    TLongWork& m_work;
    TDebugger m_debugger;
    std::unique_ptr<RunProgress> m_progress;
    TPreviewFiles m_files;
    TLocalServer m_server;
    // What the messages of the current run are about.
    QString m_origin;
};
