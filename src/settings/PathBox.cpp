/*
 * A line edit with a "..." tool button beside it; the button runs Browse, which asks the shared
 * dialogs for a folder or one file, starting from the current text. Text and SetText pass straight
 * to the edit, so a binding reads and writes the path there.
 */
#include "settings/PathBox.h"

#include "ui/Dialogs.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

TPathBox::TPathBox(Kind kind, QString caption, QWidget* parent)
    : QWidget(parent), Edit(new QLineEdit(this)), Button(new QToolButton(this)), m_kind(kind),
      m_caption(std::move(caption)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(Edit, 1);
    layout->addWidget(Button);
    Button->setText(QStringLiteral("..."));
    setFocusProxy(Edit);
    connect(Button, &QToolButton::clicked, this, &TPathBox::Browse);
}

QString TPathBox::Text() const {
    return Edit->text();
}

void TPathBox::SetText(const QString& text) {
    Edit->setText(text);
}

void TPathBox::Browse() {
    QString chosen;
    if (m_kind == Kind::Folder) {
        chosen = CurrentDialogs().FolderName(window(), m_caption, Text());
    } else {
        // value(0) gives the first chosen name, or an empty string when the dialog returns none.
        // The check below then leaves the text unchanged.
        chosen =
            CurrentDialogs()
                .OpenFileNames(window(), QStringLiteral("Открыть"), Text(),
                               QStringLiteral("Все файлы (*)"), nullptr, Dialogs::FileChoice::One)
                .value(0);
    }
    if (!chosen.isEmpty())
        SetText(chosen);
}
