/*
 * Fills the shared pattern-list dialog with the corrections. Each one is held in m_working as a
 * single string, which TAutoCorrect::Original and Replacement split and StoreEntry rebuilds from
 * the two fields joined by kSeparator. The constructor lists one row per string in the same order,
 * so row and list index agree. AppendEntry adds an empty string and RemoveEntry drops one, and
 * Publish hands the whole working list to the engine.
 */
#include "codemodel/AutoCorrectDlg.h"

#include "core/codemodel/AutoCorrect.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 420;

} // namespace

TAutoCorrectDlg::TAutoCorrectDlg(TAutoCorrect& corrections, QWidget* parent)
    : TPatternListDlg(QStringLiteral("Корректировка кода"), QStringLiteral("Корректировка кода..."),
                      {QStringLiteral("Оригинал"), QStringLiteral("Исправления")}, parent),
      edOriginal(new QLineEdit(this)), edCorrect(new QLineEdit(this)), m_corrections(corrections),
      m_working(corrections.Items()) {
    setObjectName(QStringLiteral("AutoCorrectDlg"));
    List->setObjectName(QStringLiteral("lvCorrect"));
    edOriginal->setObjectName(QStringLiteral("edOriginal"));
    edCorrect->setObjectName(QStringLiteral("edCorrect"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Оригинал:"), edOriginal);
    form->addRow(QStringLiteral("Исправление:"), edCorrect);
    m_fields->addLayout(form);
    setFixedSize(kWidth, kHeight);

    // Each row shows the two halves of one stored string, so row i always stands for m_working[i].
    for (const QString& item : m_working)
        AddRow(TAutoCorrect::Original(item), TAutoCorrect::Replacement(item));
    WatchBox(edOriginal, &QLineEdit::textChanged);
    WatchBox(edCorrect, &QLineEdit::textChanged);
    StartListening();
}

void TAutoCorrectDlg::ShowEntry(int index) {
    edOriginal->setText(TAutoCorrect::Original(m_working.at(index)));
    edCorrect->setText(TAutoCorrect::Replacement(m_working.at(index)));
}

QStringList TAutoCorrectDlg::StoreEntry(int index) {
    // Example: original "teh" and correction "the" are stored as "teh", then kSeparator, then
    // "the", in one string.
    m_working[index] = edOriginal->text() + TAutoCorrect::kSeparator + edCorrect->text();
    return {edOriginal->text(), edCorrect->text()};
}

QStringList TAutoCorrectDlg::AppendEntry() {
    // An empty string stands for a blank entry: both columns of the new row are empty.
    m_working << QString();
    return {QString(), QString()};
}

void TAutoCorrectDlg::RemoveEntry(int index) {
    m_working.removeAt(index);
}

void TAutoCorrectDlg::Publish() {
    m_corrections.Publish(m_working);
}
