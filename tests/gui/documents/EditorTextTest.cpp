#include "documents/EditorText.h"
#include "core/MemoryPages.h"

#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

// The editor keeps its text in two parts around a gap where the last edit was; the copy is the
// whole text wherever the gap stands, and leaves the gap there.
TEST(EditorText, IsTheWholeTextWhereverTheEditorsGapStands) {
    for (const qsizetype size : {qsizetype(40), qsizetype(kLargeTextBytes) + 40}) {
        QByteArray text(size, 'a');
        for (qsizetype i = 0; i < size; i += 7)
            text[i] = char('b' + i % 20);
        for (const qsizetype at : {qsizetype(0), size / 2, size}) {
            SCOPED_TRACE(std::to_string(size) + " at " + std::to_string(at));
            QsciScintilla editor;
            editor.setUtf8(true);
            SetEditorBytes(editor, text);
            // An insertion puts the gap right after it.
            editor.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, at, "\xd0\x96");
            QByteArray expected = text;
            expected.insert(at, "\xd0\x96");
            const long gap = editor.SendScintilla(QsciScintillaBase::SCI_GETGAPPOSITION);
            EXPECT_EQ(EditorBytes(editor), expected);
            EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETGAPPOSITION), gap);
        }
    }
}
