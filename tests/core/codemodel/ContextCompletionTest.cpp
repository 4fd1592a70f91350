#include "core/codemodel/ContextCompletion.h"

#include "core/codemodel/CodeAroundCaret.h"
#include "core/codemodel/MethodHints.h"
#include "core/php/PHPParser.h"

#include <gtest/gtest.h>

namespace {

// A document with a trait, a parent and a child; "|" marks the caret.
const char* const kCode =
    "<?php\n"
    "namespace Shop;\n"
    "use Shop\\Money as Cash;\n"
    "trait Stamps { public function stamp(): void {} private $stampedAt; }\n"
    "class Money { public function add(Cash $other): static { return $this; }\n"
    "  public static function zero(): Money { return new Money(); } }\n"
    "abstract class Base { use Stamps;\n"
    "  protected ?Money $total = null;\n"
    "  const KIND = 'base';\n"
    "  public function total(): ?Money { return $this->total; }\n"
    "  private function hidden() {} }\n"
    "final class Cart extends Base {\n"
    "  public function __construct(private readonly string $owner) {}\n"
    "  public function fill(Cash $price, int $count = 1) {\n"
    "    foreach ($this->items as $key => $item) {}\n"
    "    $copy = new Cart('x');\n"
    "    |\n"
    "  }\n"
    "}\n";

struct Document {
    QString text;
    TTextPosition caret;
    TPHPDefinition model;
};

// The document with `typed` at the caret, parsed as the last re-parse left it; its lines end in
// CR LF, as the editor's do.
std::unique_ptr<Document> Typed(const QString& typed, QString code = kCode) {
    code.replace(u'\n', QStringLiteral("\r\n"));
    auto document = std::make_unique<Document>();
    const qsizetype at = code.indexOf(u'|');
    document->text = code.left(at) + typed + code.mid(at + 1);
    document->caret = TTextPositions(document->text).FromUtf16(at + typed.size());
    TPHPParser parser(document->text.toUtf8(), true, document->model);
    parser.FileName = QStringLiteral("cart.php");
    parser.Parse();
    return document;
}

QStringList Inserts(const QString& typed) {
    const auto document = Typed(typed);
    return ContextCompletionLists(document->model, {"\\image{3} $_GET", "strlen"},
                                  {"$_GET", "strlen()"}, document->text, document->caret,
                                  QStringLiteral("cart.php"))
        .Insert;
}

} // namespace

TEST(ContextCompletion, EachPlaceOffersWhatFitsIt) {
    struct Case {
        const char* typed;
        QStringList inserts;
    } cases[] = {
        {"$", {"$price", "$count", "$key", "$item", "$copy", "$this", "$_GET"}},
        // Private members only of the class itself: not Base's hidden() or its trait's
        // $stampedAt.
        {"$this->", {"__construct()", "fill()", "total()", "stamp()", "owner", "total"}},
        {"$copy->", {"__construct()", "fill()", "total()", "stamp()", "owner", "total"}},
        {"$price->", {"add()"}},
        {"$this->total()->", {"add()"}},
        {"$this->total?->", {"add()"}},
        {"(new Money())->add($price)->", {"add()"}},
        {"Cash::", {"zero()"}},
        {"self::", {"KIND"}},
        {"parent::", {"KIND", "total()", "stamp()"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Inserts(c.typed), c.inserts) << c.typed;
}

// Lines from `firstLine` of the document to its end, as read around the caret of a large text.
TLinesAroundCaret LinesFrom(const Document& document, int firstLine) {
    const TTextPositions positions(document.text);
    return {document.text.mid(positions.ToUtf16({firstLine, 0})), firstLine, firstLine == 0,
            document.caret};
}

TEST(CodeAroundCaret, TheDeclarationAroundTheCaretOffersWhatTheWholeTextDoes) {
    // From a line inside Money's body: the code is Cart, after the namespace and the import.
    for (const QString typed :
         {"$", "$this->", "$copy->", "$price->", "$this->total()->", "(new Money())->add($price)->",
          "Cash::", "self::", "parent::", "$unknown->", "str"}) {
        const auto document = Typed(typed);
        const std::optional<TCodeAroundCaret> code =
            CodeAroundCaret(LinesFrom(*document, 5), document->model, "cart.php");
        ASSERT_TRUE(code.has_value());
        // The header the code is given ends its lines in LF, the document's lines in CR LF.
        EXPECT_TRUE(code->Text.startsWith("<?php\nnamespace Shop;\nuse Shop\\Money as Cash;\n"
                                          "final class Cart extends Base {\r\n"))
            << code->Text.toStdString();
        EXPECT_TRUE(code->Text.endsWith("  }\r\n}\r\n")) << code->Text.toStdString();
        EXPECT_EQ(code->Caret.Line, 8);
        const QStringList inserts =
            ContextCompletionLists(document->model, {"\\image{3} $_GET", "strlen"},
                                   {"$_GET", "strlen()"}, code->Text, code->Caret, "cart.php")
                .Insert;
        EXPECT_EQ(inserts, Inserts(typed)) << typed.toStdString();
    }
}

TEST(CodeAroundCaret, TheDeclarationAroundACallTellsItsSignatureAsTheWholeTextDoes) {
    for (const QString typed :
         {"$price->add(", "$this->fill(", "Money::zero(", "new Cart(", "$nothing->fill("}) {
        const auto document = Typed(typed);
        const std::optional<TCodeAroundCaret> code =
            CodeAroundCaret(LinesFrom(*document, 5), document->model, "cart.php");
        ASSERT_TRUE(code.has_value());
        const TTextPosition open{code->Caret.Line, code->Caret.Column - 1};
        const std::optional<QString> signature =
            MethodCallSignature(document->model, code->Text, open, "cart.php");
        const std::optional<QString> whole = MethodCallSignature(
            document->model, document->text,
            TTextPositions(document->text)
                .FromUtf16(document->text.indexOf(u'(', document->text.lastIndexOf(typed))),
            "cart.php");
        EXPECT_EQ(signature, whole) << typed.toStdString();
    }
}

TEST(CodeAroundCaret, TheWholeDocumentOrTheStartOfOneIsTakenAsItIs) {
    const auto document = Typed("$");
    const std::optional<TCodeAroundCaret> whole =
        CodeAroundCaret(LinesFrom(*document, 0), document->model, "cart.php");
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->Text, document->text);
    EXPECT_EQ(whole->Caret, document->caret);

    // Lines from the top with no declaration at a line's start: from the top, nothing put before.
    const TLinesAroundCaret top{"  function f($a) {\n    $\n  }\n$x = 1;", 0, false, {1, 5}};
    const std::optional<TCodeAroundCaret> code = CodeAroundCaret(top, document->model, "cart.php");
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->Text, top.Text);
    EXPECT_EQ(code->Caret, top.Caret);
}

