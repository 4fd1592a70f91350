/*
 * Describes, for document type indexes 0 to 7, which QScintilla lexer to create and which lexer
 * style numbers each named scheme attribute colours. CreateLexer and StyleGroups take the same
 * index and must agree: 0 is PHP, 1 HTML, 2 Perl, 3 CSS, 4 JavaScript, 5 VBScript, 6 XML and 7
 * SQL. Any other index throws std::out_of_range. The three hypertext types share one table of
 * style numbers grouped by role and differ only in which attribute each role maps to. The other
 * types list their groups directly. Every type puts STYLE_DEFAULT in its first group, so the
 * default style follows the plain attribute.
 */
#include "documents/HighlighterStyles.h"

#include "documents/PhpLexer.h"
#include "documents/VbScriptLexer.h"

#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerperl.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qscilexerxml.h>
#include <Qsci/qsciscintillabase.h>
#include <array>
#include <stdexcept>

namespace {

// Scintilla's default style, which each type adds to its plain-text group.
constexpr int kStyleDefault = QsciScintillaBase::STYLE_DEFAULT;

// The hypertext lexer (HTML, PHP, XML) has over a hundred styles: HTML, SGML, embedded
// JavaScript, VBScript, Python and PHP. They fall into these roles, which each of the three
// highlighters maps to its own attributes.
enum class Role {
    Text,
    Comment,
    Tag,
    Attribute,
    Number,
    String,
    Symbol,
    Entity,
    // Maps to String in PHP and HTML, but to its own CDATA attribute in XML.
    Cdata,
    Keyword,
    Identifier,
    Variable,
    // Maps to Reserved Word in PHP, Tag in HTML and Processing Instruction in XML.
    ScriptDelimiter,
    XmlDeclaration,
    SgmlCommand
};

// Returns a new vector on each call. kStyleDefault sits in the Text role, so it takes the plain
// attribute in all three hypertext types.
std::vector<int> HypertextStyles(Role role) {
    switch (role) {
    case Role::Text:
        return {0, 14, 31, kStyleDefault, 40, 41, 55, 56, 70, 71, 80, 81, 90, 91, 105, 106};
    case Role::Comment:
        return {9, 20, 29, 30, 42, 43, 44, 57, 58, 59, 72, 82, 92, 107, 124, 125};
    case Role::Tag:
        return {1, 2, 11};
    case Role::Attribute:
        return {3, 4};
    case Role::Number:
        return {5, 45, 60, 73, 83, 93, 108, 122};
    case Role::String:
        return {6,  7,  19, 24, 25, 48, 49, 51,  52,  63,  64,  66,  67, 75,
                77, 85, 87, 94, 95, 97, 98, 109, 110, 112, 113, 119, 120};
    case Role::Symbol:
        return {8, 21, 26, 27, 50, 65, 101, 116, 127};
    case Role::Entity:
        return {10, 28};
    case Role::Cdata:
        return {17};
    case Role::Keyword:
        return {47, 62, 74, 84, 96, 111, 121};
    case Role::Identifier:
        return {46, 61, 76, 86, 99, 100, 102, 114, 115, 117, 118};
    case Role::Variable:
        return {123, 126};
    case Role::ScriptDelimiter:
        return {15, 16, 18};
    case Role::XmlDeclaration:
        return {12, 13};
    case Role::SgmlCommand:
        return {22, 23};
    }
    // Reached only for a value that is not one of the enumerators; it gives no styles.
    return {};
}

// Pairs a role with the name of the attribute that shows it.
struct RoleAttribute {
    Role role;
    const char* attribute;
};

// Builds one group per role, in the order given. Several roles can name the same attribute, as
// Tag, Keyword and the delimiter roles all name Reserved Word in PHP. They then become separate
// groups that THighlighter maps to the same attribute index.
std::vector<StyleGroup> Hypertext(std::initializer_list<RoleAttribute> roles) {
    std::vector<StyleGroup> groups;
    for (const RoleAttribute& r : roles)
        groups.push_back({r.attribute, HypertextStyles(r.role)});
    return groups;
}

// PHP has no Tag or Attribute attribute, so tags and all the delimiter roles use Reserved Word,
// and tag attributes use Identifier. Text goes to Space.
std::vector<StyleGroup> Php() {
    return Hypertext({{Role::Text, "Space"},
                      {Role::Comment, "Comment"},
                      {Role::Tag, "Reserved Word"},
                      {Role::Attribute, "Identifier"},
                      {Role::Number, "Number"},
                      {Role::String, "String"},
                      {Role::Symbol, "Symbol"},
                      {Role::Entity, "Symbol"},
                      {Role::Cdata, "String"},
                      {Role::Keyword, "Reserved Word"},
                      {Role::Identifier, "Identifier"},
                      {Role::Variable, "Variable"},
                      {Role::ScriptDelimiter, "Reserved Word"},
                      {Role::XmlDeclaration, "Reserved Word"},
                      {Role::SgmlCommand, "Reserved Word"}});
}

// HTML has its own Text, Tag, Attribute and Entity attributes. Variables use Identifier, and the
// delimiter roles use Tag.
std::vector<StyleGroup> Html() {
    return Hypertext({{Role::Text, "Text"},
                      {Role::Comment, "Comment"},
                      {Role::Tag, "Tag"},
                      {Role::Attribute, "Attribute"},
                      {Role::Number, "Number"},
                      {Role::String, "String"},
                      {Role::Symbol, "Symbol"},
                      {Role::Entity, "Entity"},
                      {Role::Cdata, "String"},
                      {Role::Keyword, "Reserved Word"},
                      {Role::Identifier, "Identifier"},
                      {Role::Variable, "Identifier"},
                      {Role::ScriptDelimiter, "Tag"},
                      {Role::XmlDeclaration, "Tag"},
                      {Role::SgmlCommand, "Tag"}});
}

// XML maps numbers, identifiers and variables to Text and keywords to Tag. CDATA, script
// delimiters, XML declarations and SGML commands get attributes of their own.
std::vector<StyleGroup> Xml() {
    return Hypertext({{Role::Text, "Text"},
                      {Role::Comment, "Comment"},
                      {Role::Tag, "Tag"},
                      {Role::Attribute, "Attribute"},
                      {Role::Number, "Text"},
                      {Role::String, "String"},
                      {Role::Symbol, "Symbol"},
                      {Role::Entity, "Entity"},
                      {Role::Cdata, "CDATA"},
                      {Role::Keyword, "Tag"},
                      {Role::Identifier, "Text"},
                      {Role::Variable, "Text"},
                      {Role::ScriptDelimiter, "Processing Instruction"},
                      {Role::XmlDeclaration, "Processing Instruction"},
                      {Role::SgmlCommand, "Declaration"}});
}

// Any style not listed keeps -1 in THighlighter's table, so it gets the editor font but keeps the
// lexer's own colours.
std::vector<StyleGroup> Perl() {
    return {{"Space", {0, 1, kStyleDefault}},
            {"Comment", {2, 3, 21, 31}},
            {"Number", {4}},
            {"Reserved Word", {5}},
            {"String", {6, 7, 20, 22, 23, 24, 25, 26, 27, 28, 30, 42}},
            {"Symbol", {10}},
            {"Identifier", {11, 40, 41}},
            {"Variable", {12, 13, 14, 15, 43, 54, 55, 57, 61, 62, 64, 65, 66}},
            {"Regular Expression", {17, 18, 29, 44}}};
}

std::vector<StyleGroup> Css() {
    return {{"Space", {0, kStyleDefault}},
            {"Selector", {1, 2, 3, 4, 10, 16, 18, 20, 21}},
            {"Symbol", {5}},
            {"Property", {6, 7, 15, 17, 19}},
            {"Value", {8, 23}},
            {"Comment", {9}},
            {"Reserved Word", {11, 12, 22}},
            {"String", {13, 14}}};
}

// The C-family lexer repeats every style 64 higher for inactive preprocessor branches.
std::vector<StyleGroup> JavaScript() {
    // Only the active styles are listed here; the loop below adds their inactive twins.
    std::vector<StyleGroup> groups = {{"Space", {0}},
                                      {"Comment", {1, 2, 3, 15, 17, 18, 23, 24, 26}},
                                      {"Number", {4}},
                                      {"Reserved Word", {5, 16, 19}},
                                      {"String", {6, 7, 12, 13, 20, 21, 22, 27}},
                                      {"Identifier", {8, 9, 11, 25}},
                                      {"Symbol", {10}},
                                      {"Regular Expression", {14}}};
    for (StyleGroup& group : groups) {
        // `active` is read before pushing, so the added copies are not copied again. For example,
        // Comment's 9 styles become 18, with 1 joined by 65.
        const size_t active = group.Styles.size();
        for (size_t i = 0; i < active; ++i)
            group.Styles.push_back(group.Styles[i] + 64);
    }
    // Added after the loop, so STYLE_DEFAULT gets no +64 twin.
    groups.front().Styles.push_back(kStyleDefault);
    return groups;
}

std::vector<StyleGroup> VbScript() {
    using L = VbScriptLexer;
    // Uses VbScriptLexer's named styles rather than bare numbers.
    return {{"Space", {L::Default, kStyleDefault}},
            {"Comment", {L::Comment}},
            {"Number", {L::Number, L::Date}},
            {"Reserved Word", {L::Keyword, L::Keyword2, L::Keyword3, L::Keyword4}},
            {"String", {L::String, L::UnclosedString}},
            {"Preprocessor", {L::Preprocessor}},
            {"Symbol", {L::Operator}},
            {"Identifier", {L::Identifier}}};
}

std::vector<StyleGroup> Sql() {
    return {{"Space", {0, kStyleDefault}},
            {"Comment", {1, 2, 3, 13, 15, 17, 18}},
            {"Number", {4}},
            {"Reserved Word", {5, 8, 16, 19, 20, 21, 22}},
            {"String", {6, 7}},
            {"Symbol", {9, 10, 24}},
            {"Identifier", {11, 23}}};
}

// The lexers fold tags, "<?" … "?>" and braces by themselves; comments of several lines fold
// too once `foldComments` is switched on, as "/*" … "*/" should.
template <class Lexer, class Switch>
std::unique_ptr<QsciLexer> FoldingComments(Switch foldComments) {
    // `foldComments` is a member-function pointer of the lexer or one of its bases. It is switched
    // on before the lexer is returned.
    auto lexer = std::make_unique<Lexer>();
    (lexer.get()->*foldComments)(true);
    return lexer;
}

} // namespace

