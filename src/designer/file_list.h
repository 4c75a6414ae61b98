// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/twips.h"

#include <QListWidget>

// The picture browser's file list: the names of the JPEG pictures in its folder, those that
// match "*.jpg" in any letter case. Picking a name, with the mouse or the arrow keys, runs Click.
class FileList : public QListWidget {
    Q_OBJECT
public:
    FileList(QWidget* parent, const QString& name, Twips place);

    const QString& folder() const { return m_folder; }
    // Reads the folder's pictures afresh; a folder that cannot be read lists none.
    void setFolder(const QString& folder);
    // The picked name; empty while none is picked.
    QString fileName() const;

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_folder;
};
