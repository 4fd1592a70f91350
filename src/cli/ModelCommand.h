#pragma once

#include <QStringList>

// kestrune-cli model [--hints] FILE: parses FILE as the code inspector does and prints the code
// model as JSON, or with --hints the parameter hint lines "name=signature". Returns the exit
// status: 1 when the file cannot be read, 2 on bad arguments; once the model is printed it ends
// the process itself, with 0, or 1 when the output could not be written.
int RunModelCommand(const QStringList& args);
