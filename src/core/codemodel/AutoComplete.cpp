/*
 * Reads the templates file's lines into the list on construction, and Publish writes the new list
 * before taking it, so a refused write leaves the old list in use. Parse accepts the header layout
 * and the older "="-line layout, while Lines writes only the header layout. Expand finds the token
 * left of the caret, resolves it with Find, indents the chosen template's text to the token's
 * screen column and turns the first "|" into a caret position.
 */
#include "core/codemodel/AutoComplete.h"

#include "core/codemodel/PatternFile.h"
#include "core/editing/IndentedText.h"

namespace {

constexpr QChar kCaretMark = u'|';

bool IsBlank(QChar c) {
    return c.unicode() <= 32;
}

qsizetype SkipBlanks(const QString& line, qsizetype at) {
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    return at;
}

// "[name | comment]": the name ends at the first blank; then blanks, one "|" and blanks again
// are skipped, and the rest without a final "]" is the comment.
TCodeTemplate ParseHeader(const QString& line) {
    // Starts at 1 to pass the "[". "[fe | foreach loop]" gives the name "fe" and the comment
    // "foreach loop"; "[fe]" gives "fe" and an empty comment.
    qsizetype end = 1;
    while (end < line.size() && !IsBlank(line[end]))
        ++end;
    TCodeTemplate item;
    item.Name = line.mid(1, end - 1);
    // A header without a comment ("[name]") ends its name with the bracket.
    if (end == line.size() && item.Name.endsWith(u']'))
        item.Name.chop(1);
    qsizetype at = SkipBlanks(line, end);
    // The "|" is optional: "[fe loop]" still gives the comment "loop".
    if (at < line.size() && line[at] == kCaretMark)
        at = SkipBlanks(line, at + 1);
    item.Comment = line.mid(at);
    if (item.Comment.endsWith(u']'))
        item.Comment.chop(1);
    return item;
}

QString JoinCrLf(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

TAutoComplete::TAutoComplete(QString path, QString ansiCodePage)
    : m_path(std::move(path)), m_ansiCodePage(std::move(ansiCodePage)),
      m_templates(Parse(ReadPatternLines(m_path, m_ansiCodePage))) {}

void TAutoComplete::Publish(const QList<TCodeTemplate>& templates) {
    WritePatternLines(m_path, Lines(templates), m_ansiCodePage);
    m_templates = templates;
}

QList<TCodeTemplate> TAutoComplete::Parse(const QStringList& lines) {
    QList<TCodeTemplate> templates;
    QList<QStringList> texts;
    // The layout is decided by the first line alone. In the header layout that line is a header,
    // so texts.last() always has an entry to append to.
    const bool headers = !lines.isEmpty() && lines.constFirst().startsWith(u'[');
    for (const QString& line : lines) {
        if (headers && line.startsWith(u'[')) {
            templates << ParseHeader(line);
            texts << QStringList();
        } else if (headers) {
            // Every other line, empty ones included, is part of the text, so blank lines inside a
            // template survive.
            texts.last() << line;
        } else if (line.startsWith(u'=')) {
            // A text line before any name belongs to no template.
            if (!texts.isEmpty())
                texts.last() << line.mid(1);
        } else if (!line.isEmpty()) {
            templates << TCodeTemplate{line, {}, {}};
            texts << QStringList();
        }
    }
    // templates and texts grow in step, so index i of one matches index i of the other.
    for (qsizetype i = 0; i < templates.size(); ++i)
        templates[i].Text = JoinCrLf(texts[i]);
    return templates;
}

QStringList TAutoComplete::Lines(const QList<TCodeTemplate>& templates) {
    QStringList lines;
    for (const TCodeTemplate& item : templates) {
        // " | " is written even for an empty comment; "[fe | ]" parses back to the name "fe" and
        // an empty comment.
        lines << u'[' + item.Name + QStringLiteral(" | ") + item.Comment + u']';
        lines << TextLines(item.Text);
    }
    return lines;
}

int TAutoComplete::Find(const QString& token) const {
    if (token.isEmpty())
        return -1;
    // Searching from the end makes the last of several equal names win.
    for (int i = int(m_templates.size()) - 1; i >= 0; --i)
        if (m_templates[i].Name.compare(token, Qt::CaseInsensitive) == 0)
            return i;
    int found = -1;
    for (int i = 0; i < int(m_templates.size()); ++i) {
        if (!m_templates[i].Name.startsWith(token, Qt::CaseInsensitive))
            continue;
        // A prefix must be unique: with "fe" and "fn", the token "f" finds nothing.
        if (found >= 0)
            return -1;
        found = i;
    }
    return found;
}

std::optional<TTemplateExpansion>
TAutoComplete::Expand(const QString& before, const QString& lineEnd, int tabWidth) const {
    qsizetype start = before.size();
    while (start > 0 && !IsBlank(before[start - 1]) && !kTokenEnds.contains(before[start - 1]))
        --start;
    const int index = Find(before.mid(start));
    if (index < 0)
        return std::nullopt;

    // The column the token starts in on screen, where the following lines line up.
    int column = 0;
    // Tabs jump to the next stop and a surrogate pair counts once. With tabWidth 4 and before
    // "\tfe", the column is 4.
    for (const QChar c : QStringView(before).first(start))
        if (c == u'\t' && tabWidth > 0)
            column += tabWidth - column % tabWidth;
        else if (!c.isLowSurrogate())
            ++column;
    TTemplateExpansion expansion{
        before.size() - start, IndentFollowingLines(m_templates[index].Text, column, lineEnd), {}};
    const QStringList lines = expansion.Text.split(lineEnd);
    const int tokenColumn = int(CharacterCount(QStringView(before).first(start)));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype mark = lines[i].indexOf(kCaretMark);
        if (mark < 0)
            continue;
        expansion.Caret = {int(i), (i == 0 ? tokenColumn : 0) +
                                       int(CharacterCount(QStringView(lines[i]).first(mark)))};
        // Converts the mark's line and column into an index in the joined text, adding the line
        // end's length for each earlier line.
        qsizetype offset = mark;
        for (qsizetype j = 0; j < i; ++j)
            offset += lines[j].size() + lineEnd.size();
        // Only the first mark is removed; any later "|" stays as text.
        expansion.Text.remove(offset, 1);
        return expansion;
    }
    // Without a mark, the caret goes after the last character; for a one-line text, that is after
    // the token's column plus the text.
    expansion.Caret = {int(lines.size() - 1), (lines.size() == 1 ? tokenColumn : 0) +
                                                  int(CharacterCount(lines.constLast()))};
    return expansion;
}
