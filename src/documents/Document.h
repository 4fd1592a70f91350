#pragma once

#include "text/TextCodec.h"

#include <QObject>
#include <QString>

class QsciScintilla;
class TDocuments;

// One open file (or untitled text) in one tab: its editor, its name, loading and saving.
class TDocument : public QObject {
    Q_OBJECT

public:
    explicit TDocument(TDocuments& owner);
    ~TDocument() override;

    QsciScintilla* Editor = nullptr;
    QString FileName;
    bool HasFile = false;
    int LinkLine = 0;
    bool LinkShown = false;
    // How the file's bytes were decoded; a save writes them back the same way.
    TextEncoding Encoding = TextEncoding::utf8();

    void InsertText(const QString& text);
    void Refresh();
    // Throws std::runtime_error when the file cannot be read; the document is then unchanged.
    void LoadFromFile(const QString& fileName);
    // Asks for a name when the document has none. Returns true when the text was written.
    // A failed write throws FileWriteError and leaves the document modified.
    bool Save();
    bool QuerySave();
    void Activate();
    void ApplyOptions();
    bool Modified() const;
    bool SelAvail() const;
    // The text as a save writes it: every line ended with CR LF.
    QString SavedText() const;
    // The file-name part of FileName, as the tab shows it.
    QString Caption() const;
    void SetFileName(const QString& fileName);

signals:
    // Caret, selection or modified state changed: the status bar follows.
    void StatusChanged(TDocument* document);
    // "(" typed after column 3: the call hint may open.
    void CallHintRequested(TDocument* document);
    // Files dropped onto the editor from outside.
    void FilesDropped(const QStringList& paths);
    // The caption or modified mark of the tab changed.
    void TabChanged(TDocument* document);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EditorTextChanged();
    void EditorStatusChanged();

    TDocuments& m_owner;
};
