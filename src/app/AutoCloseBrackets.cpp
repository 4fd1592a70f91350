/*
 * Closes brackets and quotes as they are typed, by filtering key presses on attached editors
 * before the editor handles them. Each closer inserted this way is marked with a hidden Scintilla
 * indicator. That mark is what lets a later key type over the closer, or lets Backspace remove the
 * pair, so a closer typed by hand is never handled here.
 */
#include "app/AutoCloseBrackets.h"

#include <QKeyEvent>
#include <Qsci/qsciscintilla.h>

namespace {

using Sci = QsciScintillaBase;

// The two strings are index-aligned, and the same index picks the entry in Switches: ( is at 2 in
// kOpeners and ) is at 2 in kClosers.
const QString kOpeners = QStringLiteral("{[(\"'");
const QString kClosers = QStringLiteral("}])\"'");

// The caret's position when nothing is selected, else -1.
long CaretWithoutSelection(QsciScintilla& editor) {
    const long position = editor.SendScintilla(Sci::SCI_GETCURRENTPOS);
    return position == editor.SendScintilla(Sci::SCI_GETANCHOR) ? position : -1;
}

// Whether the character at `position` is `c` and was put in as a closer.
bool InsertedCloserAt(QsciScintilla& editor, long position, QChar c) {
    // The range check comes first, so GETCHARAT and the indicator lookup are only asked about
    // positions inside the text.
    return position >= 0 && position < editor.SendScintilla(Sci::SCI_GETLENGTH) &&
           editor.SendScintilla(Sci::SCI_GETCHARAT, position) == c.unicode() &&
           editor.SendScintilla(Sci::SCI_INDICATORVALUEAT, AutoCloseBrackets::kInsertedCloser,
                                position) != 0;
}

} // namespace

AutoCloseBrackets::AutoCloseBrackets(std::function<Switches()> switches, QObject* parent)
    : QObject(parent), m_switches(std::move(switches)) {}

void AutoCloseBrackets::Attach(QsciScintilla* editor) {
    editor->indicatorDefine(QsciScintilla::HiddenIndicator, kInsertedCloser);
    editor->installEventFilter(this);
}

bool AutoCloseBrackets::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* editor = qobject_cast<QsciScintilla*>(watched);
    if (!editor || editor->isReadOnly())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::NoModifier)
        return RemovePair(*editor);
    const QString typed = key->text();
    // Keys with no text, or with more than one character, pass through untouched.
    if (typed.size() != 1)
        return false;
    // This is tried before inserting because quotes are both openers and closers: a marked " at
    // the caret is stepped over rather than starting a new pair.
    if (TypeOverCloser(*editor, typed.at(0)))
        return true;
    InsertCloser(*editor, typed.at(0));
    // The editor then inserts the typed character at the caret as usual.
    return false;
}

bool AutoCloseBrackets::TypeOverCloser(QsciScintilla& editor, QChar typed) const {
    const long caret = CaretWithoutSelection(editor);
    if (!kClosers.contains(typed) || !InsertedCloserAt(editor, caret, typed))
        return false;
    editor.SendScintilla(Sci::SCI_SETINDICATORCURRENT, kInsertedCloser);
    editor.SendScintilla(Sci::SCI_INDICATORCLEARRANGE, caret, 1);
    // Returning true swallows the key, so the closer is not doubled. Its mark is cleared before
    // the caret moves past it.
    editor.SendScintilla(Sci::SCI_GOTOPOS, caret + 1);
    return true;
}

bool AutoCloseBrackets::RemovePair(QsciScintilla& editor) const {
    const long caret = CaretWithoutSelection(editor);
    if (caret <= 0)
        return false;
    const qsizetype which =
        kOpeners.indexOf(QChar(char16_t(editor.SendScintilla(Sci::SCI_GETCHARAT, caret - 1))));
    if (which < 0 || !InsertedCloserAt(editor, caret, kClosers.at(which)))
        return false;
    editor.SendScintilla(Sci::SCI_DELETERANGE, caret - 1, 2);
    return true;
}

void AutoCloseBrackets::InsertCloser(QsciScintilla& editor, QChar typed) const {
    const qsizetype which = kOpeners.indexOf(typed);
    if (which < 0 || !m_switches()[which])
        return;
    // Put the closing character in place of the selection with the caret before it.
    editor.SendScintilla(Sci::SCI_REPLACESEL, kClosers.mid(which, 1).toUtf8().constData());
    // REPLACESEL leaves the caret after the closer. Moving the caret back onto the closer lets the
    // editor put the typed opener in front of it, which gives (|).
    const long closer = editor.SendScintilla(Sci::SCI_GETCURRENTPOS) - 1;
    editor.SendScintilla(Sci::SCI_SETINDICATORCURRENT, kInsertedCloser);
    editor.SendScintilla(Sci::SCI_INDICATORFILLRANGE, closer, 1);
    editor.SendScintilla(Sci::SCI_GOTOPOS, closer);
}
