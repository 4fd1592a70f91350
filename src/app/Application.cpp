/*
 * Sets up the Qt application object and reads the command line. The constructor names the
 * application, installs Qt's Russian catalogs and sets the version. notify wraps every event
 * delivery, so an exception from a handler goes to Report instead of out of the loop.
 * ParseCommandLine and HasQtOptions read the same argument list, and both skip its first entry.
 */
#include "app/Application.h"

#include "diagnostics/ThrowAddress.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <algorithm>

namespace {

// Qt's own Russian translations (the standard dialogs, buttons and the browser's menus), where
// the system has them.
void InstallQtTranslations(QObject* owner) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    // Each catalog gets its own translator, a child of owner, so it lives as long as the
    // application. One whose load finds no file built from the Russian locale is deleted at once.
    for (const char* catalog : {"qtbase", "qtwebengine"}) {
        auto* translator = new QTranslator(owner);
        if (translator->load(russian, QLatin1String(catalog), QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

} // namespace

KestruneApplication::KestruneApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kestrune"));
    setApplicationDisplayName(QStringLiteral("Kestrune"));
    InstallQtTranslations(this);
    setApplicationVersion(QStringLiteral(KESTRUNE_VERSION));
}

bool KestruneApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        Report(QString::fromStdString(error.what()));
    } catch (...) {
        Report(QStringLiteral("Неизвестная ошибка"));
    }
    // Reached only after a caught exception: the event counts as not handled and the loop goes on.
    return false;
}

void KestruneApplication::Report(const QString& message) {
    if (Errors.Show(activeWindow(), message, LastThrowAddress()) ==
        TErrorReporter::Outcome::Terminate)
        QMetaObject::invokeMethod(this, &QCoreApplication::quit, Qt::QueuedConnection);
}

namespace {

constexpr QLatin1String kHomeOption("--home");
constexpr QLatin1String kHomeAssignment("--home=");

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine result;
    // Index 0 is the program name. With kestrune --home /h a.php b.php, home is /h and file is
    // a.php, and b.php is ignored.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == kHomeOption && i + 1 < arguments.size()) {
            result.home = arguments.at(++i);
        } else if (argument.startsWith(kHomeAssignment)) {
            result.home = argument.mid(kHomeAssignment.size());
        } else if (result.file.isEmpty()) {
            result.file = argument;
        }
    }
    return result;
}

bool HasQtOptions(const QStringList& arguments) {
    // The min keeps begin() + 1 from passing end() when the list is empty.
    return std::any_of(arguments.begin() + std::min<qsizetype>(arguments.size(), 1),
                       arguments.end(), [](const QString& argument) {
                           return argument.startsWith(u'-') && argument != kHomeOption &&
                                  !argument.startsWith(kHomeAssignment);
                       });
}
