#pragma once

#include "core/diagnostics/SystemFacts.h"

#include <QString>
#include <QtGlobal>

// The address error reports are sent to. The project has no mailbox of its own yet: a reserved
// example domain until it has one.
inline const QString kReportRecipient = QStringLiteral("bugs@kestrune.example");
inline const QString kReportSubject = QStringLiteral("Kestrune 0.6.3.0 bug report");
// The longest mailto address handed to the system.
constexpr qsizetype kMaxReportAddressLength = 1279;

// "0x" and at least eight lower-case hexadecimal digits.
QString ErrorAddressText(quintptr address);

// The report text of the error dialog, one entry a line: the program version, the computer's
// facts, the error message and the request to describe what led to it.
QString ErrorReportText(const QString& programVersion, const TSystemFacts& facts,
                        const QString& message);

// The mailto address that sends `reportText` to `recipient`: subject and body percent-encoded
// for a mailto address, each line of the body followed by "%0A", the whole cut to
// kMaxReportAddressLength characters without cutting a character's escapes apart. A report of
// blanks only sends no body.
QString ReportMailto(const QString& recipient, const QString& subject, const QString& reportText);
