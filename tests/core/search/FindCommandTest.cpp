/*
 * Runs the built kestrune-cli binary as a child process against files written into a temporary
 * folder, and compares what it prints. A find prints one "path, tab, line, tab, column" row per
 * hit and then "total N". A replace prints "path, tab, count" per changed file, rewrites those
 * files, and names skipped links on stderr. Bad argument lists must exit with 2, print a usage
 * line to stderr and leave stdout empty.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun RunCli(const QStringList& arguments) {
    QProcess process;
    // KESTRUNE_BINARY_DIR comes from the build as a string literal and is joined with the binary
    // name by literal concatenation.
    process.start(QStringLiteral(KESTRUNE_BINARY_DIR "/kestrune-cli"), arguments);
    // Waits up to 30 seconds. On a timeout the expectation fails, but the run still returns
    // whatever output and exit code exist at that point.
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void Write(const QString& path, const QByteArray& bytes) {
    // Creates missing parent folders first, so a path like "sub/b.php" can be written.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // ASSERT in a void helper only returns from the helper; the calling test goes on with the file
    // missing.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(FindCommand, PrintsHitsThenTheTotal) {
    QTemporaryDir dir;
    Write(dir.filePath("a.php"), "<?php\nfunction cat() { Cat(); }\n");
    Write(dir.filePath("sub/b.php"), "cat");
    Write(dir.filePath("c.txt"), "cat");
    const QString root = dir.path();
    CliRun run = RunCli({"find", root, "cat", "--masks", "*.php", "--subdirs", "--whole-words"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              QString("%1/a.php\t2\t10\n%1/a.php\t2\t18\n%1/sub/b.php\t1\t1\ntotal 3\n").arg(root));
    // The trailing slash on the folder must not double in the printed paths. With --match-case
    // only "Cat" at column 18 is a hit.
    run = RunCli({"find", root + "/", "Cat", "--match-case"});
    EXPECT_EQ(run.out, QString("%1/a.php\t2\t18\ntotal 1\n").arg(root));
}

TEST(FindCommand, ReplacePrintsChangedFilesAndRewritesThem) {
    QTemporaryDir dir;
    Write(dir.filePath("a.txt"), "cat cats\n");
    Write(dir.filePath("b.txt"), "dog\n");
    const CliRun run =
        RunCli({"replace", dir.path(), "cat", "--replace-text", "kitten", "--whole-words"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QString("%1/a.txt\t1\ntotal 1\n").arg(dir.path()));
    QFile file(dir.filePath("a.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "kitten cats\n");
}

TEST(FindCommand, ReplaceKeepsLineEndsAndNamesFilesOutsideTheFolder) {
    QTemporaryDir dir;
    // The link inside "in" points at out/c.txt, which lies outside the folder searched.
    Write(dir.filePath("in/crlf.txt"), "cat\r\nx\r\n");
    Write(dir.filePath("in/mixed.txt"), "cat\nx\r\ny\r\n");
    Write(dir.filePath("out/c.txt"), "cat\n");
    ASSERT_TRUE(QFile::link(dir.filePath("out/c.txt"), dir.filePath("in/link.txt")));
    const CliRun run = RunCli({"replace", dir.filePath("in"), "cat", "--replace-text", "dog"});
    EXPECT_EQ(run.exitCode, 0);
    // Only the two plain files are listed. The mixed file comes out all CR LF, while the link is
    // named on stderr and its target keeps "cat".
    EXPECT_EQ(run.out,
              QString("%1/crlf.txt\t1\n%1/mixed.txt\t1\ntotal 2\n").arg(dir.filePath("in")));
    EXPECT_TRUE(run.err.contains(dir.filePath("in/link.txt"))) << run.err.toStdString();
    for (const auto& [name, bytes] : {std::pair<QString, QByteArray>{"in/crlf.txt", "dog\r\nx\r\n"},
                                      {"in/mixed.txt", "dog\r\nx\r\ny\r\n"},
                                      {"out/c.txt", "cat\n"}}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes) << name.toStdString();
    }
}

TEST(FindCommand, BadArgumentsExitWithTwoAndAUsageLine) {
    // The cases are: no folder, no text, an unknown option, empty search text, an option missing
    // its value, replace without --replace-text, and find given --replace-text.
    const QStringList cases[] = {
        {"find"},
        {"find", "dir"},
        {"find", "dir", "text", "--unknown"},
        {"find", "dir", ""},
        {"find", "dir", "text", "--masks"},
        {"replace", "dir", "text"},
        {"find", "dir", "text", "--replace-text", "x"},
    };
    for (const QStringList& arguments : cases) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("usage:")) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}
