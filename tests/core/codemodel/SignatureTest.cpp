/*
 * Tests how a hint such as "func area ( w [, h ] ) - User function - shapes.php" is cut apart.
 * SplitSignature returns the return, name, parameter and description parts. WidestHintText picks
 * the longer side of the first dash. SplitParamsAt splits the parameter part around the n-th
 * parameter, counted from 1.
 */
#include "core/codemodel/Signature.h"

#include <gtest/gtest.h>

TEST(Signature, SplitsIntoReturnNameParamsAndDescription) {
    const TSignatureParts parts =
        SplitSignature("func area ( w [, h ] ) - User function - shapes.php");
    // The parts keep the spaces around them: the return part ends in a space, and the name part
    // has a space on each side.
    EXPECT_EQ(parts.ReturnPart, "func ");
    EXPECT_EQ(parts.NamePart, " area ");
    EXPECT_EQ(parts.ParamsPart, "( w [, h ] ) ");
    EXPECT_EQ(parts.Description, "User function - shapes.php");
}

TEST(Signature, MissingMarksShortenThePartsWithoutFailing) {
    struct Case {
        QString signature, ret, name, params, description;
    } cases[] = {
        {"noparen - text", "noparen ", "", "noparen ", "text"},
        {"int f ( a )", "int ", " f ", "", "nt f ( a )"},
        {"", "", "", "", ""},
        {"single", "", "", "", "ingle"},
    };
    // These cases record what a missing "(" or " - " yields; none of them fails, and an empty
    // signature gives four empty parts.
    for (const auto& c : cases) {
        const TSignatureParts parts = SplitSignature(c.signature);
        EXPECT_EQ(parts.ReturnPart, c.ret) << c.signature.toStdString();
        EXPECT_EQ(parts.NamePart, c.name) << c.signature.toStdString();
        EXPECT_EQ(parts.ParamsPart, c.params) << c.signature.toStdString();
        EXPECT_EQ(parts.Description, c.description) << c.signature.toStdString();
    }
}

TEST(Signature, WidestTextIsTheLongerSideOfTheFirstDash) {
    // The left side "int f ( a ) " has 12 characters against 9 for " standard", so the left side
    // is returned, trailing space included.
    EXPECT_EQ(WidestHintText("int f ( a ) - standard"), "int f ( a ) ");
    EXPECT_EQ(WidestHintText("void f ( void ) - User function - a/very/long/path.php"),
              " User function - a/very/long/path.php");
    EXPECT_EQ(WidestHintText("no dash at all"), "no dash at all");
}

TEST(Signature, CurrentParameterIsCutByTheDelimiterTable) {
    struct Case {
        QString params;
        int n;
        TParamSplit expected;
    } cases[] = {
        {"( w [, h ] ) ", 1, {"( ", "w ", "[, h ] ) "}},
        {"( w [, h ] ) ", 2, {"( w [,", " h ", "] ) "}},
        {"( w [, h ] ) ", 3, {"( w [, h ] ) ", "", ""}},
        {"( [ a [, b ]] ) ", 1, {"( [", " a ", "[, b ]] ) "}},
        {"( [ a [, b ]] ) ", 2, {"( [ a [,", " b ", "]] ) "}},
        {"( string $s, int $n ) ", 2, {"( string $s, ", "int $n ", ") "}},
        {"( void ) ", 1, {"( ", "void ", ") "}},
        // Without a closing bracket the end of the text closes the last parameter.
        {"( a, b", 2, {"( a, ", "b", ""}},
        {"", 1, {"", "", ""}},
    };
    // For "( w [, h ] ) " and n = 2, Before is "( w [,", Current is " h " and After is "] ) "; a
    // number past the last parameter leaves the whole text in Before.
    for (const auto& c : cases) {
        const TParamSplit split = SplitParamsAt(c.params, c.n);
        EXPECT_EQ(split, c.expected)
            << c.params.toStdString() << " N=" << c.n << ": «" << split.Before.toStdString()
            << "» «" << split.Current.toStdString() << "» «" << split.After.toStdString() << "»";
    }
}

TEST(Signature, VeryManyDelimitersNeverOverrunTheTable) {
    // Builds 5001 parameters: one "a" followed by 5000 more, each after a comma.
    QString params = "( a";
    for (int i = 0; i < 5000; ++i)
        params += ", a";
    params += " ) ";
    const TParamSplit last = SplitParamsAt(params, 5001);
    EXPECT_EQ(last.Current, "a ");
    EXPECT_EQ(last.After, ") ");
    // Asking for one past the last parameter gives an empty current part.
    EXPECT_EQ(SplitParamsAt(params, 5002).Current, "");
}
