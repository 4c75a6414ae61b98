// SPDX-License-Identifier: GPL-3.0-or-later
#include "designer/folder_list.h"

#include "state/settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace {

// Shows a folder below its chain of parents and above its subfolders. Each row keeps its full path
// under PathRole; activating a row hands that path to setFolder, which checks and stores it,
// rebuilds the rows and reports a move.
constexpr int PathRole = Qt::UserRole;

// The folder and each folder above it, the root first.
QStringList foldersDownTo(const QString& folder)
{
    QStringList chain;
    // "/a/b" gives "/a/b", "/a", "/". The path must be absolute: a relative one would settle at
    // "." and might never reach a root.
    for (QString step = folder;; step = QFileInfo(step).path()) {
        chain.prepend(step);
        if (QDir(step).isRoot())
            break;
    }
    return chain;
}

}

FolderList::FolderList(QWidget* parent, const QString& name, Twips place)
    : QListWidget(parent)
{
    setObjectName(name);
    setGeometry(place.toPixels());
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The rebuild deletes item, so its path is taken out first and item is not used
        // afterwards.
        if (!setFolder(item->data(PathRole).toString()))
            emit OpenFailed();
    });
}

bool FolderList::setFolder(const QString& path)
{
    // Nothing to go from: the list must not depend on the program's working folder.
    if (path.isEmpty() || (m_folder.isEmpty() && QDir::isRelativePath(path)) || !fitsOnOneLine(path))
        return false;
    // From "/a/b", "../c" becomes "/a/c"; an absolute path ignores m_folder.
    const QString folder = QDir::cleanPath(QDir(m_folder).absoluteFilePath(path));
    if (!QFileInfo(folder).isDir() || !QDir(folder).isReadable())
        return false;
    const bool altered = folder != m_folder;
    m_folder = folder;
    // Rebuilt before Change, so its receivers find the new rows.
    listFolder();
    if (altered)
        emit Change();
    return true;
}

void FolderList::listFolder()
{
    clear();
    const auto addFolder = [this](const QString& path, const QString& text, int depth, QStyle::StandardPixmap icon) {
        auto* item = new QListWidgetItem(style()->standardIcon(icon), QString(2 * depth, u' ') + text, this);
        item->setData(PathRole, path);
        return item;
    };
    const QStringList chain = foldersDownTo(m_folder);
    QListWidgetItem* shown = nullptr;
    for (int depth = 0; depth < chain.size(); ++depth) {
        // A root has an empty fileName(), so its path is the text.
        const QString name = depth == 0 ? chain[depth] : QFileInfo(chain[depth]).fileName();
        shown = addFolder(chain[depth], name, depth, QStyle::SP_DirOpenIcon);
    }
    const QFileInfoList inside = QDir(m_folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& folder : inside)
        addFolder(folder.filePath(), folder.fileName(), int(chain.size()), QStyle::SP_DirClosedIcon);
    // shown is the chain's last row, the open folder itself.
    setCurrentItem(shown);
}
