#pragma once

#include "app/MainForm.h"
#include "app/MainLayout.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "support/ScriptedDialogs.h"
#include "support/SyntaxScope.h"
#include "support/TempHome.h"
#include "ui/Commands.h"

#include <QApplication>
#include <QTest>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

// The real main window over a fresh home, with the application's highlighters and the dialogs
// answered by the test.
class MainWindowFixture : public ::testing::Test {
protected:
    TempHome home;
    ScriptedDialogsScope dialogs;
    SyntaxScope syntax;
    TMainForm window;

    // Writes a file into the home and opens it.
    TDocument* Open(const QString& name, const QByteArray& bytes) {
        return Documents->OpenFile(home.Write(name, bytes));
    }
    QsciScintilla* Editor() const { return Documents->Current()->Editor; }
    void ShowActive() {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // A command's enabled state, brought up to date first as user input does.
    bool Enabled(const char* name) {
        window.Layout->actlMain->Update();
        return Command(name)->isEnabled();
    }
    // Runs a command as the user would.
    void Run(const char* name) {
        ASSERT_TRUE(Enabled(name)) << name;
        Command(name)->trigger();
    }
};
