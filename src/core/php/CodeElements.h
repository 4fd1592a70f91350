#pragma once

#include <QString>
#include <memory>
#include <vector>

// The declarations the PHP parser records. Positions are 1-based character positions (Unicode
// code points, as the editor counts them) in the text that was parsed, lines joined with CR LF
// (TTextPositions::FromModel finds them in the editor). Line is the 1-based line of Start.
// FileName: the bare file name of the document for what was found in it; for what was found in an
// included file, the include name as written there with every "\" turned into "/".
struct TPHPCodeElement {
    int Start = 0;   // first character of the construct: the keyword, or the "$" of a variable
    int NamePos = 0; // first character of the name
    int Length = 0;  // characters of the construct counted from Start
    int Line = 0;
    QString Name; // as written, case kept; without "$" or quotes
};

struct TPHPParam {
    QString Name;            // without "$"
    bool HasDefault = false; // an "=" followed it
};

// Length: from the keyword through the closing "}" of the body, or the ";" of a declaration
// without a body; to the end of the text when the body never closes.
struct TPHPFunction : TPHPCodeElement {
    QString ReturnType; // "void", "func", "bool", "string", "int", "float" or "array"
    std::vector<TPHPParam> Params;
    QString FileName;
};

struct TPHPClass;

// Length: from "$" through the name, or through the last character of Value when it is not empty.
struct TPHPVariable : TPHPCodeElement {
    const TPHPClass* ClassRef = nullptr; // the class of a «new Name» value, found earlier
    QString VarType;                     // "var", "bool", "string", "Int", "float" or "array"
    QString FileName;
    // The source text after "=" up to the ";", line end or comment that ends it. A quoted
    // string or heredoc in it may hold line breaks; show them as spaces on one line.
    QString Value;
};

// A class, interface, trait or enum. Length: from the keyword through the closing "}" of the
// body; 0 when the text ended before it.
struct TPHPClass : TPHPCodeElement {
    std::vector<std::unique_ptr<TPHPFunction>> Functions; // methods, in source order
    std::vector<std::unique_ptr<TPHPVariable>> Variables; // properties, in source order
    QString FileName;
};

// include, include_once, require, require_once; Length through the ";".
struct TPHPInclude : TPHPCodeElement {};

// define(...); Length through the ";".
struct TPHPDefine : TPHPCodeElement {};
