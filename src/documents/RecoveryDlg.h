#pragma once

#include "core/recovery/RecoveryStore.h"

#include <QDialog>
#include <QList>

class QPushButton;
class QTreeWidget;

// "Восстановление документов": the recovery copies a crashed session left, each with its path
// (or its untitled name) and the time it was copied, all marked to restore. "Восстановить" ends
// the dialog accepted, "Удалить копии" with kDiscarded; closing it decides nothing.
class TRecoveryDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDiscarded = 2;

    TRecoveryDlg(const QList<TRecoveryCopy>& copies, QWidget* parent);

    // The copies marked to restore, in the listed order.
    QList<TRecoveryCopy> Chosen() const;

    QTreeWidget* tvCopies;
    QPushButton* btnRestore;
    QPushButton* btnDiscard;

private:
    QList<TRecoveryCopy> m_copies;
};
