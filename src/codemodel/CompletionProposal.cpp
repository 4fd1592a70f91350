/*
 * Pops up a filtered completion list beside a QScintilla editor and drives it from the editor's
 * own keys through an event filter. A trigger character arms the single-shot tmTrigger; when it
 * fires, or the shortcut is pressed, Execute fetches the lists from OnExecute, records where the
 * token starts and filters. Refilter runs on each caret move and before a key is handled. It hides
 * entries whose insert text does not match the token and closes the list when none remain or the
 * caret leaves the token. Choose replaces the token with the insert text in one undo step.
 */
#include "codemodel/CompletionProposal.h"

#include "codemodel/EditorAccess.h"
#include "codemodel/ProposalItemDelegate.h"
#include "documents/EditorPositions.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

// The tool-tip flags, showing without activation and no focus keep the keyboard in the editor, so
// its keys keep passing through eventFilter while the list shows.
TCompletionProposal::TCompletionProposal(const TSettings& settings)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_settings(settings), m_list(new QListWidget(this)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setUniformItemSizes(true);
    // Scrolling by items counts the hidden ones wrongly: the first entry left by the filter
    // could open out of view.
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The first column is as wide as FirstColumnLetters 'a' glyphs in the list font, 12 by
    // default.
    m_list->setItemDelegate(new TProposalItemDelegate(
        QFontMetrics(font).horizontalAdvance(QString(settings.FirstColumnLetters, u'a')), m_list));
    // The height fits kVisibleItems rows of the delegate's fixed height plus one frame width at
    // the top and one at the bottom.
    resize(kWidth, kVisibleItems * TProposalItemDelegate::kItemHeight + 2 * m_list->frameWidth());
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Choose(m_list->row(item)); });

    tmTrigger.setSingleShot(true);
    tmTrigger.setInterval(kTimerInterval);
    connect(&tmTrigger, &QTimer::timeout, this, &TCompletionProposal::tmTriggerTimer);
}

// Closing first keeps a list filled for the old editor from staying open over the new one.
// Removing the old filter and connections stops its keys and caret moves reaching this widget.
void TCompletionProposal::Attach(QsciScintilla* editor) {
    if (m_editor == editor)
        return;
    Close();
    if (m_editor) {
        m_editor->removeEventFilter(this);
        disconnect(m_editor, nullptr, this, nullptr);
    }
    m_editor = editor;
    if (!editor)
        return;
    editor->installEventFilter(this);
    connect(editor, &QsciScintilla::cursorPositionChanged, this, [this] {
        if (IsOpen())
            Refilter();
    });
}

// Reads from the start of the line up to `at`, giving a null QChar at column 0.
QChar TCompletionProposal::CharBefore(TTextPosition at) const {
    const QString before = TEditorPositions(*m_editor).Text({{at.Line, 0}, at});
    return before.isEmpty() ? QChar() : before.back();
}

// Both EndChars and TokenStops end the token when TokenBeforeCaret looks back along the line.
QString TCompletionProposal::Token() const {
    const TEditorPositions positions(*m_editor);
    const TTextPosition caret = positions.Caret();
    const QString before = positions.Text({{caret.Line, 0}, caret});
    return TokenBeforeCaret(before, before.size(), m_settings.EndChars + m_settings.TokenStops);
}

// Stays on the caret's line, since Token only reads back to the line start.
TTextPosition TCompletionProposal::TokenStart() const {
    TTextPosition start = TEditorPositions(*m_editor).Caret();
    start.Column -= int(CharacterCount(Token()));
    return start;
}

// Display and insert texts pair by index, and entries beyond the shorter list are dropped. The
// list shows one line below the token start, and only when Refilter left a current row.
void TCompletionProposal::Execute() {
    tmTrigger.stop();
    if (!m_editor || !OnExecute)
        return;
    const TCompletionLists lists = OnExecute();
    m_list->clear();
    for (qsizetype i = 0; i < lists.Display.size() && i < lists.Insert.size(); ++i) {
        auto* item = new QListWidgetItem(m_list);
        item->setData(TProposalItemDelegate::kDisplayRole, lists.Display[i]);
        item->setData(Qt::UserRole + 1, lists.Insert[i]);
    }
    // This must be set before Refilter, which closes the list when the caret lies before it.
    m_tokenStart = TokenStart();
    Refilter();
    if (m_list->currentRow() < 0)
        return;

    QPoint at = TEditorPositions(*m_editor).ScreenPoint(m_tokenStart);
    at.ry() += LineHeight(*m_editor);
    move(at);
    show();
    raise();
}

