#include "app/Application.h"
#include "app/Composition.h"
#include "app/MainForm.h"
#include "app/SingleInstance.h"
#include "core/ProgramHome.h"
#include "run/WebEngineSetup.h"
#include "ui/App.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {

// The command line as the program was started, read before any application object exists.
QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The folder of the running executable, known without an application object.
QString ExecutableFolder() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString ResolveHome(const CommandLine& commandLine) {
    const QString executableFolder = ExecutableFolder();
    ProgramHomeInputs inputs;
    inputs.homeArgument = commandLine.home;
    inputs.homeEnvironment = qEnvironmentVariable("KESTRUNE_HOME");
    inputs.executableFolder = executableFolder;
    inputs.xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    inputs.userHome = QDir::homePath();
    inputs.shippedDataFolders = {executableFolder + QStringLiteral("/../share/kestrune"),
                                 QStringLiteral("/usr/share/kestrune")};
    return ResolveProgramHome(inputs);
}

QString HandOffFailure(const QString& file) {
    const QString failure = QStringLiteral("Запущенная копия Kestrune не отвечает.");
    return file.isEmpty() ? failure : failure + QStringLiteral(" Файл \"%1\" не открыт.").arg(file);
}

} // namespace

int main(int argc, char** argv) {
    // Made once this start is known to be the first, so a later start that only hands its file
    // over never loads the widgets or connects to the display.
    std::optional<KestruneApplication> application;
    const QStringList arguments = ArgumentsOf(argc, argv);
    if (HasQtOptions(arguments))
        application.emplace(argc, argv);
    const CommandLine commandLine =
        ParseCommandLine(application ? application->arguments() : arguments);
    const QString home = ResolveHome(commandLine);
    const QString file =
        commandLine.file.isEmpty() ? QString() : QFileInfo(commandLine.file).absoluteFilePath();

    SingleInstance instance(home);
    std::optional<SingleInstance::HandOffResult> handOff;
    if (!instance.Usable())
        qWarning("Kestrune: %s", qPrintable(instance.Refusal()));
    else if (!instance.TryBecomeFirst())
        handOff = instance.HandOff(file);
    if (handOff == SingleInstance::HandOffResult::Delivered)
        return 0;

    if (!application)
        application.emplace(argc, argv);
    application->Errors.Home = home;
    if (handOff == SingleInstance::HandOffResult::Unanswered) {
        CurrentDialogs().Error(nullptr, HandOffFailure(file));
        return 1;
    }
    // NotDelivered: no one took the file, so this start opens it itself.
    instance.Serve();

    PrepareWebEngine();
    const std::unique_ptr<TApp> app = BuildApp({home, file, nullptr, QDir::homePath()});
    QObject::connect(&instance, &SingleInstance::FileHandedOff, app->MainForm.get(),
                     &TMainForm::OpenHandedOffFile);
    app->MainForm->show();
    return application->exec();
}
