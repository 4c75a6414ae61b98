// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_writes.h"

#include "platform/regular_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The copy of "Trelquin.txt" is ".Trelquin.txt.saving-" and six letters or digits: hidden, and
// unlike any copy a player makes, such as "Trelquin.txt.backup", so that only ours are removed.
constexpr QLatin1StringView CopyNameLetters{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"};
constexpr int CopyNameLetterCount = 6;

QString copyNamePrefix(const QFileInfo& target)
{
    return '.' + target.fileName() + ".saving-";
}

bool isCopyName(const QString& name, const QString& prefix)
{
    return name.size() == prefix.size() + CopyNameLetterCount && name.startsWith(prefix)
           && std::all_of(name.begin() + prefix.size(), name.end(),
                          [](QChar c) { return CopyNameLetters.contains(c); });
}

// An open file's descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Makes a file of a new copy name beside target and opens it: its descriptor, or -1 with errno
// telling why.
int makeCopy(const QString& target, QByteArray& name)
{
    const QFileInfo info(target);
    const QString prefix = info.dir().filePath(copyNamePrefix(info));
    for (int tries = 0; tries < 100; ++tries) {
        QString letters;
        for (int i = 0; i < CopyNameLetterCount; ++i)
            letters += CopyNameLetters[QRandomGenerator::global()->bounded(int(CopyNameLetters.size()))];
        name = QFile::encodeName(prefix + letters);
        // Asked for 0666 as any new file, which the umask then narrows.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(const InPlaceCalls::Write& write, int fd, QByteArrayView bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = write(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

}

Replacement replaceFile(const QString& target, QByteArrayView content)
{
    QByteArray copyName;
    const Descriptor copy(makeCopy(target, copyName));
    if (!copy.isOpen())
        return errno == EACCES ? Replacement::FolderRefused : Replacement::Failed;
    const QByteArray targetName = QFile::encodeName(target);
    // Before any byte is in the copy, so that it is never readable by more than the file it replaces.
    struct stat old {};
    const bool rightsKept = ::stat(targetName.constData(), &old) != 0 || fchmod(copy.fd(), old.st_mode & 0777) == 0;
    if (rightsKept && writeAll(::pwrite, copy.fd(), content) && fsync(copy.fd()) == 0
        && ::rename(copyName.constData(), targetName.constData()) == 0)
        return Replacement::Done;
    ::unlink(copyName.constData());
    return Replacement::Failed;
}

bool overwriteFile(const QString& target, QByteArrayView content, const InPlaceCalls& calls)
{
    const Descriptor file(openRegularFile(target, O_WRONLY));
    // The new bytes go over the old ones before the file is cut to their length. Emptied first,
    // as an open for writing usually does, the file would hold nothing until the write.
    return file.isOpen() && writeAll(calls.write, file.fd(), content) && calls.cut(file.fd(), content.size()) == 0
           && calls.sync(file.fd()) == 0;
}

void removeLeftoverCopies(const QString& target)
{
    const QFileInfo info(target);
    const QString prefix = copyNamePrefix(info);
    const QDateTime aMinuteAgo = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QFileInfo& entry : info.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (isCopyName(entry.fileName(), prefix) && entry.lastModified() < aMinuteAgo)
            QFile::remove(entry.filePath());
}
