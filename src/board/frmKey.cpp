// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/frmKey.h"

#include "board/frmTrqMV.h"
#include "board/keyboard_place.h"
#include "controls/colors.h"
#include "controls/fonts.h"
#include "controls/keycodes.h"
#include "controls/properties.h"
#include "program.h"

#include <QScreen>

namespace {

// The captions of keys 1 to 37, in the order of the grid.
const QString KeyCaptions = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ1234567890");
// The digits run from "1" to "9" and then "0", so "0" is the last key, 37, and not the first digit
// key.
constexpr int ZeroKey = KeyCount;

const QColor VowelGrey = RGB(224, 224, 224);
const QColor DigitGrey = RGB(192, 192, 192);

// Takes a key number from 1 to KeyCount; key 1 reads character 0, "A". A number outside that range
// would read past the captions.
bool isVowel(int index)
{
    return QStringLiteral("AEIOU").contains(KeyCaptions[index - 1]);
}

QColor restingColor(int index)
{
    // Digits are sorted out first, so the vowel test below only has to tell letters apart.
    if (index > LetterKeys)
        return DigitGrey;
    return isVowel(index) ? VowelGrey : Colors::White;
}

QColor hoverColor(int index)
{
    // Digits are no vowels either, so they share the blue of the consonants.
    return isVowel(index) ? Colors::RedOrange : Colors::NormalBlue;
}

// Three columns 720 twips apart and rows 480 apart, so that neighbours overlap by 15 twips;
// "0" and "!" lie across the whole width.
Twips keyPlace(int index)
{
    if (index == ZeroKey)
        return {0, 5760, 2175, 495};
    // Key 5 has 4 % 3 = 1 and 4 / 3 = 1, so it stands at 720 across and 480 down. Key 36 ends the
    // twelfth row, at 5280, and "0" follows at 5760.
    return {720 * ((index - 1) % 3), 480 * ((index - 1) / 3), 735, 495};
}
const Twips AnswerKeyPlace{0, 6240, 2175, 495};

// The keys a typed key may stand for; every other key is dropped.
bool isKeyboardCharacter(int code)
{
    // 209 and 241 are "Ñ" and "ñ" in Latin-1, which lie outside the ranges from A to Z.
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')
           || code == 209 || code == 241 || code == '!';
}

Label* key(QWidget* parent, const QString& name, Twips place, const QString& caption, const QColor& color)
{
    auto* label = new Label(parent, name, place, caption);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(Fonts::rounded(20.25));
    label->setBackColor(color);
    return label;
}

}

frmKey::frmKey(Program& program)
    : GameWindow(program, "frmKey", QSize(2175, 6735))
{
    setWindowTitle("TECLADO:");
    setTitleButtons(TitleButtons::CloseOnly);
    client()->setBackColor(RGB(64, 64, 64));

    // The notice wraps onto two lines, which the rounded face's stand-in draws taller than the
    // face it stands for: the label is as tall as two of its lines, not 495 twips.
    Label1 = new Label(client(), "Label1", {0, 2880, 2175, 615}, "TECLADO NO DISPONIBLE");
    Label1->setOpaque(false);
    Label1->setForeColor(Colors::White);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(Fonts::rounded(12));
    // The frame fills the whole window and is created after Label1, so it hides the notice while
    // it shows; hiding the frame is all it takes to reveal the notice.
    Frame1 = new Frame(client(), "Frame1", {0, 0, 2175, 6735}, RGB(64, 64, 64));
    createKeys();
    connectHandlers();
}

void frmKey::createKeys()
{
    for (int i = 1; i <= KeyCount; ++i)
        cmd[i] = key(Frame1, QString("cmd(%1)").arg(i), keyPlace(i), KeyCaptions[i - 1], restingColor(i));
    cmdAns = key(Frame1, "cmdAns", AnswerKeyPlace, "!", RGB(0, 255, 0));
    cmdAns->setTip(" Adivinar La Palabra ");
    // The outlines lie over the keys, and the overlay over both.
    for (int i = 1; i <= KeyCount + 1; ++i)
        outline[i] = new Shape(Frame1, QString("Shape%1").arg(i), i <= KeyCount ? keyPlace(i) : AnswerKeyPlace);
    // The overlay ends at 6255, just past the top edge of "!" at 6240, so it greys the character
    // keys and leaves "!" in view.
    shpVisible = new Shape(Frame1, "shpVisible", {0, 0, 2175, 6255});
    shpVisible->setFillColor(DigitGrey);
    shpVisible->setMergeMode(true);
    shpVisible->hide();
}

