#include "documents/CrashRecovery.h"

#include "core/Clock.h"
#include "core/settings/Options.h"
#include "core/syntax/DocumentTypes.h"
#include "core/text/AtomicFile.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "documents/EditorHighlighting.h"
#include "documents/EditorText.h"
#include "documents/RecoveryDlg.h"
#include "ui/Dialogs.h"

#include <QFileInfo>
#include <QUuid>
#include <Qsci/qsciscintilla.h>
#include <utility>

TCrashRecovery::TCrashRecovery(TDocuments& documents, const TOptions& options, const TClock& clock,
                               const QString& folder)
    : m_documents(documents), m_options(options), m_clock(clock), m_store(folder),
      m_earlier(m_store.List()) {
    for (TDocument* document : std::as_const(documents.Items))
        Track(document);
    connect(&documents, &TDocuments::DocumentCreated, this, &TCrashRecovery::Track);
    connect(&documents, &TDocuments::DocumentClosing, this, &TCrashRecovery::Forget);
    m_timer.setInterval(kCheckInterval);
    connect(&m_timer, &QTimer::timeout, this, &TCrashRecovery::WriteDueCopies);
    m_timer.start();
}

TCrashRecovery::~TCrashRecovery() {
    // The program ends with documents still open that no one closed: what is modified keeps an
    // up-to-date copy, the rest needs none.
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        try {
            WriteCopy(*it.key());
        } catch (const FileWriteError&) {
            // Nothing more can be done at the end; the previous copy, if any, stays.
        }
    }
}

void TCrashRecovery::Track(TDocument* document) {
    const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_keys.insert(document, key);
    connect(document, &TDocument::CodeChanged, this,
            [this, key] { m_schedule.Changed(key, m_clock.Now()); });
    // Saved, or undone back to the saved text: the copy is no longer needed.
    connect(document, &TDocument::TabChanged, this, [this, key](TDocument* changed) {
        if (!changed->Modified()) {
            m_store.Remove(key);
            m_schedule.Written(key);
        }
    });
}

void TCrashRecovery::Forget(TDocument* document) {
    const QString key = m_keys.take(document);
    m_store.Remove(key);
    m_schedule.Written(key);
}

void TCrashRecovery::WriteCopy(TDocument& document) {
    const QString key = m_keys.value(&document);
    m_schedule.Written(key);
    if (!document.Modified()) {
        m_store.Remove(key);
        return;
    }
    m_store.Write({key, document.FileName, document.HasFile, QDateTime::currentDateTime(),
                   EditorText(*document.Editor)});
}

void TCrashRecovery::WriteDueCopies() {
    if (!m_options.AutoSave)
        return;
    const QStringList due =
        m_schedule.Due(m_clock.Now(), std::chrono::minutes(m_options.AutoSaveTime));
    QList<TDocument*> documents;
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it)
        if (due.contains(it.value()))
            documents << it.key();
    for (TDocument* document : documents) {
        try {
            WriteCopy(*document);
        } catch (const FileWriteError& error) {
            // Said once: the copies are tried again at every check.
            if (!std::exchange(m_writeFailureShown, true))
                CurrentDialogs().Warning(m_documents.Window(),
                                         QString::fromStdString(error.what()));
        }
    }
}

void TCrashRecovery::OfferEarlierCopies(QWidget* window) {
    if (m_earlier.isEmpty())
        return;
    TRecoveryDlg dialog(m_earlier, window);
    const int result = CurrentDialogs().Exec(dialog);
    if (result == QDialog::Rejected)
        return;
    if (result == QDialog::Accepted)
        for (const TRecoveryCopy& copy : dialog.Chosen())
            Restore(copy);
    for (const TRecoveryCopy& copy : std::exchange(m_earlier, {}))
        m_store.Remove(copy.Key);
}

void TCrashRecovery::Restore(const TRecoveryCopy& copy) {
    TDocument* document = nullptr;
    // A file still there opens as usual, so the restored text is saved in its encoding.
    if (copy.Titled && QFileInfo(copy.FileName).isFile())
        document = m_documents.OpenFile(copy.FileName);
    if (!document)
        document = m_documents.NewDocument();
    if (copy.Titled && !document->HasFile) {
        if (const int type = DocumentTypeOfFileName(copy.FileName); type != PlainTextType)
            ApplyHighlighter(m_documents.Syntax(), *document->Editor, type);
        document->SetFileName(copy.FileName);
        document->HasFile = true;
    }
    SetEditorText(*document->Editor, copy.Text);
    // The restored text has its own copy from now on, before the old one goes.
    WriteCopy(*document);
}
