/*
 * Builds a modal properties dialog for one disk entry from QFileInfo and the desktop's type name
 * and icon, and turns permission bits into a "rwxr-xr-x" string. The constructor fills a form with
 * six captioned rows and keeps each caption with its label, so Value can later return what a row
 * shows. All values are read once, when the dialog is built.
 */
#include "workspace/ExplorerPropertiesDlg.h"

#include "core/workspace/ExplorerListing.h"
#include "workspace/DesktopFileInfo.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Folders get an empty size. For files the first part is ExplorerSizeText of the size in whole
// kibibytes, rounded down: 5000 bytes passes 4 and shows "5000" in the brackets.
QString SizeText(const QFileInfo& entry) {
    if (entry.isDir())
        return {};
    return QStringLiteral("%1 (%2 байт)")
        .arg(ExplorerSizeText(entry.size() / 1024), QString::number(entry.size()));
}

QString OwnerText(const QFileInfo& entry) {
    return QStringLiteral("%1, владелец %2, группа %3")
        .arg(PermissionText(entry.filePath()), entry.owner(), entry.group());
}

} // namespace

// Tests the nine bits in owner, group, other order, each giving its letter or "-". A file readable
// and writable by its owner and readable by the rest gives "rw-r--r--".
QString PermissionText(const QString& path) {
    const QFile::Permissions permissions = QFileInfo(path).permissions();
    const std::pair<QFile::Permission, char> bits[] = {
        {QFile::ReadOwner, 'r'}, {QFile::WriteOwner, 'w'}, {QFile::ExeOwner, 'x'},
        {QFile::ReadGroup, 'r'}, {QFile::WriteGroup, 'w'}, {QFile::ExeGroup, 'x'},
        {QFile::ReadOther, 'r'}, {QFile::WriteOther, 'w'}, {QFile::ExeOther, 'x'},
    };
    QString text;
    for (const auto& [bit, letter] : bits)
        text += permissions.testFlag(bit) ? QChar::fromLatin1(letter) : u'-';
    return text;
}

TExplorerPropertiesDlg::TExplorerPropertiesDlg(QWidget* parent, const QString& path)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TExplorerPropertiesDlg"));
    const QFileInfo entry(path);
    setWindowTitle(QStringLiteral("Свойства: %1").arg(entry.fileName()));

    const TDesktopFileInfo desktop = DesktopFileInfo(entry);
    auto* icon = new QLabel(this);
    icon->setPixmap(desktop.Icon.pixmap(48, 48));
    auto* form = new QFormLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(icon, 0, Qt::AlignLeft);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("ОК"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);

    // Each row is kept in m_rows with its caption as written, colon included, so Value must be
    // asked with that exact text.
    const auto add = [&](const char* caption, const QString& value) {
        auto* label = new QLabel(value, this);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(QString::fromUtf8(caption), label);
        m_rows.append({QString::fromUtf8(caption), label});
    };
    add("Имя:", entry.fileName());
    add("Папка:", entry.absolutePath());
    add("Тип:", desktop.TypeName);
    add("Размер:", SizeText(entry));
    add("Изменен:", ExplorerTimeText(entry.lastModified()));
    add("Права:", OwnerText(entry));
    setMinimumWidth(360);
}

// A linear search that returns the first row whose caption matches.
QString TExplorerPropertiesDlg::Value(const QString& caption) const {
    for (const auto& [rowCaption, label] : m_rows)
        if (rowCaption == caption)
            return label->text();
    return {};
}
