/*
 * Sends a print job to the default printer. When the default printer name is empty and the user
 * agrees, it goes to a PDF file they choose instead. A PDF is first printed into a temporary
 * folder, then its bytes go to the chosen path through WriteFileAtomically, whose FileWriteError
 * is shown as an error dialog. Printer failures are not reported.
 */
#include "print/PrintOut.h"

#include "core/text/AtomicFile.h"
#include "print/PrintJob.h"
#include "ui/Dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTemporaryDir>

namespace {

// Prints into a scratch file first, so the chosen file is replaced in one step or not at all.
void PrintToPdf(QWidget* parent, TPrintJob& job, const QString& path) {
    // The folder and the scratch PDF in it are removed when the function returns, after their
    // bytes have been copied.
    const QTemporaryDir scratch;
    const QString printed = scratch.filePath(QStringLiteral("print.pdf"));
    job.setOutputFormat(QPrinter::PdfFormat);
    job.setOutputFileName(printed);
    // If the folder could not be made or the print failed, the function returns here without a
    // message and the chosen file is not touched.
    if (!scratch.isValid() || !job.Print())
        return;
    QFile file(printed);
    if (!file.open(QIODevice::ReadOnly))
        return;
    try {
        WriteFileAtomically(path, file.readAll());
    } catch (const FileWriteError& error) {
        CurrentDialogs().Error(parent, QString::fromStdString(error.what()));
    }
}

} // namespace

TPrintOut::TPrintOut() : DefaultPrinter([] { return QPrinterInfo::defaultPrinterName(); }) {}

void TPrintOut::Print(QWidget* parent, TPrintJob& job, const QString& pdfProposal) const {
    const QString printer = DefaultPrinter();
    if (!printer.isEmpty()) {
        job.setOutputFormat(QPrinter::NativeFormat);
        job.setPrinterName(printer);
        job.Print(); // a printer that is off line fails quietly
        return;
    }
    if (CurrentDialogs().Question(parent,
                                  QStringLiteral("Принтер не установлен. Напечатать в файл PDF?"),
                                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    QString path =
        CurrentDialogs().SaveFileName(parent, QStringLiteral("Печать в файл PDF"), pdfProposal,
                                      QStringLiteral("PDF (*.pdf)"), nullptr);
    if (path.isEmpty())
        return;
    // A name with no suffix gets one: "report" becomes "report.pdf", while "report.txt" is kept as
    // typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    PrintToPdf(parent, job, path);
}
