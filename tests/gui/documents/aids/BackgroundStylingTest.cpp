#include "documents/aids/BackgroundStyling.h"

#include "support/EditorFixture.h"

#include <QElapsedTimer>

namespace {

using BackgroundStylingTest = EditorFixture;

TEST_F(BackgroundStylingTest, ALoadedTextIsStyledWhileIdleAndOnlyOnce) {
    QString text = QStringLiteral("<?php\r\n");
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("$v%1 = \"(%1)\"; // line %1\r\n").arg(i);
    editor->setText(text);
    auto* styling = new BackgroundStyling(editor.get());
    styling->Start();
    EXPECT_TRUE(styling->Running());
    EXPECT_EQ(editor->SendScintilla(Sci::SCI_GETIDLESTYLING), Sci::SC_IDLESTYLING_ALL);

    // The editor styles a piece each time the event loop is idle.
    const long length = editor->SendScintilla(Sci::SCI_GETLENGTH);
    QElapsedTimer waited;
    waited.start();
    while (editor->SendScintilla(Sci::SCI_GETENDSTYLED) < length && waited.elapsed() < 60000)
        QApplication::processEvents();
    ASSERT_EQ(editor->SendScintilla(Sci::SCI_GETENDSTYLED), length);
    EXPECT_EQ(editor->SendScintilla(Sci::SCI_GETSTYLEAT, length - 3),
              editor->SendScintilla(Sci::SCI_GETSTYLEAT, editor->positionFromLineIndex(1, 20)));

    // Once it is all styled, an edit near the top restyles no more than the editor shows.
    styling->CheckDone();
    EXPECT_FALSE(styling->Running());
    EXPECT_EQ(editor->SendScintilla(Sci::SCI_GETIDLESTYLING), Sci::SC_IDLESTYLING_NONE);
    editor->insertAt(QStringLiteral("$x = 1;\r\n"), 1, 0);
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    EXPECT_LT(editor->SendScintilla(Sci::SCI_GETENDSTYLED), length / 2);
}

} // namespace
