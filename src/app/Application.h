#pragma once

#include "diagnostics/ErrorReporter.h"

#include <QApplication>

// The application object: Qt's own dialogs and buttons speak Russian, and every exception that
// escapes an event handler is shown in the error report dialog and the program goes on, unless
// the user chooses to end it there.
class KestruneApplication : public QApplication {
public:
    KestruneApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    TErrorReporter Errors;

private:
    void Report(const QString& message);
};

// Parsed command line: `kestrune [--home DIR] [FILE ...]`; only the first file counts.
struct CommandLine {
    QString home;
    QString file;
};
CommandLine ParseCommandLine(const QStringList& arguments);
// Qt's own options ("-platform offscreen", "--style Fusion") start with a dash; QApplication
// takes them off the command line, so it has to be made before the command line is read. Any
// dash but our own "--home" may be one of them.
bool HasQtOptions(const QStringList& arguments);
