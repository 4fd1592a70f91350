#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <chrono>

class QWidget;

// A run started by the user shows the busy cursor at once. If it takes longer than a moment, a
// modal window with "Отмена" appears and lets the user stop the run. The run goes on in the
// background; the owner deletes the progress when the run ends.
class RunProgress : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kShowAfter{700};

    RunProgress(QWidget* owner, QString label);
    ~RunProgress() override;

    // Fires once, kShowAfter after the start.
    QTimer tmShow;
    // tmShow's handler: shows the window with "Отмена".
    void ShowWindow();

    QProgressDialog* Window() const { return m_window; }

signals:
    // The user pressed "Отмена". The progress must outlive this signal: stop the run through a
    // queued connection.
    void Cancelled();

private:
    QWidget* m_owner;
    QString m_label;
    // Its owner's child: the owner may take it down first.
    QPointer<QProgressDialog> m_window;
};
