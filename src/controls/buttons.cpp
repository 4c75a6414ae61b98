// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/buttons.h"

#include "controls/palette_color.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// Fusion caches a button's bevel under its palette's identity, and every freshly built button
// wears a palette of its own, equal to earlier ones or not. Painted with one shared copy of each
// distinct palette, a button reuses the bevels cached for an equal palette before it, so the
// dialogs that each game builds add nothing to the cache. The colour group that the button's
// state chose is no part of that identity, nor of the palettes' equality, so the copy takes it
// from the palette it stands for.
QPalette sharedCopy(const QPalette& palette)
{
    static QList<QPalette> worn;
    const auto known = std::find(worn.cbegin(), worn.cend(), palette);
    if (known == worn.cend()) {
        worn.append(palette);
        return palette;
    }
    QPalette copy = *known;
    copy.setCurrentColorGroup(palette.currentColorGroup());
    return copy;
}

// A classic desktop button's focus mark: a rectangle of alternate dots inside the face, clear of
// a sunken border, in the caption's colour, which every button of the game keeps legible on its face.
void drawFocusMark(QPainter& painter, const QRect& face, const QColor& caption)
{
    QPen dots(caption, 0);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(face.adjusted(3, 3, -4, -4));
}

}

PushButton::PushButton(QWidget* parent, const QString& name, Twips place, const QString& caption)
    : Control(parent, name, place)
{
    setText(caption);
    setBackColor(backColor());
    // Enter presses the button that has the focus, as Space does.
    setAutoDefault(true);
}

QColor PushButton::backColor() const
{
    return palette().color(QPalette::Button);
}

void PushButton::setBackColor(const QColor& color)
{
    setPaletteColor(this, QPalette::Button, color, WhenDisabled::Keep);
}

void PushButton::setForeColor(const QColor& color)
{
    setPaletteColor(this, QPalette::ButtonText, color, WhenDisabled::Grey);
}

void PushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = sharedCopy(option.palette);
    // Fusion marks the focus in its frame, where the face below would cover it.
    const bool focused = option.state & QStyle::State_HasFocus;
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // Fusion pales the face of a coloured button; the game's buttons wear their colour exactly,
    // inside the style's frame. A pressed, chosen or ticked button sinks in, which shows on any
    // colour, black included.
    const QRect face = rect().adjusted(2, 2, -2, -2);
    const QBrush faceColor = option.palette.button();
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        qDrawWinButton(&painter, face, option.palette, true, &faceColor);
    else
        painter.fillRect(face, faceColor);
    if (focused)
        drawFocusMark(painter, face, option.palette.buttonText().color());
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}

CheckBox::CheckBox(QWidget* parent, const QString& name, Twips place, const QString& caption)
    : Control(parent, name, place)
{
    setText(caption);
    setAutoFillBackground(true);
    connect(this, &QCheckBox::toggled, this, &CheckBox::Click);
}

void CheckBox::setBackColor(const QColor& color)
{
    // A button fills its background with the Button role, not the Window role.
    setPaletteColor(this, backgroundRole(), color, WhenDisabled::Keep);
}

ToggleButton::ToggleButton(QWidget* parent, const QString& name, Twips place, const QString& caption)
    : PushButton(parent, name, place, caption)
{
    setCheckable(true);
    connect(this, &QPushButton::toggled, this, &ToggleButton::Click);
}

OptionButton::OptionButton(QWidget* parent, const QString& name, Twips place, const QString& caption)
    : PushButton(parent, name, place, caption)
{
    setCheckable(true);
    setAutoExclusive(true);
    connect(this, &QPushButton::toggled, this, [this](bool chosen) {
        if (chosen)
            emit Click();
    });
}
