// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/twips.h"

#include <QListWidget>

// The picture browser's folder list: the folders from the root down to the list's folder,
// then the folders inside it, each indented by its depth. Opening a listed folder (a
// double-click, or Enter) moves the list there. A folder set by the player or by code runs
// Change, and only when the list's folder alters.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    FolderList(QWidget* parent, const QString& name, Twips place);

    // The list's own form of its folder: absolute, without "." or ".." and without a closing
    // "/" but for the root. Empty until a folder is first set.
    const QString& folder() const { return m_folder; }
    // A relative path goes from the list's folder. False, with nothing altered, when the folder
    // cannot be shown: it is missing or unreadable, or its path cannot be stored in the settings
    // file. Setting the folder that the list shows reads it afresh, without a Change.
    bool setFolder(const QString& path);

signals:
    void Change();
    // The player opened a listed folder that cannot be shown.
    void OpenFailed();

private:
    void listFolder();

    QString m_folder;
};
