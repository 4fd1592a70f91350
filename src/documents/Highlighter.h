#pragma once

#include "core/syntax/SchemeFile.h"

#include <QFont>
#include <array>
#include <memory>

class QsciLexer;

// The highlighter of one document type: a QScintilla lexer shared by every editor of that type
// and the fixed list of named attributes whose colours and style bits drive its styles.
// Changing an attribute shows at once in every editor that uses the highlighter.
class THighlighter {
public:
    // Builds the type's lexer with the attributes' starting colours; reads no file.
    explicit THighlighter(int typeIndex);
    ~THighlighter();
    THighlighter(const THighlighter&) = delete;
    THighlighter& operator=(const THighlighter&) = delete;

    int TypeIndex() const { return m_typeIndex; }
    QsciLexer* Lexer() const { return m_lexer.get(); }

    // The attributes in their fixed order.
    const Scheme& Attributes() const { return m_attributes; }
    int AttributeIndex(const QString& name) const;
    void SetAttribute(int index, const SchemeAttribute& value);
    // The attribute of blanks and plain text ("Space", or "Text" in HTML and XML).
    int DefaultAttribute() const { return m_defaultAttribute; }
    // The attribute that shows a lexer style, -1 for a style no attribute covers.
    int AttributeOfStyle(int style) const;

    // Every style uses `font`, with bold, italic and underline from its attribute. The font is
    // kept as the lexer's default font, where the editor settings also put it.
    void SetFont(const QFont& font);
    QFont Font() const;

    // Applies the scheme file over the current attributes (only the keys it holds).
    void LoadScheme(const QString& path);
    // Back to the starting colours, then the scheme file: undoes unsaved edits.
    void ReloadScheme(const QString& path);
    // Writes every attribute; throws IniFileError when the file cannot be written.
    void SaveScheme(const QString& path) const;

    // 1 while the options dialog has changed attributes without saving them, else 0.
    int Tag = 0;

private:
    void ApplyAll();
    void ApplyAttribute(int index);
    void ApplyStyle(int style, const SchemeAttribute& attribute);

    int m_typeIndex;
    std::unique_ptr<QsciLexer> m_lexer;
    Scheme m_attributes;
    int m_defaultAttribute;
    std::array<int, 256> m_styleAttribute;
};
