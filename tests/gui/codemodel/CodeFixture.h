#pragma once

#include "app/MainForm.h"
#include "codemodel/CallHints.h"
#include "codemodel/CodeAssist.h"
#include "codemodel/CodeInspector.h"
#include "codemodel/CodeTree.h"
#include "codemodel/CodeTreeModel.h"
#include "codemodel/HintParam.h"
#include "codemodel/HoverHint.h"
#include "codemodel/IconHintX.h"
#include "core/codemodel/ReparseTrigger.h"
#include "core/codemodel/Vocabulary.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "documents/EditorPositions.h"
#include "documents/Syntax.h"
#include "support/AppFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TempHome.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QTest>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>
#include <memory>

// The main window with the code aids, a fresh home and the shipped PHP function reference.
class CodeFixture : public AppFixture {
protected:
    CodeFixture() {
        app->Vocabulary.Load(KESTRUNE_SOURCE_DIR "/data/Patterns");
        // The editor reports caret moves when it updates its view, which a hidden one never does.
        window.show();
    }

    TCodeAssist& CodeAssist() {
        return *window.findChild<TCodeAssist*>(QLatin1String(TCodeAssist::kName));
    }
    TCodeInspector& Inspector() { return *CodeAssist().Inspector(); }
    TCodeTree& Tree() { return *Inspector().vtCode; }
    THintParam& ParamHint() { return CodeAssist().CallHints().ParamHint(); }
    TIconHintX& IconHint() { return CodeAssist().HoverHint().IconHint(); }

    TDocument* Open(const QString& name, const QByteArray& text) {
        TDocument* document = Documents->OpenFile(home.Write(name, text));
        EXPECT_NE(document, nullptr);
        QCoreApplication::processEvents();
        return document;
    }
    QsciScintilla& Editor() { return *Documents->Current()->Editor; }

    // The quiet period has passed since the last change: the timer re-parses.
    void Reparse() {
        ReportEdits();
        clock.Advance(TCodeInspector::kQuietPeriod + std::chrono::milliseconds(1));
        Tick();
    }
    // One tick of the re-parse timer, with the parse it starts carried to its end.
    void Tick() {
        Inspector().tmUpdateCodeTimer();
        if (Inspector().Parsing()) {
            ASSERT_TRUE(WaitForSignal(&Inspector(), &TCodeInspector::ParseEnded));
        }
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
    QModelIndex Node(const QString& name) {
        for (const QModelIndex& node : Tree().AllNodes())
            if (Tree().Info(node).Name == name)
                return node;
        ADD_FAILURE() << "no node " << name.toStdString();
        return {};
    }
    const TCodeInfo& Info(const QModelIndex& node) { return Tree().Info(node); }
    int TopLevelCount() { return Tree().Nodes().rowCount(); }
    QModelIndex Child(const QModelIndex& node, int row) {
        return Tree().Nodes().index(row, 0, node);
    }
    int CaretIndex() {
        int line = 0, index = 0;
        Editor().getCursorPosition(&line, &index);
        return int(Editor().positionFromLineIndex(line, index));
    }
};
