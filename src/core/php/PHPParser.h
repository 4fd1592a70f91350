#pragma once

#include "core/php/CodeElements.h"
#include "core/php/FoldedName.h"
#include "core/php/PHPDefinition.h"
#include "core/php/PHPScanner.h"
#include "core/php/ParserLists.h"
#include "core/php/WordTable.h"
#include "core/text/TextCodec.h"

#include <QSet>
#include <QString>
#include <memory>
#include <string_view>
#include <vector>

// Reads PHP code (HTML with embedded PHP, or plain PHP) and records its declarations: includes,
// constants (define and top-level const), global variables, functions with their parameters and
// declared return types, classes (also interfaces, traits and enums) with their constants and
// cases, properties (promoted constructor parameters among them) and methods, the namespace
// each is declared in and the imports of the file. It follows every include whose file exists,
// parsing it with a child parser. Everything found is published into the code model it is given;
// the parser's own lists hold what was found in its own text.
//
// Shallow and tolerant: it reacts to a handful of lead characters and keywords, skips whatever
// does not fit, and never fails. The source is UTF-8, lines joined with CR LF.
//
// Use: model.Clear(); TPHPParser parser(editorText.toUtf8(), true, model);
// parser.FileName = "index.php"; parser.BasePath = "/site/"; parser.Parse(); then read the
// parser's lists while it lives, and the model until its next Clear.
class TPHPParser final : public TPHPScanner {
public:
    TPHPParser(QByteArray source, bool caseSensitive, TPHPDefinition& model);

    // Parses once: records, follows includes, then publishes into the model.
    void Parse() override;

    // Stamped on the elements this parser creates.
    QString FileName;
    // Folder, ending in "/" or empty, against which include names are resolved.
    QString BasePath;
    // Code page of included files that are not UTF-8.
    QString AnsiCodePage = kDefaultAnsiCodePage;
    // False: includes are recorded but no file is read.
    bool FollowIncludes = true;

    // What this parser found in its own text, in source order; the elements belong to the model.
    const std::vector<TPHPClass*>& Classes() const { return m_lists.Classes(); }
    const std::vector<TPHPInclude*>& Includes() const { return m_lists.Includes(); }
    const std::vector<TPHPDefine*>& Defines() const { return m_lists.Defines(); }
    const std::vector<TPHPFunction*>& Functions() const { return m_lists.Functions(); }
    const std::vector<TPHPVariable*>& Variables() const { return m_lists.Variables(); }
    const std::vector<TPHPUse*>& Uses() const { return m_lists.Uses(); }

private:
    // The files followed during one parse, shared by a parser and its children.
    using IncludeTrail = QSet<QString>;

    // Each handler is entered with Pos on its trigger and leaves Pos on the last character it
    // took, or on the trigger when it gives up.
    void ScanTopLevel();
    bool ParseClass(std::string_view keyword);
    void ScanClassBody(TPHPClass& owner);
    bool ParseClassConstants(TPHPClass& owner, bool isCase);
    bool ParseTraitUse(TPHPClass& owner);
    void AddPromotedProperties(TPHPClass& owner, const TPHPFunction& constructor,
                               FoldedNameSet& names);
    std::unique_ptr<TPHPFunction> ParseFunction();
    bool SkipArrowFunctionParams();
    void ScanBody(TPHPFunction& function);
    void ReadReturn(TPHPFunction& function);
    std::unique_ptr<TPHPVariable> ParseVariable(FoldedNameSet& names);
    bool ParseDefine();
    bool ParseConst();
    bool ParseNamespace();
    bool ParseUse();
    bool ParseInclude();
    // An include whose path is built from the including file's folder; the include's keyword
    // ends at keywordEnd. Nothing is recorded when it does not have the whole form.
    bool ParseFolderInclude(int keywordEnd, bool& recognised);
    void AddInclude(int start, int nameStart, int nameEnd, int end, const QString& name);
    void FollowInclude(QString name);
    // The word at pos is a keyword of its own: no name character or "$", "\", "->" or "::"
    // before it, and no name character after it.
    bool KeywordAt(int pos, std::string_view word) const;
    void Stamp(TPHPCodeElement& element, int start, int nameStart, int nameEnd);
    QString Utf8(int from, int to) const;

    TPHPDefinition& m_model;
    IncludeTrail* m_trail = nullptr;
    int m_includeDepth = 0;
    ParserLists m_lists;
    FoldedNameSet m_variableNames;
    QString m_namespace;             // declared last, for what follows
    std::vector<int> m_paramDollars; // the "$" of each parameter of the function parsed last
    TWordTable m_names;              // the names and values of the elements found in this text
};
