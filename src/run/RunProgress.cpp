/*
 * Pairs the busy cursor with the object's life: the constructor pushes it and the destructor pops
 * it. A single-shot timer of kShowAfter (700 ms) then opens the modal progress dialog, turning the
 * cursor into the busy-but-clickable one. "Отмена" is passed on as Cancelled, and the owner
 * deletes the progress when the run ends.
 */
#include "run/RunProgress.h"

#include <QApplication>

RunProgress::RunProgress(QWidget* owner, QString label)
    : m_owner(owner), m_label(std::move(label)) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tmShow.setSingleShot(true);
    tmShow.setInterval(kShowAfter);
    connect(&tmShow, &QTimer::timeout, this, &RunProgress::ShowWindow);
    tmShow.start();
}

RunProgress::~RunProgress() {
    // m_window is null when the window never opened or the owner already deleted it, and deleting
    // null does nothing.
    delete m_window;
    QApplication::restoreOverrideCursor();
}

void RunProgress::ShowWindow() {
    tmShow.stop();
    if (m_window)
        return;
    // A range of 0 to 0 gives the dialog's moving busy indicator instead of a percentage.
    m_window = new QProgressDialog(m_label, QStringLiteral("Отмена"), 0, 0, m_owner);
    m_window->setWindowTitle(QStringLiteral("Kestrune"));
    m_window->setWindowModality(Qt::ApplicationModal);
    m_window->setMinimumDuration(0);
    connect(m_window, &QProgressDialog::canceled, this, &RunProgress::Cancelled);
    m_window->show();
    // The window must take clicks; the cursor still says the program is busy.
    QApplication::changeOverrideCursor(Qt::BusyCursor);
}
