// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_selection/word_dialog.h"

#include "board/frmTrqMV.h"
#include "controls/colors.h"
#include "controls/fonts.h"
#include "program.h"
#include "state/basVariables.h"

#include <QIcon>

namespace {

// Makes "<", ">" and "Otra Palabra" alike; cmdOther passes an empty caption because its icon
// stands in for the text.
PushButton* whiteButton(QWidget* area, const QString& name, Twips place, const QString& caption, const QString& tip)
{
    auto* button = new PushButton(area, name, place, caption);
    button->setBackColor(Colors::White);
    button->setFont(Fonts::rounded(11.25));
    button->setTip(tip);
    return button;
}

Shape* filledShape(QWidget* area, const QString& name, Twips place, const QColor& fill)
{
    auto* shape = new Shape(area, name, place);
    shape->setFillColor(fill);
    return shape;
}

// With the background off, the band or frame behind the label shows through, so a label needs no
// colour of its own to match.
Label* transparentLabel(QWidget* area, const QString& name, Twips place, const QString& caption, double points)
{
    auto* label = new Label(area, name, place, caption);
    label->setOpaque(false);
    label->setFont(Fonts::rounded(points));
    return label;
}

}

// The derived dialog hands over its geometry and its reading of a drawn 0; m_zero is kept because
// it is needed at each later drawWord.
WordDialog::WordDialog(Program& program, const QString& name, const Places& places, ThemeDraw::ZeroStandsFor zero)
    : GameWindow(program, name, places.client)
    , m_zero(zero)
{
    // Stands until the first draw: ThemeDraw::drawWord then writes "Tema: " and the label's
    // caption over it.
    setWindowTitle("Tema: (Ninguno)");
    setTitleButtons(TitleButtons::CloseOnly);

    // Back to front, so that each control lies over the ones listed after it.
    QWidget* area = client();
    Shape1 = filledShape(area, "Shape1", places.upperBand, Colors::WindowFace);
    Label1 = transparentLabel(area, "Label1", {120, 105, 1695, 270}, "LA FRASE ES:", 12);
    shpFond = filledShape(area, "shpFond", places.blueStrip, Colors::Highlight);
    Shape2 = filledShape(area, "Shape2", places.leftBand, Colors::Black);
    lblCartel2 = transparentLabel(area, "lblCartel2", places.themeTitle, "EL TEMA ES:", 11.25);
    lblCartel2->setForeColor(Colors::White);
    // Created before lblTheme and the theme buttons, which as later siblings lie on top of it. In
    // frmWord2 it runs from 1800 to 1800 + 5895 = 7695 twips, from the left edge of cmdIzq to the
    // right edge of cmdOther.
    shpTheme = filledShape(area, "shpTheme", places.themeFrame, Colors::WindowFace);
    shpTheme->setBorderColor(RGB(64, 64, 64));
    lblTheme = transparentLabel(area, "lblTheme", places.themeLabel, "COMIDA MEXICANA", 12);
    lblTheme->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTheme->setForeColor(RGB(0, 0, 64));

    cmdOk = new PushButton(area, "cmdOk", places.ok, "OK");
    cmdOk->setBackColor(RGB(192, 0, 0));
    cmdOk->setFont(Fonts::rounded(12));
    Timer2 = new Timer(this, "Timer2", 300, true);
    txtWord = new TextBox(area, "txtWord", places.phraseBox);
    txtWord->setMaxLength(MaxPhraseLength);
    txtWord->setMasked(true);
    txtWord->setForeColor(RGB(0, 0, 64));
    txtWord->setBackColor(Colors::White);
    txtWord->setFont(Fonts::rounded(15));
    // Draws still reach the disabled box, as they set its text from code; only the player is kept
    // from typing.
    txtWord->setEnabled(false);
    cmdIzq = whiteButton(area, "cmdIzq", places.previous, "<", " Izquierda ");
    cmdDer = whiteButton(area, "cmdDer", places.next, ">", " Derecha ");
    cmdOther = whiteButton(area, "cmdOther", places.otherWord, {}, " Otra Palabra ");
    cmdOther->setIcon(QIcon(":/otra_palabra.png"));
    // The picture is larger than its button; it is shown whole, scaled to fit.
    cmdOther->setIconSize(cmdOther->size() - QSize(6, 6));

    // The slots for cmdOther, cmdOk and Timer2 are pure virtual here; a connection to a virtual
    // member runs the derived dialog's override.
    connect(cmdOther, &QPushButton::clicked, this, &WordDialog::cmdOther_Click);
    connect(cmdDer, &QPushButton::clicked, this, &WordDialog::cmdDer_Click);
    connect(cmdIzq, &QPushButton::clicked, this, &WordDialog::cmdIzq_Click);
    connect(cmdOk, &QPushButton::clicked, this, &WordDialog::cmdOk_Click);
    connect(cmdOk, &PushButton::MouseMove, this, &WordDialog::cmdOk_MouseMove);
    connect(Timer2, &Timer::tick, this, &WordDialog::Timer2_Timer);
}

void WordDialog::applyLoadColours()
{
    cmdOk->setBackColor(Colors::RedOrange);
    shpFond->setFillColor(Colors::NormalBlue);
}

// Has to come before drawWord, which takes the theme's name from the label; the other way round,
// the title and ThemeCaption would name the theme chosen before.
void WordDialog::Tema()
{
    ThemeDraw::showTheme(program(), *lblTheme);
}

void WordDialog::drawWord()
{
    ThemeDraw::drawWord(*this, *txtWord, *lblTheme, m_zero);
}

void WordDialog::cmdDer_Click()
{
    ThemeDraw::stepForward(program());
    Tema();
    cmdOther_Click();
}

void WordDialog::cmdIzq_Click()
{
    ThemeDraw::stepBack(program());
    Tema();
    cmdOther_Click();
}

void WordDialog::cmdOk_MouseMove()
{
    cmdOk->setBackColor(Colors::HoverGreen);
}

// The way back from the hover green: RedOrange is also what applyLoadColours sets, so OK returns
// to its loaded look.
void WordDialog::Form_MouseMove()
{
    cmdOk->setBackColor(Colors::RedOrange);
}

void WordDialog::Form_Unload(bool& cancel)
{
    Q_UNUSED(cancel);
    program().form<frmTrqMV>()->takeFocusBack();
}
