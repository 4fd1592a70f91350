/*
 * Checks how edit notifications behave with and without an accessibility listener. With no
 * listener, the insert and delete bits are off in the editor's modification event mask, and the
 * editor has no text interface. Edits made in one turn then produce one textChanged and at most
 * one linesChanged, sent after the event loop turns. Calling accessibilityActiveChanged(true)
 * turns on every modification event and the text interface, and the editor reports each change
 * itself at once. The last test drives real key presses through the application and checks that
 * they lead to a reparse request.
 */
#include "documents/aids/AccessibilityOnDemand.h"

#include "support/AppFixture.h"
#include "support/EditorFixture.h"

#include <QSignalSpy>

namespace {

class AccessibilityOnDemandTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        SetText("<?php\r\nfunction f() {\r\n    a();\r\n}\r\n");
        onDemand = new AccessibilityOnDemand(editor.get());
    }
    // Only the insert and delete bits of this mask are checked while no listener is present,
    // because the other bits may stay set.
    long Mask() const { return editor->SendScintilla(Sci::SCI_GETMODEVENTMASK); }
    bool HasTextInterface() const {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(editor.get());
        return face && face->textInterface();
    }
    AccessibilityOnDemand* onDemand = nullptr;
};

class TypingInADocumentTest : public AppFixture {};

} // namespace

TEST_F(AccessibilityOnDemandTest, ChangesOfOneTurnAreReportedOnceAfterThem) {
    QSignalSpy text(editor.get(), &QsciScintilla::textChanged);
    QSignalSpy lines(editor.get(), &QsciScintilla::linesChanged);
    QString seen;
    QObject::connect(editor.get(), &QsciScintilla::textChanged, [&] { seen = editor->text(); });
    // Both inserts land in the empty line after the final CRLF, in the same turn of the event
    // loop.
    editor->insertAt("$x = 1;\r\n", 4, 0);
    editor->insertAt("$y = 2;", 5, 0);
    EXPECT_TRUE(editor->isModified());
    // No signal fires during the edits themselves; the report waits for the loop.
    EXPECT_EQ(text.count(), 0);
    QApplication::processEvents();
    EXPECT_EQ(text.count(), 1);
    EXPECT_EQ(lines.count(), 1);
    // The text seen inside the handler is already the final text, so the one report comes after
    // both edits.
    EXPECT_EQ(seen, editor->text());
    EXPECT_TRUE(seen.endsWith("$x = 1;\r\n$y = 2;"));

    // A change within a line leaves the count of lines alone; undo is a change too.
    editor->undo();
    QApplication::processEvents();
    EXPECT_EQ(text.count(), 2);
    EXPECT_EQ(lines.count(), 1);
    EXPECT_FALSE(editor->text().contains("$y"));
}

TEST_F(AccessibilityOnDemandTest, TheTextReportsAndQScintillaSupportComeBackWithAListener) {
    EXPECT_EQ(Mask() & (Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT), 0);
    EXPECT_FALSE(HasTextInterface());

    // With a listener, the editor takes over reporting, so every modification event is switched
    // on.
    onDemand->accessibilityActiveChanged(true);
    EXPECT_EQ(Mask(), long(Sci::SC_MODEVENTMASKALL));
    EXPECT_TRUE(HasTextInterface());
    // The editor reports each change itself, at once, and nothing comes twice.
    QSignalSpy text(editor.get(), &QsciScintilla::textChanged);
    // Reported during the insert itself, and the later loop turn adds no second report.
    editor->insertAt("x", 0, 0);
    EXPECT_EQ(text.count(), 1);
    QApplication::processEvents();
    EXPECT_EQ(text.count(), 1);

    onDemand->accessibilityActiveChanged(false);
    EXPECT_EQ(Mask() & (Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT), 0);
    EXPECT_FALSE(HasTextInterface());
}

TEST_F(AccessibilityOnDemandTest, TheLineCountIsTakenAfreshWhenTheListenerGoes) {
    // Here before is 5: four text lines plus the empty line after the last CRLF.
    const int before = editor->lines();
    onDemand->accessibilityActiveChanged(true);
    // With the listener present, this CRLF raises the count to 6 without going through the
    // deferred reporting.
    editor->insertAt("\r\n", 0, 0);
    onDemand->accessibilityActiveChanged(false);
    // Back to the count from before the listener came: a change of lines all the same.
    QSignalSpy lines(editor.get(), &QsciScintilla::linesChanged);
    // Deleting the two bytes brings the count back to 5. If the count of 5 held from before the
    // listener were still used, this would look like no change and linesChanged would not fire.
    editor->SendScintilla(Sci::SCI_DELETERANGE, 0UL, 2L);
    // The deferred report stays pending until the event loop turns.
    EXPECT_TRUE(onDemand->ChangesPending());
    QApplication::processEvents();
    EXPECT_FALSE(onDemand->ChangesPending());
    EXPECT_EQ(editor->lines(), before);
    EXPECT_EQ(lines.count(), 1);
}

TEST_F(AccessibilityOnDemandTest, AFoldWhoseHeaderGoesIsOpenedAgain) {
    editor->setFolding(QsciScintilla::BoxedTreeFoldStyle);
    // Colourising the whole text computes the fold levels that the folding checks below read.
    editor->SendScintilla(Sci::SCI_COLOURISE, 0, -1);
    ASSERT_TRUE(editor->SendScintilla(Sci::SCI_GETFOLDLEVEL, 1) & Sci::SC_FOLDLEVELHEADERFLAG);
    editor->foldLine(1);
    ASSERT_FALSE(editor->SendScintilla(Sci::SCI_GETLINEVISIBLE, 2));
    // Without the brace the line heads no fold, and its hidden lines would stay out of reach.
    const long brace = editor->positionFromLineIndex(1, 13);
    editor->SendScintilla(Sci::SCI_DELETERANGE, brace, 1L);
    editor->SendScintilla(Sci::SCI_COLOURISE, 0, -1);
    // After restyling, the hidden line becomes visible again instead of staying folded with no
    // header to open it.
    EXPECT_TRUE(editor->SendScintilla(Sci::SCI_GETLINEVISIBLE, 2));
}

// Uses the whole application, where edits are reported to the reparse machinery instead of to a
// test spy.
TEST_F(TypingInADocumentTest, KeysMarkTheDocumentAndAskForAReparseOnceTheLoopTurns) {
    Open("a.php", "<?php\r\n$first = 1;\r\n");
    ReportEdits();
    const quint64 before = app->Reparse.Generation();
    QTest::keyClicks(Editor(), "$x");
    QTest::keyClick(Editor(), Qt::Key_Return);
    // The reparse generation moves only after the loop turns, which is why the check follows
    // processEvents.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Documents->Current()->Modified());
    EXPECT_GT(app->Reparse.Generation(), before);
    EXPECT_TRUE(app->Reparse.CodeChanged());
    // The keys go in at the caret, which sits at the start of the opened document.
    EXPECT_TRUE(Editor()->text().startsWith("$x\r\n"));
}
