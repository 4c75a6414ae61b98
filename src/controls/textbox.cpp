// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/textbox.h"

#include "controls/keycodes.h"
#include "controls/palette_color.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>

namespace {

// The masked boxes show "?" for every character.
class QuestionMarkMaskStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '?';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle* questionMarkMaskStyle()
{
    static QPointer<QProxyStyle> style;
    if (!style) {
        style = new QuestionMarkMaskStyle;
        style->setParent(qApp);
    }
    return style;
}

// Whether the key would type a character; control characters only edit. The whole code point
// counts, so that a character beyond 16 bits is not mistaken for a control character.
bool typesCharacter(const QKeyEvent& event)
{
    const QList<uint> typed = event.text().toUcs4();
    return !typed.isEmpty() && QChar::category(char32_t(typed.first())) != QChar::Other_Control;
}

// Qt lends the focus to a menu or a context menu while it is open and gives it back when it
// closes; in the game the box keeps the focus all along.
bool movesTheFocus(const QFocusEvent& event)
{
    return event.reason() != Qt::PopupFocusReason;
}

}

TextBox::TextBox(QWidget* parent, const QString& name, Twips place)
    : Control(parent, name, place)
{
    setStyle(questionMarkMaskStyle());
    setBackColor(backColor());
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

QColor TextBox::backColor() const
{
    return palette().color(QPalette::Base);
}

void TextBox::setBackColor(const QColor& color)
{
    setPaletteColor(this, QPalette::Base, color, WhenDisabled::Keep);
}

void TextBox::setForeColor(const QColor& color)
{
    setPaletteColor(this, QPalette::Text, color, WhenDisabled::Grey);
}

void TextBox::setMasked(bool masked)
{
    setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

bool TextBox::event(QEvent* event)
{
    // Menu shortcuts win over the box's own editing keys, as they do in every window of the game.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & Qt::ControlModifier) || (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35)) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

int TextBox::filtered(int code)
{
    if (KeyPress)
        KeyPress(code);
    return code;
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const int code = KeyCodes::fromKeyEvent(*event);
    if (code == KeyCodes::None) {
        // A character the set cannot hold is dropped; keys that type nothing edit as usual.
        if (typesCharacter(*event))
            event->accept();
        else
            QLineEdit::keyPressEvent(event);
        return;
    }
    const int result = filtered(code);
    if (result == code)
        QLineEdit::keyPressEvent(event);
    else if (result != KeyCodes::None)
        insert(QString(KeyCodes::toChar(result)));
    event->accept();
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Composed characters are typed one by one through the same filter as keys.
    QString accepted;
    for (QChar c : event->commitString()) {
        const int code = KeyCodes::fromChar(c);
        if (code == KeyCodes::None)
            continue;
        const int result = filtered(code);
        if (result != KeyCodes::None)
            accepted += KeyCodes::toChar(result);
    }
    QInputMethodEvent filteredEvent(event->preeditString(), event->attributes());
    filteredEvent.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filteredEvent);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (movesTheFocus(*event))
        emit GotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (movesTheFocus(*event))
        emit LostFocus();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit DblClick();
}
