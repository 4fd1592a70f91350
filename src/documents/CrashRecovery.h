#pragma once

#include "core/recovery/AutoSaveSchedule.h"
#include "core/recovery/RecoveryStore.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <chrono>

class QWidget;
class TClock;
class TDocument;
class TDocuments;
class TOptions;

// Keeps a recovery copy of every modified document, titled or not, while "AutoSave" is on, and
// offers the copies a crashed session left behind. A document's copy goes when its text is saved
// or back to the saved state, and when the user closes it; a document still modified when the
// program ends without closing it (ended after an error report) keeps its copy up to date.
class TCrashRecovery : public QObject {
    Q_OBJECT

public:
    // How often the schedule is looked at.
    static constexpr std::chrono::milliseconds kCheckInterval = std::chrono::seconds(5);

    // The copies already in `folder` are those of an earlier session.
    TCrashRecovery(TDocuments& documents, const TOptions& options, const TClock& clock,
                   const QString& folder);
    ~TCrashRecovery() override;

    // The timer's handler: writes the copies that are due.
    void WriteDueCopies();
    // Shows the copies of an earlier session, if any, in the restore dialog. Restored documents
    // open modified, titled ones under their own path; the others' copies are removed. A dialog
    // closed without a choice keeps the copies for the next start.
    void OfferEarlierCopies(QWidget* window);

    const TRecoveryStore& Store() const { return m_store; }

private:
    void Track(TDocument* document);
    void Forget(TDocument* document);
    void WriteCopy(TDocument& document);
    void Restore(const TRecoveryCopy& copy);

    TDocuments& m_documents;
    const TOptions& m_options;
    const TClock& m_clock;
    TRecoveryStore m_store;
    TAutoSaveSchedule m_schedule;
    QHash<TDocument*, QString> m_keys;
    QList<TRecoveryCopy> m_earlier;
    QTimer m_timer;
    bool m_writeFailureShown = false;
};
