/*
 * Attaches to an editor a helper that applies three behaviours from the options. It closes the
 * undo step after each typed character unless undo grouping is on, sizes the line-number margin to
 * the line count, and moves the caret on a right click. Of finds or creates an editor's one
 * helper, and Apply takes in the options and resizes the margin.
 */
#include "settings/EditorBehaviour.h"

#include <QMouseEvent>
#include <Qsci/qsciscintilla.h>

#include "core/settings/Options.h"
#include "settings/EditorOptions.h"

namespace {

constexpr int kMinimumDigits = 2;
constexpr int kNumberRightOffset = 10; // pixels between the numbers and the text

} // namespace

EditorBehaviour& EditorBehaviour::Of(QsciScintilla& editor) {
    // The helper is a direct child of its editor, so one is created per editor and it is destroyed
    // with the editor.
    if (auto* existing = editor.findChild<EditorBehaviour*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new EditorBehaviour(editor);
}

EditorBehaviour::EditorBehaviour(QsciScintilla& editor) : QObject(&editor), m_editor(editor) {
    connect(&editor, &QsciScintillaBase::SCN_CHARADDED, this, &EditorBehaviour::CharAdded);
    connect(&editor, &QsciScintilla::linesChanged, this, [this] { UpdateNumberMargin(false); });
    // The filter sits on the viewport, where mouse presses over the text arrive.
    editor.viewport()->installEventFilter(this);
}

void EditorBehaviour::Apply(const TOptions& options) {
    m_groupUndo = options.GroupUndo;
    m_showNumbers = options.GutterVisible && options.ShowNumber;
    UpdateNumberMargin(true);
}

void EditorBehaviour::CharAdded() {
    // An empty undo action closes the current step, so the next character starts a new one.
    if (m_groupUndo)
        return;
    m_editor.SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
    m_editor.SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
}

void EditorBehaviour::UpdateNumberMargin(bool force) {
    // For example, 1234 lines give 4 digits, and 9 lines give the minimum of 2.
    const int digits = qMax(kMinimumDigits, int(QString::number(m_editor.lines()).size()));
    // Line changes resize only when the digit count changes; Apply forces a resize because the
    // numbers may have been shown or hidden.
    if (!force && digits == m_digits)
        return;
    m_digits = digits;
    int width = 0;
    if (m_showNumbers) {
        // A row of that many nines, measured in the line-number style, sets the width, plus the
        // gap to the text.
        const QByteArray sample(digits, '9');
        width =
            int(m_editor.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH,
                                       QsciScintillaBase::STYLE_LINENUMBER, sample.constData())) +
            kNumberRightOffset;
    }
    // A width of 0 hides the margin while numbers are off.
    m_editor.setMarginWidth(kNumberMargin, width);
}

bool EditorBehaviour::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
        return QObject::eventFilter(watched, event);
    const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
    const long position =
        m_editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINT,
                               static_cast<unsigned long>(point.x()), static_cast<long>(point.y()));
    // With a selection from 10 to 20, a click at 15 keeps it, while a click at 25 moves the caret
    // there and drops the selection.
    const long from = m_editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long to = m_editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
    // A right click inside the selection keeps it for the context menu.
    if (from == to || position < from || position > to)
        m_editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                               static_cast<unsigned long>(position));
    // Returning false lets the editor handle the press as well.
    return false;
}
