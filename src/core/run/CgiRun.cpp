/*
 * Runs PHP's CGI binary the way a web server would. It recognises the binary by file name, builds
 * the request environment, and splits the captured output into headers, body and the announced
 * charset. The debugger calls CgiEnvironment before a run, then SplitCgiResponse and CgiCharset on
 * the output.
 */
#include "core/run/CgiRun.h"

#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

bool IsCgiInterpreter(const QString& interpreter) {
    static const QRegularExpression name(QStringLiteral("^php[0-9.]*-cgi[0-9.]*(\\.exe)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Only the file name is matched, so the folder does not matter: "php-cgi.exe" and "php8.2-cgi"
    // match, but "php.exe" does not.
    return name.match(QFileInfo(interpreter).fileName()).hasMatch();
}

QProcessEnvironment CgiEnvironment(const QProcessEnvironment& base, const QString& scriptPath) {
    const QFileInfo script(scriptPath);
    const QString uri = QLatin1Char('/') + script.fileName();
    QProcessEnvironment env = base;
    env.insert(QStringLiteral("GATEWAY_INTERFACE"), QStringLiteral("CGI/1.1"));
    env.insert(QStringLiteral("SERVER_SOFTWARE"), QStringLiteral("Kestrune"));
    env.insert(QStringLiteral("SERVER_NAME"), QStringLiteral("localhost"));
    env.insert(QStringLiteral("SERVER_ADDR"), QStringLiteral("127.0.0.1"));
    env.insert(QStringLiteral("SERVER_PORT"), QStringLiteral("80"));
    env.insert(QStringLiteral("SERVER_PROTOCOL"), QStringLiteral("HTTP/1.1"));
    env.insert(QStringLiteral("REMOTE_ADDR"), QStringLiteral("127.0.0.1"));
    env.insert(QStringLiteral("REQUEST_METHOD"), QStringLiteral("GET"));
    env.insert(QStringLiteral("QUERY_STRING"), QString());
    env.insert(QStringLiteral("REQUEST_URI"), uri);
    env.insert(QStringLiteral("SCRIPT_NAME"), uri);
    env.insert(QStringLiteral("SCRIPT_FILENAME"), script.absoluteFilePath());
    env.insert(QStringLiteral("DOCUMENT_ROOT"), script.absolutePath());
    // php-cgi refuses to run unless it believes a server redirected the request to it.
    env.insert(QStringLiteral("REDIRECT_STATUS"), QStringLiteral("200"));
    return env;
}

CgiResponse SplitCgiResponse(const QByteArray& output) {
    static const QRegularExpression headerLine(QStringLiteral("^[A-Za-z0-9-]+:"));
    qsizetype pos = 0;
    QList<QByteArray> lines;
    while (pos < output.size()) {
        qsizetype end = output.indexOf('\n', pos);
        // Header lines with no empty line after them, before the output ends, do not count as
        // headers, so the whole output is returned as body.
        if (end < 0)
            break;
        QByteArray line = output.mid(pos, end - pos);
        if (line.endsWith('\r'))
            line.chop(1);
        pos = end + 1;
        if (line.isEmpty()) {
            // An empty first line means there were no headers, and the whole output is body.
            if (lines.isEmpty())
                break;
            return {lines.join("\r\n"), output.mid(pos)};
        }
        // The first line that is not "Name:" makes the whole output body, for example a script
        // that starts straight with "<html>".
        if (!headerLine.match(QString::fromLatin1(line)).hasMatch())
            break;
        lines << line;
    }
    return {{}, output};
}

QString CgiCharset(const QByteArray& headers) {
    static const QRegularExpression contentType(
        QStringLiteral("^content-type:.*;\\s*charset=\"?([A-Za-z0-9._:-]+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    // The multiline option lets ^ match at each header line. The capture is empty when no
    // Content-Type line names a charset.
    return contentType.match(QString::fromLatin1(headers)).captured(1);
}
