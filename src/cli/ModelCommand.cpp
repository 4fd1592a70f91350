#include "cli/ModelCommand.h"

#include "cli/JsonWriter.h"
#include "core/php/CodeText.h"
#include "core/php/PHPParser.h"
#include "core/php/Signatures.h"

#include <QFileInfo>
#include <cstdio>
#include <string_view>

namespace {

void WritePlace(JsonWriter& json, const TPHPCodeElement& element) {
    json.Key("name");
    json.Value(element.Name);
    json.Key("start");
    json.Value(element.Start);
    json.Key("namePos");
    json.Value(element.NamePos);
    json.Key("length");
    json.Value(element.Length);
    json.Key("line");
    json.Value(element.Line);
}

void Write(JsonWriter& json, const TPHPCodeElement& element) {
    json.BeginObject();
    WritePlace(json, element);
    json.EndObject();
}

void Write(JsonWriter& json, const TPHPFunction& function) {
    json.BeginObject();
    WritePlace(json, function);
    json.Key("fileName");
    json.Value(function.FileName);
    json.Key("returnType");
    json.Value(function.ReturnType);
    json.Key("params");
    json.BeginArray();
    for (const TPHPParam& param : function.Params) {
        json.BeginObject();
        json.Key("name");
        json.Value(param.Name);
        json.Key("hasDefault");
        json.Value(param.HasDefault);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

void Write(JsonWriter& json, const TPHPVariable& variable) {
    json.BeginObject();
    WritePlace(json, variable);
    json.Key("fileName");
    json.Value(variable.FileName);
    json.Key("varType");
    json.Value(variable.VarType);
    json.Key("value");
    json.Value(variable.Value);
    json.Key("classRef");
    if (variable.ClassRef)
        json.Value(variable.ClassRef->Name);
    else
        json.Null();
    json.EndObject();
}

void Write(JsonWriter& json, const TPHPClass& owner);

template <typename List> void WriteList(JsonWriter& json, std::string_view key, const List& list) {
    json.Key(key);
    json.BeginArray();
    for (const auto& element : list)
        Write(json, *element);
    json.EndArray();
}

void Write(JsonWriter& json, const TPHPClass& owner) {
    json.BeginObject();
    WritePlace(json, owner);
    json.Key("fileName");
    json.Value(owner.FileName);
    WriteList(json, "functions", owner.Functions);
    WriteList(json, "variables", owner.Variables);
    json.EndObject();
}

// The five lists of the parser or of the model, which hold them alike.
template <typename Lists>
void WriteLists(JsonWriter& json, std::string_view key, const Lists& lists) {
    json.Key(key);
    json.BeginObject();
    WriteList(json, "classes", lists.Classes());
    WriteList(json, "includes", lists.Includes());
    WriteList(json, "defines", lists.Defines());
    WriteList(json, "functions", lists.Functions());
    WriteList(json, "variables", lists.Variables());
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
    const QFileInfo file(path);
    TPHPDefinition model;
    TPHPParser parser(std::move(*text), true, model);
    parser.FileName = file.fileName();
    parser.BasePath = file.absolutePath() + u'/';
    parser.Parse();
    if (hints) {
        for (const QString& line : DocumentHintLines(model))
            Print((line + u'\n').toStdString());
        return 0;
    }
    JsonWriter json(stdout);
    json.BeginObject();
    WriteLists(json, "parser", parser);
    WriteLists(json, "model", model);
    json.EndObject();
    return 0;
}
