/*
 * Implements the model command. It reads a PHP file, parses it into a TPHPDefinition, and prints
 * either the document hint lines (--hints) or the parser's and the model's element lists as JSON.
 * Each Write overload emits one element type as an object, and WritePlace supplies the shared
 * position fields. WriteList and WriteMembers choose the overload by the list's element type;
 * WriteMembers passes member=true, so class members get their modifiers. The command ends the
 * process with std::_Exit, so the model is never destroyed.
 */
#include "cli/ModelCommand.h"

#include "cli/JsonWriter.h"
#include "core/MemoryPages.h"
#include "core/php/CodeText.h"
#include "core/php/PHPParser.h"
#include "core/php/Signatures.h"

#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// From this size on the code model's heap is given huge pages.
constexpr qsizetype kHugeHeapFrom = qsizetype{4} << 20;

// The field's type picks the JsonWriter::Value overload. QStringList fields go to the non-template
// overload below, which writes an array.
template <typename Value> void Field(JsonWriter& json, std::string_view key, const Value& value) {
    json.Key(key);
    json.Value(value);
}

void Field(JsonWriter& json, std::string_view key, const QStringList& values) {
    json.Key(key);
    json.BeginArray();
    for (const QString& value : values)
        json.Value(value);
    json.EndArray();
}

// Every element object opens with these five position fields, always in this order.
void WritePlace(JsonWriter& json, const TPHPCodeElement& element) {
    Field(json, "name", element.Name);
    Field(json, "start", element.Start);
    Field(json, "namePos", element.NamePos);
    Field(json, "length", element.Length);
    Field(json, "line", element.Line);
}

void Write(JsonWriter& json, const TPHPInclude& include) {
    json.BeginObject();
    WritePlace(json, include);
    json.EndObject();
}

void Write(JsonWriter& json, const TPHPDefine& define) {
    json.BeginObject();
    WritePlace(json, define);
    Field(json, "namespace", define.Namespace);
    json.EndObject();
}

void Write(JsonWriter& json, const TPHPUse& use) {
    json.BeginObject();
    WritePlace(json, use);
    Field(json, "fileName", use.FileName);
    Field(json, "kind", use.Kind);
    Field(json, "alias", use.Alias);
    Field(json, "namespace", use.Namespace);
    json.EndObject();
}

// What is written before a class member.
void WriteModifiers(JsonWriter& json, const TPHPMemberModifiers& modifiers) {
    Field(json, "visibility", modifiers.Visibility);
    Field(json, "static", modifiers.Static);
}

