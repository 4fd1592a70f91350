#pragma once

#include <QStringList>
#include <QTreeWidget>
#include <QWidget>
#include <functional>

class QAction;
class QComboBox;
class QMenu;
class QMimeData;
class QToolBar;

// What a snippet dragged from the library carries: its label.
inline const QString kSnippetMimeType = QStringLiteral("application/x-kestrune-snippet");

// vtLibrary: the tree of one snippet library. Groups show a folder, snippets a text page; only
// snippets can be dragged.
class TLibraryTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit TLibraryTree(QWidget* parent = nullptr);

    // Shows the tree of a library's lines in file order.
    void Rebuild(const QStringList& lines);
    // Every node, in tree order.
    QList<QTreeWidgetItem*> AllNodes() const;
    // Expands or collapses every group in one update.
    void SetAllExpanded(bool expanded);
    // What dragging `node` carries: its label; nullptr for a group, which cannot be dragged.
    QMimeData* DragData(const QTreeWidgetItem* node) const;

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
};

// The contents of the "Библиотека" panel: the pick-only list of libraries, the auto-expand
// switch and the tree of the chosen library with its context menu.
class TLibraryPanel : public QWidget {
    Q_OBJECT
public:
    explicit TLibraryPanel(QWidget* parent = nullptr);

    // cbLibFilesItemClick, with the library's name.
    std::function<void(const QString&)> OnLibraryPicked;
    // A snippet chosen by double click or "Вставить в код", with its label.
    std::function<void(const QString&)> OnSnippetChosen;

    // LibraryNamesChanged: no library is chosen afterwards.
    void ShowNames(const QStringList& names);
    // LibraryItemsChanged.
    void ShowItems(const QStringList& lines);
    // Inserts the focused node when it is a snippet, as a double click does.
    void InsertFocused();

    QToolBar* tbLibrary;
    QComboBox* cbLibFiles;
    QAction* miLibAutoExpand;
    TLibraryTree* vtLibrary;
    QMenu* pmLibrary;
    QAction* miExpandAll;
    QAction* miCollapseAll;
    QAction* miInsertToCode;
};
