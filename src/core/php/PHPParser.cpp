/*
 * Parses the bytes of a PHP document into the code model: classes with their members, functions
 * with parameters and a return kind, variables, constants, imports and includes. Each scan context
 * jumps to the next byte in its lead table, dispatches on it, and the matching routine leaves Pos
 * on the last byte it consumed, so the loop resumes right after it. Parser positions start at 1
 * while Source() offsets start at 0, hence the ±1 at each hand-over. Elements gather in m_lists
 * until Parse ends; includes reach the model at once and are followed by child parsers sharing the
 * model and a trail of files already parsed.
 */
#include "core/php/PHPParser.h"

#include "core/php/CodeText.h"
#include "core/php/Declarations.h"
#include "core/php/ParamList.h"
#include "core/php/PhpScan.h"
#include "core/php/SharedWords.h"
#include "core/php/ValueTypes.h"

#include <QFileInfo>
#include <optional>

namespace {

const TCharSet kBlanks = TCharSet::Range(0, 32);
const TCharSet kSpaces = TCharSet::Of("\t ");
const TCharSet kIdentChars =
    TCharSet::Range('0', '9') | TCharSet::Of("_") | TCharSet::Range('a', 'z');
const TCharSet kTypeNameChars = kIdentChars | TCharSet::Of("\\");
// Characters a keyword of its own never touches (folded: letters are lower case).
const TCharSet kWordChars = kIdentChars | TCharSet::Range(128, 255);

// What each context reacts to: strings, comments, heredocs and the PHP block marks everywhere,
// its own characters, and the starts of its keywords: at the top "class", "const", "define",
// "enum", "function", "fn", "include", "interface", "namespace", "require", "trait", "use"; in
// a class "case", "const", "function", "use"; in a function "return", and a ";" only before its
// body, where it ends a declaration without one.
constexpr std::string_view kCommonLeads = "\"'#/<?";
// The first list holds single bytes that trigger a case, the second two-byte starts of keywords;
// "fu" and "fn" both reach the 'f' case, and "re" reaches the include case, where other words
// starting that way match nothing.
const ByteScan::Leads kTopLeads = ByteScan::LeadsOf(
    {kCommonLeads, "$"}, {"cl", "co", "de", "en", "fu", "fn", "in", "na", "re", "tr", "us"});
const ByteScan::Leads kClassLeads =
    ByteScan::LeadsOf({kCommonLeads, "${}"}, {"ca", "co", "fu", "us"});
const ByteScan::Leads kDeclarationLeads = ByteScan::LeadsOf({kCommonLeads, "{};"}, {"re"});
const ByteScan::Leads kBodyLeads = ByteScan::LeadsOf({kCommonLeads, "{}"}, {"re"});

// Includes nested deeper are recorded but not followed, so the stack stays bounded.
constexpr int kMaxIncludeDepth = 128;

bool IsConstructor(const QString& name) {
    return name.compare(QLatin1String("__construct"), Qt::CaseInsensitive) == 0;
}

} // namespace

TPHPParser::TPHPParser(QByteArray source, bool caseSensitive, TPHPDefinition& model)
    : TPHPScanner(std::move(source), caseSensitive), m_model(model) {}

void TPHPParser::Parse() {
    TPHPScanner::Parse();
    // A top-level parse owns the include trail for this call only; a child gets its parent's
    // pointer from FollowInclude and so creates none.
    std::optional<IncludeTrail> ownTrail;
    if (!m_trail) {
        m_trail = &ownTrail.emplace();
        // The document's own canonical path goes in first, so an include naming the document is
        // not parsed again.
        const QFileInfo self(BasePath + FileName);
        if (self.isFile())
            m_trail->insert(self.canonicalFilePath());
    }
    ScanTopLevel();
    m_lists.ConvertPositions(TUtf8Characters(Source()));
    m_lists.PublishTo(m_model);
    // The pointer is cleared before ownTrail is destroyed on return, so it never dangles and a
    // later Parse builds a fresh trail.
    if (ownTrail)
        m_trail = nullptr;
}

