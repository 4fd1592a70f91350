/*
 * Connects the current document to print preview, printing, and export to RTF or HTML. Current
 * fills a print source with the styled whole text, the styled selection and the caption, and the
 * preview dialog and the print job choose from these; the exports use the whole text only.
 * ProposedPath gives each of them a starting file name next to the document.
 */
#include "print/PrintCommands.h"

#include "core/print/HtmlExport.h"
#include "core/print/RtfExport.h"
#include "core/settings/IniFile.h"
#include "core/settings/Options.h"
#include "core/text/AtomicFile.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "print/EditorStyledText.h"
#include "print/PrintJob.h"
#include "print/PrintPreviewDlg.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <Qsci/qsciscintilla.h>

namespace {

// The file first offered for a document's output: its own name with `suffix`.
QString ProposedPath(const TDocument& document, const QString& suffix) {
    // A document without a file gets its caption plus the suffix, with no folder.
    if (!document.HasFile)
        return document.Caption() + u'.' + suffix;
    const QFileInfo file(document.FileName);
    // Only the last suffix is replaced: "/work/a.tar.gz" becomes "/work/a.tar.pdf".
    return file.dir().filePath(file.completeBaseName() + u'.' + suffix);
}

} // namespace

TPrintCommands::TPrintCommands(QWidget* window, TDocuments& documents, const TOptions& options)
    : QObject(window), m_window(window), m_documents(documents), m_options(options) {}

TDocument* TPrintCommands::Current(TPrintSource& source) const {
    TDocument* document = m_documents.Current();
    if (!document)
        return nullptr;
    QsciScintilla& editor = *document->Editor;
    source.Whole = EditorStyledText(editor);
    // With no selection, both ends are equal and the selection's styled text is empty.
    source.Selection =
        EditorStyledText(editor, editor.SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART),
                         editor.SendScintilla(QsciScintilla::SCI_GETSELECTIONEND));
    source.Title = document->Caption();
    return document;
}

void TPrintCommands::Preview() {
    TPrintSource source;
    if (const TDocument* document = Current(source)) {
        TPrintPreviewDlg dialog(m_window, source, m_options.IniPath, Out,
                                ProposedPath(*document, QStringLiteral("pdf")));
        CurrentDialogs().Exec(dialog);
    }
}

void TPrintCommands::Print() {
    TPrintSource source;
    if (const TDocument* document = Current(source)) {
        TPrintJob job(source);
        // The settings are read anew from the ini file on each print.
        job.Apply(ReadPrintSettings(IniFile(m_options.IniPath)));
        Out.Print(m_window, job, ProposedPath(*document, QStringLiteral("pdf")));
    }
}

void TPrintCommands::Export(Format format) {
    TDocument* document = m_documents.Current();
    if (!document)
        return;
    const bool rtf = format == Format::Rtf;
    const QString suffix = rtf ? QStringLiteral("rtf") : QStringLiteral("html");
    QString path = CurrentDialogs().SaveFileName(
        m_window, rtf ? QStringLiteral("Экспорт в RTF") : QStringLiteral("Экспорт в HTML"),
        ProposedPath(*document, suffix),
        rtf ? QStringLiteral("Rich text files (*.rtf)")
            : QStringLiteral("HTML files (*.htm, *.html)"),
        nullptr);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // A name given without a suffix gets the format's own, so "notes" becomes "notes.rtf".
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffix;
    // Always exports the whole document, whatever is selected.
    const TStyledText text = EditorStyledText(*document->Editor);
    WriteFileAtomically(path, rtf ? ExportRtf(text) : ExportHtml(text, document->Caption()));
}
