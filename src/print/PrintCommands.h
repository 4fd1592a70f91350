#pragma once

#include "print/PrintOut.h"

#include <QObject>

class QWidget;
class TDocument;
class TDocuments;
class TOptions;
struct TPrintSource;

// The print preview, printing and the two exports of the current document.
class TPrintCommands : public QObject {
    Q_OBJECT
public:
    enum class Format { Rtf, Html };

    TPrintCommands(QWidget* window, TDocuments& documents, const TOptions& options);

    TPrintOut Out;

    void Preview();
    // Prints with the stored settings, no printer dialog.
    void Print();
    // Asks for a file and writes the current document there with its highlighting; a file that
    // cannot be written throws FileWriteError.
    void Export(Format format);

private:
    // The document's text, its selection and its name; nullptr when none is open.
    TDocument* Current(TPrintSource& source) const;

    QWidget* m_window;
    TDocuments& m_documents;
    const TOptions& m_options;
};
