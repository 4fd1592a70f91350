#include "core/codemodel/CodeAroundCaret.h"

#include "core/php/PHPDefinition.h"

#include <QRegularExpression>
#include <algorithm>
#include <climits>

namespace {

bool StartsWith(QStringView line, const QRegularExpression& pattern) {
    return pattern.match(line).hasMatch();
}

// A line that begins a top-level statement the parser can start from: «<?php», a namespace, or a
// class or function the last re-parse (`model`) found declared at that line (1-based) of the
// file. A line in a heredoc or an unindented method may look like a declaration too.
bool StartsTopLevel(QStringView line, int documentLine, const TPHPDefinition& model,
                    const QString& fileName) {
    static const QRegularExpression opening(QStringLiteral("^(?:<\\?php|namespace\\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression declaration(
        QStringLiteral("^(?:(?:abstract|final|readonly)\\s+)*"
                       "(?:class|interface|trait|enum|function)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (StartsWith(line, opening))
        return true;
    if (!StartsWith(line, declaration))
        return false;
    const auto declaredHere = [&](const auto& elements) {
        return std::any_of(elements.begin(), elements.end(), [&](const auto& element) {
            return element->FileName == fileName && element->Line == documentLine;
        });
    };
    return declaredHere(model.Classes()) || declaredHere(model.Functions());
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
        return TCodeAroundCaret{lines.Text, lines.Caret};
    const TTextPositions positions(lines.Text);
    auto line = [&](int row) {
        const qsizetype start = positions.ToUtf16({row, 0});
        return QStringView(lines.Text).mid(start, positions.ToUtf16({row, INT_MAX}) - start);
    };
    const int caretRow = lines.Caret.Line - lines.FirstLine;
    int first = caretRow;
    while (first >= 0 && !StartsTopLevel(line(first), lines.FirstLine + first + 1, model, fileName))
        --first;
    if (first < 0) {
        if (lines.FirstLine > 0)
            return std::nullopt;
        first = 0; // the start of the document
    }
    // Every line read below the caret stays: a «}» at a line's start may be inside a string.
    const int last = positions.LineCount() - 1;

    const int firstLine = lines.FirstLine + first;
    // Code from the top of the document or from «<?php» needs nothing before it; a namespace
    // line brings its own namespace, and imports before it belong to another.
    QString header;
    if (firstLine > 0 && !line(first).startsWith(QLatin1String("<?")))
        header = line(first).startsWith(QLatin1String("namespace"), Qt::CaseInsensitive)
                     ? QStringLiteral("<?php\n")
                     : Header(model, fileName, firstLine + 1, lines.FirstLine + last + 1);
    const QString text = header + lines.Text.mid(positions.ToUtf16({first, 0}));
    const int lineShift = int(header.count(u'\n')) - firstLine;
    return TCodeAroundCaret{text, {lines.Caret.Line + lineShift, lines.Caret.Column}};
}
