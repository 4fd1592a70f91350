/*
 * Go to definition, opening includes, and history navigation over the current document.
 * GotoDefinition acts only when the highlighter marks the caret's token as an identifier or
 * variable. It turns the caret into a code-model offset in the CR LF text, then tries a class
 * declaration before a definition by name. JumpTo opens the target beside the current document,
 * selects the name, centres it and records the jump in the navigator. OpenInclude parses the
 * current text afresh, without following includes, and opens the include at the selection's start.
 * Go, FillHistoryMenu and GoTo walk the navigator's back and forward lists; WireNavigation creates
 * the object and connects its commands and shortcuts.
 */
#include "codemodel/CodeNavigation.h"

#include "codemodel/EditorAccess.h"
#include "core/php/PHPParser.h"
#include "core/text/CrLfText.h"
#include "core/text/TextPosition.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "documents/EditorHighlighting.h"
#include "documents/EditorPositions.h"
#include "documents/EditorText.h"
#include "ui/App.h"
#include "ui/Commands.h"
#include "ui/EditorMenu.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QShortcut>
#include <Qsci/qsciscintilla.h>

namespace {

// Compared with the AttributeName the highlighter gives the token at the caret.
const QString kVariableAttribute = QStringLiteral("Variable");
const QString kIdentifierAttribute = QStringLiteral("Identifier");

QString BareName(const TDocument& document) {
    return QFileInfo(document.FileName).fileName();
}

// `relative` from the folder of `document`.
QString BesideDocument(const TDocument& document, const QString& relative) {
    // cleanPath folds "..": document /a/b/x.php and "../inc/y.php" give /a/inc/y.php.
    return QDir::cleanPath(QFileInfo(document.FileName).dir().filePath(relative));
}

// The document's text as it is now, in UTF-8 with the lines joined by CR LF as the code model
// counts them.
QByteArray ModelBytes(const TDocument& document) {
    return EndLinesWithCrLf(EditorBytes(*document.Editor));
}

int CaretLine(QsciScintilla& editor) {
    return TEditorPositions(editor).Caret().Line;
}

} // namespace

// The object is parented to the main window, which owns it; WireNavigation does not keep or delete
// it.
TCodeNavigation::TCodeNavigation(TApp& app)
    : QObject(app.Workbench.Window), m_documents(*app.Documents), m_syntax(*app.Syntax),
      m_model(app.CodeModel), m_navigator(app.Navigator), m_commands(*app.Commands) {
    setObjectName(QLatin1String(kName));
}

bool TCodeNavigation::CaretOnName() const {
    QsciScintilla* editor = m_documents.CurrentEditor();
    if (!editor)
        return false;
    const QString attribute =
        TokenAt(m_syntax, *editor, TEditorPositions(*editor).Caret()).AttributeName;
    return attribute == kIdentifierAttribute || attribute == kVariableAttribute;
}

void TCodeNavigation::GotoDefinition() {
    TDocument* document = m_documents.Current();
    if (!document)
        return;
    QsciScintilla& editor = *document->Editor;
    const TTextPosition place = TEditorPositions(editor).Caret();
    const HighlighterToken token = TokenAt(m_syntax, editor, place);
    if (token.AttributeName != kIdentifierAttribute && token.AttributeName != kVariableAttribute)
        return;
    // The text is read once, for the caret as the code model counts it (the characters before
    // it; the lines are those of the editor) and for the lookup.
    const QString text = QString::fromUtf8(ModelBytes(*document));
    const qsizetype caret = TTextPositions(text).ToModel(place) - 1;
    // The class declaration lookup reads the text at the caret. The token's own name is looked up
    // only when it finds nothing.
    std::optional<TDefinitionTarget> target =
        FindClassDeclaration(m_model, text, BareName(*document), caret);
    if (!target)
        target = FindDefinition(m_model, token.Token, BareName(*document), caret);
    if (target)
        JumpTo(*target);
}

void TCodeNavigation::JumpTo(const TDefinitionTarget& target) {
    TDocument* from = m_documents.Current();
    const QString fromFile = from->FileName;
    const int fromLine = CaretLine(*from->Editor) + 1;
    const QString path =
        target.FileName == BareName(*from) ? fromFile : BesideDocument(*from, target.FileName);
    TDocument* to = path == fromFile ? from : m_documents.OpenFile(path);
    if (!to)
        return; // the document set has said why
    QsciScintilla& editor = *to->Editor;
    TEditorPositions(editor).SelectModelRange(target.NamePos, 0);
    CenterCaretLine(editor);
    // The jump is recorded after the move, so the landing line is the caret line after the
    // selection.
    m_navigator.Add({to->FileName, fromFile, CaretLine(editor) + 1, fromLine});
    // The commands are refreshed, since the history has just changed.
    m_commands.ScheduleUpdate();
}

