/*
 * Shows a maximized preview of a print job with a side panel for the title, the switches and the
 * margins. The panel starts from the settings read from the ini file. Each change of a control
 * goes through ApplySettings into m_job, the preview widget's own printer, and a repaint prints
 * the whole job again. Printing builds a separate job and hands it to TPrintOut. Closing writes
 * the controls' settings back to the ini file.
 */
#include "print/PrintPreviewDlg.h"

#include "core/settings/IniFile.h"
#include "print/PrintOut.h"
#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The widest margin the spin edits take, in millimetres.
constexpr int kMaxMargin = 100;

// Each margin spin edit accepts 0 to kMaxMargin millimetres, so QSpinBox clamps a stored value
// outside that range when ShowSettings sets it.
QSpinBox* MarginEdit(QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    spin->setRange(0, kMaxMargin);
    return spin;
}

} // namespace

TPrintPreviewDlg::TPrintPreviewDlg(QWidget* parent, const TPrintSource& source,
                                   const QString& iniPath, const TPrintOut& out,
                                   QString pdfProposal)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_source(source), m_job(source), m_iniPath(iniPath), m_out(out),
      m_pdfProposal(std::move(pdfProposal)) {
    setWindowTitle(QStringLiteral("Предварительный просмотр"));
    setWindowState(Qt::WindowMaximized);
    // The preview draws through m_job as its printer, so m_job must already exist here; m_source
    // and m_job are declared in that order and are both built from `source`.
    Preview = new QPrintPreviewWidget(&m_job, this);
    QWidget* toolbar = BuildToolbar();
    Panel1 = BuildPanel();
    // The settings panel starts hidden; the checkable actSettings shows and hides it.
    Panel1->hide();
    auto* statusBar = new QStatusBar(this);
    m_status = new QLabel(QStringLiteral("Страница 1 из 1"), statusBar);
    statusBar->addWidget(m_status);

    auto* middle = new QHBoxLayout;
    middle->addWidget(Panel1);
    middle->addWidget(Preview, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbar);
    layout->addLayout(middle, 1);
    layout->addWidget(statusBar);

    // The controls show the stored settings before their changes begin to count.
    ShowSettings(ReadPrintSettings(IniFile(m_iniPath)));
    // Like the stored settings, the title is filled in before its signal is connected, so filling
    // it applies nothing yet.
    edTitle->setText(source.Title);
    // Each updatePreview makes the widget ask for a new paint, and the job then prints all its
    // pages onto itself, the preview's printer.
    connect(Preview, &QPrintPreviewWidget::paintRequested, this, [this] { m_job.Print(); });
    connect(Preview, &QPrintPreviewWidget::previewChanged, this, &TPrintPreviewDlg::UpdateStatus);
    connect(edTitle, &QLineEdit::textChanged, this, &TPrintPreviewDlg::ApplySettings);
    for (QCheckBox* check : {CHighlight, CColors, CLineNumbers, CSelected})
        connect(check, &QCheckBox::toggled, this, &TPrintPreviewDlg::ApplySettings);
    for (QSpinBox* spin : {SpinLeft, SpinRight, SpinTop, SpinBottom})
        connect(spin, &QSpinBox::valueChanged, this, &TPrintPreviewDlg::ApplySettings);
    // One explicit apply gives the job the title and settings and draws the first preview, because
    // the setValue, setChecked and setText calls above ran before any connection.
    ApplySettings();
}

TPrintPreviewDlg::~TPrintPreviewDlg() = default;

QWidget* TPrintPreviewDlg::BuildToolbar() {
    auto* toolbar = new QToolBar(QStringLiteral("Инструменты"), this);
    const auto add = [toolbar](const char* icon, const QString& caption) {
        return toolbar->addAction(QIcon::fromTheme(QLatin1String(icon)), caption);
    };
    actFirst = add("go-first", QStringLiteral("Первая страница"));
    actPrior = add("go-previous", QStringLiteral("Предыдущая страница"));
    actNext = add("go-next", QStringLiteral("Следующая страница"));
    actLast = add("go-last", QStringLiteral("Последняя страница"));
    toolbar->addSeparator();
    actSettings = add("configure", QStringLiteral("Настройки"));
    actSettings->setCheckable(true);

    auto* scales = new QMenu(QStringLiteral("Масштаб"), toolbar);
    const std::pair<QString, int> choices[] = {
        {QStringLiteral("Страница целиком"), kWholePage},
        {QStringLiteral("По ширине"), kPageWidth},
        {QStringLiteral("25%"), 25},
        {QStringLiteral("50%"), 50},
        {QStringLiteral("100%"), 100},
        {QStringLiteral("200%"), 200},
        {QStringLiteral("300%"), 300},
        {QStringLiteral("400%"), 400},
    };
    for (const auto& [caption, choice] : choices)
        scales->addAction(caption, this, [this, choice = choice] { SetScale(choice); });
    auto* scaleButton = new QToolButton(toolbar);
    scaleButton->setText(scales->title());
    scaleButton->setIcon(QIcon::fromTheme(QStringLiteral("zoom")));
    scaleButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    scaleButton->setMenu(scales);
    // InstantPopup opens the scale menu on any click, because the button has no action of its own.
    scaleButton->setPopupMode(QToolButton::InstantPopup);
    toolbar->addWidget(scaleButton);
    toolbar->addSeparator();
    actPrint = add("document-print", QStringLiteral("Печать"));
    actClose = add("window-close", QStringLiteral("Закрыть"));
    // Only these three buttons show their caption beside the icon; the page buttons stay
    // icon-only. widgetForAction returns the button the toolbar made for each action.
    for (QAction* action : {actSettings, actPrint, actClose})
        qobject_cast<QToolButton*>(toolbar->widgetForAction(action))
            ->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    connect(actFirst, &QAction::triggered, this, [this] { GoTo(1); });
    // Prior and next may ask for a page outside the document; GoTo clamps it.
    connect(actPrior, &QAction::triggered, this, [this] { GoTo(Preview->currentPage() - 1); });
    connect(actNext, &QAction::triggered, this, [this] { GoTo(Preview->currentPage() + 1); });
    connect(actLast, &QAction::triggered, this, [this] { GoTo(Preview->pageCount()); });
    connect(actSettings, &QAction::toggled, this, [this](bool on) { Panel1->setVisible(on); });
    connect(actPrint, &QAction::triggered, this, &TPrintPreviewDlg::Print);
    // Close rejects the dialog, which still goes through done and so stores the settings.
    connect(actClose, &QAction::triggered, this, &QDialog::reject);
    return toolbar;
}

