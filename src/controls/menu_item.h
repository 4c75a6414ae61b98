// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>

// A menu command whose check mark changes only when code sets it, never by the click itself.
class MenuItem : public QAction {
    Q_OBJECT
public:
    MenuItem(QObject* parent, const QString& name, const QString& caption, const QKeySequence& shortcut = {});

    bool isTicked() const { return m_ticked; }
    void setTicked(bool ticked);

signals:
    void Click();

private:
    bool m_ticked = false;
};
