#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

// The text of a PDF file as pdftotext (poppler-utils) reads it; empty when it cannot.
inline QString PdfText(const QString& pdf, const QStringList& options = {}) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), options + QStringList{pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One word of a PDF page and the top of its box, in points from the top of the page.
struct PdfWord {
    int page = 0;
    double top = 0;
    QString text;
};

// Every word of the PDF with its page and place.
inline std::vector<PdfWord> PdfWords(const QString& pdf) {
    std::vector<PdfWord> words;
    int page = 0;
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\"[^>]*>([^<]*)</word>"));
    for (const QString& line : PdfText(pdf, {QStringLiteral("-bbox")}).split(u'\n')) {
        if (line.contains(QStringLiteral("<page ")))
            ++page;
        if (const QRegularExpressionMatch match = word.match(line); match.hasMatch())
            words.push_back({page, match.captured(1).toDouble(), match.captured(2)});
    }
    return words;
}
