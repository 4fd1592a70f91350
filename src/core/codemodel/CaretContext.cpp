/*
 * Builds, from the current document text and a caret index, the class and function holding the
 * caret and the name context there, and answers which class an expression written before the caret
 * has. The constructor re-parses the UTF-8 text into a private definition and keeps a lookup that
 * searches that definition before the given model. ScopeRanges gives the byte ranges that belong
 * to the caret's scope, and Locals and ClassOfVariable scan them for «$» names while jumping over
 * strings and comments. ClassBefore reads an expression backwards from its end, recursing through
 * receivers, calls, parentheses and variable assignments under a depth limit.
 */
#include "core/codemodel/CaretContext.h"

#include "core/codemodel/ClassMembers.h"
#include "core/php/CharSet.h"
#include "core/php/PHPParser.h"
#include "core/php/PhpScan.h"

#include <QSet>
#include <algorithm>

namespace {

// Expressions nested deeper than this, or variables whose assignments refer on further, are
// not followed.
constexpr int kMaxDepth = 8;

// Space and the control bytes below it count as blanks, line breaks included.
const TCharSet kBlanks = TCharSet::Range(0, 32);
// Bytes 128 to 255 are included, so every byte of a multi-byte UTF-8 character counts as part of a
// name.
const TCharSet kLabelChars = TCharSet::Range('a', 'z') | TCharSet::Range('A', 'Z') |
                             TCharSet::Range('0', '9') | TCharSet::Of("_") |
                             TCharSet::Range(128, 255);
// Adds the backslash for namespace-qualified names such as «App\Model\User».
const TCharSet kNameChars = kLabelChars | TCharSet::Of("\\");

// Reads a byte as unsigned and gives 0 past the end, so scans may look one byte beyond the text
// without a bounds check; 0 is in no name set.
unsigned char At(std::string_view s, size_t i) {
    return i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
}

QString Text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

size_t BlanksBefore(std::string_view s, size_t i) {
    while (i > 0 && kBlanks.Contains(At(s, i - 1)))
        --i;
    return i;
}

size_t BlanksAfter(std::string_view s, size_t i) {
    while (i < s.size() && kBlanks.Contains(At(s, i)))
        ++i;
    return i;
}

// Walks back over bytes of `chars`; returns `end` itself when none precede it, which gives an
// empty name.
size_t NameStartBefore(std::string_view s, size_t end, const TCharSet& chars) {
    while (end > 0 && chars.Contains(At(s, end - 1)))
        --end;
    return end;
}

// False when fewer than what.size() bytes precede `end`, so the substring never starts before the
// text.
bool EndsWith(std::string_view s, size_t end, std::string_view what) {
    return end >= what.size() && s.substr(end - what.size(), what.size()) == what;
}

// The word ending at `end` (after blanks are passed back), folded.
QString WordBefore(std::string_view s, size_t end) {
    end = BlanksBefore(s, end);
    const size_t start = NameStartBefore(s, end, kLabelChars);
    // Folding lets «AS», «New» or «Catch» match the lower-case keywords they are compared with.
    return FoldAscii(Text(s.substr(start, end - start)));
}

// «catch (Failure | Other $e)»: the variable at dollar is the caught one.
bool IsCaught(std::string_view s, size_t dollar, size_t after) {
    // The caught variable must be the last thing before «)», so anything else after the name rules
    // it out.
    if (At(s, after) != ')')
        return false;
    size_t i = dollar;
    // Passes back over type names, the «|» between them and blanks, e.g. from «$e» in «catch (A |
    // B $e)» to just after «(».
    while (i > 0 && (kNameChars.Contains(At(s, i - 1)) || kBlanks.Contains(At(s, i - 1)) ||
                     At(s, i - 1) == '|'))
        --i;
    return i > 0 && At(s, i - 1) == '(' && WordBefore(s, i - 1) == QLatin1String("catch");
}

// The "(" matching the ")" at close, searched backwards; npos when there is none.
size_t OpeningBefore(std::string_view s, size_t close) {
    int depth = 0;
    // Starts at `close` itself, so its own bracket raises depth to 1; round and square brackets
    // count alike, so «(a[1])» balances.
    for (size_t i = close + 1; i-- > 0;) {
        const unsigned char c = At(s, i);
        if (c == ')' || c == ']')
            ++depth;
        else if ((c == '(' || c == '[') && --depth == 0)
            return i;
    }
    return std::string_view::npos;
}

// The class name written after «new» at `from`, or empty.
QString NewClassAt(std::string_view s, size_t from) {
    from = BlanksAfter(s, from);
    // «new» must be followed by a blank, so «newer» or «new(» give an empty result; the keyword is
    // compared folded, so «NEW User» counts.
    if (FoldAscii(Text(s.substr(from, 3))) != QLatin1String("new") ||
        !kBlanks.Contains(At(s, from + 3)))
        return {};
    const size_t name = BlanksAfter(s, from + 3);
    size_t end = name;
    // The name runs over name bytes, backslashes included: «new \App\User(1)» gives «\App\User».
    while (end < s.size() && kNameChars.Contains(At(s, end)))
        ++end;
    return Text(s.substr(name, end - name));
}

// An assignment of «$name = value»: the value's first and last byte.
struct TAssignment {
    // Offset of the value's first byte, past the blanks after «=».
    size_t Value = 0;
    // The offset PhpScan::ValueEnd gives for the value; ClassOfVariable takes the value's class as
    // that of the expression ending here.
    size_t End = 0;
};

// After the "$" at dollar and its name: an "=" that is no comparison, and the value after it.
bool ReadAssignment(std::string_view s, size_t nameEnd, TAssignment& assignment) {
    const size_t equals = BlanksAfter(s, nameEnd);
    // Rejects «==», «===» and «=>»; compound operators such as «+=» fail too, since the first byte
    // after the name's blanks is then not «=».
    if (At(s, equals) != '=' || At(s, equals + 1) == '=' || At(s, equals + 1) == '>')
        return false;
    assignment.Value = BlanksAfter(s, equals + 1);
    assignment.End = PhpScan::ValueEnd(s, assignment.Value);
    return true;
}

} // namespace