std::unique_ptr<QsciLexer> CreateLexer(int index) {
    switch (index) {
    case 0:
        // Both PHP and HTML fold comments inside scripts through QsciLexerHTML's switch.
        return FoldingComments<PhpLexer>(&QsciLexerHTML::setFoldScriptComments);
    case 1:
        return FoldingComments<QsciLexerHTML>(&QsciLexerHTML::setFoldScriptComments);
    case 2:
        return FoldingComments<QsciLexerPerl>(&QsciLexerPerl::setFoldComments);
    case 3:
        return FoldingComments<QsciLexerCSS>(&QsciLexerCSS::setFoldComments);
    case 4:
        // QsciLexerJavaScript uses the folding switch it inherits from QsciLexerCPP.
        return FoldingComments<QsciLexerJavaScript>(&QsciLexerCPP::setFoldComments);
    case 5:
        // VBScript and XML are built without any comment-folding switch.
        return std::make_unique<VbScriptLexer>();
    case 6:
        return std::make_unique<QsciLexerXML>();
    case 7:
        return FoldingComments<QsciLexerSQL>(&QsciLexerSQL::setFoldComments);
    default:
        // Only type indexes 0 to 7 have a lexer.
        throw std::out_of_range("no lexer for this document type");
    }
}

std::vector<StyleGroup> StyleGroups(int index) {
    // In the order of the document types.
    static constexpr std::array<std::vector<StyleGroup> (*)(), 8> kByType{
        Php, Html, Perl, Css, JavaScript, VbScript, Xml, Sql};
    if (index < 0 || index >= int(kByType.size()))
        throw std::out_of_range("no highlighter for this document type");
    // Each call builds new vectors, so every caller gets its own groups.
    return kByType[std::size_t(index)]();
}