// Example: a trigger typed at column 10 sets m_triggerEnd to column 11. The list then stays shut
// if the caret is on another line, left of column 11, or in a token starting past column 11, as
// after a stop character typed meanwhile.
void TCompletionProposal::tmTriggerTimer() {
    if (!m_editor)
        return;
    const TTextPosition caret = TEditorPositions(*m_editor).Caret();
    if (caret.Line != m_triggerEnd.Line || caret.Column < m_triggerEnd.Column ||
        TokenStart().Column > m_triggerEnd.Column)
        return;
    Execute();
}

void TCompletionProposal::Close() {
    tmTrigger.stop();
    hide();
}

void TCompletionProposal::Refilter() {
    const TTextPosition caret = TEditorPositions(*m_editor).Caret();
    // Recorded even when closing, so EditorKey can tell whether the caret has moved since.
    m_filteredAt = caret;
    if (caret.Line != m_tokenStart.Line || caret.Column < m_tokenStart.Column) {
        Close();
        return;
    }
    const QString token = Token();
    int first = -1;
    // Hides each entry whose insert text does not match and remembers the first one shown.
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        const bool match = MatchesToken(item->data(Qt::UserRole + 1).toString(), token);
        item->setHidden(!match);
        if (match && first < 0)
            first = row;
    }
    if (first < 0) {
        m_list->setCurrentRow(-1);
        Close();
        return;
    }
    // Placing the first match at the top relies on the per-pixel scrolling set in the constructor.
    m_list->setCurrentRow(first);
    m_list->scrollToItem(m_list->item(first), QAbstractItemView::PositionAtTop);
}

// Entries come in list order with hidden rows skipped, so their positions agree with CurrentRow
// and SetCurrentRow.
QStringList TCompletionProposal::VisibleInserts() const {
    QStringList inserts;
    for (int row = 0; row < m_list->count(); ++row)
        if (!m_list->item(row)->isHidden())
            inserts << m_list->item(row)->data(Qt::UserRole + 1).toString();
    return inserts;
}

QStringList TCompletionProposal::VisibleDisplays() const {
    QStringList displays;
    for (int row = 0; row < m_list->count(); ++row)
        if (!m_list->item(row)->isHidden())
            displays << m_list->item(row)->data(TProposalItemDelegate::kDisplayRole).toString();
    return displays;
}

// Maps the list's row to a position among shown rows: with rows 0 and 2 hidden and row 3 current,
// it gives 1. It gives -1 when there is no current row or it is hidden.
int TCompletionProposal::CurrentRow() const {
    int visible = 0;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->isHidden())
            continue;
        if (row == m_list->currentRow())
            return visible;
        ++visible;
    }
    return -1;
}

// Counts visibleRow down on each shown row and selects the row where it reaches zero; a number
// past the shown rows changes nothing.
void TCompletionProposal::SetCurrentRow(int visibleRow) {
    for (int row = 0; row < m_list->count(); ++row)
        if (!m_list->item(row)->isHidden() && visibleRow-- == 0)
            m_list->setCurrentRow(row);
}

// Steps one shown row at a time over hidden ones and stops at the last shown row in that
// direction, so PageDown near the end lands on the final shown entry.
void TCompletionProposal::MoveSelection(int delta) {
    int row = m_list->currentRow();
    const int step = delta > 0 ? 1 : -1;
    for (int moved = 0; moved != delta;) {
        int next = row + step;
        while (next >= 0 && next < m_list->count() && m_list->item(next)->isHidden())
            next += step;
        if (next < 0 || next >= m_list->count())
            break;
        row = next;
        moved += step;
    }
    m_list->setCurrentRow(row);
}

void TCompletionProposal::ChooseCurrent() {
    Choose(m_list->currentRow());
}