// Parses the text itself with includes off, so the document's classes reflect the text as it is,
// while included files reach the lookup only through `model`.
TCaretContext::TCaretContext(const QString& text, qsizetype caretIndex, const QString& fileName,
                             const TPHPDefinition& model)
    : m_text(text.toUtf8()), m_document(std::make_unique<TPHPDefinition>()),
      m_lookup(*m_document, model) {
    // Made before the first ByteOf call below, since ByteOf counts characters through it.
    m_characters = std::make_unique<TUtf8Characters>(Source());
    // Negative indexes are clamped to 0; the position is the characters before the caret plus 1,
    // e.g. index 5 gives position 6 and m_caret is the first byte with 5 characters before it.
    const int caretPosition = int(std::max<qsizetype>(caretIndex, 0)) + 1;
    m_caret = ByteOf(caretPosition);
    TPHPParser parser(m_text, true, *m_document);
    parser.FileName = fileName;
    // Keeps the parse to this text alone.
    parser.FollowIncludes = false;
    parser.Parse();

    // A function holds the caret only strictly after BodyStart and before its last position; one
    // with BodyStart 0 never does.
    auto inBody = [&](const TPHPFunction& function) {
        return function.BodyStart > 0 && caretPosition > function.BodyStart &&
               caretPosition < function.Start + function.Length;
    };
    QString ns;
    int latest = 0;
    // Keeps the namespace of the element starting latest before the caret; with >= a later-listed
    // element at the same start replaces an earlier one.
    auto noteNamespace = [&](const auto& element, const QString& elementNamespace) {
        if (element.Start < caretPosition && element.Start >= latest) {
            latest = element.Start;
            ns = elementNamespace;
        }
    };
    for (const auto& function : m_document->Functions()) {
        noteNamespace(*function, function->Namespace);
        if (inBody(*function))
            m_function = function.get();
    }
    for (const auto& use : m_document->Uses())
        noteNamespace(*use, use->Namespace);
    // Defines with no namespace are passed over, so they cannot reset the namespace to the global
    // one.
    for (const auto& define : m_document->Defines())
        if (!define->Namespace.isEmpty())
            noteNamespace(*define, define->Namespace);
    for (const auto& aClass : m_document->Classes()) {
        noteNamespace(*aClass, aClass->Namespace);
        // A class is passed over when it starts at or after the caret or ends at or before it; a
        // Length of 0 is treated as running to the end of the text.
        if (aClass->Start >= caretPosition ||
            (aClass->Length > 0 && caretPosition >= aClass->Start + aClass->Length))
            continue;
        // The last listed class holding the caret wins and replaces any top-level function found
        // above; only its own methods may then set m_function.
        m_class = aClass.get();
        m_function = nullptr;
        for (const auto& method : aClass->Functions)
            if (inBody(*method))
                m_function = method.get();
    }
    // Inside a class its own namespace is used, whatever element starts last before the caret.
    if (m_class)
        ns = m_class->Namespace;
    m_names = NameContextIn(*m_document, fileName, ns);
}