TEST(CodeAroundCaret, OnlyADeclarationTheLastParseSawStartsTheCode) {
    // Lines that look like a top-level start but are not one: a function in a heredoc's
    // JavaScript, an unindented method; and a namespace line, whose imports are its own.
    struct Case {
        const char* name;
        const char* code;
        const char* starts; // what the code around the caret starts with
    } cases[] = {
        {"heredoc",
         "<?php\nclass Page {\n  function show($title) {\n    $js = <<<JS\nfunction init() "
         "{\n}\nJS;\n"
         "    |\n  }\n}\n",
         "<?php\nclass Page {\n"},
        {"unindented method", "<?php\nclass Page {\nfunction show($title) {\n    |\n}\n}\n",
         "<?php\nclass Page {\n"},
        {"namespace line",
         "<?php\nnamespace A;\nuse A\\B as C;\nnamespace Z;\nfunction f($z) {\n  |\n}\n",
         "<?php\nnamespace Z;\nfunction f($z) {\n"},
    };
    for (const Case& c : cases) {
        const auto document = Typed("$", c.code);
        // Read from line 1, as if line 0 were far above: the caret's declaration must be found.
        const std::optional<TCodeAroundCaret> code =
            CodeAroundCaret(LinesFrom(*document, 1), document->model, "cart.php");
        ASSERT_TRUE(code.has_value()) << c.name;
        EXPECT_TRUE(QString(code->Text).remove(u'\r').startsWith(c.starts))
            << c.name << ": " << code->Text.toStdString();
        EXPECT_EQ(
            ContextCompletionLists(document->model, {}, {}, code->Text, code->Caret, "cart.php")
                .Insert,
            ContextCompletionLists(document->model, {}, {}, document->text, document->caret,
                                   "cart.php")
                .Insert)
            << c.name;
    }
}

TEST(CodeAroundCaret, LinesThatDoNotTellWhereTheCaretIsGiveNothing) {
    // Read from inside a declaration that starts above them: only the whole text tells.
    const TPHPDefinition model;
    const TLinesAroundCaret lines{"    public function f() {}\n    $\n}\n", 4000, false, {4001, 5}};
    EXPECT_FALSE(CodeAroundCaret(lines, model, "a.php").has_value());
}

TEST(ContextCompletion, UnknownPlacesGetTheWholeList) {
    for (const char* typed : {"$unknown->", "Nowhere::", "str", "$this->nothing->"}) {
        const QStringList inserts = Inserts(typed);
        EXPECT_TRUE(inserts.contains("Money")) << typed;
        EXPECT_TRUE(inserts.contains("strlen()")) << typed;
    }
    // "$" outside a function keeps the whole list too.
    const auto top = Typed("$", "<?php\n$g = 1;\nclass A { var $p; }\n|\n");
    const QStringList inserts =
        ContextCompletionLists(top->model, {}, {}, top->text, top->caret, "top.php").Insert;
    EXPECT_EQ(inserts, QStringList({"A", "$p", "$g"}));
}

TEST(MethodHints, MethodCallsShowTheMethodsSignature) {
    struct Case {
        const char* typed;
        const char* signature; // empty: no method signature
    } cases[] = {
        {"$price->add(", "func add ( Cash $other ): static - User function - cart.php"},
        {"$this->fill(",
         "void fill ( Cash $price [, int $count = 1 ] ) - User function - cart.php"},
        {"Money::zero(", "func zero ( void ): Money - User function - cart.php"},
        {"new Cart(", "void __construct ( string $owner ) - User function - cart.php"},
        {"fill(", ""},
        {"$nothing->fill(", ""},
    };
    for (const Case& c : cases) {
        const auto document = Typed(c.typed);
        const TTextPosition open =
            TTextPositions(document->text)
                .FromUtf16(document->text.indexOf(u'(', document->text.lastIndexOf(c.typed)));
        const std::optional<QString> signature =
            MethodCallSignature(document->model, document->text, open, QStringLiteral("cart.php"));
        EXPECT_EQ(signature.value_or(QString()), QString::fromUtf8(c.signature)) << c.typed;
    }
}

TEST(ContextCompletion, TheCaretsLineTellsWhereTheWholeListIsOffered) {
    const struct {
        QString lineBeforeCaret;
        bool whole;
    } cases[] = {
        {"", true},         {"    strl", true},   {"echo $a + co", true},
        {"    $na", false}, {"$this->na", false}, {"$this->", false},
        {"Foo::b", false},  {"parent::", false},  {"$a?->b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OffersWholeCodeList(c.lineBeforeCaret), c.whole)
            << c.lineBeforeCaret.toStdString();
}
