#pragma once

#include "core/MemoryPages.h"
#include "core/codemodel/CodeInfo.h"
#include "core/php/PHPDefinition.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>
#include <thread>

// One document to parse: a copy of its text as the editor holds it (UTF-8), the bare file name
// stamped on its elements, the folder its includes are looked for in (ending with "/", or empty)
// and the code page of included files that are not UTF-8.
struct TParseRequest {
    QByteArray Text;
    QString FileName;
    QString Folder;
    QString AnsiCodePage;
};

// What a parse gives the window: the code model of the document and its includes, and the
// inspector nodes of the document's own declarations.
struct TParsedCode {
    TPHPDefinition Model;
    std::vector<TCodeNode> Nodes;
};

// Parses documents on a thread of its own, one at a time, so that a large document never holds
// up the window. Each result comes back through Parsed on the thread this object lives on, with
// the ticket its request was started with: the caller knows whether the text is still the one
// parsed, and drops the result otherwise.
class TBackgroundParse : public QObject {
    Q_OBJECT

public:
    explicit TBackgroundParse(QObject* parent = nullptr);
    // Waits for the parse going on (its result is dropped) and for the return of freed pages.
    ~TBackgroundParse() override;

    // Starts parsing; false, starting nothing, while another parse goes on.
    bool Start(TParseRequest request, quint64 ticket);
    bool Busy() const { return m_thread.joinable(); }

    // The parse itself, on the calling thread.
    static std::shared_ptr<TParsedCode> Parse(TParseRequest request);

signals:
    void Parsed(quint64 ticket, std::shared_ptr<TParsedCode> code);

private:
    std::thread m_thread;
    TFreePagesReturn m_returnPages; // after a large parse
};