void frmKey::connectHandlers()
{
    // The signals do not say which key sent them, so each lambda keeps its own copy of the key
    // number.
    for (int i = 1; i <= KeyCount; ++i) {
        connect(cmd[i], &Label::Click, this, [this, i] { cmd_Click(i); });
        connect(cmd[i], &Label::MouseDown, this, [this, i] { cmd_MouseDown(i); });
        connect(cmd[i], &Label::MouseMove, this, [this, i] { cmd_MouseMove(i); });
    }
    connect(cmdAns, &Label::Click, this, &frmKey::cmdAns_Click);
    connect(cmdAns, &Label::MouseDown, this, &frmKey::cmdAns_MouseDown);
    connect(cmdAns, &Label::MouseMove, this, &frmKey::cmdAns_MouseMove);
    connect(Frame1, &Frame::MouseMove, this, &frmKey::Frame1_MouseMove);
}

void frmKey::showOverlay(bool shown)
{
    shpVisible->setVisible(shown);
}

void frmKey::showKeyFrame(bool shown)
{
    Frame1->setVisible(shown);
}

void frmKey::enableAnswerKey(bool enabled)
{
    cmdAns->setEnabled(enabled);
}

void frmKey::showUntriedKeys(const QString& tried)
{
    // Digits stay visible even when tried. The captions are capitals and the search minds case, so
    // the tried letters must be capitals too.
    for (int i = 1; i <= KeyCount; ++i)
        cmd[i]->setVisible(i > LetterKeys || !tried.contains(KeyCaptions[i - 1]));
    cmdAns->show();
}

void frmKey::open()
{
    frmTrqMV* mainWindow = board();
    // Only a hidden window is placed; one already on screen stays where the player moved it.
    if (!isVisible() && mainWindow) {
        const QRect place = KeyboardPlace::besideBoard(mainWindow->frameOnScreen(), frameOnScreen().size(),
                                                       mainWindow->screen()->availableGeometry());
        moveFrameTo(place.topLeft());
    }
    bringToFront();
}

void frmKey::takeFocus()
{
    if (isVisible())
        bringToFront();
}

void frmKey::Form_Load()
{
    // The board may have played on before this window was loaded, so the tried letters and the
    // game's step are fetched here.
    if (frmTrqMV* mainWindow = board())
        showUntriedKeys(mainWindow->triedCharacters());
    cmdAns->setBackColor(Colors::HoverGreen);
    Frame1->setVisible(program().vars.Paso != PasoJugar);
}

void frmKey::Form_Unload(bool&)
{
    // Returning to the menu has closed the board already; nothing may load it again.
    if (program().vars.BackToMenu)
        return;
    if (frmTrqMV* mainWindow = board())
        mainWindow->offerKeyboard();
}

void frmKey::Form_KeyPress(int& keyAscii)
{
    // Typed keys obey the same rule as clicked ones: nothing is accepted while the key frame is
    // hidden.
    if (!Visible(Frame1) || !isKeyboardCharacter(keyAscii))
        return;
    if (keyAscii == '!')
        cmdAns_Click();
    else
        submit(upperCased(QString(KeyCodes::toChar(keyAscii))));
}

void frmKey::cmd_Click(int index)
{
    // The pressed and hover looks are cleared before the guess is handed over, so the key is at
    // rest whatever the board does with it next.
    cmd[index]->setBorder(false);
    cmd[index]->setBackColor(restingColor(index));
    submit(cmd[index]->caption());
}

void frmKey::cmd_MouseDown(int index)
{
    // Clearing every border first leaves at most one character key looking pressed, even if an
    // earlier press never ended in a click.
    for (int i = 1; i <= KeyCount; ++i)
        cmd[i]->setBorder(false);
    cmd[index]->setBorder(true);
}

void frmKey::cmd_MouseMove(int index)
{
    // The reset must come first, or it would wipe out the hover colour. It also clears the key the
    // pointer has just left, as no handler here reacts to leaving a key.
    AllWhite();
    cmd[index]->setBackColor(hoverColor(index));
}

void frmKey::cmdAns_Click()
{
    cmdAns->setBorder(false);
    cmdAns->setBackColor(Colors::HoverGreen);
    if (frmTrqMV* mainWindow = board())
        mainWindow->openAnswerStrip();
}

void frmKey::cmdAns_MouseDown()
{
    cmdAns->setBorder(true);
}

void frmKey::cmdAns_MouseMove()
{
    AllWhite();
    cmdAns->setBackColor(Colors::NormalBlue);
}

void frmKey::Frame1_MouseMove()
{
    // Reached when the pointer is over the frame itself and not a key, for example where a tried
    // letter is hidden.
    AllWhite();
}

void frmKey::AllWhite()
{
    for (int i = 1; i <= KeyCount; ++i)
        cmd[i]->setBackColor(restingColor(i));
    cmdAns->setBackColor(Colors::HoverGreen);
}

void frmKey::submit(const QString& character)
{
    if (frmTrqMV* mainWindow = board())
        mainWindow->guessFromKeyboard(character);
}

frmTrqMV* frmKey::board() const
{
    // The board is looked up on each call and not stored, since it can close before this window
    // does; callers must expect null.
    return program().loadedForm<frmTrqMV>();
}
