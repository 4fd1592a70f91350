#pragma once

#include "print/PrintCommands.h"
#include "print/PrintPreviewDlg.h"
#include "support/AppFixture.h"
#include "support/PdfText.h"

#include <QTemporaryDir>

// The application with no printer installed, printing to PDF files the test reads back.
class PrintFixture : public AppFixture {
protected:
    TPrintCommands* print = window.findChild<TPrintCommands*>();
    QTemporaryDir output;

    PrintFixture() {
        print->Out.DefaultPrinter = [] { return QString(); };
    }

    // Runs "Печать", agreeing to print into a PDF file; returns its path.
    QString PrintToPdf(const QString& name = QStringLiteral("out.pdf")) {
        const QString path = output.filePath(name);
        dialogs->buttons.push_back(QMessageBox::Yes);
        dialogs->files.push_back({path});
        Run("actPrint");
        return path;
    }
    // Runs "Просмотр..."; `answer` works the preview and gives its result.
    void Preview(std::function<int(TPrintPreviewDlg&)> answer) {
        dialogs->answers.push_back([answer](QDialog& dialog) {
            auto* preview = qobject_cast<TPrintPreviewDlg*>(&dialog);
            EXPECT_NE(preview, nullptr);
            return preview ? answer(*preview) : int(QDialog::Rejected);
        });
        Run("actPrintPreview");
        EXPECT_TRUE(dialogs->answers.empty());
    }
    void StorePrintSettings(const QByteArray& keys) {
        home.Write("Settings.ini", "[Print]\r\n" + keys);
    }
};
