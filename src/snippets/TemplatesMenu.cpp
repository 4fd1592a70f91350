/*
 * Adds the command that opens the template dialog, and refills the templates submenu each time it
 * opens: one item per template, then a separator and that command. Choosing an item opens the
 * template's file through one shared TTemplateDocuments. It remembers the document made for each
 * file name, so an untouched copy is shown again instead of making a new one.
 */
#include "snippets/TemplatesMenu.h"

#include "core/snippets/Templates.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "snippets/TemplatesDlg.h"
#include "ui/App.h"
#include "ui/Commands.h"
#include "ui/Dialogs.h"

#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <memory>

namespace {

// A template's text goes into a new untitled document, so that a save cannot write over the
// template. While that document is open and untouched, choosing the template again shows it
// instead of making another copy.
class TTemplateDocuments {
public:
    explicit TTemplateDocuments(TDocuments& documents) : m_documents(documents) {}

    void Open(const QString& fileName) {
        // QPointer turns null once the document is destroyed, and a file name never seen gives a
        // null pointer; in both cases a new copy is made.
        const QPointer<TDocument> earlier = m_made.value(fileName);
        // A copy that has since been saved to a file or edited counts as the user's own, so a
        // fresh copy is made.
        if (earlier && !earlier->HasFile && !earlier->Modified()) {
            earlier->Activate();
            return;
        }
        // When NewFromTemplate makes no document, the earlier entry stays as it was.
        if (TDocument* document = m_documents.NewFromTemplate(fileName))
            m_made.insert(fileName, document);
    }

private:
    TDocuments& m_documents;
    QHash<QString, QPointer<TDocument>> m_made;
};

} // namespace

void WireTemplates(TApp& app) {
    TTemplates& templates = *app.Templates;
    QWidget* window = app.Workbench.Window;
    // Shared, so the Fill lambda and every item lambda keep the same record alive after this
    // function returns.
    auto made = std::make_shared<TTemplateDocuments>(*app.Documents);
    QAction* edit = app.Commands->AddItem(QStringLiteral("miEditTemp"),
                                          QStringLiteral("Редактировать шаблоны"));
    app.Commands->Handle(QStringLiteral("miEditTemp"), window, [&templates, window] {
        TTemplatesDlg dialog(templates, window);
        CurrentDialogs().Exec(dialog);
    });
    // miTemplatesPopup: giTemplates, a separator and "Редактировать шаблоны".
    app.Commands->Fill(QStringLiteral("miTemplates"), window,
                       [&templates, made, edit](QMenu* menu) {
                           // Rebuilt on each opening, so edits from the dialog show next time.
                           // clear deletes the old template items; the edit action belongs to the
                           // window, so it survives and is added again below.
                           menu->clear();
                           for (int i = 0; i < templates.Count(); ++i) {
                               QAction* item = menu->addAction(templates.Items(i).Name);
                               // The file name is copied into the lambda, so a later change to the
                               // list does not change what an existing item opens.
                               const QString fileName = templates.Items(i).FileName;
                               QObject::connect(item, &QAction::triggered, menu,
                                                [made, fileName] { made->Open(fileName); });
                           }
                           menu->addSeparator();
                           menu->addAction(edit);
                       });
}
