#pragma once

#include <QHash>
#include <QStringList>
#include <chrono>

// When the recovery copy of a changed document is due: once the typing has paused for
// kTypingPause, and during typing that goes on at the latest one interval after the change that
// made the copy out of date. So a copy is written at most every kTypingPause while the user
// types in bursts, and a crash costs at most one interval of continuous typing.
class TAutoSaveSchedule {
public:
    using Milliseconds = std::chrono::milliseconds;
    static constexpr Milliseconds kTypingPause = std::chrono::seconds(30);

    // The text of the document `key` changed at `now`.
    void Changed(const QString& key, Milliseconds now);
    // Its copy is now up to date (written, or the document needs none).
    void Written(const QString& key);
    // The documents whose copies are due at `now` with copies written every `interval`.
    QStringList Due(Milliseconds now, Milliseconds interval) const;

private:
    struct Pending {
        Milliseconds FirstChange;
        Milliseconds LastChange;
    };
    QHash<QString, Pending> m_pending;
};
