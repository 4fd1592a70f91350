/*
 * Creates one print-commands object for the main window, the documents and the options, and routes
 * the preview, print and two export commands to it; the two exports differ only in the format they
 * pass.
 */
#include "print/PrintWiring.h"

#include "print/PrintCommands.h"
#include "ui/App.h"
#include "ui/Commands.h"

#include <QMainWindow>

void WirePrint(TApp& app) {
    auto* print = new TPrintCommands(app.Workbench.Window, *app.Documents, *app.Options);
    TCommands& commands = *app.Commands;
    commands.Handle("actPrintPreview", print, [print] { print->Preview(); });
    commands.Handle("actPrint", print, [print] { print->Print(); });
    commands.Handle("actExportRtf", print, [print] { print->Export(TPrintCommands::Format::Rtf); });
    commands.Handle("actExportHtml", print,
                    [print] { print->Export(TPrintCommands::Format::Html); });
}
