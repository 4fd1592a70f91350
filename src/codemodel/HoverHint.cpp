#include "codemodel/HoverHint.h"

#include "codemodel/CallScan.h"
#include "codemodel/EditorAccess.h"
#include "codemodel/HintParam.h"
#include "codemodel/IconHintX.h"
#include "codemodel/Vocabulary.h"

#include <QCursor>
#include <QGuiApplication>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>
#include <algorithm>

namespace {

bool IsAsciiIdentifierChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// Names are styled as identifiers by the lexers that have such a style, and as plain PHP code
// by the HTML lexer, which gives function names no style of their own.
bool IsIdentifierStyle(QsciScintilla& editor, long pos) {
    const QsciLexer* lexer = editor.lexer();
    if (!lexer)
        return false;
    const int style = int(editor.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, pos));
    const QString name = lexer->description(style);
    return name == QLatin1String("Identifier") || name == QLatin1String("PHP default");
}

} // namespace

THoverHint::THoverHint(std::function<QsciScintilla*()> currentEditor, QObject* parent)
    : QObject(parent), m_currentEditor(std::move(currentEditor)) {
    tmHint.setInterval(kInterval);
    connect(&tmHint, &QTimer::timeout, this, &THoverHint::HintTimerTimer);
    tmHint.start();
}

void THoverHint::HintTimerTimer() {
    Tick(QCursor::pos(), QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier);
}

void THoverHint::Tick(QPoint mouse, bool ctrlDown) {
    QsciScintilla* editor = m_currentEditor();
    if (!editor || ctrlDown || !editor->hasFocus() || !IconHint)
        return;
    if (mouse != m_mouse) {
        IconHint->HideHint();
        m_mouse = mouse;
        return;
    }
    if (IconHint->Showing || (ParamHint && ParamHint->Showing))
        return;

    const QPoint local = editor->viewport()->mapFromGlobal(mouse);
    const long pos = editor->SendScintilla(QsciScintilla::SCI_POSITIONFROMPOINTCLOSE,
                                           (unsigned long)local.x(), long(local.y()));
    if (pos < 0 || !IsIdentifierStyle(*editor, pos))
        return;
    const long start = editor->SendScintilla(QsciScintilla::SCI_WORDSTARTPOSITION, pos, true);
    const long end = editor->SendScintilla(QsciScintilla::SCI_WORDENDPOSITION, pos, true);
    const QString token = editor->text(int(start), int(end));
    if (token.isEmpty() || !std::all_of(token.begin(), token.end(), IsIdentifierChar))
        return;
    const auto signature = FindSignature(token);
    if (!signature)
        return;

    // The hint starts at the identifier: go left from the mouse over ASCII identifier chars.
    long from = pos;
    while (from > 0 && IsAsciiIdentifierChar(
                           char(editor->SendScintilla(QsciScintilla::SCI_GETCHARAT, from - 1))))
        --from;
    const QPoint at = ScreenPointAt(*editor, from);
    IconHint->ShowHint(*signature, at.x(), at.y() - LineHeight(*editor) - 20);
}
