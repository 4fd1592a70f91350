/*
 * Gives each test a shown QsciScintilla, styled by the PHP highlighter of a TSyntax built over a
 * temporary home, and drives it as a user would. SetUp must run before any helper, since it
 * creates the editor the helpers use. Key sends its events to the editor, while Press, Release and
 * Move send mouse events to the viewport through Send. PointAt turns a line and index into the
 * viewport point those mouse helpers take. TearDown frees the editor while the syntax it was
 * styled with still exists.
 */
#pragma once

#include "documents/EditorHighlighting.h"
#include "documents/Syntax.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>
#include <memory>

// A shown editor with the PHP highlighter of a fresh Syntax, for tests of editing operations and
// editor aids.
class EditorFixture : public ::testing::Test {
protected:
    using Sci = QsciScintillaBase;

    void SetUp() override {
        // The Syntax subfolder is made before TSyntax is constructed over the home, so it already
        // exists when the constructor runs.
        QDir(home.path()).mkpath("Syntax");
        syntax = std::make_unique<TSyntax>(home.path());
        editor = std::make_unique<QsciScintilla>();
        ApplyHighlighter(*syntax, *editor, 0);
        editor->setUtf8(true);
        editor->setEolMode(QsciScintilla::EolWindows);
        editor->resize(640, 400);
        editor->show();
        // Lets the show and resize be handled before a test sends input.
        QApplication::processEvents();
    }

    void SetText(const QString& text) {
        editor->setText(text);
        // Styling from 0 to -1 covers the whole text now, so tests can read styles at once instead
        // of after the next paint.
        editor->SendScintilla(Sci::SCI_COLOURISE, 0, -1);
    }

    // Places the caret as a click would, so moves up and down keep its column.
    void CaretAt(int line, int index) {
        editor->setCursorPosition(line, index);
        editor->SendScintilla(Sci::SCI_CHOOSECARETX);
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(editor.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(editor.get(), &release);
    }

    // The viewport point in the middle of the character at (line, index).
    QPoint PointAt(int line, int index) const {
        const long position = editor->positionFromLineIndex(line, index);
        const int x = int(editor->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0L, position));
        const int y = int(editor->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0L, position));
        // The y from SCI_POINTYFROMPOSITION is the line's top, so half the text height is added to
        // reach its middle. For example, a line at y 30 with height 16 gives y 38. x + 2 moves the
        // point just inside the character.
        return {x + 2, y + int(editor->SendScintilla(Sci::SCI_TEXTHEIGHT, line)) / 2};
    }

    void Press(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // A drag is Press, then Move with held set to Qt::LeftButton, then Release. Press reports
        // the left button as both pressed and held, and Release reports it with none held.
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
    }
    void Release(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    void Move(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              Qt::MouseButtons held = Qt::NoButton) {
        Send(QEvent::MouseMove, at, Qt::NoButton, held, modifiers);
    }
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers) {
        QWidget* viewport = editor->viewport();
        // The global position is mapped from the same point, so both positions of the event agree.
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(viewport, &event);
    }

    QString Selection() const { return editor->selectedText(); }

    void TearDown() override { editor.reset(); }

    QTemporaryDir home;
    std::unique_ptr<TSyntax> syntax;
    std::unique_ptr<QsciScintilla> editor;
};