void TCompletionProposal::Choose(int row) {
    if (!m_editor || row < 0 || row >= m_list->count())
        return;
    const QString insert = m_list->item(row)->data(Qt::UserRole + 1).toString();
    // Closing before the edit means the caret move caused by the replacement does not refilter.
    Close();
    TEditorPositions positions(*m_editor);
    const TTextPosition caret = positions.Caret();
    // The choice and what follows it are undone as one step.
    m_editor->beginUndoAction();
    positions.Select({TokenStart(), caret});
    m_editor->replaceSelectedText(insert);
    if (OnAfterCodeCompletion)
        OnAfterCodeCompletion(insert);
    // m_editor is a QPointer, so this reads null if OnAfterCodeCompletion destroyed the editor,
    // and then no end is sent.
    if (m_editor)
        m_editor->endUndoAction();
}

bool TCompletionProposal::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_editor)
        return false;
    switch (event->type()) {
    // Accepting the override claims the shortcut and the four list keys from window shortcuts, so
    // they come back to this filter as KeyPress.
    case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(key->keyCombination()) == m_settings.ShortCut ||
            (IsOpen() && (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return ||
                          key->key() == Qt::Key_Enter || key->key() == Qt::Key_Tab))) {
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress:
        return EditorKey(static_cast<QKeyEvent*>(event));
    // Losing focus or hiding the editor closes the list; returning false lets the editor handle
    // the event too.
    case QEvent::FocusOut:
    case QEvent::Hide:
        Close();
        return false;
    default:
        return false;
    }
}

// Returns true when the key is used up here; false lets the editor handle it.
bool TCompletionProposal::EditorKey(QKeyEvent* key) {
    if (QKeySequence(key->keyCombination()) == m_settings.ShortCut) {
        Execute();
        return true;
    }
    const QString text = key->text();
    // The editor reports caret moves when it paints, which keys typed quickly run ahead of: the
    // list must stand filtered by the token as it is before a key chooses from it.
    if (IsOpen() && TEditorPositions(*m_editor).Caret() != m_filteredAt)
        Refilter();
    if (IsOpen()) {
        switch (key->key()) {
        case Qt::Key_Up:
            MoveSelection(-1);
            return true;
        case Qt::Key_Down:
            MoveSelection(1);
            return true;
        case Qt::Key_PageUp:
            MoveSelection(-kVisibleItems);
            return true;
        case Qt::Key_PageDown:
            MoveSelection(kVisibleItems);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
            ChooseCurrent();
            return true;
        case Qt::Key_Escape:
            Close();
            return true;
        default:
            break;
        }
        // An end character chooses the entry and still goes through to the editor, so it is typed
        // after the insert text. The one exception is "(" after an insert ending in "()".
        if (text.size() == 1 && m_settings.EndChars.contains(text[0]) && m_list->currentItem()) {
            const QString insert = m_list->currentItem()->data(Qt::UserRole + 1).toString();
            ChooseCurrent();
            // The chosen call already brought its parentheses.
            if (text == QLatin1String("(") && insert.endsWith(QLatin1String("()")))
                return true;
        }
    }
    // The filter runs before the editor inserts the key, so CharBefore sees the text as it stood.
    // For example, if ':' were a pair trigger, the second ':' of "::" would arm the timer but a
    // lone ':' would not.
    const bool trigger = text.size() == 1 && m_settings.TriggerChars.contains(text[0]);
    const bool pairTrigger = text.size() == 1 && m_settings.PairTriggerChars.contains(text[0]);
    if (!trigger && !pairTrigger)
        return false;
    // The character goes in where the selection starts, or at the caret.
    const TTextPosition at = TEditorPositions(*m_editor).Selection().From;
    if (!trigger && CharBefore(at) != text[0])
        return false;
    const std::optional<int> delay =
        AutoOpenDelay ? AutoOpenDelay() : std::optional<int>(kTimerInterval);
    // With no delay the timer stays idle; either way false lets the character be typed.
    if (delay) {
        m_triggerEnd = {at.Line, at.Column + 1};
        tmTrigger.start(*delay);
    }
    return false;
}
