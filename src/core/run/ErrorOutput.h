#pragma once

#include "core/run/DebugInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The messages of what the interpreter wrote to standard error while it ran `documentPath`.
// Each message it logged ("PHP Parse error:  ... in FILE on line N", with the lines that follow
// it, such as a stack trace) gives one message about the file and line it names. Other text
// gives one message about the document: an error when the run failed (`exitCode` not 0),
// information otherwise. Nothing written, no message.
QList<TDebugInfo> ErrorOutputMessages(const QByteArray& errorOutput, int exitCode,
                                      const QString& documentPath);
