/*
 * Checks ChooseInterpreter. A configured interpreter that is an executable file, directly or
 * through symbolic links, is kept as given with no notice. Anything else falls back to php, or to
 * php-cgi when CGI is asked for, from the search path, with a notice naming the reason and the
 * fallback. Each test first builds a SearchPath over a temporary folder, and the expected
 * fallbacks lie in that folder.
 */
#include "core/run/Interpreter.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/QtPrinters.h"
#include "support/SearchPath.h"

namespace {

QString Executable(const QString& path) {
    WriteBytes(path, "#!/bin/sh\n");
    // A shell header plus owner-only execute permission make the file count as an executable.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// An interpreter reached through links as Debian installs one: /usr/bin/php ->
// /etc/alternatives/php -> /usr/bin/php8.2, the last link relative to its folder.
struct Installed {
    QTemporaryDir root;
    QString real = Executable(root.filePath("usr/bin/php8.2"));
    QString alternative = root.filePath("etc/alternatives/php");
    QString link = root.filePath("usr/bin/php");
    QString cgi = Executable(root.filePath("usr/bin/php-cgi"));
    // Runs after every member initialiser, so php8.2 and php-cgi exist before the links to them
    // are made.
    Installed() {
        QDir().mkpath(root.filePath("etc/alternatives"));
        // A relative target, resolved from etc/alternatives up to the root and down to
        // usr/bin/php8.2.
        QFile::link("../../usr/bin/php8.2", alternative);
        QFile::link(alternative, link);
    }
};

} // namespace

TEST(Interpreter, AConfiguredExecutableRunsAsItIsAlsoThroughLinks) {
    Installed usr;
    const SearchPath path({usr.root.filePath("usr/bin")});
    for (const QString& configured : {usr.real, usr.alternative, usr.link}) {
        const TInterpreterChoice choice = ChooseInterpreter(configured, false);
        // The configured path comes back as given, not resolved to its target.
        EXPECT_EQ(choice.Path, configured);
        EXPECT_EQ(choice.Notice, "");
    }
    EXPECT_EQ(ChooseInterpreter(usr.cgi, false).Path, usr.cgi);
}

TEST(Interpreter, WithoutAUsableSettingPhpOfThePathRunsAndTheNoticeSaysWhy) {
    Installed usr;
    const QString plain = WriteBytes(usr.root.filePath("plain"), "not a program");
    const QString dangling = usr.root.filePath("dangling");
    QFile::link(usr.root.filePath("removed/php8.1"), dangling);
    const SearchPath path({usr.root.filePath("usr/bin")});
    struct Case {
        QString configured;
        bool cgi;
        QString path;
        QString notice;
    } cases[] = {
        {"", false, usr.link, "Интерпретатор не указан в настройках, запускается " + usr.link},
        {"", true, usr.cgi, "Интерпретатор не указан в настройках, запускается " + usr.cgi},
        {plain, false, usr.link,
         "Интерпретатор \"" + plain +
             "\" не найден или не является исполняемым файлом, запускается " + usr.link},
        {usr.root.path(), false, usr.link,
         "Интерпретатор \"" + usr.root.path() +
             "\" не найден или не является исполняемым файлом, запускается " + usr.link},
        {"php", false, usr.link,
         "Интерпретатор \"php\" не найден или не является исполняемым файлом, запускается " +
             usr.link},
        {dangling, true, usr.cgi,
         "Интерпретатор \"" + dangling + "\" — ссылка на несуществующий файл \"" +
             usr.root.filePath("removed/php8.1") + "\", запускается " + usr.cgi},
    };
    // A plain file, the root folder, a bare name and a dangling link are all refused. The fallback
    // is the usr/bin/php link itself, not its target, and the notice for a dangling link names the
    // missing target.
    for (const Case& c : cases) {
        const TInterpreterChoice choice = ChooseInterpreter(c.configured, c.cgi);
        EXPECT_EQ(choice.Path, c.path) << c.configured.toStdString();
        EXPECT_EQ(choice.Notice, c.notice);
    }
}

TEST(Interpreter, NoneFoundGivesNoPath) {
    QTemporaryDir empty;
    const SearchPath path({empty.path()});
    for (const bool cgi : {false, true}) {
        // With an empty search folder nothing is found, so the path is empty both for an empty
        // setting and for a missing file.
        EXPECT_EQ(ChooseInterpreter("", cgi).Path, "");
        EXPECT_EQ(ChooseInterpreter(empty.filePath("php"), cgi).Path, "");
    }
}