TCaretContext::~TCaretContext() = default;

std::string_view TCaretContext::Source() const {
    return {m_text.constData(), size_t(m_text.size())};
}

// Binary search over byte offsets for the first byte with modelPosition - 1 characters before it,
// relying on Before growing with the offset; in ASCII text position 4 gives byte 3, and a position
// past the text gives the text size.
size_t TCaretContext::ByteOf(int modelPosition) const {
    // The first byte with modelPosition - 1 characters before it.
    size_t low = 0;
    size_t high = size_t(m_text.size());
    while (low < high) {
        const size_t middle = (low + high) / 2;
        if (m_characters->Before(qsizetype(middle)) < modelPosition - 1)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

std::vector<std::pair<size_t, size_t>> TCaretContext::ScopeRanges() const {
    // Inside a function the scope is one range, from the byte after the body start up to the
    // caret.
    if (m_function)
        return {{ByteOf(m_function->BodyStart) + 1, m_caret}};
    // Top-level code: the text before the caret less the bodies of functions and classes.
    std::vector<std::pair<size_t, size_t>> skipped;
    auto skip = [&](const TPHPCodeElement& element) {
        const size_t from = ByteOf(element.Start);
        // Only elements starting before the caret are cut out; one with Length 0 is cut to the end
        // of the text.
        if (from < m_caret)
            skipped.push_back({from, element.Length > 0 ? ByteOf(element.Start + element.Length)
                                                        : Source().size()});
    };
    for (const auto& function : m_document->Functions())
        skip(*function);
    for (const auto& aClass : m_document->Classes())
        skip(*aClass);
    // Sorted by start so one forward pass finds the gaps; `from` is raised with max, so a body
    // inside another skipped body never moves it back.
    std::sort(skipped.begin(), skipped.end());
    std::vector<std::pair<size_t, size_t>> ranges;
    size_t from = 0;
    // E.g. caret at byte 100, a function at bytes 10–40 and a class from 50 with Length 0: the
    // ranges are 0–10 and 40–50.
    for (const auto& [start, end] : skipped) {
        if (start > from)
            ranges.push_back({from, std::min(start, m_caret)});
        from = std::max(from, end);
    }
    if (from < m_caret)
        ranges.push_back({from, m_caret});
    return ranges;
}

// Each name appears once: parameters first, marked as such, then each variable the first time it
// is seen assigned or declared; «this» is seeded into the set, so «$this» is never listed.
std::vector<TCaretContext::TLocal> TCaretContext::Locals() const {
    std::vector<TLocal> locals;
    QSet<QString> names{QStringLiteral("this")};
    if (m_function) {
        for (const TPHPParam& param : m_function->Params) {
            if (!names.contains(param.Name)) {
                names.insert(param.Name);
                locals.push_back({param.Name, param.Type, true});
            }
        }
    }
    const std::string_view s = Source();
    for (const auto& [from, to] : ScopeRanges()) {
        for (size_t i = from; i < to;) {
            const unsigned char c = At(s, i);
            if (c != '$') {
                // Any byte other than «$» is tried as the start of a string or comment, so a «$»
                // inside them is jumped over; when neither matches the scan moves one byte.
                size_t end = PhpScan::StringEnd(s, i);
                if (end == PhpScan::kNone && (c == '#' || c == '/'))
                    end = PhpScan::CommentEnd(s, i);
                i = end == PhpScan::kNone ? i + 1 : end;
                continue;
            }
            size_t nameEnd = i + 1;
            // The name stops at `to`, so a name cut by the caret is read only up to it.
            while (nameEnd < to && kLabelChars.Contains(At(s, nameEnd)))
                ++nameEnd;
            const QString name = Text(s.substr(i + 1, nameEnd - i - 1));
            const size_t after = BlanksAfter(s, nameEnd);
            const QString before = WordBefore(s, i);
            const size_t previous = BlanksBefore(s, i);
            TAssignment assignment;
            const bool assigned = ReadAssignment(s, nameEnd, assignment);
            // Forms that declare without «=»: after «as», «global» or «static», a value after «=>»
            // closed by «)» as in «foreach ($a as $k => $v)», or a catch variable.
            const bool declared =
                before == QLatin1String("as") || before == QLatin1String("global") ||
                before == QLatin1String("static") ||
                (EndsWith(s, previous, "=>") && At(s, after) == ')') || IsCaught(s, i, after);
            // A name first seen unassigned, as in «echo $x», is not recorded, so a later
            // assignment can still add it.
            if (!name.isEmpty() && !names.contains(name) && (assigned || declared)) {
                names.insert(name);
                locals.push_back(
                    {name, assigned ? NewClassAt(s, assignment.Value) : QString(), false});
            }
            i = nameEnd;
        }
    }
    return locals;
}

const TPHPClass* TCaretContext::ClassOfType(const QString& type, const TPHPClass* where) const {
    // A class's own file and namespace resolve the types it declares; without a class, the caret's
    // name context does.
    const TNameContext context = where ? m_lookup.ContextOf(*where) : m_names;
    return m_lookup.ClassOfType(type, where, context);
}

const TPHPClass* TCaretContext::ClassNamed(const QString& name) const {
    // Passing m_class lets «self», «static» and «parent» stand for the class the caret is in.
    return m_lookup.ClassOfType(name, m_class, m_names);
}

const TPHPClass* TCaretContext::ClassOfVariable(const QString& name, size_t before,
                                                int depth) const {
    // «$this» is the caret's class, or null at top level.
    if (name == QLatin1String("this"))
        return m_class;
    if (m_function) {
        // A typed parameter decides before any assignment in the body; an untyped one falls
        // through to the scan below.
        for (const TPHPParam& param : m_function->Params)
            if (param.Name == name && !param.Type.isEmpty())
                return m_lookup.ClassOfType(param.Type, m_class, m_names);
    }
    // The last assignment before `before` decides.
    const std::string_view s = Source();
    const std::string wanted = '$' + name.toStdString();
    TAssignment last;
    bool found = false;
    for (const auto& [from, to] : ScopeRanges()) {
        for (size_t i = from; i < std::min(to, before);) {
            const unsigned char c = At(s, i);
            // Matches «$name» only when no name byte follows, so «$user» does not match
            // «$username»; strings and comments are jumped over below, so names inside them are
            // not matched.
            if (c == '$' && s.compare(i, wanted.size(), wanted) == 0 &&
                !kLabelChars.Contains(At(s, i + wanted.size()))) {
                TAssignment assignment;
                // An assignment whose value runs past `before` is ignored, so in «$a = $a->next()»
                // the inner «$a» is looked up from earlier assignments only.
                if (ReadAssignment(s, i + wanted.size(), assignment) && assignment.End <= before) {
                    last = assignment;
                    found = true;
                }
                i += wanted.size();
                continue;
            }
            size_t end = PhpScan::StringEnd(s, i);
            if (end == PhpScan::kNone && (c == '#' || c == '/'))
                end = PhpScan::CommentEnd(s, i);
            i = end == PhpScan::kNone ? i + 1 : end;
        }
    }
    // The last matching value decides, read one level deeper; with no assignment the result is
    // null.
    return found ? ClassBefore(last.End, depth + 1) : nullptr;
}

const TPHPClass* TCaretContext::ClassBefore(size_t end) const {
    // The public entry starts at depth 0.
    return ClassBefore(end, 0);
}

const TPHPClass* TCaretContext::ClassBefore(size_t end, int depth) const {
    const std::string_view s = Source();
    // Depths 0 to kMaxDepth are followed; each receiver, parenthesis or variable step adds one.
    if (depth > kMaxDepth)
        return nullptr;
    // An `end` beyond the text is clamped, and trailing blanks are passed, so «$user  » is read as
    // «$user».
    end = BlanksBefore(s, std::min(end, s.size()));
    if (end == 0)
        return nullptr;
    // What stands before the name that ends at `nameStart`: a receiver and its operator.
    auto receiverOf = [&](size_t nameStart, bool& isStatic) -> const TPHPClass* {
        // The member name is preceded by its operator; the receiver is whatever expression ends
        // just before that operator.
        const size_t op = BlanksBefore(s, nameStart);
        if (EndsWith(s, op, "->")) {
            isStatic = false;
            // «?->» is cut as 3 bytes so the «?» is not read as part of the receiver.
            return ClassBefore(op - (EndsWith(s, op, "?->") ? 3 : 2), depth + 1);
        }
        if (EndsWith(s, op, "::")) {
            isStatic = true;
            // A static receiver is a class name resolved through ClassNamed, so «self::»,
            // «static::» and «parent::» work too.
            const size_t classEnd = BlanksBefore(s, op - 2);
            const size_t classStart = NameStartBefore(s, classEnd, kNameChars);
            return ClassNamed(Text(s.substr(classStart, classEnd - classStart)));
        }
        return nullptr;
    };
    // A call or a parenthesised expression, e.g. «$repo->find(1)» or «($a)».
    if (At(s, end - 1) == ')') {
        const size_t open = OpeningBefore(s, end - 1);
        if (open == std::string_view::npos)
            return nullptr;
        const size_t nameEnd = BlanksBefore(s, open);
        const size_t nameStart = NameStartBefore(s, nameEnd, kNameChars);
        const QString name = Text(s.substr(nameStart, nameEnd - nameStart));
        if (name.isEmpty()) { // «(new User())» or another expression in parentheses
            const QString created = NewClassAt(s, open + 1);
            // «(new User())» yields User; otherwise the content is read back from just before «)»,
            // so «($a)» gives the class of $a.
            return created.isEmpty() ? ClassBefore(end - 1, depth + 1) : ClassNamed(created);
        }
        // «new User(1)»: the name after «new» is the class.
        if (WordBefore(s, nameStart) == QLatin1String("new"))
            return ClassNamed(name);
        bool isStatic = false;
        // For a method call after «->» or «::», the return type is DeclaredType resolved where the
        // method is declared, so that class's «self» and imports apply; a call with no receiver
        // gives null.
        if (const TPHPClass* receiver = receiverOf(nameStart, isStatic)) {
            if (const TPHPFunction* method = MethodOf(m_lookup, *receiver, name))
                return ClassOfType(method->DeclaredType,
                                   DeclaringClass(m_lookup, *receiver, method));
        }
        return nullptr;
    }
    // A bare name: a variable, a property after «->», or a class after «new».
    const size_t nameStart = NameStartBefore(s, end, kNameChars);
    if (nameStart == end)
        return nullptr;
    const QString name = Text(s.substr(nameStart, end - nameStart));
    if (At(s, nameStart - 1) == '$') {
        // «User::$count»: the «::» sits before the «$», so the receiver is sought from there.
        if (EndsWith(s, nameStart - 1, "::")) { // «Name::$property»
            bool isStatic = false;
            const TPHPClass* owner = receiverOf(nameStart - 1, isStatic);
            const TPHPVariable* property = owner ? PropertyOf(m_lookup, *owner, name) : nullptr;
            return property
                       ? ClassOfType(property->Type, DeclaringClass(m_lookup, *owner, property))
                       : nullptr;
        }
        // A variable: its class comes from parameters and assignments before its «$».
        return ClassOfVariable(name, nameStart - 1, depth);
    }
    if (WordBefore(s, nameStart) == QLatin1String("new"))
        return ClassNamed(name);
    bool isStatic = false;
    const TPHPClass* receiver = receiverOf(nameStart, isStatic);
    // Only «->» properties are read; «Name::CONST» and names with no receiver give null.
    if (!receiver || isStatic)
        return nullptr;
    // Property names are matched with case; the type is resolved in the declaring class.
    const TPHPVariable* property = PropertyOf(m_lookup, *receiver, name);
    return property ? ClassOfType(property->Type, DeclaringClass(m_lookup, *receiver, property))
                    : nullptr;
}
