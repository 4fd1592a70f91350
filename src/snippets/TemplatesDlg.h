#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TTemplates;

// "Шаблоны": edits the list of document templates. The boxes show the row selected or changed
// last; leaving a box writes both into the selected row. Only OK stores, replacing the whole
// list; a row whose file is missing is grey.
class TTemplatesDlg : public QDialog {
    Q_OBJECT
public:
    TTemplatesDlg(TTemplates& templates, QWidget* parent);

    QTreeWidget* lvTemplates;
    QToolButton* BtnAdd;
    QToolButton* BtnDel;
    QLineEdit* edName;
    QLineEdit* edFileName;
    QToolButton* edFileNameButton;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;

    void BtnAddClick();
    void BtnDelClick();
    void EditExit();
    void edFileNameButtonClick();
    void BtnOkClick();

private:
    QTreeWidgetItem* AddRow(const QString& name, const QString& fileName);
    void lvTemplatesChange(QTreeWidgetItem* row);
    static void ShowFileState(QTreeWidgetItem* row);

    TTemplates& m_templates;
};
