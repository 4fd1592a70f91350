// The template and correction lists shipped in "Patterns".
#include "core/codemodel/AutoComplete.h"
#include "core/codemodel/AutoCorrect.h"
#include "core/text/TextCodec.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Points at the source tree's data directory, a path fixed at build time; the trailing slash lets
// file names be appended.
const QString kPatterns = QStringLiteral(KESTRUNE_SOURCE_DIR "/data/Patterns/");

} // namespace

TEST(ShippedPatterns, TemplatesHaveDistinctNamesCommentsAndACaret) {
    const TAutoComplete engine(kPatterns + TAutoComplete::kFileName, kDefaultAnsiCodePage);
    ASSERT_GE(engine.Templates().size(), 30);
    QSet<QString> names;
    for (const TCodeTemplate& item : engine.Templates()) {
        SCOPED_TRACE(item.Name.toStdString());
        // Names are compared in lower case, so two templates that differ only in case count as
        // duplicates, and the required names below are looked up in lower case.
        EXPECT_FALSE(names.contains(item.Name.toLower()));
        names.insert(item.Name.toLower());
        EXPECT_FALSE(item.Comment.isEmpty());
        EXPECT_TRUE(item.Text.contains(u'|'));
        // Written back, the file reads the same.
        EXPECT_EQ(TAutoComplete::Parse(TAutoComplete::Lines({item})), QList<TCodeTemplate>{item});
    }
    for (const char* name : {"for", "foreach", "while", "class", "function", "try", "pdoselect",
                             "html5", "jsfunction"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    // Queries bind their values; none is built from strings.
    for (const TCodeTemplate& item : engine.Templates())
        EXPECT_FALSE(item.Text.contains(QStringLiteral("->prepare(")) &&
                     item.Text.contains(QStringLiteral("' . $")))
            << item.Name.toStdString();
}

TEST(ShippedPatterns, CorrectionsAreDistinctWordsFixingPhpTypos) {
    const TAutoCorrect engine(kPatterns + TAutoCorrect::kFileName, kDefaultAnsiCodePage);
    ASSERT_GE(engine.Items().size(), 20);
    QSet<QString> originals;
    for (const QString& item : engine.Items()) {
        SCOPED_TRACE(item.toStdString());
        // Original and Replacement split one stored item, and neither side may be empty.
        const QString original = TAutoCorrect::Original(item);
        EXPECT_FALSE(original.isEmpty());
        EXPECT_FALSE(TAutoCorrect::Replacement(item).isEmpty());
        EXPECT_FALSE(originals.contains(original.toLower()));
        originals.insert(original.toLower());
    }
    for (const auto& [typed, fixed] : {std::pair{"fucntion", "function"},
                                       {"retrun", "return"},
                                       {"pubilc", "public"},
                                       {"ehco", "echo"}}) {
        // Correct gives an empty optional for a word it has no entry for, so each typo here must
        // have one.
        const auto correction = engine.Correct(QString::fromLatin1(typed));
        ASSERT_TRUE(correction) << typed;
        EXPECT_EQ(correction->Text, QString::fromLatin1(fixed));
    }
}
