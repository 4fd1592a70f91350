/*
 * Holds the eight document types and converts between type indices, file names, scheme file paths
 * and positions in the document type menu. A file name's last extension is lower-cased and
 * searched for in each type's list in index order, so the first type that contains it wins. Menu
 * positions are type indices shifted by two for "Default Text" and its separator, and any
 * out-of-range value falls back to plain text or the menu's first item.
 */
#include "core/syntax/DocumentTypes.h"

#include <QFileInfo>
#include <array>

namespace {

// Position is the type index, so these entries must stay in the same order as kByType in
// SchemeDefaults.cpp and kSamples in SchemeSamples.cpp.
const std::array<DocumentType, DocumentTypeCount> kTypes = {{
    {"php", "PHP Script", "*.php;*.php3;*.phtml;*.inc", "PHP Script"},
    {"Html", "HTML Document", "*.htm;*.html", "HTML Source Code"},
    {"perl", "Perl/CGI Script", "*.pl;*.pm", "Perl/CGI Script"},
    {"Css", "CSS Style", "*.css", "CSS Style"},
    {"Js", "JavaScript", "*.js;*.java", "Java Script"},
    {"Vb", "VBScript", "*.vbs", "VB Script"},
    {"Xml", "XML Document", "*.xml;*.xsd;*.xsl;*.xslt;*.dtd", "XML Document"},
    {"SQL", "SQL Script", "*.sql", "SQL Script"},
}};

// The menu's first item and the separator under it come before the types.
constexpr int kFirstTypeMenuIndex = 2;

} // namespace

const QString DefaultTextCaption = QStringLiteral("Default Text");

const DocumentType& DocumentTypeAt(int index) {
    // at() throws std::out_of_range for anything outside 0..7, PlainTextType included.
    return kTypes.at(static_cast<size_t>(index));
}

int DocumentTypeOfFileName(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // A bare trailing dot is no extension: "." would be found in every list.
    if (dot < 0 || dot == name.size() - 1)
        return PlainTextType;
    // mid keeps the dot: "Index.PHTML" gives ".phtml", which is found in the PHP list, so the
    // result is 0.
    const QString extension = name.mid(dot).toLower();
    for (int i = 0; i < DocumentTypeCount; ++i) {
        if (kTypes[i].Extensions.contains(extension))
            return i;
    }
    return PlainTextType;
}

QString SchemeFilePath(int index) {
    // Index 3 gives "Syntax/Css.ini", because the component name's case is kept.
    return QStringLiteral("Syntax/") + DocumentTypeAt(index).ComponentName + QStringLiteral(".ini");
}

int MenuIndexOfType(int index) {
    // Type 0 maps to item 2 and type 7 to item 9, while -1 and other out-of-range values map to
    // item 0.
    return index >= 0 && index < DocumentTypeCount ? index + kFirstTypeMenuIndex : 0;
}

int TypeOfMenuIndex(int menuIndex) {
    // Item 0 ("Default Text") and item 1 (the separator) give -2 and -1 here, and both become
    // PlainTextType; item 9 gives 7.
    const int index = menuIndex - kFirstTypeMenuIndex;
    return index >= 0 && index < DocumentTypeCount ? index : PlainTextType;
}