void TPHPParser::ScanTopLevel() {
    for (Pos = NextLead(kTopLeads, 1); Pos <= End(); Pos = NextLead(kTopLeads, Pos + 1)) {
        const unsigned char c = CurrentChar();
        switch (c) {
        case '$':
            if (auto variable = ParseVariable(m_variableNames))
                m_lists.Add(std::move(variable));
            break;
        case 'c':
            if (!ParseConst())
                ParseClass("class");
            break;
        case 'd':
            ParseDefine();
            break;
        case 'e':
            ParseClass("enum");
            break;
        case 'f':
            // When no named function starts here, an arrow function is passed over whole, so its
            // parameters and expression are not read as top-level variables; a «function (»
            // closure matches neither.
            if (auto function = ParseFunction())
                m_lists.Add(std::move(function));
            else
                SkipArrowFunctionParams();
            break;
        case 'i':
            if (!ParseInclude())
                ParseClass("interface");
            break;
        case 'n':
            ParseNamespace();
            break;
        case 'r':
            ParseInclude();
            break;
        case 't':
            ParseClass("trait");
            break;
        case 'u':
            ParseUse();
            break;
        default:
            SkipCommon(c);
        }
    }
}

bool TPHPParser::ParseClass(std::string_view keyword) {
    const int start = Pos;
    int p = start + static_cast<int>(keyword.size());
    // The name may follow "class" at once, as it always could; the other keywords need a blank.
    if (!WordAt(start, keyword) || (keyword != "class" && !kBlanks.Contains(At(p))))
        return false;
    const int nameStart = ReadBlanks(p);
    const int nameEnd = ReadIdent(nameStart);
    // An anonymous «class (» or «class {» has no name and is not recorded.
    if (nameEnd == nameStart)
        return false;
    p = ReadBlanks(nameEnd);
    if (keyword == "enum" && At(p) == ':') // the backing type
        p = SkipRun(kBlanks, SkipRun(kTypeNameChars, SkipRun(kBlanks, p + 1)));
    const int inheritance = p;
    if (At(p) != '{') {
        // 7 and 10 are the lengths of the two keywords; 0 can stand for neither because positions
        // start at 1.
        const int names = WordAt(p, "extends") ? p + 7 : WordAt(p, "implements") ? p + 10 : 0;
        if (!names)
            return false;
        p = ReadInheritance(names);
        if (p == names || At(p) != '{')
            return false;
    }
    auto owner = std::make_unique<TPHPClass>();
    Stamp(*owner, start, nameStart, nameEnd);
    owner->FileName = FileName;
    owner->Namespace = m_namespace;
    owner->Kind = QString::fromLatin1(keyword.data(), qsizetype(keyword.size()));
    const TPHPMemberModifiers modifiers = PhpDeclarations::ModifiersBefore(Source(), start - 1);
    owner->Abstract = modifiers.Abstract;
    owner->Final = modifiers.Final;
    PhpDeclarations::TInheritance names =
        PhpDeclarations::ReadInheritance(Source(), inheritance - 1, p - 1);
    owner->Extends = names.Extends;
    owner->Implements = names.Implements;
    // The reference stays valid after the move: the class lives on the heap and only its owning
    // pointer moves.
    TPHPClass& added = *owner;
    m_lists.Add(std::move(owner), Slice(nameStart, nameEnd));
    Pos = p;
    ScanClassBody(added);
    return true;
}

void TPHPParser::ScanClassBody(TPHPClass& owner) {
    // Property names already taken in this class; declared properties and promoted constructor
    // parameters share it, so each name is recorded once.
    FoldedNameSet names;
    int depth = 1;
    for (Pos = NextLead(kClassLeads, Pos + 1); Pos <= End(); Pos = NextLead(kClassLeads, Pos + 1)) {
        const unsigned char c = CurrentChar();
        switch (c) {
        case '$': {
            const int dollar = Pos;
            if (auto property = ParseVariable(names)) {
                PhpDeclarations::TPropertyHead head =
                    PhpDeclarations::PropertyHead(Source(), dollar - 1);
                property->Modifiers = head.Modifiers;
                property->Type = head.Type;
                owner.Variables.push_back(std::move(property));
            }
            break;
        }
        case 'c':
            // Constants and trait uses count only directly in the class body; in an enum, a 'c'
            // that is not «const» is tried as «case».
            if (depth == 1 && !ParseClassConstants(owner, false) &&
                owner.Kind == QLatin1String("enum"))
                ParseClassConstants(owner, true);
            break;
        case 'u':
            if (depth == 1)
                ParseTraitUse(owner);
            break;
        case 'f':
            if (auto method = ParseFunction()) {
                method->Modifiers = PhpDeclarations::ModifiersBefore(Source(), method->Start - 1);
                // This must follow ParseFunction at once: AddPromotedProperties reads
                // m_paramDollars, which the next parsed function overwrites.
                if (IsConstructor(method->Name))
                    AddPromotedProperties(owner, *method, names);
                owner.Functions.push_back(std::move(method));
            }
            break;
        case '{':
            ++depth;
            break;
        case '}':
            if (depth == 1) {
                // Length runs from the keyword through this '}': keyword at 10 and brace at 50
                // give 41. Returning leaves Pos on the brace, so the caller resumes after it.
                owner.Length = Pos - owner.Start + 1;
                return;
            }
            --depth;
            break;
        default:
            SkipCommon(c);
        }
    }
}

