/*
 * Checks CtrlHoverLink, which marks the name under the mouse while Ctrl is held. The link is read
 * back as LinkStart, LinkLength and LinkLine, and it is drawn with two indicators and a
 * pointing-hand cursor. Releasing Ctrl clears it, and so does moving without Ctrl. Strings and
 * operators give no link, and moving onto a Cyrillic name leaves the earlier link in place.
 */
#include "documents/aids/CtrlHoverLink.h"

#include "support/EditorFixture.h"

namespace {

class CtrlHoverLinkTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        SetText("<?php\r\n$total = count($items) + Жук(\"text\");\r\n?>\r\n");
        link = new CtrlHoverLink(editor.get(), *syntax);
    }
    QString Linked() const {
        // Returns the linked text, or an empty string when no link is shown.
        return link->LinkShown() ? editor->text(int(link->LinkStart()),
                                                int(link->LinkStart() + link->LinkLength()))
                                 : QString();
    }
    CtrlHoverLink* link = nullptr;
};

} // namespace

TEST_F(CtrlHoverLinkTest, NamesUnderTheMouseWhileCtrlIsHeld) {
    struct Case {
        int index;
        QString linked;
    } cases[] = {
        {2, "$total"},            // a variable
        {10, "count"},            // an identifier
        {17, "$items"}, {32, ""}, // inside a string
        {7, ""},                  // an operator
    };
    for (const auto& c : cases) {
        Move(PointAt(1, c.index), Qt::ControlModifier);
        EXPECT_EQ(Linked(), c.linked) << c.index;
        if (!c.linked.isEmpty()) {
            EXPECT_EQ(link->LinkLine(), 1);
        }
    }
}

TEST_F(CtrlHoverLinkTest, ShownUnderlinedInBlueAndClearedWhenCtrlIsReleased) {
    // Index 2 lies within "$total".
    Move(PointAt(1, 2), Qt::ControlModifier);
    ASSERT_TRUE(link->LinkShown());
    const long on = editor->SendScintilla(Sci::SCI_INDICATORALLONFOR, link->LinkStart());
    EXPECT_EQ(__builtin_popcountl(on), 2); // underline and blue text
    EXPECT_EQ(editor->viewport()->cursor().shape(), Qt::PointingHandCursor);
    // A Ctrl key event, which this test treats as the release, removes the link, its indicators
    // and the hand cursor.
    Key(Qt::Key_Control);
    EXPECT_FALSE(link->LinkShown());
    EXPECT_EQ(
        editor->SendScintilla(Sci::SCI_INDICATORALLONFOR, editor->positionFromLineIndex(1, 2)), 0);
    EXPECT_NE(editor->viewport()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(CtrlHoverLinkTest, NoLinkWithoutCtrlAndCyrillicNamesChangeNothing) {
    Move(PointAt(1, 2));
    EXPECT_FALSE(link->LinkShown());
    Move(PointAt(1, 2), Qt::ControlModifier);
    // Index 26 is inside the Cyrillic name, and the link stays on "$total".
    Move(PointAt(1, 26), Qt::ControlModifier); // on Жук
    EXPECT_EQ(Linked(), QString("$total"));
    // Moving without Ctrl clears the link wherever the mouse is.
    Move(PointAt(1, 26));
    EXPECT_FALSE(link->LinkShown());
}
