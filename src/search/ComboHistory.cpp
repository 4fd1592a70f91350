/*
 * Moves search history between a QStringList and an editable QComboBox. The list fills the items,
 * and the combo box's current text is added through the shared history rule of SearchHistory.
 */
#include "search/ComboHistory.h"

#include "core/search/SearchHistory.h"

#include <QComboBox>

void FillHistory(QComboBox* comboBox, const QStringList& history) {
    comboBox->setEditable(true);
    // NoInsert keeps Enter from adding items by itself; only AddToHistory changes the list.
    comboBox->setInsertPolicy(QComboBox::NoInsert);
    comboBox->clear();
    comboBox->addItems(history);
    comboBox->setCurrentIndex(-1);
    comboBox->setEditText(QString());
}

QStringList HistoryOf(const QComboBox* comboBox) {
    QStringList history;
    for (int i = 0; i < comboBox->count(); ++i)
        history << comboBox->itemText(i);
    return history;
}

void AddToHistory(QComboBox* comboBox) {
    const QString text = comboBox->currentText();
    QStringList history = HistoryOf(comboBox);
    AddToHistory(history, text);
    // When the rule leaves the list as long as before, the text was already there and the combo
    // box is left untouched.
    if (history.size() == comboBox->count())
        return;
    comboBox->insertItem(0, text);
    // Sets the typed text again, so the edit field still shows it after the insertion.
    comboBox->setEditText(text);
}
