#include "codemodel/CallHints.h"

#include "codemodel/EditorAccess.h"
#include "codemodel/HintParam.h"
#include "codemodel/IconHintX.h"
#include "core/codemodel/CallScan.h"
#include "core/codemodel/Vocabulary.h"
#include "documents/EditorPositions.h"

#include <QEvent>
#include <QScrollBar>
#include <Qsci/qsciscintilla.h>

void CreateHintWindows() {
    if (!ParamHint)
        ParamHint = new THintParam;
    if (!IconHint)
        IconHint = new TIconHintX;
}

void FreeHintWindows() {
    delete ParamHint;
    ParamHint = nullptr;
    delete IconHint;
    IconHint = nullptr;
}

namespace {

// The text from the start of the document to the caret (the only part the call-hint walks look
// at).
QString TextBeforeCaret(const TEditorPositions& positions) {
    return positions.Text({{0, 0}, positions.Caret()});
}

} // namespace

void ShowParamHint(QsciScintilla& editor) {
    const TEditorPositions positions(editor);
    const QString text = TextBeforeCaret(positions);
    const auto call = FindCallAtCaret(text, text.size());
    if (!call)
        return;
    const auto signature = FindSignature(call->Name);
    if (!signature || !ParamHint)
        return;
    const QPoint at = positions.ScreenPoint(TTextPositions(text).FromUtf16(call->ArgumentPos));
    ParamHint->ShowHint(*signature, at.x(), at.y() - LineHeight(editor) - 20);
    UpdateParamHint(editor);
}

void UpdateParamHint(QsciScintilla& editor) {
    if (!ParamHint)
        return;
    const QString text = TextBeforeCaret(TEditorPositions(editor));
    if (const auto argument = ArgumentAtCaret(text, text.size()))
        ParamHint->SetCurrentParam(*argument);
    else
        ParamHint->HideHint();
}

namespace {

class TCallHintFollower : public QObject {
public:
    static constexpr const char* kName = "CallHintFollower";

    explicit TCallHintFollower(QsciScintilla& editor) : QObject(&editor), m_editor(editor) {
        setObjectName(QLatin1String(kName));
        int index = 0;
        editor.getCursorPosition(&m_line, &index);
        connect(&editor, &QsciScintilla::cursorPositionChanged, this,
                [this](int line, int) { CaretMoved(line); });
        connect(editor.verticalScrollBar(), &QScrollBar::valueChanged, this, &Hide);
        connect(editor.horizontalScrollBar(), &QScrollBar::valueChanged, this, &Hide);
        editor.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            Hide();
        return false;
    }

private:
    static void Hide() {
        if (ParamHint && ParamHint->Showing)
            ParamHint->HideHint();
    }

    void CaretMoved(int line) {
        const bool sameLine = line == m_line;
        m_line = line;
        if (!ParamHint || !ParamHint->Showing)
            return;
        if (sameLine)
            UpdateParamHint(m_editor);
        else
            ParamHint->HideHint();
    }

    QsciScintilla& m_editor;
    int m_line = 0;
};

} // namespace

void AttachCallHint(QsciScintilla& editor) {
    new TCallHintFollower(editor);
}
