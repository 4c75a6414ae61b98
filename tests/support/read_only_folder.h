// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

// The folder cannot be written while this lives. Root writes anywhere, so a test run as root
// meanwhile handles files as an ordinary user, whom the folder's permissions bind.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder)
        : m_folder(QFile::encodeName(folder))
        , m_asRoot(geteuid() == 0)
    {
        chmod(m_folder.constData(), 0555);
        if (m_asRoot) {
            setfsgid(Nobody);
            setfsuid(Nobody);
        }
    }
    ~ReadOnlyFolder()
    {
        if (m_asRoot) {
            setfsuid(0);
            setfsgid(0);
        }
        chmod(m_folder.constData(), 0700);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False where root may not act as another user, as in some containers.
    bool binds() const { return !m_asRoot || setfsuid(uid_t(-1)) == Nobody; }

private:
    static constexpr int Nobody = 65534; // user and group
    QByteArray m_folder;
    bool m_asRoot;
};
