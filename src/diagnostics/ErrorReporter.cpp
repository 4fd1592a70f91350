/*
 * Shows an escaped error in a modal report dialog and turns its result into Continue or Terminate.
 * A flag set around the dialog keeps a second error from opening another one.
 */
#include "diagnostics/ErrorReporter.h"

#include "core/diagnostics/ErrorReport.h"
#include "diagnostics/ExceptionsDlg.h"
#include "diagnostics/Help.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QVersionNumber>
#include <cstdio>

namespace {

// "major.minor.release.build" of the program's version; empty when it has none.
QString ProgramVersion() {
    const QVersionNumber version =
        QVersionNumber::fromString(QCoreApplication::applicationVersion());
    if (version.isNull())
        return {};
    return QStringLiteral("%1.%2.%3.%4")
        .arg(QString::number(version.majorVersion()), QString::number(version.minorVersion()),
             QString::number(version.microVersion()),
             QString::number(version.segmentCount() > 3 ? version.segmentAt(3) : 0));
}

} // namespace

TErrorReporter::Outcome TErrorReporter::Show(QWidget* parent, const QString& message,
                                             quintptr address) {
    if (m_showing) {
        std::fprintf(stderr, "Kestrune: %s\n", qPrintable(message));
        return Outcome::Continue;
    }
    const TErrorDetails details{message, address, ProgramVersion(), ReadSystemFacts()};
    TExceptionsDlg dialog(parent, details);
    // The help window belongs to the dialog: any other window waits until the dialog closes.
    dialog.openHelp = [&dialog, home = Home] {
        if (!home.isEmpty())
            OpenHelpTopic(&dialog, home, QStringLiteral("Exceptions"));
    };
    m_showing = true;
    // The guard clears the flag however Exec ends, including by an exception.
    const auto shown = qScopeGuard([this] { m_showing = false; });
    const int result = CurrentDialogs().Exec(dialog);
    return result == TExceptionsDlg::kTerminate ? Outcome::Terminate : Outcome::Continue;
}
