/*
 * Filters an editor viewport's drag events: a drag that carries a library snippet moves the caret
 * to the text under the mouse, and its drop passes the label to the handler.
 */
#include "snippets/SnippetDropTarget.h"

#include "snippets/LibraryPanel.h"

#include <QDropEvent>
#include <QMimeData>
#include <Qsci/qsciscintilla.h>

// The target's parent is the editor, so it is deleted with the editor; nothing else keeps the
// pointer.
void TSnippetDropTarget::Attach(QsciScintilla& editor, DropHandler drop) {
    new TSnippetDropTarget(editor, std::move(drop));
}

TSnippetDropTarget::TSnippetDropTarget(QsciScintilla& editor, DropHandler drop)
    : QObject(&editor), m_editor(editor), m_drop(std::move(drop)) {
    // The filter sits on the viewport because that widget is the one that receives the drag
    // events.
    editor.viewport()->installEventFilter(this);
}

bool TSnippetDropTarget::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drag = static_cast<QDropEvent*>(event);
    const QMimeData* mime = drag->mimeData();
    if (!mime || !mime->hasFormat(kSnippetMimeType))
        return QObject::eventFilter(watched, event);
    drag->acceptProposedAction();
    const QPoint at = drag->position().toPoint();
    // SCI_POSITIONFROMPOINT gives the text position nearest the point; an empty selection there
    // puts the caret at the mouse, where the drop then inserts.
    const long position = m_editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINT,
                                                 static_cast<unsigned long>(at.x()), at.y());
    m_editor.SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, position);
    if (type == QEvent::Drop)
        m_drop(QString::fromUtf8(mime->data(kSnippetMimeType)));
    // Returning true keeps the editor's own drag and drop handling out of a snippet drag.
    return true;
}
