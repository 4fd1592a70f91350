/*
 * Builds the whole application in one fixed order and tears it down. BuildApp first makes the
 * stores, each reading files under the home folder and most of them sharing Settings.ini. It then
 * calls the Wire functions that connect the stores to the main window. Last, it hands the window
 * the start-up steps to run when it is first shown. TApp owns every part.
 */
#include "app/Composition.h"

#include "app/DocumentCommands.h"
#include "app/EditingCommands.h"
#include "app/MainForm.h"
#include "codemodel/CodeAssist.h"
#include "codemodel/CodeNavigation.h"
#include "codemodel/CodeTemplatesWiring.h"
#include "core/Clock.h"
#include "core/codemodel/AutoComplete.h"
#include "core/codemodel/AutoCorrect.h"
#include "core/encoding/CodePages.h"
#include "core/settings/Options.h"
#include "core/snippets/ClipLibrary.h"
#include "core/snippets/ColorPalette.h"
#include "core/snippets/Templates.h"
#include "core/workspace/History.h"
#include "core/workspace/OpenDocuments.h"
#include "core/workspace/Preparations.h"
#include "core/workspace/Project.h"
#include "core/workspace/WorkingSet.h"
#include "diagnostics/HelpWiring.h"
#include "documents/CrashRecovery.h"
#include "documents/Documents.h"
#include "documents/RecoveryWiring.h"
#include "documents/Syntax.h"
#include "encoding/EncodingWiring.h"
#include "print/PrintWiring.h"
#include "run/RunWiring.h"
#include "search/SearchWiring.h"
#include "settings/MainWindowPlacement.h"
#include "settings/SettingsWiring.h"
#include "settings/ShortCutsWiring.h"
#include "snippets/SnippetsWiring.h"
#include "ui/App.h"
#include "workspace/ExplorerWiring.h"
#include "workspace/HistoryWiring.h"
#include "workspace/OpenDocumentsWiring.h"
#include "workspace/PreparationsWiring.h"
#include "workspace/ProjectWiring.h"
#include "workspace/WindowLayout.h"
#include "workspace/WorkingSetWiring.h"

namespace {

// The clock used when TAppSetup gives none. As a namespace-scope object, it lasts the whole
// program.
const TSteadyClock kSteadyClock;

} // namespace

TApp::TApp(QString home, const TClock& clock)
    : Home(std::move(home)), Clock(clock), Reparse(clock) {}

TApp::~TApp() {
    // The writes of the session's end, then the window with everything it holds goes before
    // the stores its editors and panels still use.
    if (MainForm)
        MainForm->FormClose();
    // These three go in this order inside the destructor body, so they are gone before the
    // remaining members are destroyed.
    Recovery.reset();
    Documents.reset();
    MainForm.reset();
}

// Joins the two with one slash: home /h and Settings.ini give /h/Settings.ini.
QString TApp::HomePath(const QString& relative) const {
    return Home + u'/' + relative;
}

std::unique_ptr<TApp> BuildApp(const TAppSetup& setup) {
    auto app = std::make_unique<TApp>(setup.Home, setup.Clock ? *setup.Clock : kSteadyClock);
    // Syntax comes before the window and Documents, which take it. The window comes before
    // Options, Documents and WorkingSets, because each of them is given a part of the window.
    app->Syntax = std::make_unique<TSyntax>(app->Home);
    app->MainForm = std::make_unique<TMainForm>(*app);
    TMainForm& window = *app->MainForm;
    const QString settingsPath = app->HomePath(QStringLiteral("Settings.ini"));
    app->Options = std::make_unique<TOptions>(settingsPath, PlacerFor(window));
    app->Templates =
        std::make_unique<TTemplates>(settingsPath, app->HomePath(QStringLiteral("Templates")));
    app->History = std::make_unique<THistory>(settingsPath);
    app->OpenDocuments = std::make_unique<TOpenDocuments>(settingsPath);
    app->Documents =
        std::make_unique<TDocuments>(window.JvTabDoc, window.pnEditor, &window, *app->Syntax);
    app->Documents->LoadFilter(app->HomePath(QStringLiteral("extensions.txt")));
    // The saved layout is in place before the window is first shown.
    app->WorkingSets =
        std::make_unique<TWorkingSet>(app->Home, settingsPath, LayoutKeeperFor(window));
    app->Project = std::make_unique<TProject>();
    app->Preparations =
        std::make_unique<TPreparations>(app->HomePath(QStringLiteral("Preparations/")));
    app->ColorPalettes =
        std::make_unique<TColorPalette>(app->HomePath(QStringLiteral("ColorPalette")));
    app->ClipLibrary = std::make_unique<TClipLibrary>(app->HomePath(QStringLiteral("Patterns")));
    // CodePages, AutoComplete and AutoCorrect read Options->AnsiCodePage, so they must be built
    // after Options.
    app->CodePages = std::make_unique<TCodePages>(app->HomePath(QStringLiteral("CodePages")),
                                                  CodePageNumber(app->Options->AnsiCodePage));
    app->AutoComplete = std::make_unique<TAutoComplete>(
        app->HomePath(QStringLiteral("Patterns/") + TAutoComplete::kFileName),
        app->Options->AnsiCodePage);
    app->AutoCorrect = std::make_unique<TAutoCorrect>(
        app->HomePath(QStringLiteral("Patterns/") + TAutoCorrect::kFileName),
        app->Options->AnsiCodePage);

    WireSettings(*app);
    WireShortCuts(*app);
    window.AttachDocuments();
    WireDocumentCommands(*app);
    WireEditingCommands(*app);
    QStringList startMessages;
    // Only a non-empty warning from the code-model wiring is kept. The list is handed to
    // OnFirstShow.
    if (const QString warning = WireCodeModel(*app); !warning.isEmpty())
        startMessages << warning;
    WireNavigation(*app);
    WireRun(*app);
    WireSearch(*app);
    WireHistory(*app);
    WireWorkingSets(*app);
    WireProjects(*app);
    WirePreparations(*app);
    WireExplorer(*app, setup.ExplorerFolder);
    WireHelp(*app);
    WireEncoding(*app);
    WirePrint(*app);
    WireSnippets(*app);
    WireCodeTemplates(*app);
    // The last session's documents open first, so that a recovery copy of one restores over it.
    const auto reopen = WireOpenDocuments(*app, setup.CommandLineFile.isEmpty());
    const auto offerRecovery = WireRecovery(*app);
    const auto newDocument = NewDocumentAtStart(*app, setup.CommandLineFile.isEmpty());
    // The three returned steps are passed to OnFirstShow in the order reopen, recovery, new
    // document, together with the command-line file.
    window.OnFirstShow(setup.CommandLineFile, startMessages, {reopen, offerRecovery, newDocument});
    return app;
}
