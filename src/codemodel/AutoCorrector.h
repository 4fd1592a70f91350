#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QsciScintilla;
class TAutoCorrect;

// Puts the corrections into the current document's editor: Enter, Tab or a character other than
// a letter, a digit or "_" first corrects the word left of the caret, as one undo step, and then
// does what it always does.
class TAutoCorrector : public QObject {
    Q_OBJECT

public:
    TAutoCorrector(const TAutoCorrect& corrections, QObject* parent);

    // Whether a proposal list over the editor takes the keys now; nothing is corrected then.
    std::function<bool()> KeysTaken;

    // Follows the keys of `editor`, leaving the previous one.
    void Attach(QsciScintilla* editor);
    // Corrects the word left of the caret; true when it changed.
    bool CorrectAtCaret();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FinishesWord(const QKeyEvent& key) const;

    const TAutoCorrect& m_corrections;
    QPointer<QsciScintilla> m_editor;
};
