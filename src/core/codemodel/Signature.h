#pragma once

#include <QString>

// A signature "ret name ( params ) - description" as the hint windows split it. Every search
// finds the first occurrence in the whole text; a missing "(" or "-" yields empty or shortened
// parts, never a failure.
struct TSignatureParts {
    QString ReturnPart;  // from the start through the first space
    QString NamePart;    // from that space up to the first "("
    QString ParamsPart;  // from that "(" up to the first "-"
    QString Description; // from the second character after that "-"
};

TSignatureParts SplitSignature(const QString& signature);

// The longer of the texts before and after the first "-" (the whole text when there is none):
// the hint window is as wide as it.
QString WidestHintText(const QString& signature);

// ParamsPart cut around the 1-based parameter N; nothing is current when N is past the last
// parameter.
struct TParamSplit {
    QString Before;
    QString Current;
    QString After;
    bool operator==(const TParamSplit&) const = default;
};

TParamSplit SplitParamsAt(const QString& paramsPart, int n);
