/*
 * Tests the helpers for running a script through a CGI build of PHP. IsCgiInterpreter decides from
 * the interpreter's path, CgiEnvironment adds the variables a web server would set,
 * SplitCgiResponse separates header lines from the body, and CgiCharset reads the charset from
 * Content-type.
 */
#include "core/run/CgiRun.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

TEST(CgiRun, RecognisesCgiInterpreterNames) {
    const std::pair<QString, bool> cases[] = {
        {"/usr/bin/php-cgi", true},      {"/usr/bin/php-cgi8.2", true},
        {"C:/php/php-cgi.exe", true},    {"/opt/php8.2-cgi", true},
        {"/usr/bin/php", false},         {"/usr/bin/php8.2", false},
        {"/opt/php-cgi/bin/php", false}, {"", false},
    };
    // Only the file name counts: a folder named php-cgi doesn't make its php a CGI build, while a
    // version number and ".exe" are allowed after the name.
    for (const auto& [path, cgi] : cases)
        EXPECT_EQ(IsCgiInterpreter(path), cgi) << path.toStdString();
}

TEST(CgiRun, EnvironmentDescribesTheScriptAsAServerWould) {
    QProcessEnvironment base;
    base.insert("PATH", "/usr/bin");
    // The script's folder becomes DOCUMENT_ROOT and SCRIPT_NAME is the path below it. The space in
    // the path is kept as it is, and the base variables stay.
    const QProcessEnvironment env = CgiEnvironment(base, "/srv/my site/index.php");
    EXPECT_EQ(env.value("PATH"), "/usr/bin");
    EXPECT_EQ(env.value("SCRIPT_FILENAME"), "/srv/my site/index.php");
    EXPECT_EQ(env.value("SCRIPT_NAME"), "/index.php");
    EXPECT_EQ(env.value("DOCUMENT_ROOT"), "/srv/my site");
    EXPECT_EQ(env.value("REQUEST_METHOD"), "GET");
    EXPECT_EQ(env.value("GATEWAY_INTERFACE"), "CGI/1.1");
    EXPECT_EQ(env.value("REDIRECT_STATUS"), "200");
}

TEST(CgiRun, SplitsHeadersFromBody) {
    struct Case {
        QByteArray output, headers, body;
    } cases[] = {
        {"Content-type: text/html\r\n\r\n<p>x</p>", "Content-type: text/html", "<p>x</p>"},
        {"X-Powered-By: PHP\nContent-type: text/html\n\nbody\n\nmore",
         "X-Powered-By: PHP\r\nContent-type: text/html", "body\n\nmore"},
        {"Status: 404 Not Found\r\n\r\n", "Status: 404 Not Found", ""},
        {"<html>Content-type: x\r\n\r\n", "", "<html>Content-type: x\r\n\r\n"},
        {"plain text: not a header line\n", "", "plain text: not a header line\n"},
        {"\r\nbody", "", "\r\nbody"},
        {"", "", ""},
    };
    // Headers split with LF come back joined with CRLF, the first blank line ends them, and later
    // blank lines stay in the body. Output that doesn't open with header lines ended by a blank
    // line, such as the <html>, plain-text and leading-blank-line cases, goes whole to the body.
    for (const auto& c : cases) {
        const CgiResponse r = SplitCgiResponse(c.output);
        EXPECT_EQ(r.Headers, c.headers) << c.output.toStdString();
        EXPECT_EQ(r.Body, c.body) << c.output.toStdString();
    }
}

TEST(CgiRun, CharsetComesFromContentType) {
    // The header name matches without case and quotes around the charset are dropped. Without a
    // charset the result is empty.
    EXPECT_EQ(CgiCharset("X-Powered-By: PHP\r\nContent-type: text/html; charset=UTF-8"), "UTF-8");
    EXPECT_EQ(CgiCharset("content-type: text/html;charset=\"windows-1251\""), "windows-1251");
    EXPECT_EQ(CgiCharset("Content-type: text/html"), "");
    EXPECT_EQ(CgiCharset(""), "");
}
