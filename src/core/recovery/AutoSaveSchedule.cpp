/*
 * Keeps each changed document's first and last change time until Written drops it; Due compares
 * those two times with the pause and the interval.
 */
#include "core/recovery/AutoSaveSchedule.h"

void TAutoSaveSchedule::Changed(const QString& key, Milliseconds now) {
    auto it = m_pending.find(key);
    // The first change stays fixed while the key is pending, so typing that never pauses still
    // becomes due once the interval has passed.
    if (it == m_pending.end())
        m_pending.insert(key, {now, now});
    else
        it->LastChange = now;
}

void TAutoSaveSchedule::Written(const QString& key) {
    m_pending.remove(key);
}

QStringList TAutoSaveSchedule::Due(Milliseconds now, Milliseconds interval) const {
    QStringList due;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
        if (now - it->LastChange >= kTypingPause || now - it->FirstChange >= interval)
            due << it.key();
    due.sort();
    return due;
}
