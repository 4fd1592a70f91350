#include "app/AutoCloseBrackets.h"

#include <QKeyEvent>
#include <Qsci/qsciscintilla.h>

AutoCloseBrackets::AutoCloseBrackets(std::function<Switches()> switches, QObject* parent)
    : QObject(parent), m_switches(std::move(switches)) {}

void AutoCloseBrackets::Attach(QsciScintilla* editor) {
    editor->installEventFilter(this);
}

bool AutoCloseBrackets::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    static const QString openers = QStringLiteral("{[(\"'");
    static const QString closers = QStringLiteral("}])\"'");
    const qsizetype which = typed.size() == 1 ? openers.indexOf(typed.at(0)) : -1;
    if (which < 0 || !m_switches()[which])
        return false;
    auto* editor = qobject_cast<QsciScintilla*>(watched);
    if (!editor || editor->isReadOnly())
        return false;
    // Put the closing character in place of the selection with the caret before it; the editor
    // then inserts the typed opening character at the caret as usual.
    editor->SendScintilla(QsciScintillaBase::SCI_REPLACESEL,
                          closers.mid(which, 1).toUtf8().constData());
    const long position = editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, position - 1);
    return false;
}
