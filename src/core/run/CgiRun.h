#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

// php-cgi (any version suffix, with or without .exe) is started the way a web server starts a
// CGI program; the command-line interpreter is not.
bool IsCgiInterpreter(const QString& interpreter);

// `base` plus what a web server sets for a GET request of `scriptPath`, served from the
// script's own folder, so $_SERVER['SCRIPT_FILENAME'] and the like are filled.
QProcessEnvironment CgiEnvironment(const QProcessEnvironment& base, const QString& scriptPath);

struct CgiResponse {
    QByteArray Headers; // the header lines, without the empty line that ends them
    QByteArray Body;
};

// Splits a CGI program's output at the empty line after its headers. Output that does not start
// with header lines is all body.
CgiResponse SplitCgiResponse(const QByteArray& output);

// The charset named by a Content-Type header, empty when there is none.
QString CgiCharset(const QByteArray& headers);
