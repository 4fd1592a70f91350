#pragma once

#include <QDialog>

class QLabel;

// "Своиства" of an explorer entry: its name, folder, type, size, modification time and
// permissions, read when the dialog opens.
class TExplorerPropertiesDlg : public QDialog {
    Q_OBJECT
public:
    TExplorerPropertiesDlg(QWidget* parent, const QString& path);

    // The value shown beside `caption` ("Размер:" ...); empty for an unknown caption.
    QString Value(const QString& caption) const;

private:
    QList<std::pair<QString, QLabel*>> m_rows;
};

// "rwxr-xr-x" for the permissions of `path`.
QString PermissionText(const QString& path);
