#pragma once

#include "core/text/TextPosition.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QsciScintilla;
class THintParam;
struct TCallAtCaret;
struct TVocabulary;

// The text the call-hint walks look at: the caret's line and a bounded number of lines above it,
// up to the caret, so a keystroke in a large text never copies all of it.
struct TTextBeforeCaret {
    QString Text;
    int FirstLine = 0; // the line of the text's start
};

// The call hint of the main window: the signature of the call around the caret, found in the
// vocabulary, shown above the line with its current parameter in bold.
class TCallHints : public QObject {
    Q_OBJECT

public:
    TCallHints(const TVocabulary& vocabulary, QObject* parent);
    ~TCallHints() override;

    THintParam& ParamHint() const { return *m_paramHint; }
    bool Showing() const;

    // The signature of a method call whose "(" is at `openParen` in the editor, asked before the
    // vocabulary; nothing when the call is no method call it knows.
    std::function<std::optional<QString>(QsciScintilla& editor, TTextPosition openParen)>
        MethodSignature;

    // Finds the call around the caret and shows its signature above the line. Nothing happens
    // when the name before the open "(" has no signature.
    void Show(QsciScintilla& editor);
    // Moves the bold part to the parameter the caret is in. When the caret has left the call
    // shown, or gone into another, the hint shows the innermost named call around the caret
    // instead, or hides when there is none or it has no signature.
    void Update(QsciScintilla& editor);
    void Hide();

    // Keeps the hint following the caret of `editor`: moves within the line update it, any
    // other move, a scroll or the loss of the focus hide it. Attaching twice changes nothing.
    void Attach(QsciScintilla& editor);

private:
    // False, showing nothing, when the call's name has no signature.
    bool ShowCall(QsciScintilla& editor, const TTextBeforeCaret& before, const TCallAtCaret& call);
    void SetCurrentParam(const QString& textBeforeCaret);

    const TVocabulary& m_vocabulary;
    std::unique_ptr<THintParam> m_paramHint;
    qsizetype m_shownCall = -1; // where the arguments of the call shown begin
};
