/*
 * Drives TPHPParser from text to model. ParseDocument sets FileName and BasePath, parses, and then
 * requires ModelProblems to report nothing, so each test also checks that the published model is
 * consistent. The tests cover parsing into a model that already holds elements, lower-casing of
 * names, includes naming files that can't be read, a long include chain, and parse time on long
 * repeated fragments.
 */
#include "core/php/PHPParser.h"

#include "core/php/CodeText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/ModelChecks.h"
#include "support/Unprivileged.h"

namespace {

void Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Names keeps list order, so a comparison also checks the order in which the parser published the
// elements.
QStringList Names(const auto& list) {
    QStringList names;
    for (const auto& element : list)
        names.append(element->Name);
    return names;
}

// Parses text as the document dir/name into model.
void ParseDocument(TPHPDefinition& model, const QByteArray& text, const QString& dir = {},
                   const QString& name = QStringLiteral("input.php")) {
    TPHPParser parser(CodeText(text), true, model);
    parser.FileName = name;
    // An empty dir gives an empty BasePath rather than a lone slash. Otherwise BasePath ends in a
    // slash after dir.
    parser.BasePath = dir.isEmpty() ? QString() : dir + u'/';
    parser.Parse();
    // Any problem ModelProblems finds in the parser's result fails the calling test.
    EXPECT_EQ(ModelProblems(parser), std::vector<std::string>());
}

} // namespace

TEST(PHPParser, PublishesIntoTheModelItIsGivenWithoutClearingIt) {
    TPHPDefinition model;
    ParseDocument(model, "<?php function a() {}");
    ParseDocument(model, "<?php function b() {}");
    // The second parse adds to what the first one put in the model; nothing is cleared in between.
    EXPECT_EQ(Names(model.Functions()), QStringList({"a", "b"}));
}

TEST(PHPParser, CaseInsensitiveTextGivesLowerCaseNames) {
    TPHPDefinition model;
    // With false the text is case-insensitive. Keywords in capitals are still recognised, and
    // names come out lower-cased.
    TPHPParser parser("<?php CLASS Shape { FUNCTION Area() {} }", false, model);
    parser.Parse();
    ASSERT_EQ(parser.Classes().size(), 1u);
    EXPECT_EQ(parser.Classes()[0]->Name, QStringLiteral("shape"));
    EXPECT_EQ(parser.Classes()[0]->Functions[0]->Name, QStringLiteral("area"));
}

TEST(PHPParser, IncludesThatCannotBeReadAreRecordedButNotFollowed) {
    QTemporaryDir dir;
    // Readable for the unprivileged user, whose group stays root's.
    const auto everyone = QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Group and others get read and search rights on the folder, so the unprivileged user can
    // reach the files inside it.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | everyone |
                                                      QFileDevice::ExeGroup |
                                                      QFileDevice::ExeOther));
    Write(dir.filePath("locked.php"), "<?php function locked() {}");
    // Leaves the owner only write permission, so the file can't be read.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("locked.php"), QFileDevice::WriteOwner));
    // Opening a FIFO for reading blocks until a writer appears.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("fifo.php")).constData(), 0600), 0);
    // A link to /dev/zero gives an endless stream of bytes.
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.php")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.php"));
    Write(dir.filePath("fine.php"), "<?php function fine() {}");
    // fine.php is the only include that can be read normally, and the only one whose function
    // should reach the model.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("fine.php"), QFileDevice::ReadOwner | everyone));
    TPHPDefinition model;
    {
        // The parse runs inside the guard's scope so the permission bits above apply to it. The
        // guard ends at the closing brace, before the checks.
        Unprivileged guard;
        ParseDocument(model,
                      "<?php include 'locked.php'; include 'fifo.php'; include 'zero.php';\n"
                      "include 'folder.php'; include 'fine.php'; function own() {}",
                      dir.path());
    }
    // Every include is recorded by name, including the four that weren't read.
    EXPECT_EQ(Names(model.Includes()),
              QStringList({"locked.php", "fifo.php", "zero.php", "folder.php", "fine.php"}));
    // fine comes before own because its include is met before own is declared.
    EXPECT_EQ(Names(model.Functions()), QStringList({"fine", "own"}));
}

TEST(PHPParser, DeepIncludeChainsStopBeingFollowed) {
    QTemporaryDir dir;
    const int files = 200;
    for (int i = 0; i < files; ++i) {
        // File fi includes f(i+1) and declares fi, so the last file includes a name that doesn't
        // exist.
        Write(dir.filePath(QStringLiteral("f%1.php").arg(i)),
              QStringLiteral("<?php include 'f%1.php'; function f%2() {}")
                  .arg(i + 1)
                  .arg(i)
                  .toUtf8());
    }
    TPHPDefinition model;
    ParseDocument(model, "<?php include 'f0.php';", dir.path());
    // Every include met is recorded; the files are followed to a fixed depth.
    EXPECT_GT(model.Includes().size(), 100u);
    EXPECT_LT(model.Includes().size(), static_cast<size_t>(files));
    // Each followed file records one include and one function, and the document's own include adds
    // one more. With N files followed, that gives N+1 includes and N functions; the last include
    // met is recorded but not followed.
    EXPECT_EQ(model.Includes().size(), model.Functions().size() + 1);
}

// Each pattern is repeated into a long text: a scan that started over on every repetition would
// take hours here, not milliseconds.
TEST(PHPParser, RepeatedPatternsParseInOnePass) {
    const char* patterns[] = {
        "class",
        "class A extends B ",
        "define(define(",
        "include 'a' ",
        "$a=1?><?",
        "function f() { return 1 ",
        "classclass      ",
        "<<<EOT\n",
        "'\\",
        "#[",
        "/*",
        "interface ",
        "{",
        "}",
        "function ",
        "$",
        "define('A'\n",
        "enum E: ",
        "class A implements ",
        "(((",
    };
    for (const char* pattern : patterns) {
        QByteArray text = "<?php ";
        // About 400000 bytes: for "class" that is 80000 repetitions. Most patterns leave a
        // construct unfinished, and the model must still come out consistent.
        while (text.size() < 400000)
            text += pattern;
        TPHPDefinition model;
        TPHPParser parser(text, true, model);
        parser.Parse();
        EXPECT_EQ(ModelProblems(parser), std::vector<std::string>()) << pattern;
    }
}
