// Each folder under tests/data/model is one case: input.php (with any files it includes), the
// JSON that `kestrune-cli model input.php` must print (expected.json) and, for some, the lines
// of `model --hints` (expected-hints.txt). After a deliberate change, regenerate a case with
// build/kestrune-cli model tests/data/model/CASE/input.php > tests/data/model/CASE/expected.json
// and review the difference.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each subfolder here is one golden case.
const QString kCases = QStringLiteral(KESTRUNE_SOURCE_DIR "/tests/data/model");

// An unreadable file gives an empty array, which the callers' checks then reject.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the command line; returns its standard output, or nothing when it failed.
std::optional<QByteArray> RunModel(const QStringList& args) {
    // Runs the built kestrune-cli with "model" before the arguments; a timeout after 60 seconds, a
    // crash or a nonzero exit is a failure, reported with its standard error.
    QProcess cli;
    cli.start(QStringLiteral(KESTRUNE_BINARY_DIR "/kestrune-cli"),
              QStringList{QStringLiteral("model")} + args);
    if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit ||
        cli.exitCode() != 0) {
        ADD_FAILURE() << cli.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return cli.readAllStandardOutput();
}

} // namespace

TEST(ModelGolden, EveryCasePrintsItsExpectedModel) {
    // At least 10 cases are required, so a wrong folder that yields no cases fails instead of
    // passing empty.
    const QStringList cases = QDir(kCases).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_GE(cases.size(), 10);
    for (const QString& name : cases) {
        SCOPED_TRACE(name.toStdString());
        const QString folder = kCases + u'/' + name;
        const std::optional<QByteArray> json = RunModel({folder + QStringLiteral("/input.php")});
        ASSERT_TRUE(json);
        QJsonParseError error;
        // Parsing first gives a clear failure, with the output shown, when the command prints
        // invalid JSON.
        const QJsonDocument actual = QJsonDocument::fromJson(*json, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << json->toStdString();
        const QJsonDocument expected =
            QJsonDocument::fromJson(ReadAll(folder + QStringLiteral("/expected.json")));
        ASSERT_FALSE(expected.isNull());
        // Equal documents first, then equal bytes, so a mismatch in content shows separately from
        // one in form.
        EXPECT_EQ(actual, expected) << json->toStdString();
        // The printed form too: escapes, indent and key order are what scripts diff against.
        EXPECT_EQ(json->toStdString(),
                  ReadAll(folder + QStringLiteral("/expected.json")).toStdString());

        const QString hintsFile = folder + QStringLiteral("/expected-hints.txt");
        // The hints file is optional; cases without it only check the JSON model.
        if (!QFile::exists(hintsFile))
            continue;
        const std::optional<QByteArray> hints =
            RunModel({QStringLiteral("--hints"), folder + QStringLiteral("/input.php")});
        ASSERT_TRUE(hints);
        EXPECT_EQ(hints->toStdString(), ReadAll(hintsFile).toStdString());
    }
}

TEST(ModelCommand, AValueLongerThanTheOutputBufferKeepsEveryCharacter) {
    // Longer than a megabyte of output, with escapes and letters of two and three bytes.
    QString literal = QStringLiteral("\"");
    // The loop stops once the literal passes 600000 characters; each chunk adds a backslash, a
    // tab, two-byte and three-byte letters and a control character that JSON must escape.
    for (int i = 0; literal.size() < 600000; ++i)
        literal += QStringLiteral("a\\\tПривет€\x01 %1").arg(i);
    literal += u'"';
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.php"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?php\n$v = %1;\n").arg(literal).toUtf8());
    file.close();
    const std::optional<QByteArray> json = RunModel({path});
    ASSERT_TRUE(json);
    // The model must list one variable whose value is the whole literal, quotes included,
    // unchanged.
    const QJsonDocument model = QJsonDocument::fromJson(*json);
    const QJsonArray variables =
        model[QStringLiteral("parser")][QStringLiteral("variables")].toArray();
    ASSERT_EQ(variables.size(), 1);
    EXPECT_EQ(variables[0][QStringLiteral("value")].toString(), literal);
}

TEST(ModelCommand, OutputThatCannotBeWrittenFailsWithAMessage) {
    QProcess cli;
    // Every write to /dev/full fails for lack of space, so the command has to notice a failed
    // write of its output.
    cli.setStandardOutputFile(QStringLiteral("/dev/full"));
    cli.start(QStringLiteral(KESTRUNE_BINARY_DIR "/kestrune-cli"),
              {QStringLiteral("model"), kCases + QStringLiteral("/class-kinds/input.php")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_TRUE(cli.readAllStandardError().contains("cannot write the model"));
}

// Usage errors exit with 2; a missing file or a folder given as the input exits with 1; in every
// case nothing goes to standard output.
TEST(ModelCommand, BadArgumentsGiveUsageAndUnreadableFilesAMessage) {
    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{}, 2, "usage: kestrune-cli model"},
        {{QStringLiteral("--bogus"), QStringLiteral("a.php")}, 2, "usage: kestrune-cli model"},
        {{QStringLiteral("a.php"), QStringLiteral("b.php")}, 2, "usage: kestrune-cli model"},
        {{kCases + QStringLiteral("/no-such-file.php")}, 1, "cannot read"},
        {{kCases}, 1, "cannot read"},
    };
    for (const Case& c : cases) {
        QProcess cli;
        cli.start(QStringLiteral(KESTRUNE_BINARY_DIR "/kestrune-cli"),
                  QStringList{QStringLiteral("model")} + c.args);
        ASSERT_TRUE(cli.waitForFinished(60000));
        EXPECT_EQ(cli.exitCode(), c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(cli.readAllStandardError().contains(c.message));
        // An empty standard output shows that no partial model is printed before the error.
        EXPECT_TRUE(cli.readAllStandardOutput().isEmpty());
    }
}
