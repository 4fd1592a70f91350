#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// Shows every error that escapes an event handler in the error report dialog. Made with the
// application, before any window; the help topic on errors opens once the home is known.
class TErrorReporter {
public:
    enum class Outcome { Continue, Terminate };

    // Shows `message`, thrown at `address`, over `parent` (which may be null) through the dialog
    // seam, and says whether the user chose to end the program. An error met while the dialog is
    // open is written to the standard error instead of opening a second one.
    Outcome Show(QWidget* parent, const QString& message, quintptr address);

    // The program home whose help pages "Помощь" shows; empty: no help yet.
    QString Home;

private:
    bool m_showing = false;
};
