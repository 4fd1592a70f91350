#include "core/php/PHPParser.h"

#include "core/php/CodeText.h"
#include "core/php/PhpScan.h"
#include "core/php/ValueTypes.h"

#include <QFileInfo>
#include <optional>

namespace {

const TCharSet kBlanks = TCharSet::Range(0, 32);
const TCharSet kSpaces = TCharSet::Of("\t ");
const TCharSet kIdentChars =
    TCharSet::Range('0', '9') | TCharSet::Of("_") | TCharSet::Range('a', 'z');
const TCharSet kTypeNameChars = kIdentChars | TCharSet::Of("\\");

// Lead characters as raw bytes, letters in both cases.
const TCharSet kCommonLeads = TCharSet::Of("\"'#/<?");
const TByteTable kTopLeads(kCommonLeads | TCharSet::Of("$cdefirtCDEFIRT"));
const TByteTable kClassLeads(kCommonLeads | TCharSet::Of("$fF{}"));
const TByteTable kBodyLeads(kCommonLeads | TCharSet::Of("rR{};"));

// Includes nested deeper are recorded but not followed, so the stack stays bounded.
constexpr int kMaxIncludeDepth = 128;

QString Latin1(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

TPHPParser::TPHPParser(QByteArray source, bool caseSensitive, TPHPDefinition& model)
    : TPHPScanner(std::move(source), caseSensitive), m_model(model) {}

void TPHPParser::Parse() {
    TPHPScanner::Parse();
    std::optional<IncludeTrail> ownTrail;
    if (!m_trail) {
        m_trail = &ownTrail.emplace();
        const QFileInfo self(BasePath + FileName);
        if (self.isFile())
            m_trail->insert(self.canonicalFilePath());
    }
    ScanTopLevel();
    m_lists.ConvertPositions(TUtf8Characters(Source()));
    m_lists.PublishTo(m_model);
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
            ParseClass("class");
            break;
        case 'd':
            ParseDefine();
            break;
        case 'e':
            ParseClass("enum");
            break;
        case 'f':
            if (auto function = ParseFunction())
                m_lists.Add(std::move(function));
            break;
        case 'i':
            if (!ParseInclude())
                ParseClass("interface");
            break;
        case 'r':
            ParseInclude();
            break;
        case 't':
            ParseClass("trait");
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
    if (nameEnd == nameStart)
        return false;
    p = ReadBlanks(nameEnd);
    if (keyword == "enum" && At(p) == ':') // the backing type
        p = SkipRun(kBlanks, SkipRun(kTypeNameChars, SkipRun(kBlanks, p + 1)));
    if (At(p) != '{') {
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
    TPHPClass& added = *owner;
    m_lists.Add(std::move(owner), Slice(nameStart, nameEnd));
    Pos = p;
    ScanClassBody(added);
    return true;
}

void TPHPParser::ScanClassBody(TPHPClass& owner) {
    FoldedNameSet names;
    int depth = 1;
    for (Pos = NextLead(kClassLeads, Pos + 1); Pos <= End(); Pos = NextLead(kClassLeads, Pos + 1)) {
        const unsigned char c = CurrentChar();
        switch (c) {
        case '$':
            if (auto property = ParseVariable(names))
                owner.Variables.push_back(std::move(property));
            break;
        case 'f':
            if (auto method = ParseFunction())
                owner.Functions.push_back(std::move(method));
            break;
        case '{':
            ++depth;
            break;
        case '}':
            if (depth == 1) {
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

std::unique_ptr<TPHPFunction> TPHPParser::ParseFunction() {
    const int start = Pos;
    if (!WordAt(start, "function") || !kBlanks.Contains(At(start + 8)))
        return nullptr;
    int nameStart = ReadBlanks(start + 8);
    if (At(nameStart) == '&')
        ++nameStart;
    const int nameEnd = ReadIdent(nameStart);
    const int open = ReadBlanks(nameEnd);
    if (nameEnd == nameStart || At(open) != '(')
        return nullptr;
    auto function = std::make_unique<TPHPFunction>();
    Stamp(*function, start, nameStart, nameEnd);
    function->FileName = FileName;
    Pos = open;
    ScanParams(function->Params);
    if (Pos > End()) { // the text ended inside the parameters
        Pos = End();
        return nullptr;
    }
    ScanBody(*function);
    Pos = std::min(Pos, End());
    function->Length = Pos - start + 1;
    return function;
}

void TPHPParser::ScanParams(std::vector<TPHPParam>& params) {
    bool inDefault = false;
    for (++Pos; Pos <= End(); ++Pos) {
        const unsigned char c = CurrentChar();
        switch (c) {
        case ')':
            return;
        case '#':
        case '/':
            SkipComment();
            break;
        case '"':
        case '\'':
        case '<':
            SkipString();
            break;
        case '$':
        case ',':
            inDefault = false;
            break;
        case '=':
            if (!params.empty()) { // an "=" before any name changes nothing
                params.back().HasDefault = true;
                inDefault = true;
            }
            break;
        default:
            if (!inDefault && kIdentChars.Contains(c)) {
                const int end = ReadIdent(Pos);
                params.push_back({Latin1(Slice(Pos, end)), false});
                Pos = end - 1;
            }
        }
    }
}

void TPHPParser::ScanBody(TPHPFunction& function) {
    function.ReturnType = ValueTypes::NoReturnType();
    int depth = 0;
    for (Pos = NextLead(kBodyLeads, Pos + 1); Pos <= End(); Pos = NextLead(kBodyLeads, Pos + 1)) {
        const unsigned char c = CurrentChar();
        switch (c) {
        case 'r':
            ReadReturn(function);
            break;
        case '{':
            ++depth;
            break;
        case '}':
            if (--depth == 0)
                return;
            break;
        case ';': // a declaration without a body ends here
            if (depth == 0)
                return;
            break;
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
    const bool dot = start == ValueTypes::Start::Number && DotBeforeStatementEnd(value);
    function.ReturnType = ValueTypes::ReturnType(start, dot);
    Pos += 5;
}

std::unique_ptr<TPHPVariable> TPHPParser::ParseVariable(FoldedNameSet& names) {
    const int start = Pos;
    const int nameEnd = ReadIdent(start + 1);
    if (nameEnd == start + 1)
        return nullptr;
    if (!names.insert(Slice(start + 1, nameEnd)).second) { // only the first occurrence counts
        Pos = nameEnd - 1;
        return nullptr;
    }
    auto variable = std::make_unique<TPHPVariable>();
    Stamp(*variable, start, start + 1, nameEnd);
    variable->FileName = FileName;
    variable->VarType = ValueTypes::VariableType({});
    const int next = SkipRun(kSpaces, nameEnd);
    Pos = next - 1;
    if (At(next) == '=') {
        const int valueStart = SkipRun(kSpaces, next + 1);
        const int valueEnd = static_cast<int>(PhpScan::ValueEnd(Source(), valueStart - 1)) + 1;
        const std::string_view value = Slice(valueStart, valueEnd);
        variable->Value = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
        variable->VarType = ValueTypes::VariableType(value);
        if (const std::string_view name = ValueTypes::NewClassName(value); !name.empty())
            variable->ClassRef = m_lists.ClassNamed(name);
        Pos = valueEnd - 1;
    }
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

bool TPHPParser::ParseInclude() {
    const std::string_view once = CurrentChar() == 'i' ? "include_once" : "require_once";
    const int keywordEnd = WordAt(Pos, once)                ? Pos + 12
                           : WordAt(Pos, once.substr(0, 7)) ? Pos + 7
                                                            : 0;
    NameStatement statement;
    if (!keywordEnd || !ReadNameStatement(keywordEnd, true, statement))
        return false;
    const QString name = Latin1(Slice(statement.nameStart, statement.nameEnd));
    const int start = Pos;
    Pos = statement.end;
    if (m_model.ContainsName(name, TElementList::Includes)) // handled earlier in this parse
        return true;
    auto include = std::make_unique<TPHPInclude>();
    Stamp(*include, start, statement.nameStart, statement.nameEnd);
    include->Length = statement.end - start + 1;
    m_lists.Add(include.get());
    m_model.Add(std::move(include));
    FollowInclude(name);
    return true;
}

void TPHPParser::FollowInclude(QString name) {
    name.replace(u'\\', u'/');
    const QString path = BasePath + name;
    const QFileInfo file(path);
    if (m_includeDepth >= kMaxIncludeDepth || !file.isFile())
        return;
    // The document itself, or a file already followed under another name, is not parsed again.
    const QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty() || m_trail->contains(canonical))
        return;
    m_trail->insert(canonical);
    std::optional<QByteArray> text = ReadCodeText(path, AnsiCodePage);
    if (!text)
        return;
    TPHPParser child(std::move(*text), true, m_model);
    child.FileName = name;
    child.BasePath = file.path() + u'/';
    child.AnsiCodePage = AnsiCodePage;
    child.m_trail = m_trail;
    child.m_includeDepth = m_includeDepth + 1;
    child.Parse();
}

void TPHPParser::Stamp(TPHPCodeElement& element, int start, int nameStart, int nameEnd) {
    element.Start = start;
    element.NamePos = nameStart;
    element.Line = LineAt(start);
    element.Name = Latin1(Slice(nameStart, nameEnd));
}
