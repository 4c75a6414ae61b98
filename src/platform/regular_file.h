#pragma once

#include <QFile>
#include <QString>

// Opens file for reading on the regular file that path names, links followed. The kind is read
// from the opened file itself, not from the name beforehand, and the open never waits, so a
// fifo, a device or a folder put there at any moment is refused at once. False when refused or
// when the file cannot be opened.
bool openRegularFile(QFile& file, const QString& path);
