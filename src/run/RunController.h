#pragma once

#include "core/run/Debugger.h"
#include "core/text/TextCodec.h"

#include <QObject>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

class QsciScintilla;
class QWidget;
class TOptions;
class TCodePreviewDlg;
class TDebugList;

// What a run needs from the settings, read afresh for every command.
struct RunOptions {
    QString Interpreter; // Options.PHP.Interpreter
    std::chrono::milliseconds TimeLimit = kDefaultRunTimeLimit;
    QString AnsiCodePage = kDefaultAnsiCodePage;
};

// The run settings held by `options`; a time limit under one second means the default.
RunOptions RunOptionsFrom(const TOptions& options);

// The run and check commands of the main window: "Запуск на просмотр" (actRun), "Внешний
// просмотр" (actRunExternal) and "Проверка кода" (actRunDebug). Owns the application's
// TDebugger, whose messages go to the "Отладка" list.
class RunController : public QObject {
    Q_OBJECT
public:
    RunController(QWidget* mainWindow, TDebugList* vtDebug, std::function<RunOptions()> options);
    // Deletes the output files kept for the external browser.
    ~RunController() override;

    TDebugger& Debugger() { return m_debugger; }

    // actRun: runs the saved document and shows its output in a maximised, application-modal
    // preview window, returned while it is open; the output file goes when the window closes.
    // Nothing for an untitled document; a message when the interpreter is not found.
    TCodePreviewDlg* Run(const QString& documentPath);

    // actRunExternal: runs the saved document the same way and opens its output in the user's
    // default browser. The output file is kept until the program ends.
    void RunExternal(const QString& documentPath);

    // actRunDebug: checks the syntax of `text`, the current content of the document at
    // `fileName` (empty for an untitled one), adds the findings to the list, marks their lines
    // in `editor` until the next check and emits CheckFinished.
    void RunDebug(const QString& fileName, const QString& text, QsciScintilla* editor);

signals:
    // The host shows the results panel with "Отладка" selected.
    void CheckFinished();

private:
    struct Output {
        QString File;
        QString Encoding;
    };
    std::optional<Output> RunToFile(const QString& documentPath);
    bool CheckInterpreter(const RunOptions& options) const;

    QWidget* m_mainWindow;
    std::function<RunOptions()> m_options;
    TDebugger m_debugger;
    QStringList m_keptFiles;
};
