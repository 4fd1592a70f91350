#pragma once

#include "core/search/ResultRec.h"

#include <QAbstractItemModel>
#include <QTreeView>

// The data of one row of a result list.
struct TResultNode {
    QString FileName;
    bool IsReplace = false;
    int Line = 0;   // hit rows: the hit's line; replace rows: the number of replacements
    int Column = 0; // hit rows: the hit's column
};

// The rows of a result list over the records of a run, kept as the run gave them: a file row per
// record and, in the find list, a hit row per hit below it. Rows are made when the view asks for
// them, so a run with millions of hits is shown at once and costs only its records.
class TFileResultModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit TFileResultModel(bool isReplace, QObject* parent = nullptr);

    // Replaces the rows with those of a run.
    void SetResults(QList<TResultRec> results);
    TResultNode Node(const QModelIndex& index) const;
    bool IsHit(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString Text(const QModelIndex& index) const;
    QIcon Icon(const QModelIndex& index) const;

    bool m_isReplace;
    QList<TResultRec> m_results;
    QStringList m_headers;
    QIcon m_fileIcon;
    QIcon m_hitIcon;
    QIcon m_replacedIcon;
};

// A list of the results panel. The find list (vtFindInFiles) has a row per file with its hits
// below it: "Файл", "Кол-во", "Строка", "Позиция"; a double click on a hit asks to open the file
// there. The replace list (vtReplaceInFiles) has a row per rewritten file: "Файл", "Кол-во
// замен". Every row's hint is its path; rows at odd places among their siblings are shaded.
class TFileResultList : public QTreeView {
    Q_OBJECT

public:
    static constexpr QRgb kOddRowColor = 0xF7F7F7;

    TFileResultList(bool isReplace, QWidget* parent = nullptr);

    // Replaces the rows with those of a run; file rows start collapsed.
    void Fill(QList<TResultRec> results);
    TFileResultModel& Rows() const { return *m_rows; }
    bool IsReplace() const { return m_isReplace; }

signals:
    void HitActivated(const QString& fileName, int line, int column);

private:
    void RowDoubleClicked(const QModelIndex& index);

    bool m_isReplace;
    TFileResultModel* m_rows;
};
