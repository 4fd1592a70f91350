#pragma once

#include "app/MainForm.h"
#include "codemodel/CodeAssist.h"
#include "codemodel/CodeInspector.h"
#include "codemodel/CodeItem.h"
#include "codemodel/CodeTree.h"
#include "core/codemodel/ReparseTrigger.h"
#include "core/codemodel/Vocabulary.h"
#include "documents/Document.h"
#include "documents/DocumentHighlighting.h"
#include "documents/Documents.h"
#include "documents/EditorPositions.h"
#include "documents/Syntax.h"
#include "support/ScriptedDialogs.h"
#include "support/SyntaxScope.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QTest>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>
#include <memory>

// The main window with the code aids, a fresh home and the shipped PHP function reference.
class CodeFixture : public ::testing::Test {
protected:
    TempHome home;
    ScriptedDialogsScope dialogs;
    SyntaxScope syntax;
    TMainForm window;

    CodeFixture() {
        LoadVocabularies(KESTRUNE_SOURCE_DIR "/data/Patterns");
        UseSyntaxHighlighters(*Documents);
        // The editor reports caret moves when it updates its view, which a hidden one never does.
        window.show();
    }

    TCodeInspector& Inspector() { return *window.CodeAssist->Inspector(); }
    TCodeTree& Tree() { return *Inspector().vtCode; }

    TDocument* Open(const QString& name, const QByteArray& text) {
        TDocument* document = Documents->OpenFile(home.Write(name, text));
        EXPECT_NE(document, nullptr);
        QCoreApplication::processEvents();
        return document;
    }
    QsciScintilla& Editor() { return *Documents->Current()->Editor; }

    // The quiet period has passed since the last change: the timer re-parses.
    void Reparse() {
        LastChangeTick = TickCount() - TCodeInspector::kQuietPeriod - 1;
        Inspector().tmUpdateCodeTimer();
    }
    void Type(const QString& text) {
        QTest::keyClicks(&Editor(), text);
        QCoreApplication::processEvents();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&Editor(), key, modifiers);
        QCoreApplication::processEvents();
    }
    void CaretToEnd() {
        TEditorPositions positions(Editor());
        const int last = positions.LineCount() - 1;
        positions.SetCaret({last, positions.LineLength(last)});
        QCoreApplication::processEvents();
    }

    // The first node with this name, in tree order.
    TCodeItem* Node(const QString& name) {
        for (TCodeItem* node : Tree().AllNodes())
            if (node->Info.Name == name)
                return node;
        ADD_FAILURE() << "no node " << name.toStdString();
        return nullptr;
    }
    int CaretIndex() {
        int line = 0, index = 0;
        Editor().getCursorPosition(&line, &index);
        return int(Editor().positionFromLineIndex(line, index));
    }
};
