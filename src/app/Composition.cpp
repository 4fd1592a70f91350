#include "app/Composition.h"

#include "app/DocumentCommands.h"
#include "app/EditingCommands.h"
#include "app/MainForm.h"
#include "codemodel/CodeAssist.h"
#include "core/Clock.h"
#include "core/encoding/CodePages.h"
#include "core/settings/Options.h"
#include "documents/Documents.h"
#include "documents/Syntax.h"
#include "encoding/EncodingWiring.h"
#include "print/PrintWiring.h"
#include "run/RunWiring.h"
#include "search/SearchWiring.h"
#include "settings/MainWindowPlacement.h"
#include "settings/SettingsWiring.h"
#include "ui/App.h"

namespace {

const TSteadyClock kSteadyClock;

} // namespace

TApp::TApp(QString home, const TClock& clock)
    : Home(std::move(home)), Clock(clock), Reparse(clock) {}

TApp::~TApp() {
    // The writes of the session's end, then the window with everything it holds goes before
    // the stores its editors and panels still use.
    if (MainForm)
        MainForm->FormClose();
    Documents.reset();
    MainForm.reset();
}

QString TApp::HomePath(const QString& relative) const {
    return Home + u'/' + relative;
}

std::unique_ptr<TApp> BuildApp(const TAppSetup& setup) {
    auto app = std::make_unique<TApp>(setup.Home, setup.Clock ? *setup.Clock : kSteadyClock);
    app->Syntax = std::make_unique<TSyntax>(app->Home);
    app->MainForm = std::make_unique<TMainForm>(*app);
    TMainForm& window = *app->MainForm;
    app->Options = std::make_unique<TOptions>(app->HomePath(QStringLiteral("Settings.ini")),
                                              PlacerFor(window));
    app->Documents =
        std::make_unique<TDocuments>(window.JvTabDoc, window.pnEditor, &window, *app->Syntax);
    app->Documents->LoadFilter(app->HomePath(QStringLiteral("extensions.txt")));
    app->CodePages = std::make_unique<TCodePages>(app->HomePath(QStringLiteral("CodePages")),
                                                  CodePageNumber(app->Options->AnsiCodePage));

    WireSettings(*app);
    window.AttachDocuments();
    WireDocumentCommands(*app);
    WireEditingCommands(*app);
    QStringList startMessages;
    if (const QString warning = WireCodeModel(*app); !warning.isEmpty())
        startMessages << warning;
    WireRun(*app);
    WireSearch(*app);
    WireEncoding(*app);
    WirePrint(*app);
    window.OnFirstShow(setup.CommandLineFile, startMessages);
    return app;
}
