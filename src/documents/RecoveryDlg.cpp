/*
 * Lists the copies as checkable rows, all checked, in the order given, so row i of tvCopies stands
 * for m_copies[i]. Chosen reads the check marks back through that index. Restore accepts the
 * dialog and discard ends it with kDiscarded.
 */
#include "documents/RecoveryDlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TRecoveryDlg::TRecoveryDlg(const QList<TRecoveryCopy>& copies, QWidget* parent)
    : QDialog(parent), tvCopies(new QTreeWidget(this)), m_copies(copies) {
    setObjectName(QStringLiteral("RecoveryDlg"));
    setWindowTitle(QStringLiteral("Восстановление документов"));
    auto* label = new QLabel(QStringLiteral("Работа программы была прервана. Остались копии "
                                            "несохраненных документов; отмеченные будут "
                                            "восстановлены:"),
                             this);
    label->setWordWrap(true);

    tvCopies->setObjectName(QStringLiteral("tvCopies"));
    tvCopies->setRootIsDecorated(false);
    tvCopies->setHeaderLabels({QStringLiteral("Документ"), QStringLiteral("Сохранен")});
    for (const TRecoveryCopy& copy : copies) {
        auto* item = new QTreeWidgetItem(
            tvCopies, {copy.FileName,
                       copy.Saved.toLocalTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
        // The full name as a tooltip, for when the stretched column is too narrow to show it.
        item->setToolTip(0, copy.FileName);
    }
    // The name column takes the spare width, and the time column stays as wide as its text.
    tvCopies->header()->setStretchLastSection(false);
    tvCopies->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tvCopies->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(this);
    btnRestore = buttons->addButton(QStringLiteral("Восстановить"), QDialogButtonBox::AcceptRole);
    btnRestore->setObjectName(QStringLiteral("btnRestore"));
    btnRestore->setDefault(true);
    btnDiscard =
        buttons->addButton(QStringLiteral("Удалить копии"), QDialogButtonBox::DestructiveRole);
    btnDiscard->setObjectName(QStringLiteral("btnDiscard"));
    connect(btnRestore, &QPushButton::clicked, this, &QDialog::accept);
    // kDiscarded is 2, apart from Rejected (0) and Accepted (1), so the caller can tell discarding
    // from a dialog that was only closed.
    connect(btnDiscard, &QPushButton::clicked, this, [this] { done(kDiscarded); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(tvCopies);
    layout->addWidget(buttons);
    resize(560, 280);
}

QList<TRecoveryCopy> TRecoveryDlg::Chosen() const {
    QList<TRecoveryCopy> chosen;
    // Relies on the rows still matching m_copies one to one, as the constructor added them.
    for (int row = 0; row < tvCopies->topLevelItemCount(); ++row)
        if (tvCopies->topLevelItem(row)->checkState(0) == Qt::Checked)
            chosen << m_copies.at(row);
    return chosen;
}
