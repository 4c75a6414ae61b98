// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/frmMenu.h"

#include "board/frmTrqMV.h"
#include "controls/colors.h"
#include "controls/fonts.h"
#include "controls/keycodes.h"
#include "program.h"

#include <QMouseEvent>

namespace {

// Squares start 1200 apart, which leaves gaps of 105; the last ends at 3840 + 1095 = 4935, level
// with the right edge of the heading and the legend.
constexpr int SquareSide = 1095;

Label* square(QWidget* parent, const QString& name, int left, const QString& caption)
{
    auto* label = new Label(parent, name, {left, 600, SquareSide, SquareSide}, caption);
    label->setBackColor(Colors::Highlight);
    label->setForeColor(Colors::White);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(Fonts::rounded(45));
    return label;
}

bool isCountKey(int keyAscii) { return keyAscii >= '1' && keyAscii <= '9'; }

// The count that the digit box's text stands for; 0 when it is no digit from 1 to 9.
int countOf(const QString& text)
{
    // The size is tested first, as an empty text has no first character to read. "7" gives 7; "0",
    // a letter or an empty box gives 0.
    return text.size() == 1 && isCountKey(text[0].unicode()) ? text[0].digitValue() : 0;
}

}

frmMenu::frmMenu(Program& program)
    : GameWindow(program, "frmMenu", QSize(5175, 2415))
{
    setWindowTitle("TRELQUIN MIRVANE");
    setTitleButtons(TitleButtons::MinimiseAndClose);
    QWidget* area = client();

    lblMenu = new Label(area, "lblMenu", {240, 120, 4695, 495}, "¿Cuántos jugadores jugarán?");
    lblMenu->setOpaque(false);
    lblMenu->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMenu->setFont(Fonts::rounded(15.75));

    cmdOption1 = square(area, "cmdOption1", 240, "1");
    cmdOption2 = square(area, "cmdOption2", 1440, "2");
    cmdOption3 = square(area, "cmdOption3", 2640, "3");
    lblMask = square(area, "lblMask", 3840, "+");

    lblLeyend = new Label(area, "lblLeyend", {240, 1800, 4695, 375}, "BIENVENIDOS");
    lblLeyend->setBackColor(Colors::Highlight);
    lblLeyend->setForeColor(Colors::White);
    lblLeyend->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblLeyend->setFont(Fonts::rounded(15));

    // Lies exactly where lblMask does, and the two take turns: one is hidden whenever the other is
    // shown.
    cmdOption4 = new TextBox(area, "cmdOption4", {3840, 600, SquareSide, SquareSide});
    cmdOption4->setFrame(false);
    cmdOption4->setMaxLength(1);
    cmdOption4->setAlignment(Qt::AlignCenter);
    cmdOption4->setForeColor(Colors::White);
    cmdOption4->setFont(Fonts::rounded(45));
    cmdOption4->hide();

    cmdOk = new PushButton(area, "cmdOk", {4920, 0, 255, 495});
    cmdOk->setEnabled(false);
    cmdOk->hide();

    connectHandlers();
}

void frmMenu::connectHandlers()
{
    connect(lblMenu, &Label::MouseMove, this, &frmMenu::lblMenu_MouseMove);
    connect(cmdOption1, &Label::MouseMove, this, &frmMenu::cmdOption1_MouseMove);
    connect(cmdOption2, &Label::MouseMove, this, &frmMenu::cmdOption2_MouseMove);
    connect(cmdOption3, &Label::MouseMove, this, &frmMenu::cmdOption3_MouseMove);
    connect(lblMask, &Label::MouseMove, this, &frmMenu::lblMask_MouseMove);
    connect(cmdOption4, &TextBox::MouseMove, this, &frmMenu::cmdOption4_MouseMove);

    connect(cmdOption1, &Label::Click, this, &frmMenu::cmdOption1_Click);
    connect(cmdOption2, &Label::Click, this, &frmMenu::cmdOption2_Click);
    connect(cmdOption3, &Label::Click, this, &frmMenu::cmdOption3_Click);
    connect(lblMask, &Label::Click, this, &frmMenu::lblMask_Click);
    // The digit box has no Click of its own; its release is the click.
    cmdOption4->installEventFilter(this);
    // The key is passed by reference, so the handler can change what the box gets back.
    cmdOption4->KeyPress = [this](int& key) { cmdOption4_KeyPress(key); };
}

bool frmMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmdOption4 && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        // Qt sends the release to the widget that was pressed even when the pointer has since left
        // it, so a press dragged off the box is no click.
        if (release->button() == Qt::LeftButton && cmdOption4->rect().contains(release->position().toPoint()))
            cmdOption4_Click();
    }
    // The click may have unloaded the menu, but its deletion waits for the event loop, so this
    // object still exists here.
    return Form::eventFilter(watched, event);
}

