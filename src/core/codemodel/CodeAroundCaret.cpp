#include "core/codemodel/CodeAroundCaret.h"

#include "core/php/PHPDefinition.h"

#include <QRegularExpression>
#include <climits>

namespace {

// A line that begins a top-level statement the parser can start from.
bool StartsTopLevel(QStringView line) {
    static const QRegularExpression declaration(
        QStringLiteral("^(?:<\\?php|namespace\\b|(?:(?:abstract|final|readonly)\\s+)*"
                       "(?:class|interface|trait|enum|function)\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return declaration.match(line).hasMatch();
}

// The namespace the last re-parse saw at `line` (1-based) of the file: that of the last element
// declared at or before it.
QString NamespaceAt(const TPHPDefinition& model, const QString& fileName, int line) {
    int latest = 0;
    QString found;
    auto note = [&](const auto& element, const QString& elementNamespace) {
        if (element.FileName == fileName && element.Line <= line && element.Line >= latest) {
            latest = element.Line;
            found = elementNamespace;
        }
    };
    for (const auto& aClass : model.Classes())
        note(*aClass, aClass->Namespace);
    for (const auto& function : model.Functions())
        note(*function, function->Namespace);
    for (const auto& use : model.Uses())
        note(*use, use->Namespace);
    return found;
}

// «<?php», the namespace and the imports of it outside the lines `from` to `to` (1-based),
// one a line.
QString Header(const TPHPDefinition& model, const QString& fileName, int from, int to) {
    const QString ns = NamespaceAt(model, fileName, from);
    QString header = QStringLiteral("<?php\n");
    if (!ns.isEmpty())
        header += QStringLiteral("namespace %1;\n").arg(ns);
    for (const auto& use : model.Uses()) {
        if (use->FileName != fileName || use->Namespace != ns ||
            (use->Line >= from && use->Line <= to))
            continue;
        const QString kind = use->Kind == QLatin1String("class") ? QString() : use->Kind + u' ';
        header += QStringLiteral("use %1%2 as %3;\n").arg(kind, use->Name, use->Alias);
    }
    return header;
}

} // namespace

std::optional<TCodeAroundCaret> CodeAroundCaret(const TLinesAroundCaret& lines,
                                                const TPHPDefinition& model,
                                                const QString& fileName) {
    if (lines.Whole)
        return TCodeAroundCaret{lines.Text, lines.Caret, 0};
    const TTextPositions positions(lines.Text);
    auto line = [&](int row) {
        const qsizetype start = positions.ToUtf16({row, 0});
        return QStringView(lines.Text).mid(start, positions.ToUtf16({row, INT_MAX}) - start);
    };
    const int caretRow = lines.Caret.Line - lines.FirstLine;
    int first = caretRow;
    while (first >= 0 && !StartsTopLevel(line(first)))
        --first;
    if (first < 0) {
        if (lines.FirstLine > 0)
            return std::nullopt;
        first = 0; // the start of the document
    }
    int last = caretRow + 1;
    while (last < positions.LineCount() - 1 && !line(last).startsWith(u'}'))
        ++last;
    last = std::min(last, positions.LineCount() - 1);

    const int firstLine = lines.FirstLine + first;
    // Code from the top of the document needs nothing before it.
    const QString header = firstLine == 0 || line(first).startsWith(QLatin1String("<?"))
                               ? QString()
                               : Header(model, fileName, firstLine + 1, lines.FirstLine + last + 1);
    const qsizetype from = positions.ToUtf16({first, 0});
    const QString text = header + lines.Text.mid(from, positions.ToUtf16({last, INT_MAX}) - from);
    const int lineShift = int(header.count(u'\n')) - firstLine;
    return TCodeAroundCaret{text, {lines.Caret.Line + lineShift, lines.Caret.Column}, lineShift};
}
