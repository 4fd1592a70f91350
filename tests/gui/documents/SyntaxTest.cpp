/*
 * Tests TSyntax and THighlighter together: scheme files are read the first time a type is needed
 * and only then, a scheme's attributes map onto lexer styles, every editor of a type shares one
 * highlighter, edited schemes can be saved or reverted, the editor font reaches all styles, and
 * lexers map back to type indexes. Type 0 uses the HTML lexer's PHP styles, 3 is CSS, 7 is SQL,
 * and PlainTextType means no lexer. Colours are Scintilla colour values, where red is the low
 * byte, so a scheme Foreground of 255 reads back as 0x0000FF.
 */
#include "core/syntax/SchemeDefaults.h"
#include "documents/EditorHighlighting.h"

#include "gui/documents/SyntaxFixture.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qscilexerhtml.h>
#include <cstdlib>

namespace {

constexpr int kPhpComment = QsciLexerHTML::PHPComment;
constexpr int kPhpKeyword = QsciLexerHTML::PHPKeyword;
constexpr int kPhpDefault = QsciLexerHTML::PHPDefault;
constexpr int kSqlComment = 1;

} // namespace

using SyntaxTest = SyntaxFixture;

TEST_F(SyntaxTest, SchemeIsReadWhenTheTypeIsFirstNeededAndOnlyThen) {
    QsciScintilla php;
    ApplyHighlighter(*syntax, php, 0);
    // Applying type 0 loads only its scheme; every other type stays unread.
    EXPECT_TRUE(syntax->SchemeLoaded[0]);
    for (int i = 1; i < DocumentTypeCount; ++i)
        EXPECT_FALSE(syntax->SchemeLoaded[i]) << i;

    // Written after start-up: only a lazy read can see it.
    PutScheme("SQL.ini", "[Comment]\r\nForeground=255\r\n");
    QsciScintilla sql;
    ApplyHighlighter(*syntax, sql, 7);
    EXPECT_TRUE(syntax->SchemeLoaded[7]);
    // The file written after construction is still picked up, because reading waits until type 7
    // is first applied.
    EXPECT_EQ(Fore(sql, kSqlComment), 0x0000FF);

    // Read once: later changes to the file wait for the options dialog.
    PutScheme("SQL.ini", "[Comment]\r\nForeground=65280\r\n");
    // The rewrite to 65280 is ignored and the colour from the first read remains.
    ApplyHighlighter(*syntax, sql, 7);
    EXPECT_EQ(Fore(sql, kSqlComment), 0x0000FF);
}

TEST_F(SyntaxTest, ASchemeWithOnlyCommentForegroundChangesOnlyThatColour) {
    PutScheme("php.ini", "[Comment]\r\nForeground=255\r\n");
    QsciScintilla untouched;
    // Built directly rather than through syntax, so it carries the lexer's look without any scheme
    // file.
    THighlighter reference(0);
    untouched.setLexer(reference.Lexer());

    QsciScintilla editor;
    ApplyHighlighter(*syntax, editor, 0);
    // The defaults for type 0, with only attribute 0's foreground taken from the file.
    Scheme expected = DefaultScheme(0);
    expected[0].Foreground = 255;
    EXPECT_EQ(syntax->Highlighter(0)->Attributes(), expected);
    const THighlighter* php = syntax->Highlighter(0);
    for (int style = 0; style < 128; ++style) {
        EXPECT_EQ(Back(editor, style), Back(untouched, style)) << style;
        // Every style mapped to attribute 0 must take the new colour, and all 128 styles keep
        // their background.
        const bool comment = php->AttributeOfStyle(style) == 0;
        EXPECT_EQ(Fore(editor, style), comment ? 0x0000FF : Fore(untouched, style)) << style;
    }
    EXPECT_EQ(Fore(editor, kPhpComment), 0x0000FF);
    // Italic remains as before, showing that a scheme without Style leaves the style alone.
    EXPECT_TRUE(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETITALIC, kPhpComment));
}

TEST_F(SyntaxTest, DocumentsOfOneTypeShareItsHighlighter) {
    QsciScintilla first;
    QsciScintilla second;
    ApplyHighlighter(*syntax, first, 0);
    ApplyHighlighter(*syntax, second, 0);
    // Both editors hold the same lexer object.
    EXPECT_EQ(first.lexer(), second.lexer());

    THighlighter* php = syntax->Highlighter(0);
    SchemeAttribute comment = php->Attributes()[0];
    comment.Foreground = ColorRefOfRgb(0x00AA00);
    // One change on the shared highlighter repaints every editor of that type.
    php->SetAttribute(0, comment);
    EXPECT_EQ(Fore(first, kPhpComment), ColorRefOfRgb(0x00AA00));
    EXPECT_EQ(Fore(second, kPhpComment), ColorRefOfRgb(0x00AA00));

    // The plain-text attribute's background shows under every attribute without one of its own.
    SchemeAttribute space = php->Attributes()[4];
    space.Background = ColorRefOfRgb(0xFFFFF0);
    php->SetAttribute(4, space);
    // Style 32 is Scintilla's default style, which also takes the plain-text background.
    for (int style : {kPhpComment, kPhpKeyword, kPhpDefault, 32})
        EXPECT_EQ(Back(second, style), ColorRefOfRgb(0xFFFFF0)) << style;
}

