/*
 * Holds one preview text per document type in type-index order, each written to exercise its
 * highlighter's attributes. SchemeSample returns the text for an index, or an empty string outside
 * 0..7.
 */
#include "core/syntax/SchemeSamples.h"

#include "core/syntax/DocumentTypes.h"

#include <array>

namespace {

// Entries are matched to types only by position (PHP, HTML, Perl, CSS, JavaScript, VBScript, XML,
// SQL), so adding a type means adding its sample at the same index. Each text contains the
// constructs its scheme colours: the Perl one has a regular expression, HTML and XML have tags,
// attributes and an "&amp;" entity, and XML also has a CDATA section. Backslashes are doubled so
// the preview shows "\s*\w+" and "\n".
const std::array<QString, DocumentTypeCount> kSamples = {
    QStringLiteral("<?php\n"
                   "/* Greets the visitor */\n"
                   "class Greeter {\n"
                   "    var $count = 10;\n"
                   "    function Hello($name) {\n"
                   "        // one more greeting\n"
                   "        $this->count++;\n"
                   "        return \"Hello, \" . $name;\n"
                   "    }\n"
                   "}\n"
                   "?>\n"),
    QStringLiteral("<!-- The page -->\n"
                   "<html>\n"
                   "<body bgcolor=\"#FFFFFF\">\n"
                   "  <p align=center>Text &amp; more text</p>\n"
                   "  <table width=100>\n"
                   "</body>\n"
                   "</html>\n"),
    QStringLiteral("#!/usr/bin/perl\n"
                   "# Counts the lines\n"
                   "my $count = 0;\n"
                   "my @lines = <STDIN>;\n"
                   "foreach my $line (@lines) {\n"
                   "    $count++ if $line =~ /^\\s*\\w+/;\n"
                   "}\n"
                   "print \"Lines: $count\\n\";\n"),
    QStringLiteral("/* Page layout */\n"
                   "body {\n"
                   "    font-family: \"Verdana\", sans-serif;\n"
                   "    margin: 10px;\n"
                   "}\n"
                   "a:hover { color: #FF0000; }\n"
                   "#main .title { font-weight: bold; }\n"),
    QStringLiteral("// Shows a greeting\n"
                   "function greet(name) {\n"
                   "    /* count the visits */\n"
                   "    var count = 10;\n"
                   "    if (name != null)\n"
                   "        alert(\"Hello, \" + name);\n"
                   "    return count * 2;\n"
                   "}\n"),
    QStringLiteral("' Shows a greeting\n"
                   "Sub Greet(name)\n"
                   "    Dim count\n"
                   "    count = 10\n"
                   "    If name <> \"\" Then\n"
                   "        MsgBox \"Hello, \" & name\n"
                   "    End If\n"
                   "End Sub\n"),
    QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<!-- The catalogue -->\n"
                   "<catalog>\n"
                   "  <book id=\"b1\">\n"
                   "    <title>Text &amp; more</title>\n"
                   "    <![CDATA[ raw data ]]>\n"
                   "  </book>\n"
                   "</catalog>\n"),
    QStringLiteral("-- The newest orders\n"
                   "SELECT id, name, price * 2 AS total\n"
                   "FROM orders\n"
                   "WHERE name LIKE 'A%' AND price > 10\n"
                   "/* newest first */\n"
                   "ORDER BY id DESC;\n"),
};

} // namespace

QString SchemeSample(int index) {
    // Plain text (-1) and indices past the last type return an empty string instead of throwing,
    // unlike DocumentTypeAt.
    if (index < 0 || index >= DocumentTypeCount)
        return {};
    return kSamples[static_cast<size_t>(index)];
}
