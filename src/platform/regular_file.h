// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

// Opens the regular file that path names, links followed, for reading (O_RDONLY) or writing
// (O_WRONLY): never made, never emptied. The kind is read from the opened file itself, not
// from the name beforehand, and the open never waits, so a fifo, a device or a folder put
// there at any moment is refused at once. The descriptor, or -1 when refused or when the file
// cannot be opened.
int openRegularFile(const QString& path, int accessMode);

// The same for reading, through file.
bool openRegularFile(QFile& file, const QString& path);
