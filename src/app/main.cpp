#include "app/Application.h"
#include "app/MainForm.h"
#include "app/SingleInstance.h"
#include "core/ProgramHome.h"
#include "documents/DocumentHighlighting.h"
#include "documents/Documents.h"
#include "documents/Syntax.h"
#include "run/WebEngineSetup.h"
#include "ui/Commands.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

namespace {

QString ResolveHome(const CommandLine& commandLine) {
    ProgramHomeInputs inputs;
    inputs.homeArgument = commandLine.home;
    inputs.homeEnvironment = qEnvironmentVariable("KESTRUNE_HOME");
    inputs.executableFolder = QCoreApplication::applicationDirPath();
    inputs.xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    inputs.userHome = QDir::homePath();
    inputs.shippedDataFolders = {QCoreApplication::applicationDirPath() +
                                     QStringLiteral("/../share/kestrune"),
                                 QStringLiteral("/usr/share/kestrune")};
    return ResolveProgramHome(inputs);
}

} // namespace

int main(int argc, char** argv) {
    PrepareWebEngine();
    KestruneApplication app(argc, argv);
    const CommandLine commandLine = ParseCommandLine(app.arguments());
    const QString home = ResolveHome(commandLine);
    SetProgramHome(home);

    const QString file =
        commandLine.file.isEmpty() ? QString() : QFileInfo(commandLine.file).absoluteFilePath();
    SingleInstance instance(home);
    if (!instance.TryBecomeFirst()) {
        instance.HandOff(file);
        return 0;
    }

    // Created after the window, as the window's creation must not need it, but freed after it:
    // the documents' editors use its highlighters to the end.
    std::unique_ptr<TSyntax> syntax;
    TMainForm window(file);
    syntax = std::make_unique<TSyntax>();
    Syntax = syntax.get();
    UseSyntaxHighlighters(*Documents);
    FillCurrentDocumentTypeMenu(*Commands->Menu(QStringLiteral("miDocType")));
    QObject::connect(&instance, &SingleInstance::FileHandedOff, &window,
                     &TMainForm::OpenHandedOffFile);
    window.show();
    return app.exec();
}
