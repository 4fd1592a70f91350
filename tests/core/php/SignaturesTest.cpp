#include "core/php/Signatures.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TPHPFunction> Function(const QString& name, std::vector<TPHPParam> params,
                                       const QString& returnType = QStringLiteral("func")) {
    auto function = std::make_unique<TPHPFunction>();
    function->Name = name;
    function->Params = std::move(params);
    function->ReturnType = returnType;
    function->FileName = QStringLiteral("shapes.php");
    return function;
}

} // namespace

TEST(Signatures, ParamTextBracketsOptionalParameters) {
    struct Case {
        std::vector<TPHPParam> params;
        const char* text;
    } cases[] = {
        {{}, " void"},
        {{{"w", false}}, " w"},
        {{{"w", false}, {"h", true}}, " w [, h ]"},
        {{{"x", true}}, " [ x ]"},
        {{{"a", true}, {"b", true}, {"c", false}}, " [ a [, b, c ]]"},
        {{{"a", false}, {"b", true}, {"c", true}}, " a [, b [, c ]]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParamText(*Function("f", c.params)), QString::fromUtf8(c.text)) << c.text;
}

TEST(Signatures, SignatureLineNamesTypeParametersAndFile) {
    EXPECT_EQ(SignatureLine(*Function("area", {{"w", false}, {"h", true}})),
              QStringLiteral("func area ( w [, h ] ) - User function - shapes.php"));
    EXPECT_EQ(SignatureLine(*Function("tick", {}, QStringLiteral("void"))),
              QStringLiteral("void tick ( void ) - User function - shapes.php"));
}

TEST(Signatures, HintLinesListFunctionsThenMethodsInModelOrder) {
    TPHPDefinition model;
    auto owner = std::make_unique<TPHPClass>();
    owner->Functions.push_back(Function("area", {{"w", false}}));
    owner->Functions.push_back(Function("grow", {}));
    model.Add(std::move(owner));
    model.Add(Function("tick", {}, QStringLiteral("void")));
    model.Add(Function("tock", {{"n", true}}));
    EXPECT_EQ(DocumentHintLines(model),
              QStringList({"tick=void tick ( void ) - User function - shapes.php",
                           "tock=func tock ( [ n ] ) - User function - shapes.php",
                           "area=func area ( w ) - User function - shapes.php",
                           "grow=func grow ( void ) - User function - shapes.php"}));
}
