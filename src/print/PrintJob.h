#pragma once

#include "core/print/PrintSettings.h"
#include "core/print/StyledText.h"

#include <QDateTime>
#include <Qsci/qsciprinter.h>
#include <memory>

class QsciScintilla;

// What a print job prints: the document's whole text and its selection, both highlighted, and
// the title the header shows at first.
struct TPrintSource {
    TStyledText Whole;
    TStyledText Selection;
    QString Title;
};

// The print job of one document: the header (title on the left, date and time on the right), the
// footer ("Страница: N из M" in the middle) and the text in "Courier New" 10 pt on white paper,
// laid out by the settings: the text between the left and right margins and 25 mm from the top
// and bottom of the paper, the header `Top` mm from the top and the footer `Bottom` mm from the
// bottom. Printed onto itself: as a preview's printer, to a printer or to a PDF file.
class TPrintJob : public QsciPrinter {
public:
    // The distance of the text from the top and the bottom of the paper, in millimetres.
    static constexpr int kBodyMargin = 25;

    explicit TPrintJob(const TPrintSource& source);
    ~TPrintJob() override;

    QString Title;
    // Set before printing; the header shows it.
    QDateTime PrintedAt = QDateTime::currentDateTime();

    // Takes the switches and margins; the next print shows them.
    void Apply(const TPrintSettings& settings);
    const TPrintSettings& Settings() const { return m_settings; }
    // Prints every page onto this printer; false when the printer could not be used.
    bool Print();
    // The pages of the last print.
    int PageCount() const { return m_pageCount; }
    // The page in device pixels of the full paper, and the text's area on it.
    QRect PaperRect() const;
    QRect BodyRect() const;

    void formatPage(QPainter& painter, bool drawing, QRect& area, int pagenr) override;
    int printRange(QsciScintillaBase* qsb, QPainter& painter, int from = -1, int to = -1) override;
    using QsciPrinter::printRange;

private:
    int Millimetres(double mm) const;
    void FillCopy();
    void DrawHeaderAndFooter(QPainter& painter, int page) const;

    TPrintSource m_source;
    TPrintSettings m_settings;
    // The text as printed, in an editor of its own that is never shown.
    std::unique_ptr<QsciScintilla> m_copy;
    int m_pageCount = 0;
};
