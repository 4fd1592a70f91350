/*
 * Tests the text shown as function hints. ParamText renders a parameter list with the optional
 * part in brackets. SignatureLine adds the return type, name and file. DocumentHintLines makes one
 * "name=signature" line per function in a model.
 */
#include "core/php/Signatures.h"

#include <gtest/gtest.h>

namespace {

TPHPParam Param(const char* name, bool hasDefault) {
    TPHPParam param;
    param.Name = QString::fromUtf8(name);
    param.HasDefault = hasDefault;
    return param;
}

// ReturnType defaults to "func" and the file is always shapes.php, which is why both appear in the
// expected lines.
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
        {{Param("w", false)}, " w"},
        {{Param("w", false), Param("h", true)}, " w [, h ]"},
        {{Param("x", true)}, " [ x ]"},
        {{Param("a", true), Param("b", true), Param("c", false)}, " [ a [, b, c ]]"},
        {{Param("a", false), Param("b", true), Param("c", true)}, " a [, b [, c ]]"},
    };
    // An empty list gives " void". Each parameter with a default opens a bracket, later parameters
    // stay inside it even without a default, and all brackets close at the end. So a, b, c with
    // defaults on a and b gives " [ a [, b, c ]]".
    for (const Case& c : cases)
        EXPECT_EQ(ParamText(*Function("f", c.params)), QString::fromUtf8(c.text)) << c.text;
}

TEST(Signatures, SignatureLineNamesTypeParametersAndFile) {
    EXPECT_EQ(SignatureLine(*Function("area", {Param("w", false), Param("h", true)})),
              QStringLiteral("func area ( w [, h ] ) - User function - shapes.php"));
    EXPECT_EQ(SignatureLine(*Function("tick", {}, QStringLiteral("void"))),
              QStringLiteral("void tick ( void ) - User function - shapes.php"));
}

TEST(Signatures, HintLinesListFunctionsThenMethodsInModelOrder) {
    TPHPDefinition model;
    auto owner = std::make_unique<TPHPClass>();
    owner->Functions.push_back(Function("area", {Param("w", false)}));
    owner->Functions.push_back(Function("grow", {}));
    model.Add(std::move(owner));
    model.Add(Function("tick", {}, QStringLiteral("void")));
    model.Add(Function("tock", {Param("n", true)}));
    // The class was added first, yet the model's own functions come before the class's methods.
    // Each group keeps the order it was added in.
    EXPECT_EQ(DocumentHintLines(model),
              QStringList({"tick=void tick ( void ) - User function - shapes.php",
                           "tock=func tock ( [ n ] ) - User function - shapes.php",
                           "area=func area ( w ) - User function - shapes.php",
                           "grow=func grow ( void ) - User function - shapes.php"}));
}
