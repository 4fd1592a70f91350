#pragma once

#include <QString>

// The interpreter a run uses, and what the user is told about the choice.
struct TInterpreterChoice {
    QString Path;   // empty when none was found
    QString Notice; // why another interpreter than the configured one runs; empty when it runs
};

// `configured` when it names an executable file (symbolic links followed, as Debian's
// /usr/bin/php is one); otherwise `php`, or `php-cgi` when `cgi`, found on the PATH.
TInterpreterChoice ChooseInterpreter(const QString& configured, bool cgi);
