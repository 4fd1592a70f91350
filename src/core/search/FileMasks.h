#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// File name masks of find in files: "*" stands for any run of characters, "?" for one, case is
// ignored, and a trailing ".*" also matches a name without an extension (so "*.*" matches every
// name). Every other character, "[" included, stands for itself.
class FileMasks {
public:
    // Splits at ";" and at line breaks, skips blanks at the start of each mask, drops empty ones.
    explicit FileMasks(const QString& maskText);

    const QStringList& Masks() const { return m_masks; }
    // Index of the first mask matching `name`, or -1.
    int MatchingMask(const QString& name) const;

private:
    // A mask "*" followed by a plain ending ("*.php") is matched by that ending alone.
    struct Pattern {
        QString ending;
        QRegularExpression expression;
    };

    QStringList m_masks;
    QList<Pattern> m_patterns;
};
