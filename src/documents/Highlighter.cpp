/*
 * Builds the lexer for one document type and keeps the type's scheme attributes applied to that
 * lexer's styles. The constructor fills a 256-entry table mapping each lexer style to an attribute
 * index, using the type's style groups. After that, every change of font, scheme or single
 * attribute goes through ApplyAll or ApplyAttribute. These write foreground, paper and font into
 * each style that the table maps to the attribute.
 */
#include "documents/Highlighter.h"

#include "core/syntax/SchemeDefaults.h"
#include "documents/HighlighterStyles.h"

#include <QFontDatabase>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintillabase.h>

namespace {

// A colour reference that IsOwnColor rejects yields `none`, which callers pass as the fallback
// colour.
QColor ColorOf(int colorRef, const QColor& none) {
    return IsOwnColor(colorRef) ? QColor::fromRgb(RgbOfColorRef(colorRef)) : none;
}

} // namespace

THighlighter::THighlighter(int typeIndex)
    : m_typeIndex(typeIndex), m_lexer(CreateLexer(typeIndex)),
      m_attributes(DefaultScheme(typeIndex)),
      m_defaultAttribute(DefaultAttributeIndex(m_attributes)) {
    // -1 marks a style that no group maps, and AttributeOfStyle reports it as such.
    m_styleAttribute.fill(-1);
    for (const StyleGroup& group : StyleGroups(typeIndex)) {
        const int attribute = AttributeIndex(QString::fromLatin1(group.Attribute));
        Q_ASSERT(attribute >= 0);
        // A style listed in two groups ends up with the later group's attribute.
        for (int style : group.Styles)
            m_styleAttribute.at(static_cast<size_t>(style)) = attribute;
    }
    // Lexers start with proportional fonts; until an editor gives its own, use a fixed one.
    SetFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

THighlighter::~THighlighter() = default;

int THighlighter::AttributeIndex(const QString& name) const {
    for (int i = 0; i < static_cast<int>(m_attributes.size()); ++i) {
        if (m_attributes[i].Name == name)
            return i;
    }
    return -1;
}

void THighlighter::SetAttribute(int index, const SchemeAttribute& value) {
    // Only the colours and the style bits are copied; the attribute's name is left unchanged.
    SchemeAttribute& attribute = m_attributes.at(static_cast<size_t>(index));
    attribute.Background = value.Background;
    attribute.Foreground = value.Foreground;
    attribute.Style = value.Style;
    // The default attribute's colours show through every attribute without colours of its own.
    if (index == m_defaultAttribute)
        ApplyAll();
    else
        ApplyAttribute(index);
}

int THighlighter::AttributeOfStyle(int style) const {
    // A style outside 0 to 255, such as -1 or 300, gives -1 instead of reading past the table.
    return style >= 0 && style < static_cast<int>(m_styleAttribute.size())
               ? m_styleAttribute[static_cast<size_t>(style)]
               : -1;
}

QFont THighlighter::Font() const {
    return m_lexer->defaultFont();
}

void THighlighter::SetFont(const QFont& font) {
    m_lexer->setDefaultFont(font);
    m_lexer->setFont(font); // styles no attribute covers
    ApplyAll();
}

void THighlighter::LoadScheme(const QString& path) {
    ReadScheme(path, m_attributes);
    ApplyAll();
}

void THighlighter::ReloadScheme(const QString& path) {
    // The attributes are reset to their defaults first, so keys missing from the file do not keep
    // edited values.
    m_attributes = DefaultScheme(m_typeIndex);
    LoadScheme(path);
}

void THighlighter::SaveScheme(const QString& path) const {
    WriteScheme(path, m_attributes);
}

void THighlighter::ApplyAll() {
    // The default colours are set before the pass over the attributes, because ApplyStyle falls
    // back to defaultColor and defaultPaper for attributes without colours of their own. A type
    // without a default attribute keeps the lexer's colours.
    if (m_defaultAttribute >= 0) {
        const SchemeAttribute& plain = m_attributes[static_cast<size_t>(m_defaultAttribute)];
        m_lexer->setDefaultColor(ColorOf(plain.Foreground, Qt::black));
        m_lexer->setDefaultPaper(ColorOf(plain.Background, Qt::white));
    }
    for (int i = 0; i < static_cast<int>(m_attributes.size()); ++i)
        ApplyAttribute(i);
}

void THighlighter::ApplyAttribute(int index) {
    // Scans all 256 styles for the ones mapped to `index`.
    for (int style = 0; style < static_cast<int>(m_styleAttribute.size()); ++style) {
        if (m_styleAttribute[static_cast<size_t>(style)] == index)
            ApplyStyle(style, m_attributes[static_cast<size_t>(index)]);
    }
}

void THighlighter::ApplyStyle(int style, const SchemeAttribute& attribute) {
    m_lexer->setColor(ColorOf(attribute.Foreground, m_lexer->defaultColor()), style);
    m_lexer->setPaper(ColorOf(attribute.Background, m_lexer->defaultPaper()), style);
    // Each style starts from the default font, so styles differ only in bold, italic, underline
    // and strike-out.
    QFont font = m_lexer->defaultFont();
    font.setBold(attribute.Style & StyleBold);
    font.setItalic(attribute.Style & StyleItalic);
    font.setUnderline(attribute.Style & StyleUnderline);
    font.setStrikeOut(attribute.Style & StyleStrikeOut);
    m_lexer->setFont(font, style);
}
