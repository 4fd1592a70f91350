#pragma once

#include <QObject>
#include <functional>

class QsciScintilla;

// Lets an editor take a snippet dragged from the library: while it is dragged over the text the
// caret follows the mouse, and the drop hands the snippet's label to `drop`, which inserts it at
// the caret as a double click would. Other drags are left to the editor.
class TSnippetDropTarget : public QObject {
    Q_OBJECT
public:
    using DropHandler = std::function<void(const QString& label)>;

    // Attaches a target to `editor`, owned by it; once per editor, when its document is made.
    static void Attach(QsciScintilla& editor, DropHandler drop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TSnippetDropTarget(QsciScintilla& editor, DropHandler drop);

    QsciScintilla& m_editor;
    DropHandler m_drop;
};
