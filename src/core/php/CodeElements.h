#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The declarations the PHP parser records. Positions are 1-based character positions (Unicode
// code points, as the editor counts them) in the text that was parsed, lines joined with CR LF
// (TTextPositions::FromModel finds them in the editor). Line is the 1-based line of Start.
// FileName: the bare file name of the document for what was found in it; for what was found in an
// included file, the include name as written there with every "\" turned into "/".
// Namespace: the namespace declared before the element, without a leading "\"; empty for the
// global one.
struct TPHPCodeElement {
    int Start = 0;   // first character of the construct: the keyword, or the "$" of a variable
    int NamePos = 0; // first character of the name
    int Length = 0;  // characters of the construct counted from Start
    int Line = 0;
    QString Name; // as written, case kept; without "$" or quotes
};

// The visibility written on a promoted parameter.
enum class TVisibility : unsigned char { None, Public, Protected, Private };

// The flags come last, packed together: a large file's model holds tens of thousands.
struct TPHPParam {
    QString Name;            // without "$", "&" or "..."
    QString Type;            // the declared type as written ("?string", "int|false"), or empty
    QString Default;         // the default value as written, or empty
    bool HasDefault = false; // an "=" followed it
    bool ByRef = false;
    bool Variadic = false;
    bool Readonly = false;
    TVisibility Visibility = TVisibility::None;
};

// The modifiers written before a class member: Visibility is empty when none is written.
struct TPHPMemberModifiers {
    QString Visibility;
    bool Static = false;
    bool Abstract = false;
    bool Final = false;
    bool Readonly = false;
};

// Length: from the keyword through the closing "}" of the body, or the ";" of a declaration
// without a body; to the end of the text when the body never closes.
struct TPHPFunction : TPHPCodeElement {
    QString ReturnType;   // "void", "func", "bool", "string", "int", "float" or "array"
    QString DeclaredType; // the return type written after "):", or empty
    std::vector<TPHPParam> Params;
    QString FileName;
    QString Namespace;
    TPHPMemberModifiers Modifiers; // of a method
    int BodyStart = 0;             // the "{" of the body; 0 when there is none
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
    QString Type;                  // the declared type of a property, or empty
    TPHPMemberModifiers Modifiers; // of a property
    bool Promoted = false;         // a constructor parameter with a visibility modifier
};

// A class constant («const NAME = value;») or an enum case («case NAME;», «case NAME = 'x';»).
// Length: from the keyword through the end of the value (or of the name when there is none).
struct TPHPConstant : TPHPCodeElement {
    QString Value; // as written; empty for a case without one
    QString Visibility;
    bool IsCase = false;
};

// A class, interface, trait or enum. Length: from the keyword through the closing "}" of the
// body; 0 when the text ended before it.
struct TPHPClass : TPHPCodeElement {
    std::vector<std::unique_ptr<TPHPFunction>> Functions; // methods, in source order
    std::vector<std::unique_ptr<TPHPVariable>> Variables; // properties, in source order
    std::vector<std::unique_ptr<TPHPConstant>> Constants; // constants and cases, in source order
    QString FileName;
    QString Namespace;
    QString Kind = QStringLiteral("class"); // "class", "interface", "trait" or "enum"
    bool Abstract = false;
    bool Final = false;
    QString Extends;        // the parent class as written (the first one for an interface)
    QStringList Implements; // as written; the further parents of an interface too
    QStringList Traits;     // the traits its body uses, as written
};

// include, include_once, require, require_once; Length through the ";". Name: the path as
// written, or, for a path built from the including file's folder («__DIR__ . '/x.php'»,
// «dirname(__DIR__) . '/x.php'»), that path relative to the folder ("x.php", "../x.php"), with
// NamePos on the first character taken from the text.
struct TPHPInclude : TPHPCodeElement {};

// define(...) or a top-level «const NAME = value;»; Length through the ";".
struct TPHPDefine : TPHPCodeElement {
    QString Namespace; // of a const; define() always names a global constant here
};

// «use A\B as C;», «use function A\b;», «use const A\B;»: one per imported name. Name is the
// imported name without a leading "\"; Alias the name it is known by in the file.
struct TPHPUse : TPHPCodeElement {
    QString Kind = QStringLiteral("class"); // "class", "function" or "const"
    QString Alias;
    QString Namespace;
    QString FileName;
};
