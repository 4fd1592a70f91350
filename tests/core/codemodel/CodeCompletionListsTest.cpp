#include "core/codemodel/CodeCompletionLists.h"
#include "core/codemodel/DisplayMarkup.h"
#include "core/codemodel/HintList.h"
#include "core/codemodel/Signature.h"
#include "core/php/PHPParser.h"
#include "core/php/Signatures.h"

#include <gtest/gtest.h>

namespace {

void Parse(const QByteArray& text, const QString& fileName) {
    CodeModel().Clear();
    TPHPParser parser(text, true);
    parser.FileName = fileName;
    parser.Parse();
}

} // namespace

TEST(CodeCompletionLists, ModelEntriesInTheirFixedOrderThenTheVocabulary) {
    Parse("<?php\r\n$g = 'a';\r\nfunction tick() { }\r\n"
          "class Shape {\r\n  var $sides = 4;\r\n"
          "  function area($w, $h = 1) { return $w * $h; }\r\n}\r\n",
          "shapes.php");
    const TCompletionLists lists = CodeCompletionLists(CodeModel(), {"shown"}, {"strlen()"});
    EXPECT_EQ(lists.Insert, QStringList({"Shape", "area()", "tick()", "$sides", "$g", "strlen()"}));
    QStringList shown;
    for (const QString& display : lists.Display)
        shown << PlainDisplayText(display);
    EXPECT_EQ(shown,
              QStringList({" class   Shape (4)", " func  area ( w [, h ] )", " void  tick ( void )",
                           " Int  sides = 4;", " string  g = 'a';", "shown"}));
}

TEST(CodeCompletionLists, EmptyModelOffersOnlyTheVocabulary) {
    CodeModel().Clear();
    const TCompletionLists lists = CodeCompletionLists(CodeModel(), {"a", "b"}, {"x", "y"});
    EXPECT_EQ(lists.Display, QStringList({"a", "b"}));
    EXPECT_EQ(lists.Insert, QStringList({"x", "y"}));
}

TEST(CodeCompletionLists, DocumentHintsSplitIntoTheHintParts) {
    Parse("<?php function area($w, $h = 1) { return $w * $h; }\r\nfunction tick() { }",
          "shapes.php");
    THintList hints;
    hints.SetLines(DocumentHintLines(CodeModel()));
    EXPECT_EQ(hints.Find("AREA"), "func area ( w [, h ] ) - User function - shapes.php");
    EXPECT_EQ(hints.Find("tick"), "void tick ( void ) - User function - shapes.php");
    const TSignatureParts parts = SplitSignature(*hints.Find("area"));
    EXPECT_EQ(parts.ParamsPart, "( w [, h ] ) ");
    EXPECT_EQ(parts.Description, "User function - shapes.php");
}
