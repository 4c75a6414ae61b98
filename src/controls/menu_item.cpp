// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/menu_item.h"

MenuItem::MenuItem(QObject* parent, const QString& name, const QString& caption, const QKeySequence& shortcut)
    : QAction(caption, parent)
{
    setObjectName(name);
    setShortcut(shortcut);
    connect(this, &QAction::triggered, this, [this] {
        // Qt has already flipped the mark of a checkable item; the game decides it itself.
        setChecked(m_ticked);
        emit Click();
    });
}

void MenuItem::setTicked(bool ticked)
{
    if (ticked == m_ticked)
        return;
    m_ticked = ticked;
    // Only a ticked item is checkable, so that an unticked one shows no empty box.
    setCheckable(ticked);
    setChecked(ticked);
}
