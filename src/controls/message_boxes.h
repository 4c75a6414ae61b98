// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

inline constexpr auto ProgramTitle = "Trelquin Mirvane";

// The game's modal message boxes, each under the program's title. Tests hand in a fake
// that scripts the answers.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Question icon, "Sí" and "No"; true for "Sí".
    virtual bool question(QWidget* parent, const QString& text) = 0;
    // Warning icon and "Aceptar": a refused input.
    virtual void warning(QWidget* parent, const QString& text) = 0;
    // Information icon and "Aceptar": a notice.
    virtual void information(QWidget* parent, const QString& text) = 0;
    // Error icon and "Aceptar".
    virtual void error(QWidget* parent, const QString& text) = 0;
};

class DesktopMessageBoxes : public MessageBoxes {
public:
    bool question(QWidget* parent, const QString& text) override;
    void warning(QWidget* parent, const QString& text) override;
    void information(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
};
