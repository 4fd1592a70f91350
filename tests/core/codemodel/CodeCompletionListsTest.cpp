/*
 * Tests how a parsed PHP model becomes completion entries and hint lines. CodeCompletionLists puts
 * the model's entries ahead of the given display and insert vocabularies. DocumentHintLines gives
 * lines that THintList looks up and SplitSignature splits into parts.
 */
#include "core/codemodel/CodeCompletionLists.h"
#include "core/codemodel/DisplayMarkup.h"
#include "core/codemodel/HintList.h"
#include "core/codemodel/Signature.h"
#include "core/php/PHPParser.h"
#include "core/php/Signatures.h"

#include <gtest/gtest.h>

namespace {

// The file name set here is the one shown in each hint's description.
void Parse(TPHPDefinition& model, const QByteArray& text, const QString& fileName) {
    TPHPParser parser(text, true, model);
    parser.FileName = fileName;
    parser.Parse();
}

} // namespace

TEST(CodeCompletionLists, ModelEntriesInTheirFixedOrderThenTheVocabulary) {
    TPHPDefinition model;
    Parse(model,
          "<?php\r\n$g = 'a';\r\nfunction tick() { }\r\n"
          "class Shape {\r\n  var $sides = 4;\r\n"
          "  function area($w, $h = 1) { return $w * $h; }\r\n}\r\n",
          "shapes.php");
    const TCompletionLists lists = CodeCompletionLists(model, {"shown"}, {"strlen()"});
    // The model's entries come in this order: class, method, function, property, global. The two
    // vocabularies are appended separately, so "shown" goes only to Display and "strlen()" only to
    // Insert.
    EXPECT_EQ(lists.Insert, QStringList({"Shape", "area()", "tick()", "$sides", "$g", "strlen()"}));
    QStringList shown;
    for (const QString& display : lists.Display)
        shown << PlainDisplayText(display);
    EXPECT_EQ(shown,
              QStringList({" class   Shape (4)", " func  area ( w [, h ] )", " void  tick ( void )",
                           " Int  sides = 4;", " string  g = 'a';", "shown"}));
}

TEST(CodeCompletionLists, EmptyModelOffersOnlyTheVocabulary) {
    const TPHPDefinition model;
    // With nothing parsed, each list is exactly its own vocabulary, even though the two differ.
    const TCompletionLists lists = CodeCompletionLists(model, {"a", "b"}, {"x", "y"});
    EXPECT_EQ(lists.Display, QStringList({"a", "b"}));
    EXPECT_EQ(lists.Insert, QStringList({"x", "y"}));
}

TEST(CodeCompletionLists, DocumentHintsSplitIntoTheHintParts) {
    TPHPDefinition model;
    Parse(model, "<?php function area($w, $h = 1) { return $w * $h; }\r\nfunction tick() { }",
          "shapes.php");
    THintList hints;
    hints.SetLines(DocumentHintLines(model));
    // Lookup ignores case, and a parameter with a default is shown in brackets.
    EXPECT_EQ(hints.Find("AREA"), "func area ( w [, h ] ) - User function - shapes.php");
    EXPECT_EQ(hints.Find("tick"), "void tick ( void ) - User function - shapes.php");
    const TSignatureParts parts = SplitSignature(*hints.Find("area"));
    EXPECT_EQ(parts.ParamsPart, "( w [, h ] ) ");
    EXPECT_EQ(parts.Description, "User function - shapes.php");
}