bool TPHPParser::ParseClassConstants(TPHPClass& owner, bool isCase) {
    const std::string_view keyword = isCase ? "case" : "const";
    PhpDeclarations::TConstantStatement statement;
    const int start = Pos;
    const int keywordEnd = start + static_cast<int>(keyword.size());
    if (!KeywordAt(start, keyword) ||
        !PhpDeclarations::ReadConstants(Source(), keywordEnd - 1, isCase, statement))
        return false;
    // Read once for the whole statement, so «private const A = 1, B = 2;» makes both constants
    // private.
    const QString visibility = PhpDeclarations::ModifiersBefore(Source(), start - 1).Visibility;
    for (const PhpDeclarations::TConstantItem& item : statement.Items) {
        auto constant = std::make_unique<TPHPConstant>();
        Stamp(*constant, start, int(item.NameStart) + 1, int(item.NameEnd) + 1);
        // Each constant spans from the keyword to the end of its own value, so later items of one
        // statement are longer.
        constant->Length = int(item.ValueEnd) + 1 - start;
        constant->Value = item.Value;
        constant->Visibility = visibility;
        constant->IsCase = isCase;
        owner.Constants.push_back(std::move(constant));
    }
    Pos = int(statement.End) + 1;
    return true;
}

bool TPHPParser::ParseTraitUse(TPHPClass& owner) {
    PhpDeclarations::TTraitUse use;
    // Pos + 2 is the 0-based offset just past «use»: the word sits at positions Pos to Pos + 2,
    // which are offsets Pos - 1 to Pos + 1.
    if (!KeywordAt(Pos, "use") || !PhpDeclarations::ReadTraitUse(Source(), Pos + 2, use))
        return false;
    owner.Traits += use.Traits;
    Pos = int(use.End) + 1;
    return true;
}

void TPHPParser::AddPromotedProperties(TPHPClass& owner, const TPHPFunction& constructor,
                                       FoldedNameSet& names) {
    for (size_t i = 0; i < constructor.Params.size(); ++i) {
        const TPHPParam& param = constructor.Params[i];
        // Only a parameter with a visibility or readonly is promoted to a property.
        if (param.Visibility == TVisibility::None && !param.Readonly)
            continue;
        // m_paramDollars holds the '$' position of each parameter of the function just parsed, in
        // the order of Params.
        const int dollar = m_paramDollars[i];
        // The name's UTF-8 byte count is used, since positions count bytes: «$naïve» with its '$'
        // at 20 ends at 27.
        const int nameEnd = dollar + 1 + int(param.Name.toUtf8().size());
        if (!names.insert(Slice(dollar + 1, nameEnd)).second)
            continue;
        auto property = std::make_unique<TPHPVariable>();
        Stamp(*property, dollar, dollar + 1, nameEnd);
        property->Name = param.Name;
        property->Length = nameEnd - dollar;
        property->FileName = FileName;
        property->VarType = ValueTypes::VariableType({});
        property->Type = param.Type;
        property->Modifiers.Visibility = VisibilityWord(param.Visibility);
        property->Modifiers.Readonly = param.Readonly;
        property->Promoted = true;
        owner.Variables.push_back(std::move(property));
    }
}

