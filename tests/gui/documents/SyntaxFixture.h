/*
 * Gives each test a fresh TSyntax rooted at a temporary folder with an empty Syntax subfolder,
 * plus helpers to write scheme files there and to read a style's foreground and background colour.
 */
#pragma once

#include "documents/Syntax.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>
#include <memory>

// A fresh Syntax over an empty program home in a temporary folder.
class SyntaxFixture : public ::testing::Test {
protected:
    QTemporaryDir home;
    std::unique_ptr<TSyntax> syntax;

    SyntaxFixture() {
        QDir(home.path()).mkpath("Syntax");
        // Built after the Syntax folder exists, with no scheme files in it yet.
        syntax = std::make_unique<TSyntax>(home.path());
    }

    void PutScheme(const QString& fileName, const QByteArray& text) {
        QFile file(home.filePath("Syntax/" + fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    static long Fore(const QsciScintilla& editor, int style) {
        return editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, style);
    }
    static long Back(const QsciScintilla& editor, int style) {
        return editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, style);
    }
};
