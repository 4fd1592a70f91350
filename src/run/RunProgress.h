#pragma once

#include <QElapsedTimer>
#include <QString>
#include <chrono>
#include <memory>

class QProgressDialog;
class QWidget;

// A run started by the user shows the busy cursor at once. If it takes longer than a moment, a
// modal window with "Отмена" appears, keeps the program responsive and lets the user stop the
// run. KeepWaiting is the TDebugger::OnWaiting handler.
class RunProgress {
public:
    static constexpr std::chrono::milliseconds kShowAfter{700};

    RunProgress(QWidget* owner, QString label, std::chrono::milliseconds showAfter = kShowAfter);
    ~RunProgress();
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    // False once the user has pressed "Отмена".
    bool KeepWaiting();

    QProgressDialog* Window() const { return m_window.get(); }

private:
    QWidget* m_owner;
    QString m_label;
    std::chrono::milliseconds m_showAfter;
    QElapsedTimer m_clock;
    std::unique_ptr<QProgressDialog> m_window;
};
