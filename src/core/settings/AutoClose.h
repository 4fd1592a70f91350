#pragma once

#include <QString>

class TOptions;

// The text typed automatically after `typed` ("}" after "{", and so on for "[", "(", '"' and
// "'") when its AutoClose switch is on; empty otherwise.
QString AutoClosingText(const TOptions& options, QChar typed);
