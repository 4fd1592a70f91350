#pragma once

#include <QStringList>

class QComboBox;

// An editable combo box showing a search history: its list filled from `history`, its text empty.
void FillHistory(QComboBox* comboBox, const QStringList& history);
// The entries of the combo box's list, in order.
QStringList HistoryOf(const QComboBox* comboBox);
// The history rule applied to the combo box: its current text goes to the top of its list unless
// the list already holds it.
void AddToHistory(QComboBox* comboBox);
