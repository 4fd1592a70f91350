/*
 * Shows the call hint and keeps it following the caret. Show and Update take the text from at most
 * kCallLines lines above the caret up to the caret, and find the call around the caret in it.
 * ShowCall looks up that call's signature, from MethodSignature first and then the vocabulary, and
 * shows it above the call's arguments with the parameter at the caret marked. m_shownCall keeps
 * where the shown call's arguments begin, so Update can tell a move within that call from a move
 * into another. One TCallHintFollower per editor, found by its object name, drives Update and
 * Hide.
 */
#include "codemodel/CallHints.h"

#include "codemodel/EditorAccess.h"
#include "codemodel/HintParam.h"
#include "core/codemodel/CallScan.h"
#include "core/codemodel/Vocabulary.h"
#include "documents/EditorPositions.h"

#include <QEvent>
#include <QScrollBar>
#include <Qsci/qsciscintilla.h>
#include <algorithm>

namespace {

// The call-hint walks look back from the caret over this many lines at most: a call is written
// on a few, and a large text is never copied whole for a keystroke.
constexpr int kCallLines = 200;

// From the start of a line kCallLines above the caret (or of the document) to the caret.
TTextBeforeCaret TextBeforeCaret(const TEditorPositions& positions) {
    const TTextPosition caret = positions.Caret();
    const int first = std::max(caret.Line - kCallLines, 0);
    return {positions.Text({{first, 0}, caret}), first};
}

} // namespace

namespace {

class TCallHintFollower : public QObject {
public:
    static constexpr const char* kName = "CallHintFollower";

    TCallHintFollower(QsciScintilla& editor, TCallHints& hints)
        : QObject(&editor), m_editor(editor), m_hints(hints) {
        setObjectName(QLatin1String(kName));
        int index = 0;
        // The caret line at creation is kept, so the first move can be compared against it.
        editor.getCursorPosition(&m_line, &index);
        connect(&editor, &QsciScintilla::cursorPositionChanged, this,
                [this](int line, int) { CaretMoved(line); });
        // Any scroll hides the hint, because its place on screen was fixed when it was shown.
        connect(editor.verticalScrollBar(), &QScrollBar::valueChanged, &hints, &TCallHints::Hide);
        connect(editor.horizontalScrollBar(), &QScrollBar::valueChanged, &hints, &TCallHints::Hide);
        editor.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            m_hints.Hide();
        return false;
    }

private:
    void CaretMoved(int line) {
        const bool sameLine = line == m_line;
        // The line is recorded even while no hint shows, so a later move is compared with the true
        // previous line.
        m_line = line;
        if (!m_hints.Showing())
            return;
        // Staying on one line keeps TextBeforeCaret's first line unchanged, so offsets such as
        // m_shownCall stay comparable. Any line change hides the hint instead.
        if (sameLine)
            m_hints.Update(m_editor);
        else
            m_hints.Hide();
    }

    QsciScintilla& m_editor;
    TCallHints& m_hints;
    int m_line = 0;
};

} // namespace

TCallHints::TCallHints(const TVocabulary& vocabulary, QObject* parent)
    : QObject(parent), m_vocabulary(vocabulary), m_paramHint(std::make_unique<THintParam>()) {}

TCallHints::~TCallHints() = default;

bool TCallHints::Showing() const {
    return m_paramHint->Showing;
}

void TCallHints::Show(QsciScintilla& editor) {
    const TTextBeforeCaret before = TextBeforeCaret(TEditorPositions(editor));
    // The caret sits at the end of the text taken, so its size is the caret offset.
    if (const auto call = FindCallAtCaret(before.Text, before.Text.size()))
        ShowCall(editor, before, *call);
}

bool TCallHints::ShowCall(QsciScintilla& editor, const TTextBeforeCaret& before,
                          const TCallAtCaret& call) {
    // A place in the text before the caret, as a place in the document.
    const TTextPositions beforePositions(before.Text);
    const auto inDocument = [&](qsizetype offset) {
        TTextPosition at = beforePositions.FromUtf16(offset);
        at.Line += before.FirstLine;
        return at;
    };
    std::optional<QString> signature;
    if (MethodSignature)
        signature = MethodSignature(editor, inDocument(call.ArgumentPos - 1));
    if (!signature)
        signature = m_vocabulary.FindSignature(call.Name);
    if (!signature)
        return false;
    m_shownCall = call.ArgumentPos;
    const TEditorPositions positions(editor);
    const QPoint at = positions.ScreenPoint(inDocument(call.ArgumentPos));
    // The hint goes one line height plus 20 pixels above the screen point where the arguments
    // begin, so it sits above the line.
    m_paramHint->ShowHint(*signature, at.x(), at.y() - LineHeight(editor) - 20);
    SetCurrentParam(before.Text);
    return true;
}

void TCallHints::Update(QsciScintilla& editor) {
    const TTextBeforeCaret before = TextBeforeCaret(TEditorPositions(editor));
    const QString& text = before.Text;
    // Update asks for the innermost named call. An ArgumentPos equal to m_shownCall means the
    // caret is still inside the call already shown.
    const auto call = FindCallAtCaret(text, text.size(), TCallWalk::InnermostNamed);
    if (call && call->ArgumentPos == m_shownCall) {
        SetCurrentParam(text);
        return;
    }
    // The caret left the call shown: show the call it is in now, if that one has a signature.
    if (!call || !ShowCall(editor, before, *call))
        m_paramHint->HideHint();
}

void TCallHints::SetCurrentParam(const QString& textBeforeCaret) {
    // When no argument is found at the caret, the hint is hidden rather than left marking a stale
    // parameter.
    if (const auto argument = ArgumentAtCaret(textBeforeCaret, textBeforeCaret.size()))
        m_paramHint->SetCurrentParam(*argument);
    else
        m_paramHint->HideHint();
}

void TCallHints::Hide() {
    if (m_paramHint->Showing)
        m_paramHint->HideHint();
}

void TCallHints::Attach(QsciScintilla& editor) {
    // The follower is a direct child of the editor, so it goes away with the editor, and a second
    // Attach finds it by name and adds none.
    if (!editor.findChild<QObject*>(QLatin1String(TCallHintFollower::kName),
                                    Qt::FindDirectChildrenOnly))
        new TCallHintFollower(editor, *this);
}
