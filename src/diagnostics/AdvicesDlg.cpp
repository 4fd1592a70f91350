/*
 * Builds the tips dialog: a coloured side panel with an icon and a counter, a white page with a
 * heading and the tip, and a bottom row with the check box and two buttons. The constructor loads
 * the tip file into a TAdviceCycle that starts at the index firstTip picks. Each press of the Next
 * button then shows the cycle's next tip and counter. The check box is the inverse of showAtStart:
 * it is set from the caller's flag here and written back in done.
 */
#include "diagnostics/AdvicesDlg.h"

#include "core/text/TextCodec.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace {

// The side panel's colour, that of an inactive window caption.
const QColor kSideColour(191, 205, 219);
constexpr int kTipWidth = 340;
constexpr int kTipHeight = 110;

QWidget* Panel(QWidget* parent, const QColor& colour) {
    auto* panel = new QWidget(parent);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(palette);
    return panel;
}

} // namespace

TAdvicesDlg::TAdvicesDlg(QWidget* window, const QString& file, const QString& ansiCodePage,
                         bool& showAtStart, const FirstTip& firstTip)
    : QDialog(window, Qt::Dialog | Qt::WindowStaysOnTopHint), m_showAtStart(showAtStart) {
    setObjectName(QStringLiteral("TAdvicesDlg"));
    setWindowTitle(QStringLiteral("Полезные советы"));
    CreateControls();
    cbDontShow->setChecked(!m_showAtStart);
    // Without the file, m_cycle stays empty, so ShowNextTip and the Next button do nothing and the
    // error text stays.
    if (!QFileInfo(file).isFile()) {
        Label1->setText(QStringLiteral("Ошибка..."));
        Label2->setText(QStringLiteral("Не найден файл с советами..."));
        return;
    }
    QStringList tips;
    try {
        // A failure while reading leaves tips empty, and the cycle is still made from the empty
        // list.
        tips = AdviceLines(ReadTextFile(file, ansiCodePage).text);
    } catch (const std::exception&) {
        // An unreadable file shows as no tips at all.
    }
    // firstTip is called only when there are tips, so RandomTip never gets a zero bound; with five
    // tips it returns 0 to 4.
    m_cycle.emplace(tips, tips.isEmpty() ? 0 : firstTip(tips.size()));
    // The first tip reaches the screen by the same path as a press of the Next button.
    ShowNextTip();
}

void TAdvicesDlg::CreateControls() {
    QWidget* side = Panel(this, kSideColour);
    auto* icon = new QLabel(side);
    icon->setPixmap(QIcon::fromTheme(QStringLiteral("help-hint")).pixmap(48, 48));
    icon->setAlignment(Qt::AlignCenter);
    Label3 = new QLabel(QStringLiteral("1 из 1"), side);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    auto* sideColumn = new QVBoxLayout(side);
    sideColumn->addWidget(icon);
    sideColumn->addWidget(Label3);
    sideColumn->addStretch(1);
    side->setFixedWidth(80);

    QWidget* page = Panel(this, Qt::white);
    Label1 = new QLabel(QStringLiteral("Знаете ли вы, что..."), page);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont heading = Label1->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.6);
    heading.setBold(true);
    Label1->setFont(heading);
    Label2 = new QLabel(QStringLiteral("Tip"), page);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setTextFormat(Qt::PlainText);
    // The tip label has a fixed 340 by 110 size, so long tips wrap inside it and the dialog keeps
    // its size from one tip to the next.
    Label2->setFixedSize(kTipWidth, kTipHeight);
    auto* pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(14, 12, 14, 12);
    pageColumn->addWidget(Label1);
    pageColumn->addSpacing(8);
    pageColumn->addWidget(Label2, 1);

    auto* panels = new QHBoxLayout;
    panels->setSpacing(0);
    panels->addWidget(side);
    panels->addWidget(page, 1);

    cbDontShow = new QCheckBox(QStringLiteral("Не показывать при старте"), this);
    cbDontShow->setObjectName(QStringLiteral("cbDontShow"));
    BtnNext = new QPushButton(QStringLiteral("Следующий"), this);
    BtnNext->setObjectName(QStringLiteral("BtnNext"));
    BtnNext->setDefault(true);
    BtnCancel = new QPushButton(QStringLiteral("Закрыть"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(10, 8, 10, 10);
    bottom->addWidget(cbDontShow);
    bottom->addStretch(1);
    bottom->addWidget(BtnNext);
    bottom->addWidget(BtnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(panels, 1);
    layout->addLayout(bottom);
    // SetFixedSize makes the dialog take its layout's size hint and forbids resizing.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BtnNext, &QPushButton::clicked, this, &TAdvicesDlg::ShowNextTip);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TAdvicesDlg::ShowNextTip() {
    if (!m_cycle)
        return;
    // When Next gives no value, both labels keep what they already show.
    if (const std::optional<TAdviceCycle::Shown> shown = m_cycle->Next()) {
        Label2->setText(shown->Text);
        Label3->setText(shown->Counter);
    }
}

void TAdvicesDlg::done(int result) {
    // done runs for accept, reject and closing from the title bar alike, so the setting is stored
    // however the window closes.
    m_showAtStart = !cbDontShow->isChecked();
    QDialog::done(result);
}

qsizetype TAdvicesDlg::RandomTip(qsizetype count) {
    // bounded excludes its upper limit, so the index falls in 0 to count-1.
    return qsizetype(QRandomGenerator::global()->bounded(quint64(count)));
}

void TAdvicesDlg::keyPressEvent(QKeyEvent* event) {
    // Only "Закрыть" and the title bar close the window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
