// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/frmNames.h"

#include "board/frmTrqMV.h"
#include "controls/colors.h"
#include "controls/focus.h"
#include "controls/fonts.h"
#include "controls/keycodes.h"
#include "controls/properties.h"
#include "program.h"

#include <QIcon>

#include <algorithm>

namespace {

constexpr int RowPitch = 600;
constexpr int ClientWidth = 3015;
// The window was drawn 6735 twips high outside for a client area of 6255: its title bar and
// borders took the difference, which the outer heights of the load include.
constexpr int TitleAndBorders = 480;
// The outer height reaches this far below the buttons' top.
constexpr int OuterHeightBelowButtons = 1215;
const QColor RowGrey = RGB(224, 224, 224);

constexpr int rowTop(int i) { return 120 + RowPitch * (i - 1); }

struct BoxLook {
    QColor text;
    QColor back;
};
const BoxLook Idle{RGB(192, 192, 192), Colors::White};
const BoxLook Focused{Colors::White, Colors::NormalBlue};
const BoxLook Hovered{Colors::White, Colors::HoverGreen};

void wear(TextBox* box, const BoxLook& look)
{
    box->setForeColor(look.text);
    box->setBackColor(look.back);
}

}

frmNames::frmNames(Program& program)
    : GameWindow(program, "frmNames", QSize(ClientWidth, 6255))
{
    setWindowTitle("JUGADORES:");
    setTitleButtons(TitleButtons::CloseOnly);
    // A tool window stays out of the task bar.
    setWindowFlag(Qt::Tool);
    openAt(QPoint(13140, 4755));

    for (int i = 1; i <= PlayerSlots; ++i)
        createRow(i);
    cmdOk = new PushButton(client(), "cmdOk", {120, 5520, 2295, 495}, "ACEPTAR");
    cmdOk->setBackColor(Colors::White);
    cmdOk->setFont(Fonts::font(Fonts::Calibri, 15.75));
    cmdChange = new PushButton(client(), "cmdChange", {2400, 5520, 495, 495});
    cmdChange->setBackColor(Colors::White);
    cmdChange->setIcon(QIcon(":/swap.png"));
    cmdChange->setIconSize(cmdChange->size() - QSize(6, 6));
    cmdChange->setTip(" Cambiar Posiciones ");

    // The name boxes, "ACEPTAR", the tick boxes, the swap.
    QWidget* previous = txtPlayer[1];
    const auto next = [&previous](QWidget* widget) {
        setTabOrder(previous, widget);
        previous = widget;
    };
    for (int i = 2; i <= PlayerSlots; ++i)
        next(txtPlayer[i]);
    next(cmdOk);
    for (int i = 1; i <= PlayerSlots; ++i)
        next(Check[i]);
    next(cmdChange);

    connectHandlers();
}

void frmNames::createRow(int i)
{
    nameRow[i] = new Frame(client(), QString("Frame(%1)").arg(i), {120, rowTop(i), 2775, 495}, RowGrey);
    nameRow[i]->setVisible(i == 1);
    checkFrame[i] = new Shape(nameRow[i], QString("Shape%1").arg(i), {2280, 0, 495, 495});
    txtPlayer[i] = new TextBox(nameRow[i], QString("txtPlayer(%1)").arg(i), {0, 0, 2295, 495});
    txtPlayer[i]->setText(defaultPlayerName(i));
    txtPlayer[i]->setAlignment(Qt::AlignCenter);
    txtPlayer[i]->setMaxLength(10);
    txtPlayer[i]->setFont(Fonts::rounded(18));
    wear(txtPlayer[i], Idle);
    Check[i] = new CheckBox(nameRow[i], QString("Check(%1)").arg(i), {2430, 120, 255, 255}, {});
    Check[i]->setBackColor(RowGrey);
}

void frmNames::connectHandlers()
{
    for (int i = 1; i <= PlayerSlots; ++i) {
        connect(txtPlayer[i], &TextBox::GotFocus, this, [this, i] { txtPlayer_GotFocus(i); });
        connect(txtPlayer[i], &TextBox::LostFocus, this, [this, i] { txtPlayer_LostFocus(i); });
        connect(txtPlayer[i], &TextBox::MouseMove, this, [this, i] { txtPlayer_MouseMove(i); });
        txtPlayer[i]->KeyPress = [this, i](int& key) { txtPlayer_KeyPress(i, key); };
        connect(Check[i], &CheckBox::Click, this, [this, i] { Check_Click(i); });
    }
    connect(cmdOk, &QPushButton::clicked, this, &frmNames::cmdOk_Click);
    connect(cmdOk, &PushButton::MouseMove, this, &frmNames::cmdOk_MouseMove);
    connect(cmdChange, &QPushButton::clicked, this, &frmNames::cmdChange_Click);
}

