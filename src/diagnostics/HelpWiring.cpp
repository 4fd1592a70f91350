/*
 * Binds each help-menu command in TApp's command list to its action: help topics, reference
 * addresses read from the options when chosen, the tips dialog, the feedback and update addresses
 * and the about box. ShowTips serves both the menu command and TStartTips, which watches the main
 * window for its first show and then opens the tips without blocking.
 */
#include "diagnostics/HelpWiring.h"

#include "core/settings/Options.h"
#include "diagnostics/AboutDlg.h"
#include "diagnostics/AdvicesDlg.h"
#include "diagnostics/Help.h"
#include "ui/App.h"
#include "ui/Commands.h"

#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace {

// Modal from the menu; at start the window stays free to use.
void ShowTips(TApp& app, bool modal) {
    auto* tips = new TAdvicesDlg(app.Workbench.Window, app.HomePath(QStringLiteral("Advices.dat")),
                                 app.Options->AnsiCodePage, app.Options->ShowAdvices);
    // Freed by Qt once closed, in the modal and the modeless case alike, so no one needs to keep
    // the pointer.
    tips->setAttribute(Qt::WA_DeleteOnClose);
    if (modal)
        tips->exec();
    else
        tips->show();
}

// Opens the tips window once, after the main window is first shown, when the setting says so.
class TStartTips : public QObject {
public:
    // Parented to the main window, so this object lives as long as that window and needs no other
    // owner.
    explicit TStartTips(TApp& app) : QObject(app.Workbench.Window), m_app(app) {
        app.Workbench.Window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == m_app.Workbench.Window) {
            // Removed at the first Show, so later Show events of the window never open the tips
            // again.
            watched->removeEventFilter(this);
            // Over the window, once it is on the screen.
            QTimer::singleShot(0, watched, [&app = m_app] {
                if (app.Options->ShowAdvices)
                    ShowTips(app, false);
            });
        }
        // Passes the event on, so the window's own Show handling still runs.
        return QObject::eventFilter(watched, event);
    }

private:
    TApp& m_app;
};

} // namespace

void WireHelp(TApp& app) {
    TCommands& commands = *app.Commands;
    QMainWindow* window = app.Workbench.Window;
    TOptions& options = *app.Options;

    commands.Handle("actHelp", window,
                    [&app, window] { OpenHelpTopic(window, app.Home, QStringLiteral("help_ru")); });
    // Member pointers into the help options: the address is read at each trigger, so a changed
    // setting applies without wiring again.
    const std::pair<const char*, QString THelp::*> references[] = {
        {"miHelpPHP", &THelp::PHPHelp},
        {"miHelpHTM", &THelp::HTMHelp},
        {"miCSS", &THelp::CSSHelp},
        {"miSQL", &THelp::SQLHelp},
    };
    for (const auto& reference : references)
        commands.Handle(reference.first, window, [&app, &options, path = reference.second] {
            OpenAddress(options.Help.*path, app.Home);
        });
    commands.Handle("miAdvices", window, [&app] { ShowTips(app, true); });
    commands.Handle("actFeedback", window, [&options] {
        if (!options.Help.FeedbackAddress.trimmed().isEmpty())
            OpenAddress(QStringLiteral("mailto:") + options.Help.FeedbackAddress.trimmed());
    });
    commands.Handle("actCheckUpdate", window,
                    [&options] { OpenAddress(options.Help.UpdateAddress); });
    commands.Handle("actAbout", window, [window, &options] {
        TAboutDlg about(window, options.Help);
        about.exec();
    });
    new TStartTips(app);
}
