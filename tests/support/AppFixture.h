#pragma once

#include "app/Composition.h"
#include "app/MainForm.h"
#include "core/settings/Options.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "documents/Syntax.h"
#include "documents/aids/AccessibilityOnDemand.h"
#include "support/ManualClock.h"
#include "support/ScriptedDialogs.h"
#include "support/TempHome.h"
#include "ui/App.h"
#include "ui/Commands.h"

#include <QApplication>
#include <QTest>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>
#include <memory>

// The application as the program builds it, over a fresh home, with a clock that moves only when
// the test says and the dialogs answered by the test.
class AppFixture : public ::testing::Test {
protected:
    TempHome home;
    ScriptedDialogsScope dialogs;
    ManualClock clock;
    // The untitled document of a start without a file would add to every count of documents,
    // here and after a restart over the same home; a test of it switches it on.
    bool noNewDocumentAtStart =
        !home.Write("Settings.ini", "[Options]\r\nNewDocument=0\r\n").isEmpty();
    std::unique_ptr<TApp> app = BuildApp({home.Path(), {}, &clock});
    TMainForm& window = *app->MainForm;
    // The stores under their usual names.
    TDocuments* Documents = app->Documents.get();
    TOptions* Options = app->Options.get();
    TSyntax* Syntax = app->Syntax.get();

    // The tips window would open over the window at its first show and take the focus; a test
    // of it switches it on.
    AppFixture() { Options->ShowAdvices = false; }

    // Writes a file into the home and opens it.
    TDocument* Open(const QString& name, const QByteArray& bytes) {
        return Documents->OpenFile(home.Write(name, bytes));
    }
    QsciScintilla* Editor() const { return Documents->Current()->Editor; }
    // A document's editor reports its text changes once the event loop turns: this delivers
    // those of the current one, and nothing else that waits there.
    void ReportEdits() const {
        QCoreApplication::sendPostedEvents(Editor()->findChild<AccessibilityOnDemand*>(),
                                           QEvent::MetaCall);
    }
    QAction* Command(const char* name) const { return app->Commands->Command(name); }
    void ShowActive() {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // A command's enabled state, brought up to date first as user input does.
    bool Enabled(const char* name) {
        app->Commands->Update();
        return Command(name)->isEnabled();
    }
    // Runs a command as the user would.
    void Run(const char* name) {
        ASSERT_TRUE(Enabled(name)) << name;
        Command(name)->trigger();
    }
};