void frmNames::Form_Load()
{
    const auto& vars = program().vars;
    for (int i = 1; i <= PlayerSlots; ++i) {
        if (!vars.PlayerName[i].isEmpty())
            txtPlayer[i]->setText(vars.PlayerName[i]);
    }
    int buttonsTop = rowTop(2);
    if (vars.FriendsMode) {
        for (int i = 1; i <= std::min<int>(vars.PlayerCount, PlayerSlots); ++i) {
            nameRow[i]->show();
            buttonsTop = rowTop(i) + RowPitch;
        }
    }
    placeButtons(buttonsTop);
    m_outerHeight = buttonsTop + OuterHeightBelowButtons;
    setClientHeight(m_outerHeight - TitleAndBorders);
    giveFocus(txtPlayer[1]);
}

void frmNames::placeButtons(int top)
{
    for (PushButton* button : {cmdOk, cmdChange})
        button->move(button->x(), px(top));
}

void frmNames::Form_Unload(bool& cancel)
{
    Q_UNUSED(cancel);
    program().form<frmTrqMV>()->takeFocusBack();
}

void frmNames::txtPlayer_GotFocus(int i)
{
    FocusedRow = Integer(i);
    wear(txtPlayer[i], Focused);
    // Only the row's own default name makes way for typing; another row's stays a name.
    if (txtPlayer[i]->text() == defaultPlayerName(i))
        txtPlayer[i]->clear();
}

void frmNames::txtPlayer_LostFocus(int i)
{
    wear(txtPlayer[i], Idle);
    if (txtPlayer[i]->text().isEmpty())
        txtPlayer[i]->setText(defaultPlayerName(i));
}

void frmNames::txtPlayer_KeyPress(int i, int& keyAscii)
{
    if (keyAscii != KeyCodes::Enter)
        return;
    keyAscii = KeyCodes::None;
    if (i < PlayerSlots && Visible(nameRow[i + 1])) {
        giveFocus(txtPlayer[i + 1]);
        return;
    }
    // A click on "ACEPTAR" takes the focus from the box before it stores, which gives an
    // emptied box its default name back; Enter keeps the focus, so it applies that rule itself.
    txtPlayer_LostFocus(i);
    cmdOk_Click();
}

void frmNames::txtPlayer_MouseMove(int i)
{
    cmdOk->setBackColor(Colors::White);
    if (i != FocusedRow)
        wear(txtPlayer[i], Hovered);
}

void frmNames::cmdOk_MouseMove()
{
    cmdOk->setBackColor(Colors::NormalBlue);
    AllGris();
}

void frmNames::Form_MouseMove()
{
    cmdOk->setBackColor(Colors::White);
    AllGris();
}

void frmNames::AllGris()
{
    for (int i = 1; i <= PlayerSlots; ++i) {
        if (i != FocusedRow)
            wear(txtPlayer[i], Idle);
    }
}

int frmNames::tickedCount() const
{
    int ticked = 0;
    for (int i = 1; i <= PlayerSlots; ++i)
        ticked += Check[i]->value() ? 1 : 0;
    return ticked;
}

void frmNames::Check_Click(int i)
{
    FocusedRow = 0;
    // A third tick is taken back at once; unticking it runs this again, which then finds two.
    if (tickedCount() > 2)
        Check[i]->setValue(false);
}

void frmNames::cmdChange_Click()
{
    FocusedRow = 0;
    int first = 0;
    int last = 0;
    for (int i = 1; i <= PlayerSlots; ++i) {
        if (Check[i]->value()) {
            first = first ? first : i;
            last = i;
        }
    }
    if (first == last)
        return;
    const QString firstName = txtPlayer[first]->text();
    txtPlayer[first]->setText(txtPlayer[last]->text());
    txtPlayer[last]->setText(firstName);
}

void frmNames::cmdOk_Click()
{
    auto& vars = program().vars;
    // Every row, shown or not: hidden rows hold the names they were loaded with.
    for (int i = 1; i <= PlayerSlots; ++i)
        vars.PlayerName[i] = txtPlayer[i]->text();
    program().form<frmTrqMV>()->showCurrentPlayer();
    unload();
}
