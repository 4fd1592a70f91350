/*
 * Draws and drives the progress window of find in files. The constructor lays out the caption,
 * folder, file and count labels beside an animation, and starts a timer that steps it through four
 * frames. ShowProgress splits a path at its last slash. Escape and close requests only emit
 * StopRequested, so the owner must hide or delete the window.
 */
#include "search/IndicatorDlg.h"

#include "search/PathLabel.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

// One picture of the animation: a magnifier turned a quarter further at each frame.
QPixmap AnimationFrame(int frame) {
    // The picture matches the label's fixed 43 by 43 size. Translating to its centre makes the
    // rotation turn about the middle.
    QPixmap picture(43, 43);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(21.5, 21.5);
    // Frames 0 to 3 give 0, 90, 180 and 270 degrees.
    painter.rotate(90.0 * frame);
    painter.setPen(QPen(QColor(0x40, 0x60, 0x90), 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(QColor(0xE0, 0xF0, 0xFF));
    painter.drawEllipse(QPointF(-4, -4), 11, 11);
    painter.drawLine(QPointF(4, 4), QPointF(15, 15));
    return picture;
}

} // namespace

TIndicatorDlg::TIndicatorDlg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("IndicatorDlg"));
    setWindowTitle(QStringLiteral("Пожалуйста подождите"));
    auto* caption = new QLabel(QStringLiteral("Выполняется поиск:"), this);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    lbFolder = new TPathLabel(this);
    lbFile = new TPathLabel(this);
    lbFound = new QLabel(QStringLiteral("0"), this);
    lbFound->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Animation = new QLabel(this);
    Animation->setFixedSize(43, 43);
    Animation->setPixmap(AnimationFrame(0));
    auto* layout = new QGridLayout(this);
    layout->addWidget(caption, 0, 0, 1, 2);
    layout->addWidget(lbFolder, 1, 0, 1, 2);
    layout->addWidget(Animation, 2, 0, 2, 1);
    layout->addWidget(lbFile, 2, 1);
    layout->addWidget(lbFound, 3, 1);
    layout->setColumnMinimumWidth(1, 280);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    tmAnimate = new QTimer(this);
    tmAnimate->setInterval(kFrameInterval);
    connect(tmAnimate, &QTimer::timeout, this, &TIndicatorDlg::tmAnimateTimer);
    tmAnimate->start();
}

void TIndicatorDlg::ShowProgress(const QString& filePath, int total) {
    // "/a/b/c.txt" shows "/a/b/" over "c.txt". A path without a slash blanks both labels.
    const qsizetype slash = filePath.lastIndexOf(u'/');
    lbFolder->setText(slash < 0 ? QString() : filePath.left(slash + 1));
    lbFile->setText(slash < 0 ? QString() : filePath.mid(slash + 1));
    lbFound->setText(QString::number(total));
}

void TIndicatorDlg::tmAnimateTimer() {
    // Wraps from 3 back to 0.
    m_frame = (m_frame + 1) % kFrameCount;
    Animation->setPixmap(AnimationFrame(m_frame));
}

// The dialog is not hidden here; it stays up until the run ends.
void TIndicatorDlg::reject() {
    emit StopRequested();
}

void TIndicatorDlg::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open.
    event->ignore();
    emit StopRequested();
}
