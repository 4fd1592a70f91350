/*
 * Checks that MarkCheckedLines puts the error and warning markers on the editor lines that its
 * findings name, and that each call wipes the marks of the call before it. Information rows,
 * non-numeric line fields and lines past the end of the text get no mark.
 */
#include "run/CheckedLineMarks.h"

#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

namespace {

// Collects the zero-based indexes of the lines whose marker mask has bit `marker` set, because
// markersAtLine returns one bit per marker number.
QList<int> MarkedLines(QsciScintilla& editor, int marker) {
    QList<int> lines;
    for (int line = 0; line < editor.lines(); ++line)
        if (editor.markersAtLine(line) & (1u << marker))
            lines << line;
    return lines;
}

} // namespace

TEST(CheckedLineMarks, MarksErrorAndWarningLinesUntilTheNextCheck) {
    QsciScintilla editor;
    editor.setText("<?php\n\n\nfunction f( {\n\n$x = 1;\n");
    MarkCheckedLines(editor, {{TDebugInfo::Error, "4", "e", "/a.php"},
                              {TDebugInfo::Warning, "6", "w", "/a.php"},
                              {TDebugInfo::Information, "1", "i", "/a.php"},
                              {TDebugInfo::Error, "abc", "no line", "/a.php"},
                              {TDebugInfo::Error, "99", "past the end", "/a.php"}});
    EXPECT_EQ(MarkedLines(editor, kCheckErrorMarker), QList<int>({3}));
    EXPECT_EQ(MarkedLines(editor, kCheckWarningMarker), QList<int>({5}));

    MarkCheckedLines(editor, {{TDebugInfo::Error, "1", "e", "/a.php"}});
    EXPECT_EQ(MarkedLines(editor, kCheckErrorMarker), QList<int>({0}));
    EXPECT_TRUE(MarkedLines(editor, kCheckWarningMarker).isEmpty());

    MarkCheckedLines(editor, {{TDebugInfo::Information, "", "clean", "/a.php"}});
    EXPECT_TRUE(MarkedLines(editor, kCheckErrorMarker).isEmpty());
}