std::unique_ptr<TPHPFunction> TPHPParser::ParseFunction() {
    const int start = Pos;
    // A blank must follow, so «function(» closures are not taken as named functions.
    if (!WordAt(start, "function") || !kBlanks.Contains(At(start + 8)))
        return nullptr;
    int nameStart = ReadBlanks(start + 8);
    if (At(nameStart) == '&') // a reference return: «function &name» or «function & name»
        nameStart = ReadBlanks(nameStart + 1);
    const int nameEnd = ReadIdent(nameStart);
    const int open = ReadBlanks(nameEnd);
    if (nameEnd == nameStart || At(open) != '(')
        return nullptr;
    auto function = std::make_unique<TPHPFunction>();
    Stamp(*function, start, nameStart, nameEnd);
    function->FileName = FileName;
    function->Namespace = m_namespace;
    PhpParams::TScanned params = PhpParams::Scan(Source(), open - 1, m_names);
    if (!params.Closed) { // the text ended inside the parameters
        Pos = End();
        return nullptr;
    }
    function->Params = std::move(params.Params);
    // The model keeps the list as long as the document is open: no room to spare.
    function->Params.shrink_to_fit();
    m_paramDollars.clear();
    for (size_t dollar : params.Dollars)
        m_paramDollars.push_back(int(dollar) + 1);
    function->DeclaredType = PhpDeclarations::DeclaredTypeAfter(Source(), params.Close);
    Pos = int(params.Close) + 1;
    ScanBody(*function);
    // The body scan can stop past the last byte when the text ends inside the body; the clamp
    // keeps Length within the text.
    Pos = std::min(Pos, End());
    // Length counts through the closing brace or ';': «function f(){}» starting at 1 gives 14.
    function->Length = Pos - start + 1;
    return function;
}

bool TPHPParser::SkipArrowFunctionParams() {
    if (!KeywordAt(Pos, "fn"))
        return false;
    const int open = ReadBlanks(Pos + 2);
    if (At(open) != '(')
        return false;
    const PhpParams::TScanned params = PhpParams::Scan(Source(), open - 1, m_names);
    // The body is one expression, up to the "," ";" or closing bracket after it.
    const size_t body = PhpDeclarations::ArrowBody(Source(), params.Close);
    // Pos ends on the expression's end, clamped to the last byte, so the scan resumes after the
    // arrow function.
    Pos = std::min(int(PhpDeclarations::ExpressionEnd(Source(), body)), End());
    return true;
}

void TPHPParser::ScanBody(TPHPFunction& function) {
    // Each return that is met overwrites this, so the last return in the text decides; without any
    // return, the function keeps NoReturnType.
    function.ReturnType = ValueTypes::NoReturnType();
    int depth = 0;
    for (Pos = NextLead(kDeclarationLeads, Pos + 1); Pos <= End();
         Pos = NextLead(depth == 0 ? kDeclarationLeads : kBodyLeads, Pos + 1)) {
        const unsigned char c = CurrentChar();
        switch (c) {
        case 'r':
            ReadReturn(function);
            break;
        case '{':
            if (depth++ == 0 && !function.BodyStart)
                function.BodyStart = Pos;
            break;
        case '}':
            if (--depth == 0)
                return;
            break;
        case ';': // a declaration without a body ends here
            return;
        default:
            SkipCommon(c);
        }
    }
}

// Looks at what follows "return" without taking it: the scan goes on right after the word.
void TPHPParser::ReadReturn(TPHPFunction& function) {
    if (!WordAt(Pos, "return"))
        return;
    const int value = SkipRun(kSpaces, Pos + 6);
    const ValueTypes::Start start = ValueTypes::StartOf(At(value));
    // For a number, whether a '.' comes before the statement ends, as in «return 1.5;», is passed
    // on.
    const bool dot = start == ValueTypes::Start::Number && DotBeforeStatementEnd(value);
    function.ReturnType = ValueTypes::ReturnType(start, dot);
    // Pos stops on the word's last byte, so the returned expression's strings, comments and braces
    // are still scanned and counted.
    Pos += 5;
}

std::unique_ptr<TPHPVariable> TPHPParser::ParseVariable(FoldedNameSet& names) {
    const int start = Pos;
    const int nameEnd = ReadIdent(start + 1);
    // A '$' with no name after it reads nothing and Pos stays put, so the scan moves on from the
    // next byte.
    if (nameEnd == start + 1)
        return nullptr;
    // Names are kept as views into the source and compared with ASCII case folded; on a repeat,
    // Pos jumps to the name's last byte.
    if (!names.insert(Slice(start + 1, nameEnd)).second) { // only the first occurrence counts
        Pos = nameEnd - 1;
        return nullptr;
    }
    auto variable = std::make_unique<TPHPVariable>();
    Stamp(*variable, start, start + 1, nameEnd);
    variable->FileName = FileName;
    variable->VarType = ValueTypes::VariableType({});
    const int next = SkipRun(kSpaces, nameEnd);
    // Without a '=', the scan resumes at the first non-blank byte after the name.
    Pos = next - 1;
    if (At(next) == '=') {
        const int valueStart = SkipRun(kSpaces, next + 1);
        const int valueEnd = static_cast<int>(PhpScan::ValueEnd(Source(), valueStart - 1)) + 1;
        const std::string_view value = Slice(valueStart, valueEnd);
        variable->Value = m_names.Word(value);
        variable->VarType = ValueTypes::VariableType(value);
        // For a «new X» value, the class named X is looked up in m_lists.
        if (const std::string_view name = ValueTypes::NewClassName(value); !name.empty())
            variable->ClassRef = m_lists.ClassNamed(name);
        Pos = valueEnd - 1;
    }
    // Without a value the element spans just «$name»: «$ab» at 5 gives nameEnd 8 and Length 3.
    variable->Length = (variable->Value.isEmpty() ? nameEnd : Pos + 1) - start;
    return variable;
}

