#pragma once

#include <QByteArray>

// Reads the open file `fd` from its start to its end into `bytes`, whose storage is reused (a
// search reads file after file through one array) and grown as needed. Returns 0, or the error
// (errno) that stopped it, leaving `bytes` undefined. Only a regular file is read, since what
// else might never end: a folder gives EISDIR, a pipe ESPIPE and a device or socket ENODEV. Open
// the file with O_NONBLOCK, so that opening a pipe does not wait for a writer either.
int ReadWholeFile(int fd, QByteArray& bytes);

// The error ReadWholeFile gives for a folder, a pipe or a device.
bool IsNotAFile(int error);
