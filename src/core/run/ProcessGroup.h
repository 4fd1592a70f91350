#pragma once

#include <QtGlobal>

class QProcess;

// A program started after this call leads a process group of its own, so that whatever it
// starts in turn (a forked child, a shell's background job) can be stopped together with it.
void StartInOwnGroup(QProcess& process);

// Kills every process left in the group that `leader` led. Nothing happens for a leader that
// is no process id of a child (0 or less, or 1), so the caller's own group is never hit.
void KillGroup(qint64 leader);
