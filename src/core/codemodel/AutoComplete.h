#pragma once

#include "core/text/TextPosition.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A code template: the name typed or picked, a comment for the list, and the text that replaces
// the name. Its lines are joined with CR LF; the first "|" marks the caret.
struct TCodeTemplate {
    QString Name;
    QString Comment;
    QString Text;
    bool operator==(const TCodeTemplate&) const = default;
};

// What expanding a template at the caret does: the token left of the caret (`TokenLength`
// UTF-16 units) becomes `Text`, its lines joined by the line end asked for, and the caret goes
// to `Caret`, counted from the token's line (line 0) and in characters of the whole line.
struct TTemplateExpansion {
    qsizetype TokenLength = 0;
    QString Text;
    TTextPosition Caret;
    bool operator==(const TTemplateExpansion&) const = default;
};

// The code templates ("AComplete.dci" of the "Patterns" folder), in list order.
class TAutoComplete {
public:
    static inline const QString kFileName = QStringLiteral("AComplete.dci");
    static inline const QString kTokenEnds = QStringLiteral("()[]{}.");

    TAutoComplete() = default;
    // Loads the file at `path` when it exists; it is written to the same place.
    TAutoComplete(QString path, QString ansiCodePage);

    const QList<TCodeTemplate>& Templates() const { return m_templates; }

    // Writes `templates` to the file and then takes them as the list. Throws FileWriteError when
    // the write is refused, keeping the list as it was.
    void Publish(const QList<TCodeTemplate>& templates);

    // The templates of a file's lines. A first line beginning with "[" means headers
    // "[name | comment]" each followed by the template's lines; otherwise every non-empty line
    // not beginning with "=" names a template and each "=" line adds a line to its text.
    static QList<TCodeTemplate> Parse(const QStringList& lines);
    // The lines of the file in the header layout: a header for each template, then its text's
    // lines (a text ending in a line end is followed by an empty line).
    static QStringList Lines(const QList<TCodeTemplate>& templates);

    // The template a token names: the last whose name equals it regardless of case, otherwise
    // the only one whose name begins with it. -1 when none (or the token is empty).
    int Find(const QString& token) const;

    // Expanding the template named by the token that ends `before` (the line's text left of the
    // caret): the token reaches back to a blank (code 32 or below) or one of kTokenEnds. Lines
    // after the first are indented by spaces to the token's column on screen (a tab reaching to
    // the next multiple of `tabWidth`), a line end at the very end is dropped and the first "|"
    // is taken out to mark the caret. Nothing when no template fits.
    std::optional<TTemplateExpansion> Expand(const QString& before, const QString& lineEnd,
                                             int tabWidth) const;

private:
    QString m_path;
    QString m_ansiCodePage;
    QList<TCodeTemplate> m_templates;
};
