/*
 * Implements the dialog seam with the real Qt dialogs and keeps one process-wide slot for a
 * replacement. CurrentDialogs returns the installed implementation when the slot holds one, else a
 * function-local static QtDialogs. InstallDialogs swaps the slot and hands back what it held. Open
 * and save dialogs both go through RunFileDialog, which splits the ";;" filter list, preselects
 * the filter at the given index and, on acceptance, writes back the index of the filter the user
 * ended on. The helpers in the anonymous namespace parse the "Description (*.a *.b)" form so that
 * the save dialog's default suffix follows the chosen filter.
 */
#include "ui/Dialogs.h"

#include "ui/InputQueryDlg.h"

#include <QColorDialog>
#include <QFileDialog>

namespace {

// The masks of a filter in Qt's "Description (*.a *.b)" form.
QStringList FilterMasks(const QString& filter) {
    // The last pair of parentheses is used, so a description holding its own parentheses still
    // yields the masks: "PHP (v5) (*.php *.inc)" gives "*.php" and "*.inc". With no "(" or with
    // ")" before it there are no masks.
    const qsizetype open = filter.lastIndexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    if (open < 0 || close < open)
        return {};
    // SkipEmptyParts drops the empty pieces that doubled spaces would leave.
    return filter.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts);
}

// The position of the filter the dialog names `shown` in `filters`, or -1. With the details
// hidden the dialog names a filter by its description only: the text before its masks.
int FilterIndex(const QStringList& filters, const QString& shown) {
    for (int i = 0; i < int(filters.size()); ++i) {
        const QString& filter = filters.at(i);
        // Matches the full filter text, or the description before its last "(" trimmed and with
        // whitespace collapsed: "PHP files (*.php)" matches "PHP files". For a filter without "(",
        // lastIndexOf gives -1 and left(-1) keeps the whole string.
        if (filter == shown || filter.left(filter.lastIndexOf(u'(')).simplified() == shown)
            return i;
    }
    return -1;
}

// The extension of the filter's first mask ("php" for "*.php"); none for "*" or "*.*".
QString DefaultSuffix(const QString& filter) {
    const QStringList masks = FilterMasks(filter);
    if (masks.isEmpty() || !masks.constFirst().startsWith(QLatin1String("*.")))
        return {};
    // mid(2) drops "*.", so "*.tar.gz" gives "tar.gz"; "*.*" leaves "*" and "*.ph?" keeps a "?",
    // and both are refused below.
    const QString suffix = masks.constFirst().mid(2);
    return suffix.contains(u'*') || suffix.contains(u'?') ? QString() : suffix;
}

class QtDialogs final : public Dialogs {
public:
    QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& text,
                                        QMessageBox::StandardButtons buttons) override {
        // The caption is always the application caption; exec returns the standard button pressed.
        QMessageBox box(icon, kAppCaption, text, buttons, parent);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }

    QStringList OpenFileNames(QWidget* parent, const QString& caption, const QString& folder,
                              const QString& filter, int* filterIndex, FileChoice choice) override {
        // FileChoice::Several maps to ExistingFiles and One to ExistingFile.
        return RunFileDialog(parent, caption, folder, filter, filterIndex,
                             choice == FileChoice::Several ? QFileDialog::ExistingFiles
                                                           : QFileDialog::ExistingFile);
    }

    QString SaveFileName(QWidget* parent, const QString& caption, const QString& path,
                         const QString& filter, int* filterIndex) override {
        const QStringList names =
            RunFileDialog(parent, caption, path, filter, filterIndex, QFileDialog::AnyFile);
        // Only the first selected name is returned; an empty string means cancelled.
        return names.isEmpty() ? QString() : names.constFirst();
    }

    QString FolderName(QWidget* parent, const QString& caption, const QString& folder) override {
        return QFileDialog::getExistingDirectory(parent, caption, folder);
    }

    QColor Color(QWidget* parent, const QColor& initial) override {
        return QColorDialog::getColor(initial, parent);
    }

    bool InputLine(QWidget* parent, const QString& caption, const QString& prompt,
                   QString& value) override {
        return InputQuery(parent, caption, prompt, value);
    }

    int Exec(QDialog& dialog) override { return dialog.exec(); }

private:
    static QStringList RunFileDialog(QWidget* parent, const QString& caption, const QString& path,
                                     const QString& filter, int* filterIndex,
                                     QFileDialog::FileMode mode) {
        QFileDialog dialog(parent, caption, path, filter);
        const bool saving = mode == QFileDialog::AnyFile;
        dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // With details hidden, selectedNameFilter and filterSelected report only the description,
        // which is why FilterIndex also accepts that form.
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setFileMode(mode);
        const QStringList filters = filter.split(QStringLiteral(";;"));
        // A null, negative or out-of-range index leaves the dialog's own initial choice.
        if (filterIndex && *filterIndex >= 0 && *filterIndex < filters.size())
            dialog.selectNameFilter(filters.at(*filterIndex));
        if (saving) {
            // Captures the dialog and the filter list by reference; both live until RunFileDialog
            // returns, and the connection below uses the dialog as its context.
            const auto followFilter = [&dialog, &filters](const QString& shown) {
                const int index = FilterIndex(filters, shown);
                dialog.setDefaultSuffix(index < 0 ? QString() : DefaultSuffix(filters.at(index)));
            };
            // Applied once for the preselected filter, because filterSelected fires only on later
            // changes.
            followFilter(dialog.selectedNameFilter());
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
        }
        // On cancel, or with nothing selected, the list is empty and *filterIndex is left
        // unchanged.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        if (filterIndex)
            *filterIndex = FilterIndex(filters, dialog.selectedNameFilter());
        return dialog.selectedFiles();
    }
};

std::unique_ptr<Dialogs>& Installed() {
    // The replacement a test installed; empty means the real dialogs are used.
    static std::unique_ptr<Dialogs> installed;
    return installed;
}

} // namespace

Dialogs& CurrentDialogs() {
    // The real dialogs are built on the first call and live until the program ends.
    static QtDialogs real;
    return Installed() ? *Installed() : real;
}

std::unique_ptr<Dialogs> InstallDialogs(std::unique_ptr<Dialogs> dialogs) {
    // After the swap, `dialogs` holds the previous replacement; passing nullptr empties the slot.
    std::swap(Installed(), dialogs);
    return dialogs;
}

void Dialogs::Error(QWidget* parent, const QString& text) {
    // Goes through the virtual Message, so an installed replacement answers these shortcuts as
    // well.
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
