/*
 * Collects a find or replace across files: the search text, the replace text, the file masks and
 * the folder, each in a combo box with history, plus the options. The constructor loads them from
 * the shared TSROptions. OK refuses the request if the find, mask or folder box is empty;
 * otherwise it stores every history and option into that object and accepts. Params() reads the
 * boxes themselves, not the stored options, so the caller must use it after acceptance and before
 * the dialog is destroyed.
 */
#include "search/FindInFilesDlg.h"

#include "search/ComboHistory.h"
#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFindInFilesDlg::TFindInFilesDlg(QWidget* owner, TSROptions& options, const QString& ansiCodePage)
    : QDialog(owner), m_options(options), m_ansiCodePage(ansiCodePage) {
    setObjectName(QStringLiteral("FindInFilesDlg"));
    setWindowTitle(QStringLiteral("Поиск замена в файлах"));
    // Each combo box is at least 300 pixels wide, is named for lookup, and is filled from its
    // history list.
    const auto combo = [this](const char* name, const QStringList& history) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setMinimumWidth(300);
        FillHistory(box, history);
        return box;
    };
    cbFind = combo("cbFind", options.FindList);
    cbReplace = combo("cbReplace", options.ReplaceList);
    cbFileType = combo("cbFileType", options.FileTypeList);
    cbFolder = combo("cbFolder", options.FolderList);
    cbxReplace = new QCheckBox(QStringLiteral("Замена:"), this);
    // Any edit of the replace text ticks the replace checkbox. The connection is made only after
    // FillHistory has set the box's text, so the initial text does not tick it. Unticking by hand
    // lasts until the next edit.
    connect(cbReplace, &QComboBox::editTextChanged, cbxReplace,
            [this] { cbxReplace->setChecked(true); });
    btnFolder = new QPushButton(QStringLiteral("..."), this);
    btnFolder->setFixedWidth(30);
    connect(btnFolder, &QPushButton::clicked, this, &TFindInFilesDlg::btnFolderClick);

    cbxMatchCase = new QCheckBox(QStringLiteral("С учетом регистра"), this);
    cbxWholeWords = new QCheckBox(QStringLiteral("Только слова целиком"), this);
    cbxSubDir = new QCheckBox(QStringLiteral("Поиск в поддиректориях"), this);
    cbxRegExp = new QCheckBox(QStringLiteral("Регулярные выражения"), this);
    cbxRegExp->setEnabled(false);
    cbxRegExp->hide();
    cbxMatchCase->setChecked(options.MatchCase);
    cbxWholeWords->setChecked(options.WholeWord);
    cbxSubDir->setChecked(options.SubDir);

    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Поиск:"), this), 0, 0);
    // The find, replace and mask boxes span columns 1 and 2. The folder box takes only column 1
    // and leaves column 2 for the browse button, so all four boxes stay aligned.
    boxes->addWidget(cbFind, 0, 1, 1, 2);
    boxes->addWidget(cbxReplace, 1, 0);
    boxes->addWidget(cbReplace, 1, 1, 1, 2);
    boxes->addWidget(new QLabel(QStringLiteral("Маска поиска:"), this), 2, 0);
    boxes->addWidget(cbFileType, 2, 1, 1, 2);
    boxes->addWidget(new QLabel(QStringLiteral("Каталог:"), this), 3, 0);
    boxes->addWidget(cbFolder, 3, 1);
    boxes->addWidget(btnFolder, 3, 2);
    auto* group = new QGroupBox(QStringLiteral("Опции"), this);
    auto* groupLayout = new QVBoxLayout(group);
    for (QCheckBox* box : {cbxMatchCase, cbxWholeWords, cbxSubDir, cbxRegExp})
        groupLayout->addWidget(box);
    auto* buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    btnOK->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    buttons->addButton(QStringLiteral("Справка"), QDialogButtonBox::HelpRole);
    // Accepted goes to btnOKClick rather than accept, so the empty-box checks run before the
    // dialog can close.
    connect(buttons, &QDialogButtonBox::accepted, this, &TFindInFilesDlg::btnOKClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(group);
    layout->addWidget(buttons);
    // The window size is fixed to what the layout asks for.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TFindInFilesDlg::~TFindInFilesDlg() = default;

// The picker opens at the folder currently typed. An empty answer (cancel) leaves the box as it
// was. Trailing slashes are trimmed but a lone root is kept: "/home/a//" becomes "/home/a", and
// "/" stays "/".
void TFindInFilesDlg::btnFolderClick() {
    QString folder =
        CurrentDialogs().FolderName(this, QStringLiteral("Выбор прапки"), cbFolder->currentText());
    if (folder.isEmpty())
        return;
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    cbFolder->setEditText(folder);
}

// Returns true, after a warning and with focus moved to the box, only when the box is empty. The
// caller chains the calls with ||, so only the first empty box is reported.
bool TFindInFilesDlg::Refuse(QComboBox* box, const QString& message) {
    if (!box->currentText().isEmpty())
        return false;
    CurrentDialogs().Warning(this, message);
    box->setFocus();
    return true;
}

void TFindInFilesDlg::btnOKClick() {
    if (Refuse(cbFind, QStringLiteral("Введите текст для поиска\t")) ||
        Refuse(cbFileType, QStringLiteral("Введите маску поиска\t")) ||
        Refuse(cbFolder, QStringLiteral("Укажите каталог для поиска\t")))
        return;
    // All four boxes enter their histories, including the replace box when only finding.
    for (QComboBox* box : {cbFind, cbReplace, cbFileType, cbFolder})
        AddToHistory(box);
    m_options.SearchText = cbFind->currentText();
    m_options.FindList = HistoryOf(cbFind);
    m_options.ReplaceList = HistoryOf(cbReplace);
    m_options.FileTypeList = HistoryOf(cbFileType);
    m_options.FolderList = HistoryOf(cbFolder);
    m_options.MatchCase = cbxMatchCase->isChecked();
    m_options.WholeWord = cbxWholeWords->isChecked();
    m_options.SubDir = cbxSubDir->isChecked();
    accept();
}

// Built from the live controls, so it reflects edits even if the dialog was never accepted.
// Replace mode comes from the checkbox, and the code page comes from the constructor.
TFindInFilesParams TFindInFilesDlg::Params() const {
    TFindInFilesParams params;
    params.SearchText = cbFind->currentText();
    params.ReplaceText = cbReplace->currentText();
    params.Masks = cbFileType->currentText();
    params.Folder = cbFolder->currentText();
    params.ReplaceMode = cbxReplace->isChecked();
    params.MatchCase = cbxMatchCase->isChecked();
    params.WholeWords = cbxWholeWords->isChecked();
    params.SubDirs = cbxSubDir->isChecked();
    params.AnsiCodePage = m_ansiCodePage;
    return params;
}