QWidget* TPrintPreviewDlg::BuildPanel() {
    auto* panel = new QWidget(this);
    edTitle = new QLineEdit(panel);
    CHighlight = new QCheckBox(QStringLiteral("Подсветка синтаксиса"), panel);
    CColors = new QCheckBox(QStringLiteral("Цветная печать"), panel);
    CLineNumbers = new QCheckBox(QStringLiteral("Нумеровать строки"), panel);
    CSelected = new QCheckBox(QStringLiteral("Тоолько выделенное"), panel);
    auto* margins = new QGroupBox(QStringLiteral("Отступы"), panel);
    SpinLeft = MarginEdit(margins);
    SpinRight = MarginEdit(margins);
    SpinTop = MarginEdit(margins);
    SpinBottom = MarginEdit(margins);
    auto* marginFields = new QFormLayout(margins);
    marginFields->addRow(QStringLiteral("Слева:"), SpinLeft);
    marginFields->addRow(QStringLiteral("Справа:"), SpinRight);
    marginFields->addRow(QStringLiteral("Сверху:"), SpinTop);
    marginFields->addRow(QStringLiteral("Снизу:"), SpinBottom);

    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(QStringLiteral("Заголовок:"), panel));
    layout->addWidget(edTitle);
    for (QCheckBox* check : {CHighlight, CColors, CLineNumbers, CSelected})
        layout->addWidget(check);
    layout->addWidget(margins);
    layout->addStretch();
    return panel;
}

// This is called only before the controls' signals are connected, so by itself it changes nothing
// in the job.
void TPrintPreviewDlg::ShowSettings(const TPrintSettings& settings) {
    SpinLeft->setValue(settings.Left);
    SpinRight->setValue(settings.Right);
    SpinTop->setValue(settings.Top);
    SpinBottom->setValue(settings.Bottom);
    CHighlight->setChecked(settings.Highlight);
    CColors->setChecked(settings.Colors);
    CSelected->setChecked(settings.Selected);
    CLineNumbers->setChecked(settings.LineNumbers);
}

TPrintSettings TPrintPreviewDlg::Settings() const {
    TPrintSettings settings;
    settings.Left = SpinLeft->value();
    settings.Right = SpinRight->value();
    settings.Top = SpinTop->value();
    settings.Bottom = SpinBottom->value();
    settings.Highlight = CHighlight->isChecked();
    settings.Colors = CColors->isChecked();
    settings.Selected = CSelected->isChecked();
    settings.LineNumbers = CLineNumbers->isChecked();
    return settings;
}

// Every control change lands here. The job takes the title and all the settings at once, the
// preview prints again, and the status line is refreshed, because the page count may have changed.
void TPrintPreviewDlg::ApplySettings() {
    m_job.Title = edTitle->text();
    m_job.Apply(Settings());
    Preview->updatePreview();
    UpdateStatus();
}

// Prints from a fresh job built from the same source and the current controls. This way the output
// format and printer name that TPrintOut sets never touch m_job, which the preview still draws
// through.
void TPrintPreviewDlg::Print() {
    TPrintJob job(m_source);
    job.Title = edTitle->text();
    job.Apply(Settings());
    m_out.Print(this, job, m_pdfProposal);
}

// A percentage becomes a factor: 200 gives 2.0 and 25 gives 0.25. The negative kWholePage and
// kPageWidth cannot collide with percentages.
void TPrintPreviewDlg::SetScale(int choice) {
    if (choice == kWholePage)
        Preview->fitInView();
    else if (choice == kPageWidth)
        Preview->fitToWidth();
    else
        Preview->setZoomFactor(choice / 100.0);
}

void TPrintPreviewDlg::GoTo(int page) {
    // The upper bound is at least 1, so std::clamp keeps low no higher than high even when there
    // are no pages. From page 1, prior asks for 0 and stays on 1; on the last of 5 pages, next
    // asks for 6 and stays on 5.
    Preview->setCurrentPage(std::clamp(page, 1, std::max(1, Preview->pageCount())));
    UpdateStatus();
}

QString TPrintPreviewDlg::StatusText() const {
    return m_status->text();
}

// Both numbers come from the preview widget, so the line shows what the preview currently
// displays.
void TPrintPreviewDlg::UpdateStatus() {
    m_status->setText(
        QStringLiteral("Страница %1 из %2")
            .arg(QString::number(Preview->currentPage()), QString::number(Preview->pageCount())));
}

// Accept and reject both end here, so the controls' settings are written whichever way the dialog
// closes. A write that fails is shown, and the dialog still closes.
void TPrintPreviewDlg::done(int result) {
    try {
        IniFile ini(m_iniPath);
        WritePrintSettings(ini, Settings());
    } catch (const IniFileError& error) {
        CurrentDialogs().Error(this, QString::fromStdString(error.what()));
    }
    QDialog::done(result);
}
