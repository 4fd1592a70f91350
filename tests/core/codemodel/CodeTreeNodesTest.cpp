/*
 * Tests CodeTreeNodes, which turns a parser's results into five fixed groups: includes, constants,
 * variables, functions and classes, with class members nested under their class. The test writes
 * an included file into a temp dir and points BasePath at it so the parser reads it. It then
 * checks that only the document's own elements appear and that each node's Start, Length, NamePos
 * and Line lead back into the text.
 */
#include "core/codemodel/CodeTreeNodes.h"
#include "core/php/PHPParser.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList Names(const std::vector<TCodeNode>& nodes) {
    QStringList names;
    for (const TCodeNode& node : nodes)
        names << node.Info.Name;
    return names;
}

} // namespace

TEST(CodeTreeNodes, FiveGroupsWithTheDocumentsOwnElementsInSourceOrder) {
    QTemporaryDir dir;
    {
        // The enclosing block closes the file, so its contents are on disk before the parser
        // follows the include.
        QFile lib(dir.filePath("lib.php"));
        ASSERT_TRUE(lib.open(QIODevice::WriteOnly));
        lib.write("<?php function libFunc() {} class LibClass { } ?>");
    }
    const QByteArray text = "<?php\r\n"
                            "include 'lib.php';\r\n"
                            "define('LIMIT', 10);\r\n"
                            "$total = 0;\r\n"
                            "function tick() { }\r\n"
                            "class Shape {\r\n"
                            "  var $sides = 4;\r\n"
                            "  function area($w, $h = 1) { return $w * $h; }\r\n"
                            "}\r\n";
    TPHPDefinition model;
    TPHPParser parser(text, true, model);
    parser.FileName = "shapes.php";
    parser.BasePath = dir.path() + "/";
    parser.Parse();
    const std::vector<TCodeNode> groups = CodeTreeNodes(parser);

    ASSERT_EQ(Names(groups),
              QStringList({"Includes", "Constants", "Variables", "Functions", "Classes"}));
    for (const TCodeNode& group : groups) {
        // Group nodes do not point into the text, so their NamePos is -1.
        EXPECT_EQ(group.Info.NamePos, -1);
        EXPECT_EQ(group.Info.Kind, ckGroup);
    }
    EXPECT_EQ(Names(groups[0].Children), QStringList({"lib.php"}));
    EXPECT_EQ(Names(groups[1].Children), QStringList({"LIMIT"}));
    EXPECT_EQ(Names(groups[2].Children), QStringList({"total"}));
    // Only the document's own function, not the one of the included file.
    EXPECT_EQ(Names(groups[3].Children), QStringList({"tick"}));
    ASSERT_EQ(Names(groups[4].Children), QStringList({"Shape"}));
    EXPECT_EQ(Names(groups[4].Children[0].Children), QStringList({"sides", "area"}));

    const TCodeInfo& include = groups[0].Children[0].Info;
    EXPECT_EQ(include.Kind, ckInclude);
    // Start and NamePos are 1-based, hence the "- 1". The include spans its ";", while the
    // property "$sides = 4" does not.
    EXPECT_EQ(text.mid(include.Start - 1, include.Length), "include 'lib.php';");
    const TCodeInfo& sides = groups[4].Children[0].Children[0].Info;
    EXPECT_EQ(sides.Kind, ckVariable);
    EXPECT_EQ(sides.Line, 7);
    EXPECT_EQ(text.mid(sides.Start - 1, sides.Length), "$sides = 4");
    EXPECT_EQ(text.mid(sides.NamePos - 1, 5), "sides");
    EXPECT_EQ(groups[4].Children[0].Info.Kind, ckClass);
    EXPECT_EQ(groups[4].Children[0].Children[1].Info.Kind, ckFunction);
    EXPECT_EQ(groups[3].Children[0].Info.Kind, ckFunction);
    // The constant made by define() is of kind ckVariable, even though it sits in the Constants
    // group.
    EXPECT_EQ(groups[1].Children[0].Info.Kind, ckVariable);
}

TEST(CodeTreeNodes, TextWithoutPhpShowsFiveEmptyGroups) {
    TPHPDefinition model;
    // With no "<?php", nothing is parsed, but all five groups are still returned, each one empty.
    TPHPParser parser("<html><body>'quoted' text</body></html>", true, model);
    parser.Parse();
    const std::vector<TCodeNode> groups = CodeTreeNodes(parser);
    ASSERT_EQ(groups.size(), 5u);
    for (const TCodeNode& group : groups)
        EXPECT_TRUE(group.Children.empty()) << group.Info.Name.toStdString();
}
