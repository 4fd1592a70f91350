/*
 * Builds each highlighter's starting scheme, with one function per document type that returns its
 * attributes in the highlighter's order and colours converted from 0xRRGGBB into stored colour
 * values. DefaultScheme picks the function through a table kept in document-type order, and
 * callers then apply the scheme file over the result. DefaultAttributeIndex finds the attribute
 * whose colours blanks and plain text take.
 */
#include "core/syntax/SchemeDefaults.h"

#include <array>
#include <stdexcept>

namespace {

// The parameters take the foreground first, but SchemeAttribute stores Name, Background,
// Foreground, Style, which is why the return reorders them; a colour left out stays ColorNone and
// the style stays 0.
SchemeAttribute Attr(const char* name, int foreground = ColorNone, int style = 0,
                     int background = ColorNone) {
    return {QString::fromLatin1(name), background, foreground, style};
}

// Being constexpr, this lets the hue constants below be fixed at compile time; for example
// 0x0033B3 becomes 0xB33300.
constexpr int Rgb(quint32 rgb) {
    return ColorRefOfRgb(rgb);
}

// Shared hues so the eight schemes read as one family.
constexpr int kGrey = Rgb(0x808080);
constexpr int kKeyword = Rgb(0x0033B3);
constexpr int kNumber = Rgb(0x1750EB);
constexpr int kString = Rgb(0x067D17);
constexpr int kVariable = Rgb(0x871094);
constexpr int kSymbol = Rgb(0x000080);
constexpr int kIdentifier = Rgb(0x202020);
constexpr int kTag = Rgb(0x1F5FBF);
constexpr int kAttribute = Rgb(0x9A3E00);
constexpr int kRegex = Rgb(0xB35900);

// Each name is also the section name in the scheme file, so renaming an attribute leaves the
// user's saved colours for it unread. The position is the index that TokenSpan attributes refer
// to.
Scheme Php() {
    return {Attr("Comment", Rgb(0xFF8000), StyleItalic),
            Attr("Identifier", kIdentifier),
            Attr("Reserved Word", kKeyword, StyleBold),
            Attr("Number", kNumber),
            Attr("Space"),
            Attr("String", kString),
            Attr("Symbol", kSymbol),
            Attr("Variable", kVariable)};
}

// HTML has "Text" where the other schemes have "Space", and DefaultAttributeIndex accepts either
// one.
Scheme Html() {
    return {Attr("Comment", kGrey, StyleItalic),
            Attr("Identifier", kIdentifier),
            Attr("Reserved Word", kKeyword, StyleBold),
            Attr("Number", kNumber),
            Attr("Text"),
            Attr("String", kString),
            Attr("Symbol", kSymbol),
            Attr("Tag", kTag, StyleBold),
            Attr("Attribute", kAttribute),
            Attr("Entity", kVariable)};
}

Scheme Perl() {
    return {Attr("Comment", kGrey, StyleItalic),
            Attr("Identifier", kIdentifier),
            Attr("Reserved Word", kKeyword, StyleBold),
            Attr("Number", kNumber),
            Attr("Space"),
            Attr("String", kString),
            Attr("Symbol", kSymbol),
            Attr("Variable", kVariable),
            Attr("Regular Expression", kRegex)};
}

// CSS sets its colours directly rather than using the shared hues, and its comments are not
// italic.
Scheme Css() {
    return {Attr("Comment", kGrey),
            Attr("Selector", Rgb(0x800000), StyleBold),
            Attr("Property", Rgb(0x000080)),
            Attr("Value", Rgb(0xB000B0)),
            Attr("String", Rgb(0x0000FF), StyleBold),
            Attr("Symbol", Rgb(0x000080), StyleBold),
            Attr("Reserved Word", Rgb(0x7A3E9D), StyleBold),
            Attr("Space")};
}

Scheme JavaScript() {
    return {Attr("Comment", kGrey),
            Attr("Identifier", Rgb(0x008080), StyleBold),
            Attr("Reserved Word", Rgb(0x800080)),
            Attr("Number", Rgb(0xFF0000)),
            Attr("Space"),
            Attr("String", Rgb(0x0000FF)),
            Attr("Symbol", Rgb(0x008000), StyleBold),
            Attr("Regular Expression", kRegex)};
}

Scheme VbScript() {
    return {Attr("Comment", Rgb(0x008000), StyleItalic),
            Attr("Identifier", kIdentifier),
            Attr("Reserved Word", Rgb(0x0000C0), StyleBold),
            Attr("Number", Rgb(0xB00040)),
            Attr("Space"),
            Attr("String", Rgb(0xA31515)),
            Attr("Symbol", kSymbol),
            Attr("Preprocessor", Rgb(0x808000))};
}

// CDATA is the only attribute here with a background of its own. XML has no Identifier and no
// Space, so "Text" is its default attribute.
Scheme Xml() {
    return {Attr("Comment", kGrey, StyleItalic),
            Attr("Tag", kTag, StyleBold),
            Attr("Attribute", kAttribute),
            Attr("String", kString),
            Attr("Symbol", kSymbol),
            Attr("Text"),
            Attr("Entity", kVariable),
            Attr("CDATA", Rgb(0x505050), 0, Rgb(0xF2F2F2)),
            Attr("Processing Instruction", Rgb(0x808000)),
            Attr("Declaration", Rgb(0x7A3E9D), StyleBold)};
}

Scheme Sql() {
    return {Attr("Comment", kGrey, StyleItalic),
            Attr("Identifier", kIdentifier),
            Attr("Reserved Word", kKeyword, StyleBold),
            Attr("Number", kNumber),
            Attr("Space"),
            Attr("String", kString),
            Attr("Symbol", kSymbol)};
}

} // namespace

// Each call builds a new vector, so a caller can apply a scheme file to the result or edit it
// without affecting other callers.
Scheme DefaultScheme(int index) {
    // In the order of the document types.
    static constexpr std::array<Scheme (*)(), 8> kByType{Php,        Html,     Perl, Css,
                                                         JavaScript, VbScript, Xml,  Sql};
    // The check is done on int before the size_t cast, so PlainTextType (-1) throws instead of
    // wrapping to a huge index.
    if (index < 0 || index >= int(kByType.size()))
        throw std::out_of_range("no highlighter for this document type");
    return kByType[std::size_t(index)]();
}

// The first attribute named "Space" or "Text" wins. Every scheme built in this file has one of
// them, so -1 can come only from schemes made elsewhere.
int DefaultAttributeIndex(const Scheme& scheme) {
    for (int i = 0; i < static_cast<int>(scheme.size()); ++i) {
        if (scheme[i].Name == u"Space" || scheme[i].Name == u"Text")
            return i;
    }
    return -1;
}