bool TPHPParser::ParseDefine() {
    NameStatement statement;
    if (!WordAt(Pos, "define") || !ReadNameStatement(Pos + 6, false, statement))
        return false;
    auto define = std::make_unique<TPHPDefine>();
    Stamp(*define, Pos, statement.nameStart, statement.nameEnd);
    define->Length = statement.end - Pos + 1;
    m_lists.Add(std::move(define));
    Pos = statement.end;
    return true;
}

bool TPHPParser::ParseConst() {
    PhpDeclarations::TConstantStatement statement;
    const int start = Pos;
    if (!KeywordAt(start, "const") ||
        !PhpDeclarations::ReadConstants(Source(), start + 4, false, statement))
        return false;
    for (const PhpDeclarations::TConstantItem& item : statement.Items) {
        auto define = std::make_unique<TPHPDefine>();
        Stamp(*define, start, int(item.NameStart) + 1, int(item.NameEnd) + 1);
        // Every constant of one statement gets the statement's whole length: start 1 and a last
        // offset of 9 give 10.
        define->Length = int(statement.End) + 2 - start;
        define->Namespace = m_namespace;
        m_lists.Add(std::move(define));
    }
    Pos = int(statement.End) + 1;
    return true;
}

bool TPHPParser::ParseNamespace() {
    PhpDeclarations::TNamespace declared;
    if (!KeywordAt(Pos, "namespace") ||
        !PhpDeclarations::ReadNamespace(Source(), Pos + 8, declared))
        return false;
    // The name's 0-based offsets become positions; leading backslashes are then stripped, since
    // qualified names are looked up without them.
    m_namespace = Utf8(int(declared.NameStart) + 1, int(declared.NameEnd) + 1);
    while (m_namespace.startsWith(u'\\'))
        m_namespace.remove(0, 1);
    Pos = int(declared.End) + 1;
    return true;
}

bool TPHPParser::ParseUse() {
    PhpDeclarations::TUseStatement statement;
    const int start = Pos;
    if (!KeywordAt(start, "use") ||
        !PhpDeclarations::ReadUse(Source(), start + 2, statement, m_names))
        return false;
    for (PhpDeclarations::TImport& import : statement.Imports) {
        int nameStart = int(import.NameStart) + 1;
        while (At(nameStart) == '\\')
            ++nameStart;
        auto use = std::make_unique<TPHPUse>();
        Stamp(*use, start, nameStart, int(import.NameEnd) + 1);
        use->Length = int(statement.End) + 2 - start;
        use->Name = std::move(import.Name);
        use->Alias = std::move(import.Alias);
        use->Kind = std::move(import.Kind);
        use->Namespace = m_namespace;
        use->FileName = FileName;
        m_lists.Add(std::move(use));
    }
    Pos = int(statement.End) + 1;
    return true;
}

bool TPHPParser::ParseInclude() {
    // The first byte picks which «_once» form to look for; it is tried before the 7-byte base
    // word, which is its prefix.
    const std::string_view once = CurrentChar() == 'i' ? "include_once" : "require_once";
    const int keywordEnd = WordAt(Pos, once)                ? Pos + 12
                           : WordAt(Pos, once.substr(0, 7)) ? Pos + 7
                                                            : 0;
    if (!keywordEnd)
        return false;
    bool recognised = false;
    // A folder include that is read fully returns true with recognised set; a recognised one that
    // is not read fully records nothing but still counts as an include, so no interface is tried.
    if (ParseFolderInclude(keywordEnd, recognised) || recognised)
        return recognised;
    NameStatement statement;
    if (!ReadNameStatement(keywordEnd, true, statement))
        return false;
    const int start = Pos;
    Pos = statement.end;
    AddInclude(start, statement.nameStart, statement.nameEnd, statement.end,
               Utf8(statement.nameStart, statement.nameEnd));
    return true;
}