void frmMenu::Form_Load()
{
    // Form() runs this before the menu is shown, so these colours replace the constructor's before
    // the first paint.
    program().vars.BackToMenu = false;
    restSquares();
    cmdOption4->setBackColor(Colors::RedOrange);
    lblMask->setBackColor(Colors::NormalBlue);
    lblLeyend->setBackColor(Colors::StrikeBlue);
}

void frmMenu::restSquares()
{
    cmdOption1->setBackColor(Colors::RedOrange);
    cmdOption2->setBackColor(Colors::NormalBlue);
    cmdOption3->setBackColor(Colors::NormalBlue);
}

void frmMenu::showHover(Label* hovered, const QString& legend)
{
    // All three go back to rest first, so no one needs to remember which was lit: from "1" to "2",
    // both are reset and then "2" turns green.
    restSquares();
    if (hovered)
        hovered->setBackColor(Colors::HoverGreen);
    lblLeyend->setCaption(legend);
    lblMask->show();
    // Hiding keeps the box's text, so a count entered earlier is still there when the box returns.
    cmdOption4->hide();
}

void frmMenu::Form_MouseMove() { showHover(nullptr, {}); }

void frmMenu::lblMenu_MouseMove()
{
    lblMask->setBackColor(Colors::NormalBlue);
    showHover(nullptr, "BIENVENIDOS");
}

void frmMenu::cmdOption1_MouseMove() { showHover(cmdOption1, "Juega Solo."); }
void frmMenu::cmdOption2_MouseMove() { showHover(cmdOption2, "Juega con 1 amigo."); }
void frmMenu::cmdOption3_MouseMove() { showHover(cmdOption3, "Juega con 2 amigos."); }

void frmMenu::lblMask_MouseMove()
{
    // With "+" out of the way, the next move lands on the box, whose own handler colours it and
    // fills in its default.
    lblMask->hide();
    cmdOption4->show();
}

void frmMenu::cmdOption4_MouseMove()
{
    restSquares();
    cmdOption4->setBackColor(Colors::HoverGreen);
    lblLeyend->setCaption("Juega con varios amigos.");
    cmdOption4->setCursorPosition(1);
    // Runs at every move over the box, so the default goes in only when it is empty; otherwise it
    // would overwrite a count already entered.
    if (cmdOption4->text().isEmpty())
        cmdOption4->setText("4");
}

void frmMenu::cmdOption1_Click() { choose(1, false); }
void frmMenu::cmdOption2_Click() { choose(2, true); }
void frmMenu::cmdOption3_Click() { choose(3, true); }
void frmMenu::lblMask_Click() { chooseDigitBoxCount(); }
void frmMenu::cmdOption4_Click() { chooseDigitBoxCount(); }

void frmMenu::chooseDigitBoxCount()
{
    // A count of 0 ends here: the click does nothing and the menu stays open.
    if (const int count = countOf(cmdOption4->text()))
        choose(count, true);
}

void frmMenu::Form_KeyPress(int& keyAscii)
{
    // A count typed at the window counts as the digit box's: even "1" means friends.
    if (!isCountKey(keyAscii))
        return;
    cmdOption4->setText(QString(QChar(keyAscii)));
    // Starts the game at once, with no further click, and leaves the menu unloaded.
    cmdOption4_Click();
}

void frmMenu::cmdOption4_KeyPress(int& keyAscii)
{
    // In the focused box a count replaces the text and waits for a click.
    if (!isCountKey(keyAscii))
        return;
    // Set in full rather than typed in, since the box holds one character and a second would not
    // fit beside the first.
    cmdOption4->setText(QString(QChar(keyAscii)));
    cmdOption4->setCursorPosition(1);
    // The digit is already in place, so the key is cleared. Other keys return above unchanged.
    keyAscii = KeyCodes::None;
}

void frmMenu::choose(int count, bool withFriends)
{
    auto& vars = program().vars;
    vars.PlayerCount = Integer(count);
    vars.FriendsMode = withFriends;
    // Reads PlayerCount, so the count has to be stored first.
    cmdOk_Click();
}

void frmMenu::cmdOk_Click()
{
    auto& vars = program().vars;
    vars.CurrentPlayer = 1;
    vars.ChosenPlayerCount = vars.PlayerCount;
    // Four players leave 3, and a lone player leaves 0.
    vars.PlayersBesidesSetter = Integer(vars.PlayerCount - 1);
    // The variables above are written first because form() runs the board's Form_Load within this
    // call. The board also has to exist before the menu unloads: with no window left,
    // Program::forget would quit the program.
    program().form<frmTrqMV>()->show();
    // Nothing may touch the menu after this: it is gone.
    unload();
}
