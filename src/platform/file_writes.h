// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <sys/types.h>
#include <unistd.h>

// Writes of a whole file that no stop of the program, at any moment, turns into an empty one.

// The system calls by which a write in place changes the file, in the order it makes them:
// the system's own, or in a test calls that stop the write part-way, as a kill would.
struct InPlaceCalls {
    using Write = std::function<ssize_t(int fd, const void* bytes, size_t count, off_t offset)>;
    Write write = ::pwrite;
    std::function<int(int fd, off_t length)> cut = ::ftruncate;
    std::function<int(int fd)> sync = ::fsync;
};

enum class Replacement { Done, FolderRefused, Failed };

// Writes content to a copy beside target under a name of its own, syncs it and renames it over
// target, so that target holds the old content or the new one wherever the program stops. The
// copy takes target's permissions, or those of any new file where target is missing.
// FolderRefused, with nothing made, when the folder takes no new file; on any other failure
// target is left as it was.
Replacement replaceFile(const QString& target, QByteArrayView content);

// Writes content over the regular file at target from its start, then cuts the file to the
// length of content, then syncs it. A stop on the way leaves the old content, the new one, or
// the new one's start followed by the old one's rest: never less than the shorter of the two.
// False on failure.
bool overwriteFile(const QString& target, QByteArrayView content, const InPlaceCalls& calls = {});

// Removes the copies of replaceFile's naming beside target that are more than a minute old,
// which a stopped program left behind; a younger one may be another running program's save.
void removeLeftoverCopies(const QString& target);