bool TPHPParser::ParseFolderInclude(int keywordEnd, bool& recognised) {
    int depth = 0;
    int p = SkipRun(kSpaces, keywordEnd);
    // Counts opening brackets, each with the blanks after it: «include ((__DIR__ . '/a.php'));»
    // gives depth 2.
    for (; At(p) == '('; p = ReadBlanks(p + 1))
        ++depth;
    if (depth == 0 && p == keywordEnd)
        return false; // «include__DIR__» is no include
    PhpDeclarations::TFolderPath path;
    const PhpDeclarations::TFolderMatch match =
        PhpDeclarations::ReadFolderPath(Source(), p - 1, path);
    // A folder expression that does not end in a plain path records nothing.
    recognised = match != PhpDeclarations::TFolderMatch::None;
    if (match != PhpDeclarations::TFolderMatch::Whole)
        return false;
    int end = ReadBlanks(int(path.PathEnd) + 2);
    // Each ')' closes one counted '('; any left open, or no ';' after them, records nothing,
    // though recognised stays set.
    for (; depth > 0 && At(end) == ')'; --depth)
        end = ReadBlanks(end + 1);
    if (depth > 0 || At(end) != ';')
        return false;
    const int nameStart = int(path.PathStart) + 1;
    const int nameEnd = int(path.PathEnd) + 1;
    const int start = Pos;
    Pos = end;
    // The name joins the Prefix that ReadFolderPath gives for the folder expression with the path
    // text.
    AddInclude(start, nameStart, nameEnd, end,
               QString::fromUtf8(path.Prefix.data(), qsizetype(path.Prefix.size())) +
                   Utf8(nameStart, nameEnd));
    return true;
}

void TPHPParser::AddInclude(int start, int nameStart, int nameEnd, int end, const QString& name) {
    // The model is shared with every child parser and folds ASCII case, so an include met anywhere
    // in this parse, as «A.php» or «a.php», is recorded once.
    if (m_model.ContainsName(name, TElementList::Includes)) // handled earlier in this parse
        return;
    auto include = std::make_unique<TPHPInclude>();
    Stamp(*include, start, nameStart, nameEnd);
    include->Name = name;
    include->Length = end - start + 1;
    // m_lists gets only a pointer while the model takes ownership at once, so child parsers
    // checking includes see this one.
    m_lists.Add(include.get());
    m_model.Add(std::move(include));
    // The include is followed after being recorded, so includes found in that file come after it
    // in the model.
    FollowInclude(name);
}

void TPHPParser::FollowInclude(QString name) {
    name.replace(u'\\', u'/');
    const QString path = BasePath + name;
    const QFileInfo file(path);
    if (!FollowIncludes || m_includeDepth >= kMaxIncludeDepth || !file.isFile())
        return;
    // The document itself, or a file already followed under another name, is not parsed again.
    const QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty() || m_trail->contains(canonical))
        return;
    // The path is entered before the child parses, so a cycle such as a including b including a
    // stops at the second a.
    m_trail->insert(canonical);
    std::optional<QByteArray> text = ReadCodeText(path, AnsiCodePage);
    if (!text)
        return;
    // The child adds to the same model; its BasePath is the included file's folder, so relative
    // includes inside it resolve from there.
    TPHPParser child(std::move(*text), true, m_model);
    child.FileName = name;
    child.BasePath = file.path() + u'/';
    child.AnsiCodePage = AnsiCodePage;
    // Sharing the trail keeps the child from making its own in Parse, so one set covers the whole
    // include tree.
    child.m_trail = m_trail;
    child.m_includeDepth = m_includeDepth + 1;
    child.Parse();
}

bool TPHPParser::KeywordAt(int pos, std::string_view word) const {
    if (!WordAt(pos, word) || kWordChars.Contains(At(pos + int(word.size()))))
        return false;
    const unsigned char before = At(pos - 1);
    if (kWordChars.Contains(before) || before == '$' || before == '\\')
        return false;
    // A member name after «->» or «::» is not a keyword.
    return !((before == '>' && At(pos - 2) == '-') || (before == ':' && At(pos - 2) == ':'));
}

QString TPHPParser::Utf8(int from, int to) const {
    const std::string_view text = Slice(from, to);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void TPHPParser::Stamp(TPHPCodeElement& element, int start, int nameStart, int nameEnd) {
    element.Start = start;
    element.NamePos = nameStart;
    element.Line = LineAt(start);
    element.Name = m_names.Word(Slice(nameStart, nameEnd)); // any byte beyond ASCII is UTF-8
}
