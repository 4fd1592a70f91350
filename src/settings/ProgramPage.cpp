/*
 * Builds the options page for desktop associations, the file explorer's start folder and start-up
 * behaviour. Fill asks the desktop which candidate extensions already open with this program,
 * lists them and keeps them as m_defaultsAtFill. The user edits the list through AddAssociation
 * and RemoveAssociation. Store compares the list with that snapshot to set or remove defaults,
 * then writes the joined list and the bound options. The plain options go through m_bindings,
 * whose Fill and Store run after the list work.
 */
#include "settings/ProgramPage.h"

#include "core/settings/DesktopAssociations.h"
#include "core/settings/Options.h"
#include "core/syntax/DocumentTypes.h"
#include "settings/PathBox.h"
#include "ui/Dialogs.h"
#include "ui/WaitCursor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The extensions worth asking the desktop about: those of the document types and those the
// user added before.
QStringList CandidateExtensions(const QString& stored) {
    QStringList candidates;
    const auto add = [&candidates](const QString& text) {
        const QString extension = TDesktopAssociations::NormalizedExtension(text);
        // A result shorter than two characters is skipped. An extension that comes from both a
        // document type and the stored list is kept once, in first-seen order.
        if (extension.size() > 1 && !candidates.contains(extension))
            candidates << extension;
    };
    for (int i = 0; i < DocumentTypeCount; ++i)
        for (const QString& mask : DocumentTypeAt(i).Extensions.split(u';', Qt::SkipEmptyParts))
            add(mask.mid(mask.indexOf(u'.')));
    // stored is the comma-joined list that Store writes into the options.
    for (const QString& extension : stored.split(u',', Qt::SkipEmptyParts))
        add(extension);
    return candidates;
}

} // namespace

