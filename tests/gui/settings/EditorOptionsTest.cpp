/*
 * Checks ApplyEditorOptions, which carries a TOptions read from Settings.ini onto a QsciScintilla:
 * caret line, right edge, the mark, marker, number and fold margins, tabs, indentation, virtual
 * space, font, undo grouping, right-click caret moves and lexer style fonts. Read writes the given
 * key lines under an [Options] section into a temporary Settings.ini and builds TOptions from that
 * path, so each case starts from the file's values. Send queries the editor with raw Scintilla
 * messages, and Type feeds it key presses one character at a time.
 */
#include "settings/EditorOptions.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <Qsci/qscilexercpp.h>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include "core/settings/Options.h"
#include "settings/EditorFont.h"

namespace {

class EditorOptionsTest : public ::testing::Test {
protected:
    // Holds the Settings.ini that Read rewrites; it is removed together with the fixture.
    QTemporaryDir dir;
    QsciScintilla editor;

    // Options read from a Settings.ini holding `options` in [Options].
    TOptions Read(const QByteArray& options = {}) {
        // Opened write-only, so each call truncates the file and keys from an earlier loop case
        // never carry over.
        QFile f(dir.filePath("Settings.ini"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Options]\r\n" + options);
        f.close();
        // TOptions reads the file itself; keys missing from `options` take their defaults.
        return TOptions(f.fileName());
    }
    long Send(unsigned int message) { return editor.SendScintilla(message); }
    static void Type(QsciScintilla& into, const QString& text) {
        for (QChar c : text) {
            // One press per character, carrying text but no key code, so the editor sees separate
            // typing actions, which the undo grouping case relies on.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&into, &press);
        }
    }
};

} // namespace

TEST_F(EditorOptionsTest, DefaultsShowEverything) {
    ApplyEditorOptions(editor, Read());
    EXPECT_TRUE(Send(QsciScintillaBase::SCI_GETCARETLINEVISIBLE));
    EXPECT_EQ(Send(QsciScintillaBase::SCI_GETCARETLINEBACK), 0xF9F4F0); // Scintilla is BGR too
    EXPECT_EQ(editor.edgeMode(), QsciScintilla::EdgeLine);
    EXPECT_EQ(editor.edgeColumn(), 80);
    EXPECT_EQ(editor.marginWidth(kMarkMargin), 16);
    // The default gutter of 38 splits into 16 for the mark margin and the remaining 22 for the
    // marker margin.
    EXPECT_EQ(editor.marginWidth(kMarkerMargin), 38 - 16);
    EXPECT_GT(editor.marginWidth(kNumberMargin), 10);
    EXPECT_GT(editor.marginWidth(kFoldMargin), 0);
    EXPECT_EQ(editor.folding(), QsciScintilla::BoxedTreeFoldStyle);
    EXPECT_EQ(editor.tabWidth(), 2);
    EXPECT_FALSE(editor.indentationsUseTabs());
    EXPECT_TRUE(editor.autoIndent());
    EXPECT_TRUE(editor.indentationGuides());
    EXPECT_EQ(Send(QsciScintillaBase::SCI_GETVIRTUALSPACEOPTIONS),
              QsciScintillaBase::SCVS_USERACCESSIBLE);

    const QFont font = editor.font();
    EXPECT_EQ(font.pointSize(), 10);
    EXPECT_TRUE(QFontDatabase::hasFamily(font.family())) << font.family().toStdString();
    // The fallback only has to be fixed pitch when that family is absent.
    if (!QFontDatabase::hasFamily("Courier New")) {
        EXPECT_TRUE(QFontInfo(font).fixedPitch()) << font.family().toStdString();
    }
}

// ShowGutter=0 removes only the edge line, ShowLine=0 the mark and marker margins and the numbers,
// ShowNumber=0 only the numbers, and ShowLineColor=0 only the caret line; the values 2 and 5 leave
// everything shown.
TEST_F(EditorOptionsTest, SwitchesHideTheirOwnPart) {
    struct Case {
        QByteArray keys;
        bool edge;
        bool markers;
        bool numbers;
        bool caretLine;
    } cases[] = {
        {"ShowGutter=0\r\n", false, true, true, true},
        {"ShowLine=0\r\n", true, false, false, true},
        {"ShowNumber=0\r\n", true, true, false, true},
        {"ShowLineColor=0\r\n", true, true, true, false},
        {"ShowLine=2\r\nShowGutter=5\r\n", true, true, true, true},
    };
    // The one editor is reused, so each case also checks that ApplyEditorOptions turns back on
    // what the case before switched off.
    for (const Case& c : cases) {
        ApplyEditorOptions(editor, Read(c.keys));
        EXPECT_EQ(editor.edgeMode() == QsciScintilla::EdgeLine, c.edge) << c.keys.constData();
        EXPECT_EQ(editor.marginWidth(kMarkMargin) > 0, c.markers) << c.keys.constData();
        EXPECT_EQ(editor.marginWidth(kMarkerMargin) > 0, c.markers) << c.keys.constData();
        EXPECT_EQ(editor.marginWidth(kNumberMargin) > 0, c.numbers) << c.keys.constData();
        EXPECT_EQ(Send(QsciScintillaBase::SCI_GETCARETLINEVISIBLE) != 0, c.caretLine)
            << c.keys.constData();
    }
}

TEST_F(EditorOptionsTest, ValuesReachTheEditor) {
    ApplyEditorOptions(editor, Read("RightEdge=120\r\nGutterWidth=16\r\nTabWidth=4\r\n"
                                    "SpacesInTabs=0\r\nActiveLineColor=255\r\n"
                                    "FontName=No Such Family\r\nFontSize=14\r\n"));
    EXPECT_EQ(editor.edgeColumn(), 120);
    EXPECT_EQ(editor.marginWidth(kMarkMargin), 16); // a narrow gutter is all mark margin
    EXPECT_EQ(editor.marginWidth(kMarkerMargin), 0);
    EXPECT_EQ(editor.tabWidth(), 4);
    // SpacesInTabs=0 makes indentation use tab characters.
    EXPECT_TRUE(editor.indentationsUseTabs());
    EXPECT_EQ(Send(QsciScintillaBase::SCI_GETCARETLINEBACK), 255); // pure red
    EXPECT_EQ(editor.font().pointSize(), 14);
    // The unknown family still ends up as a fixed-pitch font.
    EXPECT_TRUE(QFontInfo(editor.font()).fixedPitch());
}

TEST_F(EditorOptionsTest, NumberMarginGrowsWithTheLineCount) {
    ApplyEditorOptions(editor, Read());
    const int twoDigits = editor.marginWidth(kNumberMargin);
    editor.setText(QString("x\n").repeated(5));
    EXPECT_EQ(editor.marginWidth(kNumberMargin), twoDigits); // two digits at least
    // 1500 lines need four digits, so the margin widens with the text set after the options were
    // applied.
    editor.setText(QString("x\n").repeated(1500));
    EXPECT_GT(editor.marginWidth(kNumberMargin), twoDigits);
}

// With grouping on, one undo removes all three typed characters; with it off, only the last one,
// leaving "ab".
TEST_F(EditorOptionsTest, UndoGroupingFollowsItsSwitch) {
    struct Case {
        QByteArray keys;
        QString afterOneUndo;
    } cases[] = {{"GroupUndo=1\r\n", ""}, {"GroupUndo=0\r\n", "ab"}};
    for (const Case& c : cases) {
        // A new editor for each case, so the undo history of the previous case cannot reach this
        // one.
        QsciScintilla fresh;
        ApplyEditorOptions(fresh, Read(c.keys));
        Type(fresh, "abc");
        ASSERT_EQ(fresh.text(), QString("abc"));
        fresh.undo();
        EXPECT_EQ(fresh.text(), c.afterOneUndo) << c.keys.constData();
    }
}

TEST_F(EditorOptionsTest, RightClickOutsideTheSelectionMovesTheCaret) {
    ApplyEditorOptions(editor, Read());
    editor.resize(600, 300);
    editor.setText("first line\nsecond line\n");
    editor.setSelection(0, 0, 0, 5);
    // Maps a line and index to a viewport point: the character's left x and its line's top y,
    // moved 2 pixels down so the press lands inside the line.
    const auto pointOf = [&](int line, int index) {
        const long pos = editor.positionFromLineIndex(line, index);
        return QPointF(editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos),
                       editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos) +
                           2);
    };
    const auto rightClick = [&](QPointF at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, editor.viewport()->mapToGlobal(at),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &press);
    };
    rightClick(pointOf(0, 2));
    EXPECT_TRUE(editor.hasSelectedText()); // inside the selection: kept

    // Outside the selection the press clears it and puts the caret at (1, 3).
    rightClick(pointOf(1, 3));
    int line = -1, index = -1;
    editor.getCursorPosition(&line, &index);
    EXPECT_FALSE(editor.hasSelectedText());
    EXPECT_EQ(line, 1);
    EXPECT_EQ(index, 3);
}

// Every style takes the configured family, which by default resolves through
// InstalledFontFamily("Courier New"), and the size 11, while bold stays a property of each style.
TEST_F(EditorOptionsTest, LexerStylesTakeTheFontAndKeepTheirWeight) {
    QsciLexerCPP lexer;
    QFont bold("Serif", 20);
    bold.setBold(true);
    lexer.setFont(bold, QsciLexerCPP::Keyword);
    lexer.setFont(QFont("Serif", 20), QsciLexerCPP::Comment);
    editor.setLexer(&lexer);
    ApplyEditorOptions(editor, Read("FontSize=11\r\n"));
    for (int style : {int(QsciLexerCPP::Keyword), int(QsciLexerCPP::Comment)}) {
        EXPECT_EQ(lexer.font(style).family(), InstalledFontFamily("Courier New"));
        EXPECT_EQ(lexer.font(style).pointSize(), 11);
    }
    EXPECT_TRUE(lexer.font(QsciLexerCPP::Keyword).bold());
    EXPECT_FALSE(lexer.font(QsciLexerCPP::Comment).bold());
    // The lexer is local to this case while the editor is a fixture member, so it is detached
    // before the lexer is destroyed.
    editor.setLexer(nullptr);
}
