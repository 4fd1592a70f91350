#pragma once

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <memory>

class QDialog;
class QWidget;

// Every modal question, message and common dialog goes through this seam, so widget tests can
// answer them without a person. The default implementation shows the real Qt dialogs; message
// boxes are captioned "Kestrune".
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Shows a message box; returns the button pressed.
    virtual QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon,
                                                const QString& text,
                                                QMessageBox::StandardButtons buttons) = 0;
    // `filter` uses Qt's "Description (*.a *.b);;..." form. `filterIndex` (0-based, in/out) is
    // the chosen filter. Empty result: cancelled. The open dialog lets the user pick several
    // files when `choice` allows; the save dialog gives a typed name without extension the first
    // mask's extension of the chosen filter, before it asks about overwriting.
    enum class FileChoice { One, Several };
    virtual QStringList OpenFileNames(QWidget* parent, const QString& caption,
                                      const QString& folder, const QString& filter,
                                      int* filterIndex, FileChoice choice) = 0;
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& path,
                                 const QString& filter, int* filterIndex) = 0;
    virtual QString FolderName(QWidget* parent, const QString& caption, const QString& folder) = 0;
    // Invalid colour: cancelled.
    virtual QColor Color(QWidget* parent, const QColor& initial) = 0;
    // One-line input (InputQuery: "ОК" only with some text); false when cancelled.
    virtual bool InputLine(QWidget* parent, const QString& caption, const QString& prompt,
                           QString& value) = 0;
    // Runs one of the program's own dialogs modally; returns its result (QDialog::Accepted ...).
    virtual int Exec(QDialog& dialog) = 0;

    // Shortcuts over Message.
    void Error(QWidget* parent, const QString& text);
    void Warning(QWidget* parent, const QString& text);
    void Information(QWidget* parent, const QString& text);
    QMessageBox::StandardButton Question(QWidget* parent, const QString& text,
                                         QMessageBox::StandardButtons buttons);
};

// The implementation in use (the real dialogs unless a test installed another).
Dialogs& CurrentDialogs();
// Installs `dialogs` (nullptr restores the real ones); returns the previous custom one.
std::unique_ptr<Dialogs> InstallDialogs(std::unique_ptr<Dialogs> dialogs);

inline const QString kAppCaption = QStringLiteral("Kestrune");
