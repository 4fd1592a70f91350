#pragma once

#include <QApplication>

// The application object: every exception that escapes an event handler is shown to the user
// and the program goes on.
class KestruneApplication : public QApplication {
public:
    KestruneApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Parsed command line: `kestrune [--home DIR] [FILE ...]`; only the first file counts.
struct CommandLine {
    QString home;
    QString file;
};
CommandLine ParseCommandLine(const QStringList& arguments);
