/*
 * Checks ErrorOutputMessages, which turns an interpreter's error output and exit code into
 * TDebugInfo messages, using the given document where a message names no file.
 */
#include "core/run/ErrorOutput.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/run/DebugInfoPrinter.h"
#include "support/Files.h"
#include "support/QtPrinters.h"

TEST(ErrorOutput, EachLoggedMessageNamesItsFileAndLine) {
    QTemporaryDir dir;
    const QString page = WriteBytes(dir.filePath("page.php"), "");
    // A folder whose name holds " in ", as a message text may.
    const QString odd = WriteBytes(dir.filePath("work in progress/part.php"), "");
    // The cases expect the following. Parse and Fatal errors become Error, and Warning, Deprecated
    // and Notice become Warning. File and line come from the last ' in … on line N', except that a
    // split naming an existing file wins even when that file's path holds ' in '. A multi-line
    // fatal error is joined by spaces into one message. Lines without the PHP prefix form one
    // message: Error for a nonzero exit, Information for zero. Blank output gives no messages
    // whatever the code.
    struct Case {
        QByteArray output;
        int exitCode;
        QList<TDebugInfo> infos;
    } cases[] = {
        {"PHP Parse error:  syntax error, unexpected token \"{\" in /s/a.php on line 3\n",
         255,
         {{TDebugInfo::Error, "3", "syntax error, unexpected token \"{\"", "/s/a.php"}}},
        {"PHP Warning:  Undefined variable $x in " + page.toUtf8() +
             " on line 2\nPHP Deprecated:  f(): Optional parameter in " + page.toUtf8() +
             " on line 5\n",
         0,
         {{TDebugInfo::Warning, "2", "Undefined variable $x", page},
          {TDebugInfo::Warning, "5", "f(): Optional parameter", page}}},
        {"PHP Fatal error:  Uncaught Error: Call to undefined function f() in /s/b.php:2\n"
         "Stack trace:\n#0 {main}\n  thrown in /s/b.php on line 2\n",
         255,
         {{TDebugInfo::Error, "2",
           "Uncaught Error: Call to undefined function f() in /s/b.php:2 Stack trace: #0 "
           "{main} thrown",
           "/s/b.php"}}},
        {"PHP Notice:  Undefined index in key in " + odd.toUtf8() + " on line 7\n",
         0,
         {{TDebugInfo::Warning, "7", "Undefined index in key", odd}}},
        {"PHP Warning:  Something in a place in /gone/file.php on line 4\n",
         0,
         {{TDebugInfo::Warning, "4", "Something in a place", "/gone/file.php"}}},
        {"PHP Warning:  No place at all\n",
         0,
         {{TDebugInfo::Warning, "", "No place at all", "/doc.php"}}},
        {"Could not open input file: x.php\n",
         1,
         {{TDebugInfo::Error, "", "Could not open input file: x.php", "/doc.php"}}},
        {"debug: step 1\ndebug: step 2\n",
         0,
         {{TDebugInfo::Information, "", "debug: step 1 debug: step 2", "/doc.php"}}},
        {"", 0, {}},
        {"\n\n", 255, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOutputMessages(c.output, c.exitCode, "/doc.php"), c.infos)
            << c.output.toStdString();
}
