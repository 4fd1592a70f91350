/*
 * Checks syntax checking. LintMessages turns the linter's output and exit code into TDebugInfo
 * messages for the checked file. TDebugger::CheckSyntax runs a real interpreter on a text and
 * hands the findings both to its callback and to the debugger's sink. It ends with a single
 * message when the check cannot start, is stopped, or passes its time limit.
 */
#include "core/run/SyntaxCheck.h"
#include "core/run/Debugger.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

#include "core/run/AwaitRun.h"
#include "core/run/DebugInfoPrinter.h"
#include "support/EventLoopTest.h"
#include "support/Files.h"
#include "support/Interpreters.h"
#include "support/ManualClock.h"
#include "support/QtPrinters.h"

TEST(SyntaxCheck, MessagesFromLintOutput) {
    const QString file = "/w/a.php";
    struct Case {
        QByteArray output;
        int exitCode;
        QList<TDebugInfo> infos;
    } cases[] = {
        {"\nParse error: syntax error, unexpected token \"{\", expecting variable in Standard "
         "input code on line 4\nErrors parsing Standard input code\n",
         255,
         {{TDebugInfo::Error, "4", "syntax error, unexpected token \"{\", expecting variable",
           file}}},
        {"\nDeprecated: Optional parameter $a declared before required parameter $b in Standard "
         "input code on line 2\nNo syntax errors detected in Standard input code\n",
         0,
         {{TDebugInfo::Warning, "2", "Optional parameter $a declared before required parameter $b",
           file}}},
        {"PHP Fatal error:  Cannot redeclare A::f() in Standard input code on line 7\n",
         255,
         {{TDebugInfo::Error, "7", "Cannot redeclare A::f()", file}}},
        {"No syntax errors detected in Standard input code\n",
         0,
         {{TDebugInfo::Information, "", "Синтаксических ошибок не найдено", file}}},
        {"Could not open input file\n",
         1,
         {{TDebugInfo::Error, "", "Could not open input file", file}}},
        {"", 139, {{TDebugInfo::Error, "", "Интерпретатор завершился с кодом 139", file}}},
    };
    // The cases expect 'Standard input code' to be replaced by the checked file, with or without
    // the 'PHP ' prefix. The summary line is dropped when there is a finding, and alone it becomes
    // one Information message. Unknown text keeps its wording as an Error on a nonzero exit, and
    // empty output yields a message naming the exit code.
    for (const auto& c : cases)
        EXPECT_EQ(LintMessages(c.output, c.exitCode, file), c.infos) << c.output.toStdString();
}

class SyntaxCheckProcess : public EventLoopTest {
protected:
    ManualClock clock;

    QList<TDebugInfo> Check(TDebugger& debugger, const QString& interpreter,
                            const QString& fileName, const QByteArray& text) {
        // AwaitRun is given the list type, so it waits for a CheckDone callback instead of a run
        // result.
        return AwaitRun<QList<TDebugInfo>>(debugger, [&](TDebugger::CheckDone done) {
            debugger.CheckSyntax(interpreter, fileName, text, std::move(done));
        });
    }
};

// Parameterised by interpreter path, so each check runs against both php and php-cgi.
class SyntaxCheckRun : public SyntaxCheckProcess, public testing::WithParamInterface<QString> {};

TEST_P(SyntaxCheckRun, ReportsEachFindingThroughTheSink) {
    const QString interpreter = GetParam();
    ASSERT_FALSE(interpreter.isEmpty()) << "install php-cli and php-cgi (scripts/setup)";
    QList<TDebugInfo> sunk;
    // The second argument is the sink that every finding also goes to.
    TDebugger debugger(clock, [&sunk](const TDebugInfo& info) { sunk << info; });

    struct Case {
        QByteArray text;
        std::uint8_t kind;
        QString line;
    } cases[] = {
        {"<?php function f( { ", TDebugInfo::Error, "1"},
        {"<?php\n\n// три\n\nfunction f( {\n", TDebugInfo::Error, "5"},
        {"<?php\necho 'ok';\n", TDebugInfo::Information, ""},
        {"<html><body><?= 1 ?></body></html>", TDebugInfo::Information, ""},
    };
    for (const auto& c : cases) {
        sunk.clear();
        const QList<TDebugInfo> infos = Check(debugger, interpreter, "/p q/a.php", c.text);
        ASSERT_EQ(infos.size(), 1) << c.text.toStdString();
        EXPECT_EQ(infos[0].Kind, c.kind) << c.text.toStdString();
        EXPECT_EQ(infos[0].Line, c.line) << c.text.toStdString();
        EXPECT_EQ(infos[0].FileName, "/p q/a.php");
        EXPECT_FALSE(infos[0].Description.isEmpty());
        // The sink gets exactly the callback's messages, in the same order.
        EXPECT_EQ(sunk, infos);
    }
}

// A missing interpreter gives an empty path, and the ASSERT above fails that instance.
INSTANTIATE_TEST_SUITE_P(Interpreters, SyntaxCheckRun, testing::Values(PhpCliPath(), PhpCgiPath()));

TEST_F(SyntaxCheckProcess, AProgramThatCannotStartIsAnErrorNotACleanFile) {
    TDebugger debugger(clock);
    // A program that cannot start gives one Error, never the clean-file Information.
    const QList<TDebugInfo> infos = Check(debugger, "/nonexistent/php", "/a.php", "<?php");
    ASSERT_EQ(infos.size(), 1);
    EXPECT_EQ(infos[0].Kind, TDebugInfo::Error);
}

TEST_F(SyntaxCheckProcess, ACheckStoppedOrPastItsLimitSaysSoAndIsNoCleanFile) {
    QTemporaryDir dir;
    // An interpreter that never answers.
    const QString hanging = WriteBytes(dir.filePath("hanging"), "#!/bin/sh\nexec sleep 600\n");
    QFile::setPermissions(hanging, QFile::ReadOwner | QFile::ExeOwner);
    struct Case {
        bool pastTheLimit;
        TDebugInfo expected;
    } cases[] = {
        {true,
         {TDebugInfo::Error, "", "Проверка остановлена: интерпретатор работал дольше 30 с",
          "/a.php"}},
        {false, {TDebugInfo::Information, "", "Проверка отменена", "/a.php"}},
    };
    for (const Case& c : cases) {
        QList<TDebugInfo> sunk;
        TDebugger debugger(clock, [&sunk](const TDebugInfo& info) { sunk << info; });
        std::optional<QList<TDebugInfo>> infos;
        debugger.CheckSyntax(hanging, "/a.php", "<?php",
                             [&infos](const QList<TDebugInfo>& ended) { infos = ended; });
        if (c.pastTheLimit) {
            // Advancing by kDefaultRunTimeLimit is enough for CheckTimeLimit to end the check.
            clock.Advance(kDefaultRunTimeLimit);
            debugger.CheckTimeLimit();
        } else {
            debugger.Stop();
        }
        // Both endings call the callback before returning: an Error past the limit, an Information
        // when cancelled, each also sent to the sink.
        ASSERT_TRUE(infos.has_value());
        EXPECT_EQ(*infos, QList<TDebugInfo>{c.expected});
        EXPECT_EQ(sunk, *infos);
    }
}
