#pragma once

#include "core/shortcuts/ShortCutFile.h"

#include <QDialog>
#include <QList>

class QAction;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class THotKeyEdit;

// "Настройка клавиш": every command under its menu's group with its key. The keys change only in
// the dialog; whoever runs it gives them to the commands after OK (ShortCuts).
class TShortCutsDlg : public QDialog {
    Q_OBJECT
public:
    // The columns of the tree.
    enum Column { ImageColumn, CaptionColumn, ShortCutColumn };

    TShortCutsDlg(QWidget* parent, const QList<QAction*>& actions);

    // The key of every command row, group by group.
    TCommandShortCuts ShortCuts() const;
    // The first row in tree order holding `shortCut`; nullptr when none does.
    QTreeWidgetItem* FindShortCut(QKeyCombination shortCut) const;
    // "Назначить": gives the current command the key of the key box, asking first whether to
    // take it from the command holding it. A group row takes no key.
    void Button1Click();

    QTreeWidget* vtShortCuts;
    THotKeyEdit* hkShortCut;
    QPushButton* Button1;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnHelp;

private:
    void FillTree(const QList<QAction*>& actions);
    QList<QTreeWidgetItem*> CommandRows() const;
};
