#pragma once

#include "core/search/ResultRec.h"

#include <QTreeWidget>

// The data of one row of a result list.
struct TResultNode {
    QString FileName;
    bool IsReplace = false;
    int Line = 0;   // hit rows: the hit's line; replace rows: the number of replacements
    int Column = 0; // hit rows: the hit's column
};

// A list of the results panel. The find list (vtFindInFiles) has a row per file with its hits
// below it: "Файл", "Кол-во", "Строка", "Позиция"; a double click on a hit asks to open the file
// there. The replace list (vtReplaceInFiles) has a row per rewritten file: "Файл", "Кол-во
// замен". Every row's hint is its path; rows at odd places among their siblings are shaded.
class TFileResultList : public QTreeWidget {
    Q_OBJECT

public:
    static constexpr QRgb kOddRowColor = 0xF7F7F7;

    TFileResultList(bool isReplace, QWidget* parent = nullptr);

    // Replaces the rows with those of a run; file rows start collapsed.
    void Fill(const QList<TResultRec>& results);
    TResultNode Node(const QTreeWidgetItem* item) const;
    bool IsReplace() const { return m_isReplace; }

signals:
    void HitActivated(const QString& fileName, int line, int column);

private:
    QTreeWidgetItem* AddRow(QTreeWidgetItem* parent, const TResultNode& node,
                            const QStringList& texts, int siblingIndex);
    void RowDoubleClicked(QTreeWidgetItem* item);

    bool m_isReplace;
};
