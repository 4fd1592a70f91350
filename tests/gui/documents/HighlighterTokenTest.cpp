/*
 * Tests looking up the token under a place. ApplyHighlighter attaches the fixture's highlighter
 * for a document type to an editor, and TokenAt or TokenAtPosition returns the token text, its
 * start and its attribute name. A table pairs each type index 0–7 with a sample file from the data
 * folder and lists probes of expected tokens. The same table drives a painting test that looks for
 * several saturated colours. Further tests cover blanks, places off the line, plain text,
 * characters outside the basic plane, and lookups on long lines that style only a neighbourhood
 * bounded by kTokenReach.
 */
#include "documents/EditorHighlighting.h"

#include "gui/documents/SyntaxFixture.h"

#include <QImage>
#include <QSet>

namespace {

// Reads a sample as UTF-8. A failed open is only a non-fatal expectation and yields empty text, so
// the probes then fail at their ASSERT on the token search.
QString Sample(const QString& name) {
    QFile file(QStringLiteral(KESTRUNE_SOURCE_DIR "/data/samples/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The token is looked up in its line; the probe points at its middle.
struct Probe {
    // Zero-based line of the sample that holds the token.
    int line;
    // Exact UTF-8 text of the token; the first occurrence of it in the line is the one probed.
    const char* token;
    // Scheme attribute name expected for the token.
    const char* attribute;
};

struct SampleCase {
    // Document type index passed to ApplyHighlighter; the table uses 0 for PHP through 7 for SQL.
    int type;
    const char* file;
    std::vector<Probe> probes;
};

const std::vector<SampleCase>& SampleCases() {
    // Built on the first call and shared by both tests that walk every sample.
    static const std::vector<SampleCase> cases = {
        {0,
         "index.php",
         {{0, "php", "Reserved Word"},
          {1, "// Главная страница каталога: список товаров с ценами.", "Comment"},
          {2, "require_once", "Reserved Word"},
          {2, "'lib/db.php'", "String"},
          {4, "define", "Identifier"},
          {4, "(", "Symbol"},
          {5, "$perPage", "Variable"},
          {5, "=", "Symbol"},
          {5, "20", "Number"},
          {9, "public", "Reserved Word"},
          {30, "Product", "Identifier"},
          {30, "$items", "Variable"},
          {38, "html", "Reserved Word"},
          {38, "lang", "Identifier"},
          {38, "\"ru\"", "String"}}},
        {1,
         "page.html",
         {{1, "html", "Tag"},
          {1, "lang", "Attribute"},
          {1, "\"ru\"", "String"},
          {4, "&mdash;", "Entity"},
          {6, "<!-- Форма обратной связи -->", "Comment"},
          {8, "function", "Reserved Word"},
          {8, "validate", "Identifier"},
          {11, "'Введите имя'", "String"}}},
        {2,
         "report.pl",
         {{1, "# Отчёт о продажах: суммы по месяцам из CSV-файла.", "Comment"},
          {5, "my", "Reserved Word"},
          {5, "$file", "Variable"},
          {5, "'sales.csv'", "String"},
          {12, "/^\\s*#/", "Regular Expression"},
          {14, "1.2", "Number"}}},
        {3,
         "style.css",
         {{0, "/* Оформление каталога */", "Comment"},
          {3, "body", "Selector"},
          {4, "font-family", "Property"},
          {4, ":", "Symbol"},
          {5, "13px", "Value"},
          {17, "important", "Reserved Word"}}},
        {4,
         "catalog.js",
         {{0, "// Фильтр каталога на странице товаров.", "Comment"},
          {1, "var", "Reserved Word"},
          {1, "catalog", "Identifier"},
          {1, "=", "Symbol"},
          {7, "\"GET\"", "String"},
          {9, "200", "Number"},
          {22, "/\\d+/", "Regular Expression"}}},
        {5,
         "backup.vbs",
         {{0, "' Резервная копия папки с сайтом", "Comment"},
          {1, "Option", "Reserved Word"},
          {3, "SOURCE_FOLDER", "Identifier"},
          {3, "\"C:\\www\\site\"", "String"},
          {17, "#2024-01-01#", "Number"},
          {19, "+", "Symbol"}}},
        {6,
         "catalog.xml",
         {{0, "<?", "Processing Instruction"},
          {1, "DOCTYPE", "Declaration"},
          {2, "<!-- Выгрузка каталога для партнёров -->", "Comment"},
          {3, "catalog", "Tag"},
          {3, "updated", "Attribute"},
          {3, "\"2024-03-01\"", "String"},
          {7, "<![CDATA[Объём 1,7 л, <b>быстрый</b> нагрев]]>", "CDATA"},
          {10, "&amp;", "Entity"}}},
        {7,
         "shop.sql",
         {{0, "-- Схема базы данных магазина", "Comment"},
          {1, "CREATE", "Reserved Word"},
          {1, "products", "Identifier"},
          {3, "120", "Number"},
          {9, "*", "Symbol"},
          {12, "'Чай%'", "String"}}},
    };
    return cases;
}

} // namespace

using HighlighterTokenTest = SyntaxFixture;

TEST_F(HighlighterTokenTest, EveryTypeNamesTheAttributeAndTokenOfItsSample) {
    for (const SampleCase& c : SampleCases()) {
        QsciScintilla editor;
        editor.setText(Sample(c.file));
        ApplyHighlighter(*syntax, editor, c.type);
        for (const Probe& p : c.probes) {
            const QString expected = QString::fromUtf8(p.token);
            // The start column is measured in the line's QString, e.g. "require_once" found at
            // some column c is probed at c + 6.
            const int start = static_cast<int>(editor.text(p.line).indexOf(expected));
            ASSERT_GE(start, 0) << c.file << " " << p.token;
            const HighlighterToken token =
                TokenAt(*syntax, editor, {p.line, start + static_cast<int>(expected.size()) / 2});
            const std::string where = std::string(c.file) + " " + p.token;
            EXPECT_EQ(token.AttributeName.toStdString(), p.attribute) << where;
            EXPECT_EQ(token.Token.toStdString(), p.token) << where;
            // Probing the middle must still report the token's own first column, so the lookup
            // reaches back to the start of the token.
            EXPECT_EQ(token.Start, (TTextPosition{p.line, start})) << where;
        }
    }
}

TEST_F(HighlighterTokenTest, BlanksPlainTextAndPositionsOffTheLineGiveNoName) {
    QsciScintilla editor;
    editor.setText("<?php\n$a  = 1;\n");
    ApplyHighlighter(*syntax, editor, 0);
    // Column 2 of "$a  = 1;" is the first of two blanks, reported together as one "Space" token.
    EXPECT_EQ(TokenAt(*syntax, editor, {1, 2}).AttributeName, "Space");
    EXPECT_EQ(TokenAt(*syntax, editor, {1, 2}).Token, "  ");
    // The line has 8 characters, so column 8 is past its last one and gives no token.
    EXPECT_TRUE(TokenAt(*syntax, editor, {1, 8}).Token.isEmpty()); // past the line's end
    EXPECT_TRUE(TokenAt(*syntax, editor, {9, 0}).Token.isEmpty());

    // The same lookup by editor position: the position of (1,1) falls inside "$a".
    const long position = editor.positionFromLineIndex(1, 1);
    EXPECT_EQ(TokenAtPosition(*syntax, editor, position).Token, "$a");

    // Plain text has no highlighter, so both the token and its name come back empty.
    ApplyHighlighter(*syntax, editor, PlainTextType);
    const HighlighterToken plain = TokenAt(*syntax, editor, {1, 0});
    EXPECT_TRUE(plain.Token.isEmpty());
    EXPECT_TRUE(plain.AttributeName.isEmpty());
}

TEST_F(HighlighterTokenTest, CharactersOutsideTheBasicPlaneCountOnce) {
    QsciScintilla editor;
    editor.setUtf8(true);
    editor.setText("<?php\n$s = '😀😀'; $name = 1;");
    ApplyHighlighter(*syntax, editor, 0);
    // "$name" starts after 11 characters, 13 UTF-16 units.
    for (int column : {11, 13, 15}) {
        const HighlighterToken token = TokenAt(*syntax, editor, {1, column});
        EXPECT_EQ(token.Token, "$name") << column;
        EXPECT_EQ(token.Start, (TTextPosition{1, 11})) << column;
    }
    EXPECT_EQ(TokenAt(*syntax, editor, {1, 6}).Token, "'😀😀'");
    // Column 6 is the first emoji, and the string token starts at its quote in column 5.
    EXPECT_EQ(TokenAt(*syntax, editor, {1, 6}).Start, (TTextPosition{1, 5}));
}

// Each sample, painted, shows several text colours of its scheme.
TEST_F(HighlighterTokenTest, EveryTypeIsVisiblyHighlighted) {
    for (const SampleCase& c : SampleCases()) {
        QsciScintilla editor;
        // A fixed size gives the grab enough painted text for the colour counts.
        editor.resize(700, 500);
        editor.setText(Sample(c.file));
        ApplyHighlighter(*syntax, editor, c.type);
        const QImage image = editor.grab().toImage();
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor color = image.pixelColor(x, y);
                // Saturation above 100 out of 255 keeps coloured pixels and drops black, white and
                // grey text and background.
                if (color.hsvSaturation() > 100)
                    ++counts[color.rgb()];
            }
        }
        int hues = 0;
        // A colour counts only with at least 30 pixels, so small stray groups of pixels do not add
        // hues.
        for (int count : counts)
            hues += count >= 30;
        EXPECT_GE(hues, 3) << c.file;
    }
}

TEST_F(HighlighterTokenTest, FarAlongALongLineOnlyThePlaceAndItsNeighbourhoodAreLookedAt) {
    QsciScintilla editor;
    editor.setUtf8(true);
    QString line = QStringLiteral("<?php ");
    for (int i = 0; i < 5000; ++i)
        line += QStringLiteral("$v%1 = f('ж', %1); ").arg(i);
    // The highlighter first: taking one styles the whole text, as a load never does.
    ApplyHighlighter(*syntax, editor, 0);
    editor.setText(line + QStringLiteral("\n/* ") + QString(3 * kTokenReach, u'x') + " */\n");
    // Nothing is styled yet, so the lookup itself has to style what it needs.
    ASSERT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED), 0);

    const int start = int(line.indexOf(QStringLiteral("$v4321 ")));
    // Column start + 2 is inside "$v4321", far along a line of 5000 statements.
    const HighlighterToken token = TokenAt(*syntax, editor, {0, start + 2});
    EXPECT_EQ(token.Token, "$v4321");
    EXPECT_EQ(token.AttributeName, "Variable");
    EXPECT_EQ(token.Start, (TTextPosition{0, start}));
    // The text is styled as far as the place's neighbourhood, not to its end.
    EXPECT_LT(editor.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED),
              editor.positionFromLineIndex(1, 0));

    // A token reaching further than that is cut where the neighbourhood ends.
    const int middle = 3 + 3 * kTokenReach / 2;
    // The middle is 3 + 1.5 × kTokenReach, the centre of the x-run, and the lookup looks only
    // kTokenReach either way. The token therefore starts at middle − kTokenReach, which is still
    // inside the run, and holds 2 × kTokenReach x's.
    const HighlighterToken comment = TokenAt(*syntax, editor, {1, middle});
    EXPECT_EQ(comment.AttributeName, "Comment");
    EXPECT_EQ(comment.Start, (TTextPosition{1, middle - kTokenReach}));
    EXPECT_EQ(comment.Token, QString(2 * kTokenReach, u'x'));
}
