#include "ui/Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>

namespace {

class QtDialogs final : public Dialogs {
public:
    QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& text,
                                        QMessageBox::StandardButtons buttons) override {
        QMessageBox box(icon, kAppCaption, text, buttons, parent);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }

    QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter, int* filterIndex) override {
        return RunFileDialog(parent, caption, folder, filter, filterIndex, QFileDialog::AcceptOpen);
    }

    QString SaveFileName(QWidget* parent, const QString& caption, const QString& path,
                         const QString& filter, int* filterIndex) override {
        return RunFileDialog(parent, caption, path, filter, filterIndex, QFileDialog::AcceptSave);
    }

    QString FolderName(QWidget* parent, const QString& caption, const QString& folder) override {
        return QFileDialog::getExistingDirectory(parent, caption, folder);
    }

    QColor Color(QWidget* parent, const QColor& initial) override {
        return QColorDialog::getColor(initial, parent);
    }

    bool InputLine(QWidget* parent, const QString& caption, const QString& prompt,
                   QString& value) override {
        bool ok = false;
        const QString text =
            QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, value, &ok);
        if (ok)
            value = text;
        return ok;
    }

    int Exec(QDialog& dialog) override { return dialog.exec(); }

private:
    static QString RunFileDialog(QWidget* parent, const QString& caption, const QString& path,
                                 const QString& filter, int* filterIndex,
                                 QFileDialog::AcceptMode mode) {
        QFileDialog dialog(parent, caption, path, filter);
        dialog.setAcceptMode(mode);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        const QStringList filters = filter.split(QStringLiteral(";;"));
        if (filterIndex && *filterIndex >= 0 && *filterIndex < filters.size())
            dialog.selectNameFilter(filters.at(*filterIndex));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        if (filterIndex)
            *filterIndex = int(filters.indexOf(dialog.selectedNameFilter()));
        return dialog.selectedFiles().constFirst();
    }
};

std::unique_ptr<Dialogs>& Installed() {
    static std::unique_ptr<Dialogs> installed;
    return installed;
}

} // namespace

Dialogs& CurrentDialogs() {
    static QtDialogs real;
    return Installed() ? *Installed() : real;
}

std::unique_ptr<Dialogs> InstallDialogs(std::unique_ptr<Dialogs> dialogs) {
    std::swap(Installed(), dialogs);
    return dialogs;
}

void Dialogs::Error(QWidget* parent, const QString& text) {
    Message(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

void Dialogs::Warning(QWidget* parent, const QString& text) {
    Message(parent, QMessageBox::Warning, text, QMessageBox::Ok);
}

void Dialogs::Information(QWidget* parent, const QString& text) {
    Message(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

QMessageBox::StandardButton Dialogs::Question(QWidget* parent, const QString& text,
                                              QMessageBox::StandardButtons buttons) {
    return Message(parent, QMessageBox::Question, text, buttons);
}
