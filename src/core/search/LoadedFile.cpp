/*
 * Reads one listed file whole into a reused buffer, opening it relative to its held-open folder,
 * and reports its bytes or why it failed.
 */
#include "core/search/LoadedFile.h"

#include "core/text/FileErrors.h"
#include "core/text/WholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

LoadedFile LoadFile(const OpenFolder& folder, const QString& name, QByteArray buffer) {
    LoadedFile file;
    file.Path = folder.Path() + name;
    file.Bytes = std::move(buffer);
    const int fd = folder.OpenEntry(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        file.Error = FileErrorReason(errno);
        return file;
    }
    const int error = ReadWholeFile(fd, file.Bytes);
    // A not-a-file error leaves Error empty and Loaded false, so the caller skips the entry
    // silently.
    if (error != 0 && !IsNotAFile(error))
        file.Error = FileErrorReason(error);
    file.Loaded = error == 0;
    close(fd);
    return file;
}