// Class members write visibility, static and abstract. Free functions write their namespace in
// their place.
void Write(JsonWriter& json, const TPHPFunction& function, bool member) {
    json.BeginObject();
    WritePlace(json, function);
    Field(json, "fileName", function.FileName);
    if (member) {
        WriteModifiers(json, function.Modifiers);
        Field(json, "abstract", function.Modifiers.Abstract);
    } else {
        Field(json, "namespace", function.Namespace);
    }
    Field(json, "returnType", function.ReturnType);
    Field(json, "declaredType", function.DeclaredType);
    json.Key("params");
    json.BeginArray();
    // Parameters are written in their declared order, each as its own object.
    for (const TPHPParam& param : function.Params) {
        json.BeginObject();
        Field(json, "name", param.Name);
        Field(json, "type", param.Type);
        Field(json, "hasDefault", param.HasDefault);
        Field(json, "byRef", param.ByRef);
        Field(json, "variadic", param.Variadic);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

void Write(JsonWriter& json, const TPHPFunction& function) {
    Write(json, function, false);
}

void Write(JsonWriter& json, const TPHPVariable& variable, bool member) {
    json.BeginObject();
    WritePlace(json, variable);
    Field(json, "fileName", variable.FileName);
    Field(json, "varType", variable.VarType);
    Field(json, "value", variable.Value);
    json.Key("classRef");
    // A referenced class is written only by its name, or as null when there is none.
    if (variable.ClassRef)
        json.Value(variable.ClassRef->Name);
    else
        json.Null();
    if (member) {
        Field(json, "type", variable.Type);
        WriteModifiers(json, variable.Modifiers);
        Field(json, "readonly", variable.Modifiers.Readonly);
        Field(json, "promoted", variable.Promoted);
    }
    json.EndObject();
}

void Write(JsonWriter& json, const TPHPVariable& variable) {
    Write(json, variable, false);
}

void Write(JsonWriter& json, const TPHPConstant& constant) {
    json.BeginObject();
    WritePlace(json, constant);
    Field(json, "value", constant.Value);
    Field(json, "visibility", constant.Visibility);
    Field(json, "case", constant.IsCase);
    json.EndObject();
}

// This is declared ahead of the list templates so that they can see the class overload. The class
// overload's own definition uses those templates.
void Write(JsonWriter& json, const TPHPClass& owner);

// WriteList calls the overloads without the member flag. Functions and variables listed here are
// therefore written as free elements.
template <typename List> void WriteList(JsonWriter& json, std::string_view key, const List& list) {
    json.Key(key);
    json.BeginArray();
    for (const auto& element : list)
        Write(json, *element);
    json.EndArray();
}

template <typename List>
void WriteMembers(JsonWriter& json, std::string_view key, const List& list) {
    json.Key(key);
    json.BeginArray();
    for (const auto& element : list)
        Write(json, *element, true);
    json.EndArray();
}

void Write(JsonWriter& json, const TPHPClass& owner) {
    json.BeginObject();
    WritePlace(json, owner);
    Field(json, "fileName", owner.FileName);
    Field(json, "kind", owner.Kind);
    Field(json, "abstract", owner.Abstract);
    Field(json, "final", owner.Final);
    Field(json, "namespace", owner.Namespace);
    Field(json, "extends", owner.Extends);
    Field(json, "implements", owner.Implements);
    Field(json, "traits", owner.Traits);
    // Constants go through WriteList, because their Write overload has no member flag.
    WriteList(json, "constants", owner.Constants);
    WriteMembers(json, "functions", owner.Functions);
    WriteMembers(json, "variables", owner.Variables);
    json.EndObject();
}

// The lists of the parser or of the model, which hold them alike.
template <typename Lists>
void WriteLists(JsonWriter& json, std::string_view key, const Lists& lists) {
    json.Key(key);
    json.BeginObject();
    WriteList(json, "classes", lists.Classes());
    WriteList(json, "includes", lists.Includes());
    WriteList(json, "defines", lists.Defines());
    WriteList(json, "functions", lists.Functions());
    WriteList(json, "variables", lists.Variables());
    WriteList(json, "uses", lists.Uses());
    json.EndObject();
}

int Usage() {
    std::fputs("usage: kestrune-cli model [--hints] FILE\n", stderr);
    return 2;
}

void Print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

} // namespace

int RunModelCommand(const QStringList& args) {
    bool hints = false;
    QString path;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--hints"))
            hints = true;
        else if (path.isEmpty() && !arg.startsWith(u'-'))
            path = arg;
        else
            return Usage();
    }
    if (path.isEmpty())
        return Usage();
    std::optional<QByteArray> text = ReadCodeText(path);
    if (!text) {
        std::fprintf(stderr, "kestrune-cli: cannot read %s\n", qPrintable(path));
        return 1;
    }
    // The model takes about as many bytes again in small blocks.
    if (text->size() >= kHugeHeapFrom)
        GrowHeapInHugePages(size_t(text->size()));
    const QFileInfo file(path);
    TPHPDefinition model;
    TPHPParser parser(std::move(*text), true, model);
    parser.FileName = file.fileName();
    // BasePath always ends with '/'.
    parser.BasePath = file.absolutePath() + u'/';
    parser.Parse();
    if (hints) {
        for (const QString& line : DocumentHintLines(model))
            Print((line + u'\n').toStdString());
    } else {
        JsonWriter json(stdout);
        json.BeginObject();
        // The parser's lists come first and the model's second, as two keys of one top-level
        // object.
        WriteLists(json, "parser", parser);
        WriteLists(json, "model", model);
        json.EndObject();
    }
    // A full disk or a closed pipe must not pass for a printed model.
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!written)
        std::fputs("kestrune-cli: cannot write the model\n", stderr);

        // The model's memory goes back with the process: freeing its hundreds of thousands of
        // blocks one by one took a twentieth of a run over a large file. A sanitizer build still
        // checks for leaks here, where the model is yet in reach.
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    // std::_Exit runs no destructors and no atexit handlers, which is why stdout was flushed and
    // checked above. The status is 1 when writing failed.
    std::_Exit(written ? 0 : 1);
}