TEST_F(SyntaxTest, SavedEditsStayAndRevertedOnesGo) {
    THighlighter* css = syntax->Highlighter(3);
    SchemeAttribute comment = css->Attributes()[0];
    comment.Style = StyleBold | StyleUnderline;
    css->SetAttribute(0, comment);
    // Tag marks the highlighter as edited; both saving and reverting clear it.
    css->Tag = 1;
    syntax->SaveScheme(3);
    EXPECT_EQ(css->Tag, 0);
    EXPECT_TRUE(QFile::exists(home.filePath("Syntax/Css.ini")));

    comment.Foreground = ColorRefOfRgb(0xFF0000);
    css->SetAttribute(0, comment);
    css->Tag = 1;
    // Reverting goes back to the saved file, not the defaults: the saved bold and underline remain
    // and only the unsaved colour is dropped.
    syntax->RevertScheme(3);
    EXPECT_EQ(css->Tag, 0);
    EXPECT_EQ(css->Attributes()[0].Foreground, DefaultScheme(3)[0].Foreground);
    EXPECT_EQ(css->Attributes()[0].Style, StyleBold | StyleUnderline);
}

TEST_F(SyntaxTest, TheEditorFontAppliesToEveryStyleWithTheAttributeStyleBits) {
    QsciScintilla editor;
    QFont font("DejaVu Sans Mono");
    font.setPointSize(13);
    editor.setFont(font);
    ApplyHighlighter(*syntax, editor, 0);
    auto family = [&](int style) {
        char name[128] = {};
        editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, style, name);
        return QString::fromUtf8(name);
    };
    auto size = [&](int style) {
        return editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, style);
    };
    // QScintilla hands Qt's weight over negated.
    auto bold = [&](int style) {
        // The absolute value undoes the negation before comparing with Qt's bold weight.
        return std::abs(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETWEIGHT, style)) >=
               QFont::Bold;
    };
    for (int style : {0, 1, kPhpComment, kPhpKeyword, kPhpDefault}) {
        EXPECT_EQ(family(style), "DejaVu Sans Mono") << style;
        EXPECT_EQ(size(style), 13) << style;
    }
    EXPECT_TRUE(bold(kPhpKeyword));
    EXPECT_FALSE(bold(kPhpDefault));

    // Editors of one type share the font with the highlighter.
    font.setPointSize(15);
    // The font set on the shared highlighter reaches editors already using it, and the keyword
    // style stays bold.
    syntax->Highlighter(0)->SetFont(font);
    EXPECT_EQ(size(kPhpKeyword), 15);
    EXPECT_TRUE(bold(kPhpKeyword));
    QsciScintilla other;
    other.setFont(font);
    ApplyHighlighter(*syntax, other, 0);
    EXPECT_EQ(size(kPhpComment), 15);

    ApplyHighlighter(*syntax, editor, PlainTextType);
    // Plain text removes the lexer, yet the default style keeps the family and the 15-point size.
    EXPECT_EQ(editor.lexer(), nullptr);
    EXPECT_EQ(family(QsciScintillaBase::STYLE_DEFAULT), "DejaVu Sans Mono");
    EXPECT_EQ(size(QsciScintillaBase::STYLE_DEFAULT), 15);
}

TEST_F(SyntaxTest, IndexOfKnowsOnlyItsOwnLexers) {
    QsciLexerHTML stranger;
    // A lexer the syntax did not create, or none at all, counts as plain text.
    EXPECT_EQ(syntax->IndexOf(&stranger), PlainTextType);
    EXPECT_EQ(syntax->IndexOf(nullptr), PlainTextType);
    for (int i = 0; i < DocumentTypeCount; ++i) {
        EXPECT_EQ(syntax->IndexOf(syntax->Highlighter(i)->Lexer()), i);
        // Menu indexes run 2 ahead of type indexes for every type.
        EXPECT_EQ(syntax->MenuIndexOf(syntax->Highlighter(i)->Lexer()), i + 2);
    }
    EXPECT_EQ(syntax->Highlighter(PlainTextType), nullptr);
}

// The scheme governs the whole look: every style the lexer knows shows some attribute, and
// every attribute shows some style.
TEST_F(SyntaxTest, AttributesAndLexerStylesCoverEachOther) {
    for (int type = 0; type < DocumentTypeCount; ++type) {
        const THighlighter* highlighter = syntax->Highlighter(type);
        std::vector<bool> shown(highlighter->Attributes().size());
        // A style with no attribute must have an empty description, that is, one the lexer does
        // not use.
        for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style) {
            const int attribute = highlighter->AttributeOfStyle(style);
            if (attribute >= 0)
                shown[static_cast<size_t>(attribute)] = true;
            else
                EXPECT_TRUE(highlighter->Lexer()->description(style).isEmpty())
                    << type << " style " << style;
        }
        // Each attribute must have been reached by at least one style.
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(shown[i]) << type << " " << highlighter->Attributes()[i].Name.toStdString();
    }
}
