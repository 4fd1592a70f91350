#include "app/Application.h"
#include "app/Composition.h"
#include "app/MainForm.h"
#include "app/SingleInstance.h"
#include "core/ProgramHome.h"
#include "run/WebEngineSetup.h"
#include "ui/App.h"

#include <QDir>
#include <QFileInfo>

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
    KestruneApplication application(argc, argv);
    const CommandLine commandLine = ParseCommandLine(application.arguments());
    const QString home = ResolveHome(commandLine);

    const QString file =
        commandLine.file.isEmpty() ? QString() : QFileInfo(commandLine.file).absoluteFilePath();
    // Decided before anything else is made: a later start only hands its file over.
    SingleInstance instance(home);
    if (!instance.TryBecomeFirst()) {
        instance.HandOff(file);
        return 0;
    }

    PrepareWebEngine();
    const std::unique_ptr<TApp> app = BuildApp({home, file});
    QObject::connect(&instance, &SingleInstance::FileHandedOff, app->MainForm.get(),
                     &TMainForm::OpenHandedOffFile);
    app->MainForm->show();
    return application.exec();
}
