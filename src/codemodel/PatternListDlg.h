#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

// The frame the template and correction dialogs share: a banner, a list of two columns over a
// working copy of the engine's entries, the boxes that edit the selected entry, and "Добавить...",
// "Удалить...", "OK" and "Отмена". Showing a row clears Dirty, any change in a box sets it; the
// boxes are stored into the selected row when one loses the focus, before another row is
// selected while Dirty, and before OK publishes the working copy.
class TPatternListDlg : public QDialog {
    Q_OBJECT

public:
    QTreeWidget* List;
    QPushButton* BtnAdd;
    QPushButton* BtnDelete;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;

    bool Dirty() const { return m_dirty; }
    // The row of the list selected; -1 when none.
    int CurrentIndex() const;

    void BtnAddClick();
    void BtnDeleteClick();
    void BtnOkClick();

protected:
    TPatternListDlg(const QString& caption, const QString& banner, const QStringList& columns,
                    QWidget* parent);

    // Where a dialog puts its boxes, under the list.
    QVBoxLayout* m_fields;

    QTreeWidgetItem* AddRow(const QString& caption, const QString& second);
    // Starts following the selection, once the rows are in.
    void StartListening();
    // Changes in `box` set Dirty and its losing the focus stores it; `changed` is its change
    // signal.
    template <class Box, class Signal> void WatchBox(Box* box, Signal changed) {
        connect(box, changed, this, [this] { m_dirty = true; });
        box->installEventFilter(this);
    }

    // The boxes show entry `index` of the working copy.
    virtual void ShowEntry(int index) = 0;
    // Entry `index` of the working copy takes the boxes; returns the row's two columns.
    virtual QStringList StoreEntry(int index) = 0;
    // Appends a new entry to the working copy; returns its two columns.
    virtual QStringList AppendEntry() = 0;
    virtual void RemoveEntry(int index) = 0;
    // Writes the working copy to the file and gives it to the engine. Throws FileWriteError when
    // the file cannot be written; the engine then keeps its list.
    virtual void Publish() = 0;
    // Whether OK closes the dialog after publishing.
    virtual bool ClosesOnOk() const = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The entry of `row` takes the boxes, and the row its columns.
    void Store(QTreeWidgetItem* row);
    void SelectionChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);

    bool m_dirty = false;
};
