/*
 * Builds the borderless About dialog. A pixmap with the SVG drawn on white fills the window, and
 * labels at fixed pixel positions sit over it. Two of these labels are TLinkLabels, which
 * underline on hover and run a stored callback on a left click. Any other left-button release
 * closes the dialog.
 */
#include "diagnostics/AboutDlg.h"

#include "core/settings/Options.h"
#include "diagnostics/Help.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

// The picture is compiled into the program's static library, whose resources register only when
// asked for.
static void RegisterPicture() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function sits at global scope.
    Q_INIT_RESOURCE(diagnostics);
}

namespace {

const QColor kTextColour(92, 106, 172);
constexpr int kMargin = 6;

QLabel* AddLabel(QLabel* label, int top, int height, bool bold) {
    // Every label spans the dialog width minus both margins, so its centred text lines up over the
    // picture; only the top and the height vary from label to label.
    label->setGeometry(kMargin, top, TAboutDlg::kWidth - 2 * kMargin, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A translucent background lets the picture show behind the text.
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, bold ? kTextColour : QColor(40, 44, 60));
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QPixmap Picture() {
    RegisterPicture();
    // The pixmap has the dialog's size and is filled white first, so parts the SVG leaves
    // transparent come out white; render scales the drawing to the whole pixmap.
    QPixmap picture(TAboutDlg::kWidth, TAboutDlg::kHeight);
    picture.fill(Qt::white);
    QSvgRenderer svg(QStringLiteral(":/diagnostics/About.svg"));
    QPainter painter(&picture);
    svg.render(&painter);
    return picture;
}

} // namespace

TLinkLabel::TLinkLabel(const QString& text, std::function<void()> open, QWidget* parent)
    : QLabel(text, parent), m_open(std::move(open)) {
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::SetUnderline(bool on) {
    QFont underlined = font();
    underlined.setUnderline(on);
    setFont(underlined);
}

void TLinkLabel::enterEvent(QEnterEvent* event) {
    SetUnderline(true);
    QLabel::enterEvent(event);
}

void TLinkLabel::leaveEvent(QEvent* event) {
    SetUnderline(false);
    QLabel::leaveEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The release must fall inside the label, so pressing on a link and dragging off it opens
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // Accepting the event keeps the click from reaching the dialog, whose own release handler
        // would close it.
        event->accept();
        m_open();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

TAboutDlg::TAboutDlg(QWidget* parent, const THelp& addresses)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("TAboutDlg"));
    setWindowTitle(QStringLiteral("О программе"));
    setFixedSize(kWidth, kHeight);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgAbout"));
    picture->setGeometry(0, 0, kWidth, kHeight);
    picture->setPixmap(Picture());

    lbVersion = AddLabel(
        new QLabel(QStringLiteral("Версия %1").arg(QCoreApplication::applicationVersion()), this),
        128, 18, true);
    lbVersion->setObjectName(QStringLiteral("lbVersion"));
    AddLabel(new QLabel(QStringLiteral("Редактор кода для веб-разработчика"), this), 146, 18,
             false);
    QLabel* request =
        AddLabel(new QLabel(QStringLiteral("Если Вы нашли ошибки в этой программе,\n"
                                           "или же у Вас есть предложения и пожелания\n"
                                           "присылайте их на адрес указанный ниже..."),
                            this),
                 172, 50, false);
    QFont small = request->font();
    // The request text is set at 92% of the label font: 9 pt becomes about 8.3 pt.
    small.setPointSizeF(small.pointSizeF() * 0.92);
    request->setFont(small);
    AddLabel(new QLabel(QStringLiteral("Адрес для ваших замечаний:"), this), 230, 18, false);
    const QString mail = addresses.FeedbackAddress;
    // The address is captured by value, so the link works after `addresses` is gone; only the mail
    // link gets the mailto: prefix.
    lbMail = new TLinkLabel(
        mail, [mail] { OpenAddress(QStringLiteral("mailto:") + mail); }, this);
    lbMail->setObjectName(QStringLiteral("lbMail"));
    AddLabel(lbMail, 247, 18, true);
    AddLabel(new QLabel(QStringLiteral("Информация и новые версии:"), this), 272, 18, false);
    const QString page = addresses.UpdateAddress;
    lbPage = new TLinkLabel(
        page, [page] { OpenAddress(page); }, this);
    lbPage->setObjectName(QStringLiteral("lbPage"));
    AddLabel(lbPage, 289, 18, true);

    // Centred on the desktop, not on the window.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
}

void TAboutDlg::mouseReleaseEvent(QMouseEvent* event) {
    // Left releases outside the links accept the dialog; other buttons go on to QDialog.
    if (event->button() == Qt::LeftButton) {
        accept();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}
