#pragma once

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <Qsci/qsciscintilla.h>

// Drags `mime` over the editor to the character at (`line`, `index`) and drops it there, as the
// mouse would: enter, move, drop. Returns whether the editor took the drag on entering.
inline bool DropOnEditor(QsciScintilla& editor, const QMimeData& mime, int line, int index) {
    const long pos = editor.positionFromLineIndex(line, index);
    const QPoint at(int(editor.SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, pos)),
                    int(editor.SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, pos)) + 2);
    QWidget* target = editor.viewport();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return enter.isAccepted();
}
