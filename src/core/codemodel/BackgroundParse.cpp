#include "core/codemodel/BackgroundParse.h"

#include "core/codemodel/CodeTreeNodes.h"
#include "core/php/PHPParser.h"
#include "core/text/CrLfText.h"

TBackgroundParse::TBackgroundParse(QObject* parent) : QObject(parent) {}

TBackgroundParse::~TBackgroundParse() {
    // The thread's last act posts its result to this object; once it has ended, the object goes
    // and the posted result with it.
    if (m_thread.joinable())
        m_thread.join();
}

bool TBackgroundParse::Start(TParseRequest request, quint64 ticket) {
    if (Busy())
        return false;
    const bool large = std::size_t(request.Text.size()) >= kLargeTextBytes;
    m_thread = std::thread([this, ticket, large, request = std::move(request)]() mutable {
        std::shared_ptr<TParsedCode> code = Parse(std::move(request));
        QMetaObject::invokeMethod(
            this,
            [this, ticket, large, code = std::move(code)]() mutable {
                m_thread.join();
                emit Parsed(ticket, code);
                code.reset();
                if (large)
                    m_returnPages.Start();
            },
            Qt::QueuedConnection);
    });
    return true;
}

std::shared_ptr<TParsedCode> TBackgroundParse::Parse(TParseRequest request) {
    auto code = std::make_shared<TParsedCode>();
    // The editor's lines end with CR LF already, unless text came in without; the parser counts
    // positions in CR LF text.
    TPHPParser parser(EndLinesWithCrLf(std::move(request.Text)), true, code->Model);
    parser.FileName = request.FileName;
    parser.BasePath = request.Folder;
    parser.AnsiCodePage = request.AnsiCodePage;
    parser.Parse();
    code->Nodes = CodeTreeNodes(parser);
    return code;
}
