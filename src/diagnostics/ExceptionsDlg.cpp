/*
 * Builds the error dialog at a fixed size: a banner, the address and the message, a row of five
 * buttons, and a hidden details panel. That panel holds the system facts, the program facts and
 * the report text. ToggleDetails shows or hides it and switches between the two fixed heights.
 * SendReport hands a mailto built from the report text to openAddress, which by default opens it
 * through the desktop services.
 */
#include "diagnostics/ExceptionsDlg.h"

#include "core/diagnostics/ErrorReport.h"
#include "ui/TitleBanner.h"

#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kMessageLines = 4;
constexpr int kIconSize = 32;

QGroupBox* FactsGroup(const QString& title, const QList<std::pair<QString, QString>>& facts) {
    auto* group = new QGroupBox(title);
    auto* fields = new QFormLayout(group);
    fields->setContentsMargins(6, 2, 6, 2);
    fields->setVerticalSpacing(0);
    for (const auto& [caption, value] : facts)
        fields->addRow(caption, new QLabel(value, group));
    return group;
}

} // namespace

TExceptionsDlg::TExceptionsDlg(QWidget* parent, const TErrorDetails& details)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      openAddress([](const QString& address) {
          // toLatin1 and fromEncoded treat the address as an already encoded URL, so its
          // characters are not encoded again.
          QDesktopServices::openUrl(QUrl::fromEncoded(address.toLatin1()));
      }) {
    setWindowTitle(QStringLiteral("OopS"));

    auto* message = new QPlainTextEdit(details.Message, this);
    message->setReadOnly(true);
    // The box fits exactly four text lines plus both frames and the document margin on both sides;
    // 16-pixel lines, a 1-pixel frame and a 4-pixel margin give 64 + 2 + 8 = 74.
    message->setFixedHeight(message->fontMetrics().lineSpacing() * kMessageLines +
                            2 * message->frameWidth() +
                            int(message->document()->documentMargin() * 2));
    auto* fields = new QFormLayout;
    fields->setContentsMargins(8, 0, 8, 0);
    fields->setVerticalSpacing(2);
    fields->addRow(QStringLiteral("Адресс:"), new QLabel(ErrorAddressText(details.Address), this));
    fields->addRow(QStringLiteral("Сообщение:"), message);

    btnView = new QPushButton(QStringLiteral("Подробнее"), this);
    btnSend = new QPushButton(QStringLiteral("Послать отчет"), this);
    btnClose = new QPushButton(QStringLiteral("Продолжить"), this);
    btnTerminate = new QPushButton(QStringLiteral("Завершить"), this);
    btnHelp = new QPushButton(QStringLiteral("Помощь"), this);
    btnClose->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    // Every button loses autoDefault, so Enter never goes to whichever button has focus; only
    // Продолжить gets it back and is the default.
    for (QPushButton* button : {btnView, btnSend, btnClose, btnTerminate, btnHelp}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    btnClose->setAutoDefault(true);

    m_details = BuildDetails(details);
    // The panel starts hidden, and Expanded reads its visibility relative to the dialog, so the
    // answer is right even before the dialog is shown.
    m_details->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(4);
    layout->addWidget(BuildHeader());
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(m_details, 1);
    layout->addStretch(0);
    // The size is fixed in both states; the hidden panel takes no room within the collapsed
    // 160-pixel height.
    setFixedSize(kWidth, kCollapsedHeight);

    // Escape and Enter close the dialog like "Продолжить".
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnView, &QPushButton::clicked, this, &TExceptionsDlg::ToggleDetails);
    connect(btnSend, &QPushButton::clicked, this, &TExceptionsDlg::SendReport);
    // Terminating is the one result besides reject: done(kTerminate) makes exec return 2, which
    // Show maps to Terminate.
    connect(btnTerminate, &QPushButton::clicked, this, [this] { done(kTerminate); });
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        if (openHelp)
            openHelp();
    });
}

QWidget* TExceptionsDlg::BuildHeader() {
    return NewTitleBanner(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(kIconSize),
                          QStringLiteral("В программе произошла непредвиденная ошибка..."), this);
}

QWidget* TExceptionsDlg::BuildDetails(const TErrorDetails& details) {
    auto* panel = new QWidget(this);
    const QString address = ErrorAddressText(details.Address);
    auto* system =
        FactsGroup(QStringLiteral("Сведения о системе"),
                   {{QStringLiteral("Os Version:"), details.System.SystemName},
                    {QStringLiteral("Service Pack:"), details.System.ServicePack},
                    {QStringLiteral("Memory:"), QString::number(details.System.MemoryMb)}});
    // The program's memory is not measured: the value stays as the form was designed.
    auto* program = FactsGroup(QStringLiteral("Сведения о программе"),
                               {{QStringLiteral("Version:"), details.ProgramVersion},
                                {QStringLiteral("Adress:"), address},
                                {QStringLiteral("Memory:"), QStringLiteral("0.0")}});
    auto* report = new QGroupBox(QStringLiteral("Сведения об ошибке"), panel);
    memBugReport = new QPlainTextEdit(
        ErrorReportText(details.ProgramVersion, details.System, details.Message), report);
    memBugReport->setReadOnly(true);
    memBugReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* reportLayout = new QVBoxLayout(report);
    reportLayout->setContentsMargins(6, 2, 6, 4);
    reportLayout->addWidget(memBugReport);

    auto* facts = new QHBoxLayout;
    facts->addWidget(system, 1);
    facts->addWidget(program, 1);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(4);
    layout->addLayout(facts);
    layout->addWidget(report, 1);
    return panel;
}

bool TExceptionsDlg::Expanded() const {
    return m_details->isVisibleTo(this);
}

void TExceptionsDlg::ToggleDetails() {
    const bool expand = !Expanded();
    m_details->setVisible(expand);
    btnView->setText(expand ? QStringLiteral("Назад") : QStringLiteral("Подробнее"));
    // The height switches between 160 and 358, while the width stays at 463.
    setFixedSize(kWidth, expand ? kExpandedHeight : kCollapsedHeight);
}

void TExceptionsDlg::SendReport() {
    // The mail body is the text of memBugReport, which is read-only and so still holds what
    // BuildDetails put there.
    openAddress(ReportMailto(kReportRecipient, kReportSubject, memBugReport->toPlainText()));
}