void TCodeNavigation::OpenInclude() {
    TDocument* document = m_documents.Current();
    if (!document)
        return;
    // The text as it is now, not as the last re-parse saw it, read once for the parse and for
    // the selection's start as the code model counts it.
    const QByteArray bytes = ModelBytes(*document);
    // The parse fills a local definition, so the shared code model is left untouched.
    // FollowIncludes false keeps the parse to this text.
    TPHPDefinition includes;
    TPHPParser parser(bytes, true, includes);
    parser.FileName = BareName(*document);
    parser.FollowIncludes = false;
    parser.Parse();
    const qsizetype start = TTextPositions(QString::fromUtf8(bytes))
                                .ToModel(TEditorPositions(*document->Editor).Selection().From) -
                            1;
    // With no include at that offset, nothing is opened.
    if (const TPHPInclude* include = IncludeAt(includes, start))
        m_documents.OpenFile(BesideDocument(*document, include->Name));
}

void TCodeNavigation::Go(Direction direction, int index) {
    // GoBack and GoForward give an optional place; GoTo handles the empty case.
    GoTo(direction == Direction::Back ? m_navigator.GoBack(index) : m_navigator.GoForward(index));
}

void TCodeNavigation::FillHistoryMenu(QMenu* menu, Direction direction) {
    menu->clear();
    const bool back = direction == Direction::Back;
    const int count = back ? m_navigator.BackCount() : m_navigator.ForwardCount();
    for (int i = 0; i < count; ++i) {
        const TNavItem item = back ? m_navigator.BackItem(i) : m_navigator.ForwardItem(i);
        const TNavPlace place =
            back ? TNavPlace{item.FromFile, item.FromLine} : TNavPlace{item.ToFile, item.ToLine};
        // `i` is captured by value, so each entry goes its own number of steps.
        menu->addAction(QStringLiteral("%1 (%2)").arg(place.File).arg(place.Line), this,
                        [this, direction, i] { Go(direction, i); });
    }
}

void TCodeNavigation::GoTo(const std::optional<TNavPlace>& place) {
    // The refresh comes before the early returns, so it also happens when no place or file
    // results.
    m_commands.ScheduleUpdate();
    if (!place)
        return;
    TDocument* document = m_documents.OpenFile(place->File);
    if (!document)
        return; // the document set has said why
    QsciScintilla& editor = *document->Editor;
    // The stored 1-based line becomes the editor's 0-based line, at column 0.
    TEditorPositions(editor).SetCaret({place->Line - 1, 0});
    CenterCaretLine(editor);
}

void WireNavigation(TApp& app) {
    using Direction = TCodeNavigation::Direction;
    auto* navigation = new TCodeNavigation(app);
    TCommands& c = *app.Commands;
    QMainWindow* window = app.Workbench.Window;
    c.Handle("actPrevNavItem", navigation, [navigation] { navigation->Go(Direction::Back, 0); });
    c.Handle("actNextNavItem", navigation, [navigation] { navigation->Go(Direction::Forward, 0); });
    c.Fill("miPrevNavItem", navigation,
           [navigation](QMenu* menu) { navigation->FillHistoryMenu(menu, Direction::Back); });
    c.Fill("miNextNavItem", navigation,
           [navigation](QMenu* menu) { navigation->FillHistoryMenu(menu, Direction::Forward); });
    c.Handle("miGotoDefinition", navigation, [navigation] { navigation->GotoDefinition(); });
    // The editor menu shows "Найти определение" only while the caret is on a name.
    app.Workbench.EditorMenu->SetGotoDefinitionShown(
        [navigation] { return navigation->CaretOnName(); });
    QObject::connect(app.Documents.get(), &TDocuments::DefinitionRequested, navigation,
                     &TCodeNavigation::GotoDefinition);
    // Both the main Return key and the keypad Enter open the include.
    for (const QKeyCombination key : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}) {
        auto* openInclude = new QShortcut(QKeySequence(key), window);
        QObject::connect(openInclude, &QShortcut::activated, navigation,
                         &TCodeNavigation::OpenInclude);
    }
}