TProgramPage::TProgramPage(TOptions& options, TDesktopAssociations& associations, QWidget* parent)
    : TOptionsPage(parent), m_options(options), m_associations(associations) {
    QGridLayout* grid = nullptr;
    // OptionsGroup sets grid to the layout of the group it makes, so the following addWidget calls
    // go into that group. The same variable is reused for each group below.
    QGroupBox* files = OptionsGroup(QStringLiteral("Ассоциации"), grid, this);
    edAssociation = new QLineEdit(files);
    btnAddAssociation = new QPushButton(QStringLiteral("Добавить"), files);
    btnRemoveAssociation = new QPushButton(QStringLiteral("Удалить"), files);
    clbAssociations = new QListWidget(files);
    grid->addWidget(
        new QLabel(QStringLiteral("Расширения, которые открывает эта программа:"), files), 0, 0, 1,
        2);
    grid->addWidget(edAssociation, 1, 0);
    grid->addWidget(btnAddAssociation, 1, 1);
    // The list spans two rows so that the remove button can sit at its top, beside it.
    grid->addWidget(clbAssociations, 2, 0, 2, 1);
    grid->addWidget(btnRemoveAssociation, 2, 1, Qt::AlignTop);

    QGroupBox* myComputer = OptionsGroup(QStringLiteral("Мой компьютер"), grid, this);
    rbLastDir = new QRadioButton(QStringLiteral("Последний каталог"), myComputer);
    rbThisDir = new QRadioButton(QStringLiteral("Этот каталог:"), myComputer);
    // The button group makes the two radio buttons exclusive. Which one starts checked is decided
    // by the first binding below.
    auto* choice = new QButtonGroup(myComputer);
    choice->addButton(rbLastDir);
    choice->addButton(rbThisDir);
    edDirMyComp = new TPathBox(TPathBox::Kind::Folder, QStringLiteral("Выбор прапки"), myComputer);
    grid->addWidget(rbLastDir, 0, 0, 1, 2);
    grid->addWidget(rbThisDir, 1, 0);
    grid->addWidget(edDirMyComp, 1, 1);
    grid->setColumnStretch(1, 1);

    QGroupBox* start = OptionsGroup(QStringLiteral("Запуск программы"), grid, this);
    cbNewDocument = new QCheckBox(QStringLiteral("Новый документ"), start);
    cbReopenDocuments = new QCheckBox(QStringLiteral("Восстанавливать открытые документы"), start);
    cbAutoSave = new QCheckBox(QStringLiteral("Сохранять копии для восстановления каждые"), start);
    seAutoSaveTime = OptionsSpinBox(SettingRange::AutoSaveTime, start);
    seAutoSaveTime->setSuffix(QStringLiteral(" мин."));
    grid->addWidget(cbNewDocument, 0, 0, 1, 2);
    grid->addWidget(cbReopenDocuments, 1, 0, 1, 2);
    grid->addWidget(cbAutoSave, 2, 0);
    grid->addWidget(seAutoSaveTime, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    // Only the associations group takes the page's spare height.
    page->addWidget(files, 1);
    page->addWidget(myComputer);
    page->addWidget(start);

    connect(btnAddAssociation, &QPushButton::clicked, this, &TProgramPage::AddAssociation);
    connect(edAssociation, &QLineEdit::returnPressed, this, &TProgramPage::AddAssociation);
    connect(btnRemoveAssociation, &QPushButton::clicked, this, &TProgramPage::RemoveAssociation);
    // Only the two toggles that gate another control are connected here. Fill also calls
    // UpdateEnabled directly.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(rbThisDir), static_cast<QAbstractButton*>(cbAutoSave)})
        connect(button, &QAbstractButton::toggled, this, &TProgramPage::UpdateEnabled);

    // The single bool MyComputerLastFolder is shown through two radio buttons, so it needs the
    // fill/store pair. Fill checks one of the buttons; store reads only rbLastDir.
    m_bindings.Bind(
        [this, &options] {
            (options.MyComputerLastFolder ? rbLastDir : rbThisDir)->setChecked(true);
        },
        [this, &options] { options.MyComputerLastFolder = rbLastDir->isChecked(); });
    m_bindings.Bind(edDirMyComp, options.MyComputerFolder);
    m_bindings.Bind(cbNewDocument, options.NewDocument);
    m_bindings.Bind(cbReopenDocuments, options.ReopenDocuments);
    m_bindings.Bind(cbAutoSave, options.AutoSave);
    m_bindings.Bind(seAutoSaveTime, options.AutoSaveTime);
}

void TProgramPage::UpdateEnabled() {
    edDirMyComp->setEnabled(rbThisDir->isChecked());
    seAutoSaveTime->setEnabled(cbAutoSave->isChecked());
}

void TProgramPage::Fill() {
    const WaitCursor wait; // the desktop is asked about every extension
    // The snapshot is rebuilt from the desktop's current answers, not from the stored option.
    m_defaultsAtFill.clear();
    // Only extensions the desktop reports as this program's default make the list. A stored
    // extension that now opens elsewhere is therefore not shown.
    for (const QString& extension : CandidateExtensions(m_options.Associations))
        if (m_associations.IsDefault(extension))
            m_defaultsAtFill << extension;
    clbAssociations->addItems(m_defaultsAtFill);
    m_bindings.Fill();
    // This runs after the bindings, because a binding that leaves a toggle's state unchanged emits
    // no toggled signal.
    UpdateEnabled();
}

// Rows are returned in list order. The same list serves the duplicate check in AddAssociation and
// the comparison in Store.
QStringList TProgramPage::Associations() const {
    QStringList extensions;
    for (int row = 0; row < clbAssociations->count(); ++row)
        extensions << clbAssociations->item(row)->text();
    return extensions;
}

void TProgramPage::AddAssociation() {
    const QString extension = TDesktopAssociations::NormalizedExtension(edAssociation->text());
    // For an extension shorter than two characters, or one already listed, nothing happens and the
    // edit keeps its text.
    if (extension.size() < 2 || Associations().contains(extension))
        return;
    // An empty MIME type means the desktop knows no type for the extension. The entry is refused
    // and the text stays in the edit so it can be corrected.
    if (TDesktopAssociations::MimeTypeOf(extension).isEmpty()) {
        CurrentDialogs().Warning(
            window(),
            QStringLiteral("Тип файлов \"%1\" неизвестен рабочему столу.\t").arg(extension));
        return;
    }
    clbAssociations->addItem(extension);
    // The edit is cleared only after a successful add.
    edAssociation->clear();
}

void TProgramPage::RemoveAssociation() {
    QListWidgetItem* item = clbAssociations->currentItem();
    if (!item)
        return;
    // Only Ok removes the row. The desktop itself is changed only by Store.
    if (CurrentDialogs().Message(window(), QMessageBox::Question,
                                 QStringLiteral("Удалить выделенное расширение из списка ? "
                                                "Ассоциации останутся неизмененными.\t"),
                                 QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    // Deleting a list widget item also takes it out of its list.
    delete item;
}

void TProgramPage::Store() {
    const QStringList listed = Associations();
    QStringList refused;
    {
        const WaitCursor wait;
        // Only extensions that are new since Fill are sent to the desktop. For example, with a
        // snapshot of {.txt, .log} and a list of {.txt, .ini}, SetDefault runs for .ini,
        // RemoveDefault runs for .log, and .txt is left untouched.
        for (const QString& extension : listed)
            if (!m_defaultsAtFill.contains(extension) && !m_associations.SetDefault(extension))
                refused << extension;
        for (const QString& extension : m_defaultsAtFill)
            if (!listed.contains(extension))
                m_associations.RemoveDefault(extension);
    }
    // The snapshot becomes what is now the default, so a later Store without a Fill sends only
    // later changes. Refused extensions are taken out, so the next Store tries them again.
    m_defaultsAtFill = listed;
    for (const QString& extension : refused)
        m_defaultsAtFill.removeAll(extension);
    // The options keep the whole list, refused extensions included, so the next Fill asks the
    // desktop about them again.
    m_options.Associations = listed.join(u',');
    m_bindings.Store();
    // The warning comes after everything is stored, so refusals never keep the other settings from
    // being written.
    if (!refused.isEmpty())
        CurrentDialogs().Warning(
            window(), QStringLiteral("Рабочий стол не принял программу для расширений: %1\t")
                          .arg(refused.join(QStringLiteral(", "))));
}
