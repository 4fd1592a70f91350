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

QString HandOffFailure(const QString& file) {
    const QString failure = QStringLiteral("Запущенная копия Kestrune не отвечает.");
    return file.isEmpty() ? failure : failure + QStringLiteral(" Файл \"%1\" не открыт.").arg(file);
}

} // namespace

int main(int argc, char** argv) {
    KestruneApplication application(argc, argv);
    const CommandLine commandLine = ParseCommandLine(application.arguments());
    const QString home = ResolveHome(commandLine);
    application.Errors.Home = home;

    const QString file =
        commandLine.file.isEmpty() ? QString() : QFileInfo(commandLine.file).absoluteFilePath();
    // Decided before anything else is made: a later start only hands its file over.
    SingleInstance instance(home);
    if (!instance.Usable())
        qWarning("Kestrune: %s", qPrintable(instance.Refusal()));
    else if (!instance.TryBecomeFirst()) {
        switch (instance.HandOff(file)) {
        case SingleInstance::HandOffResult::Delivered:
            return 0;
        case SingleInstance::HandOffResult::Unanswered:
            CurrentDialogs().Error(nullptr, HandOffFailure(file));
            return 1;
        case SingleInstance::HandOffResult::NotDelivered:
            break; // no one took the file: this start opens it itself
        }
    }

    PrepareWebEngine();
    const std::unique_ptr<TApp> app = BuildApp({home, file, nullptr, QDir::homePath()});
    QObject::connect(&instance, &SingleInstance::FileHandedOff, app->MainForm.get(),
                     &TMainForm::OpenHandedOffFile);
    app->MainForm->show();
    return application.exec();
}
