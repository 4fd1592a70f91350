#pragma once

#include "core/codemodel/CompletionEntries.h"
#include "core/text/TextPosition.h"

#include <QKeySequence>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <Qsci/qsciscintilla.h>
#include <functional>
#include <optional>

class QListWidget;

// A drop-down proposal list over the editor: opens a moment after a trigger character is typed
// or at once on its shortcut, filters its entries by the token left of the caret while the
// user types on in the editor, and replaces that token with the chosen entry's insert text.
class TCompletionProposal : public QWidget {
    Q_OBJECT

public:
    // How long the list waits after a trigger character unless AutoOpenDelay says otherwise.
    static constexpr int kTimerInterval = 100;
    static constexpr int kWidth = 300;
    static constexpr int kVisibleItems = 8;

    struct TSettings {
        QString TriggerChars;
        QString EndChars;
        QKeySequence ShortCut;
        int FirstColumnLetters = 12;
        // Characters that open the list when typed right after the same character.
        QString PairTriggerChars;
        // Characters that end the token without choosing an entry when typed.
        QString TokenStops;
    };

    explicit TCompletionProposal(const TSettings& settings);

    // Fills the lists on every opening.
    std::function<TCompletionLists()> OnExecute;
    // Called with the inserted text after a choice.
    std::function<void(const QString&)> OnAfterCodeCompletion;
    // Milliseconds the list waits after a trigger character, asked at each one; nothing when it
    // opens by its shortcut only. Unset: kTimerInterval.
    std::function<std::optional<int>()> AutoOpenDelay;

    QTimer tmTrigger;

    // Follows the keys of `editor` (the current document's), leaving the previous one.
    void Attach(QsciScintilla* editor);
    QsciScintilla* Editor() const { return m_editor; }

    // Opens the list at the caret (what the shortcut does).
    void Execute();
    // The trigger timer ran out: opens the list unless the caret has left the token the trigger
    // character began, as when the user typed on past it before the timer's turn came.
    void tmTriggerTimer();
    void Close();
    bool IsOpen() const { return isVisible(); }

    // The entries left by the filter, as insert texts, and the selected one.
    QStringList VisibleInserts() const;
    QStringList VisibleDisplays() const;
    int CurrentRow() const;
    void SetCurrentRow(int visibleRow);
    // Chooses the selected entry, as Enter does.
    void ChooseCurrent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool EditorKey(QKeyEvent* key);
    void Refilter();
    void MoveSelection(int delta);
    void Choose(int row);
    QString Token() const;
    // Where the token left of the caret begins.
    TTextPosition TokenStart() const;
    QChar CharBefore(TTextPosition at) const;

    TSettings m_settings;
    QListWidget* m_list;
    QPointer<QsciScintilla> m_editor;
    TTextPosition m_tokenStart{-1, -1}; // where the token began when the list opened
    TTextPosition m_triggerEnd{-1, -1}; // right after the last trigger character typed
    TTextPosition m_filteredAt{-1, -1}; // the caret when the list was last filtered
};
