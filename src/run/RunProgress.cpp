#include "run/RunProgress.h"

#include <QApplication>
#include <QProgressDialog>

RunProgress::RunProgress(QWidget* owner, QString label, std::chrono::milliseconds showAfter)
    : m_owner(owner), m_label(std::move(label)), m_showAfter(showAfter) {
    m_clock.start();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

RunProgress::~RunProgress() {
    QApplication::restoreOverrideCursor();
}

bool RunProgress::KeepWaiting() {
    if (!m_window && m_clock.elapsed() >= m_showAfter.count()) {
        m_window =
            std::make_unique<QProgressDialog>(m_label, QStringLiteral("Отмена"), 0, 0, m_owner);
        m_window->setWindowTitle(QStringLiteral("Kestrune"));
        m_window->setWindowModality(Qt::ApplicationModal);
        m_window->setMinimumDuration(0);
        m_window->show();
        // The window must take clicks; the cursor still says the program is busy.
        QApplication::changeOverrideCursor(Qt::BusyCursor);
    }
    if (!m_window)
        return true;
    QApplication::processEvents();
    return !m_window->wasCanceled();
}
