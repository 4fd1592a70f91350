#pragma once

#include "core/diagnostics/SystemFacts.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// What the error report dialog shows about one error.
struct TErrorDetails {
    QString Message;
    // Where it was thrown, relative to the module that threw it; 0 when unknown.
    quintptr Address = 0;
    QString ProgramVersion;
    TSystemFacts System;
};

// "OopS": an error that escaped an event handler, with the computer's and the program's facts
// and a report the user can send by mail. It opens collapsed; "Подробнее" shows the details.
class TExceptionsDlg : public QDialog {
    Q_OBJECT
public:
    // The result when the user chose to end the program.
    static constexpr int kTerminate = 2;
    static constexpr int kWidth = 463;
    static constexpr int kCollapsedHeight = 160;
    static constexpr int kExpandedHeight = 358;

    TExceptionsDlg(QWidget* parent, const TErrorDetails& details);

    // Hands a mailto address to the system's mail program.
    std::function<void(const QString&)> openAddress;
    // Opens the help topic on errors; nothing when not set.
    std::function<void()> openHelp;

    bool Expanded() const;

    QPushButton* btnView = nullptr;
    QPushButton* btnSend = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnTerminate = nullptr;
    QPushButton* btnHelp = nullptr;
    QPlainTextEdit* memBugReport = nullptr;

private:
    QWidget* BuildHeader();
    QWidget* BuildDetails(const TErrorDetails& details);
    void ToggleDetails();
    void SendReport();

    QWidget* m_details = nullptr;
};
