#pragma once

#include <QString>
#include <functional>

class QWidget;
class TPrintJob;

// Where printing goes: the system's default printer; when none is installed, after asking, a
// PDF file.
class TPrintOut {
public:
    TPrintOut();

    // The name of the default printer; empty when none is installed.
    std::function<QString()> DefaultPrinter;

    // Prints `job` without a printer dialog. With no printer the user is told and may choose a
    // PDF file, `pdfProposal` first offered. A printer that fails is not reported; a PDF file
    // that cannot be written is.
    void Print(QWidget* parent, TPrintJob& job, const QString& pdfProposal) const;
};
