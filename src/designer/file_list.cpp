// SPDX-License-Identifier: GPL-3.0-or-later
#include "designer/file_list.h"

#include <QDir>

// Fills a list widget with one folder's picture names and turns mouse clicks and key moves into
// one Click signal.
FileList::FileList(QWidget* parent, const QString& name, Twips place)
    : QListWidget(parent)
{
    setObjectName(name);
    setGeometry(place.toPixels());
    connect(this, &QListWidget::itemClicked, this, &FileList::Click);
}

void FileList::setFolder(const QString& folder)
{
    m_folder = folder;
    clear();
    // QDir matches name patterns without heed to letter case unless told otherwise.
    addItems(QDir(folder).entryList({"*.jpg"}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString FileList::fileName() const
{
    const QListWidgetItem* picked = currentItem();
    // The current item can stand unselected, so both are checked.
    return picked && picked->isSelected() ? picked->text() : QString();
}

void FileList::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // Up on the first row leaves the row as it was and emits nothing; -1 means no current row.
    if (currentRow() != before && currentRow() >= 0)
        emit Click();
}
