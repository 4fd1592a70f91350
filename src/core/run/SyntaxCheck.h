#pragma once

#include "core/run/DebugInfo.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Interpreter arguments for a syntax check of the text on standard input, with every finding
// written plainly to standard output whatever the user's php.ini says.
QStringList LintArguments();

// The findings of a syntax check, one message per parse error or warning, all about
// `fileName`. A run that ended with `exitCode` 0 and found nothing gives one information
// message saying so; a failed run that printed nothing recognisable gives one error message
// with what it printed, so a failure never passes for a clean file.
QList<TDebugInfo> LintMessages(const QByteArray& output, int exitCode, const QString& fileName);
