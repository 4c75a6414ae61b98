// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_selection/frmWord1.h"

#include "board/frmTrqMV.h"
#include "board/phrase_rules.h"
#include "controls/colors.h"
#include "controls/fonts.h"
#include "controls/keycodes.h"
#include "controls/properties.h"
#include "program.h"
#include "word_selection/board_handover.h"

#include <algorithm>

namespace {

// Each place is left, top, width and height in twips. Neighbours overlap by 15: the left band ends
// at 1815 where the blue strip starts at 1800, and the next button ends at 7215 where the
// other-word button starts at 7200.
const WordDialog::Places Layout{
    .client = {9135, 2175},
    .upperBand = {0, 0, 9135, 975},
    .phraseBox = {120, 360, 8880, 465},
    .leftBand = {0, 960, 1815, 1215},
    .blueStrip = {1800, 960, 7335, 1215},
    .themeFrame = {1920, 1680, 5775, 375},
    .themeLabel = {2280, 1740, 4575, 255},
    .themeTitle = {120, 1740, 1410, 255},
    .previous = {1920, 1680, 375, 375},
    .next = {6840, 1680, 375, 375},
    .otherWord = {7200, 1680, 615, 375},
    .ok = {7920, 1680, 1095, 375},
};

// The box starts hidden because it belongs to the drawn mode; showModeControls brings it up.
CheckBox* whiteCheckBox(QWidget* area, const QString& name, Twips place, const QString& caption, const QString& tip)
{
    auto* box = new CheckBox(area, name, place, caption);
    box->setBackColor(Colors::White);
    box->setFont(Fonts::rounded(9.75));
    box->setTip(tip);
    box->hide();
    return box;
}

OptionButton* whiteOption(QWidget* area, const QString& name, Twips place, const QString& caption)
{
    auto* option = new OptionButton(area, name, place, caption);
    option->setBackColor(Colors::White);
    option->setFont(Fonts::rounded(12));
    return option;
}

}

// The base constructor runs first, so createControls can restyle and restack the shared controls.
// The handlers are connected last, so the values set while building, such as the tick of Option1,
// run none of them.
frmWord1::frmWord1(Program& program)
    : WordDialog(program, "frmWord1", Layout, ThemeDraw::ZeroStandsFor::LastTheme)
{
    createControls();
    connectHandlers();
}

void frmWord1::createControls()
{
    QWidget* area = client();
    Shape1->hide();
    Shape2->stackUnder(shpFond);
    for (QWidget* drawnOnly : std::initializer_list<QWidget*>{lblTheme, cmdIzq, cmdDer, cmdOther})
        drawnOnly->hide();

    // Back to front, over the shared controls.
    Line2 = new Line(area, "Line2", QLine(0, 1560, 1800, 1560));
    Line2->setColor(Colors::White);
    lblCartel1 = new Label(area, "lblCartel1", {120, 1140, 1485, 255}, "EL MODO ES:");
    lblCartel1->setOpaque(false);
    lblCartel1->setForeColor(Colors::White);
    lblCartel1->setFont(Fonts::rounded(11.25));
    Line1 = new Line(area, "Line1", QLine(9120, 1560, 1800, 1560));
    lblLettersLimit = new Label(area, "lblLettersLimit", {6960, 90, 2010, 225}, "CARACTERES: 42/42");
    lblLettersLimit->setOpaque(false);
    lblLettersLimit->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblLettersLimit->setFont(Fonts::rounded(9.75));
    Timer1 = new Timer(this, "Timer1", 10, true);
    Check1 = whiteCheckBox(area, "Check1", {7920, 90, 1095, 255}, "VISIBLE", " La Frase Es Visible ");
    Option1 = whiteOption(area, "Option1", {1920, 1080, 3495, 375}, "LIBRE");
    Option1->setValue(true);
    Option2 = whiteOption(area, "Option2", {5520, 1080, 3495, 375}, "AL AZAR");
    Check2 = whiteCheckBox(area, "Check2", {6240, 90, 1575, 255}, "PARTICIPAR", " Participar En El Juego ");
    txtTheme = new TextBox(area, "txtTheme", {2040, 1740, 5535, 270});
    txtTheme->setText(NoTheme);
    txtTheme->setMaxLength(MaxPhraseLength);
    txtTheme->setFrame(false);
    txtTheme->setAlignment(Qt::AlignCenter);
    txtTheme->setForeColor(RGB(0, 0, 64));
    txtTheme->setFont(Fonts::rounded(12));
    // The theme row's buttons lie over the theme box, which "AL AZAR" hides.
    for (QWidget* button : std::initializer_list<QWidget*>{cmdIzq, cmdDer, cmdOther})
        button->raise();
}

void frmWord1::connectHandlers()
{
    connect(Option1, &OptionButton::Click, this, &frmWord1::Option1_Click);
    connect(Option2, &OptionButton::Click, this, &frmWord1::Option2_Click);
    connect(Check1, &CheckBox::Click, this, &frmWord1::Check1_Click);
    connect(Check2, &CheckBox::Click, this, &frmWord1::Check2_Click);
    connect(Timer1, &Timer::tick, this, &frmWord1::Timer1_Timer);
    connect(txtTheme, &TextBox::Change, this, &frmWord1::txtTheme_Change);
    connect(txtTheme, &TextBox::GotFocus, this, &frmWord1::txtTheme_GotFocus);
    connect(txtTheme, &TextBox::LostFocus, this, &frmWord1::txtTheme_LostFocus);
    connect(txtTheme, &TextBox::DblClick, this, &frmWord1::txtTheme_DblClick);
    // The handler takes the key by reference, so that it can swap it for another or for None.
    txtTheme->KeyPress = [this](int& key) { txtTheme_KeyPress(key); };
    connect(txtWord, &TextBox::Change, this, &frmWord1::txtWord_Change);
    connect(txtWord, &TextBox::DblClick, this, &frmWord1::txtWord_DblClick);
    txtWord->KeyPress = [this](int& key) { txtWord_KeyPress(key); };
}

// The saved theme goes into the title and the theme box before a mode is chosen, because the mode
// handlers work on those controls and on ThemeCaption.
void frmWord1::Form_Load()
{
    auto& vars = program().vars;
    applyLoadColours();
    if (vars.SetterPlays)
        Check2->setValue(true);
    showThemeInCaption(vars.ThemeCaption);
    // The box's limit binds typing only: a longer theme retyped on the board comes in whole.
    txtTheme->setMaxLength(std::max<int>(MaxPhraseLength, vars.ThemeCaption.size()));
    txtTheme->setText(vars.ThemeCaption.isEmpty() ? NoTheme : vars.ThemeCaption);
    Tema();
    // Option1 has been ticked since createControls, so its handler is called directly instead of
    // through a change of value.
    if (vars.AutoWord || vars.RandomWord)
        Option2->setValue(true);
    else
        Option1_Click();
}

// Enters the drawn mode, both for the option button and, through cmdOther_Click, for another word
// in the same mode. Only the second sets KeepVisible, which spares the "VISIBLE" tick for this one
// call.
void frmWord1::Option2_Click()
{
    auto& vars = program().vars;
    if (!KeepVisible)
        Check1->setValue(false);
    KeepVisible = false;
    SetterSawWord = false;
    // Must be set before the draw: while it is off, txtWord_Change takes any new text for the
    // player's own and would overwrite TypedPhrase.
    vars.RandomWord = true;
    showModeControls(true);
    drawWord();
}

void frmWord1::Option1_Click()
{
    auto& vars = program().vars;
    // RandomWord still tells the mode being left: unticked, "VISIBLE" now shows the drawn word.
    Check1->setValue(true);
    Check2->setValue(false);
    // Coming from the drawn mode, ThemeCaption gives way to the theme the player typed, with
    // NoTheme stored as an empty string. On a load in free mode RandomWord is already off and the
    // caption stays as it is.
    if (vars.RandomWord)
        vars.ThemeCaption = txtTheme->text() == NoTheme ? QString() : txtTheme->text();
    showThemeInCaption(vars.ThemeCaption);
    vars.RandomWord = false;
    showModeControls(false);
    // TypedPhrase stood still while words were drawn, so the player's earlier phrase comes back.
    txtWord->setText(TypedPhrase);
}

void frmWord1::showModeControls(bool drawn)
{
    for (QWidget* drawnOnly : std::initializer_list<QWidget*>{Check1, Check2, cmdIzq, cmdDer, cmdOther, lblTheme})
        drawnOnly->setVisible(drawn);
    txtTheme->setVisible(!drawn);
    // A drawn word cannot be edited; a typed one can.
    txtWord->setEnabled(!drawn);
    lblLettersLimit->setVisible(!drawn);
}

void frmWord1::showThemeInCaption(const QString& theme)
{
    setWindowTitle("Tema: " + (theme.isEmpty() ? NoTheme : theme));
}

// A word in view and taking part exclude each other, so a visible word locks Check2. The mark for
// a seen word is set only in the drawn mode, as a typed phrase is known to its setter anyway, and
// hiding the word again does not clear it.
void frmWord1::Check1_Click()
{
    const bool visible = Check1->value();
    Check2->setEnabled(!visible);
    txtWord->setMasked(!visible);
    if (visible && program().vars.RandomWord)
        SetterSawWord = true;
}

void frmWord1::Check2_Click()
{
    const bool takesPart = Check2->value();
    if (!SetterSawWord) {
        // A setter who takes part must not see the word.
        if (takesPart)
            Check1->setValue(false);
        // Locked while the setter takes part, so the word cannot be uncovered without giving up
        // the part first.
        Check1->setEnabled(!takesPart);
    } else if (takesPart) {
        program().messages().warning(this, "No puede participar en el juego una vez que ya vio la palabra seleccionada.");
        // This runs the handler again with the box unticked; as SetterSawWord is set, that second
        // pass does nothing.
        Check2->setValue(false);
    }
}

void frmWord1::cmdOther_Click()
{
    // Set before the call, which reads the flag and clears it again.
    KeepVisible = true;
    Option2_Click();
}

// Polls the controls instead of following their signals, so the counter, the OK button and
// SetterPlays catch up at the next tick after a change.
void frmWord1::Timer1_Timer()
{
    lblLettersLimit->setCaption(QString("CARACTERES: %1/42").arg(txtWord->text().size()));
    cmdOk->setEnabled(phraseMayBeHandedOver());
    program().vars.SetterPlays = Check2->value();
}

// The empty test comes first because front() needs at least one character. "SOL" and "SOL " pass,
// " SOL" and an empty box do not.
bool frmWord1::phraseMayBeHandedOver() const
{
    const QString phrase = txtWord->text();
    return !phrase.isEmpty() && phrase.front() != u' ';
}

void frmWord1::Timer2_Timer()
{
    // The automatic OK asks what the button and Enter ask, and gives up on a refused phrase.
    if (!program().vars.AutoWord || m_automaticOkRefused || !phraseMayBeHandedOver()
        || !BoardHandover::automaticPressAllowed())
        return;
    // Without this mark a refused phrase would be handed over again at every tick. txtWord_Change
    // lifts it once the text is different.
    if (!handOver())
        m_automaticOkRefused = true;
}

void frmWord1::txtTheme_Change()
{
    // An empty box shows as NoTheme in the title, so clearing it on focus leaves the title the
    // same.
    showThemeInCaption(txtTheme->text());
}

// NoTheme acts as a placeholder: it leaves when the box takes the focus, and txtTheme_LostFocus
// puts it back if nothing was typed.
void frmWord1::txtTheme_GotFocus()
{
    if (txtTheme->text() == NoTheme)
        txtTheme->clear();
}

void frmWord1::txtTheme_LostFocus()
{
    if (txtTheme->text().isEmpty())
        txtTheme->setText(NoTheme);
}

void frmWord1::txtTheme_DblClick()
{
    txtTheme->clear();
}

void frmWord1::txtTheme_KeyPress(int& keyAscii)
{
    // Enter counts only while OK is enabled, which is the state Timer1_Timer last set. The key is
    // blanked before the click, so the box has nothing left to handle.
    if (keyAscii == KeyCodes::Enter && Enabled(cmdOk)) {
        keyAscii = KeyCodes::None;
        cmdOk_Click();
    }
}

void frmWord1::txtWord_Change()
{
    // New text earns the automatic OK a new try.
    m_automaticOkRefused = false;
    if (!program().vars.RandomWord)
        TypedPhrase = txtWord->text();
}

void frmWord1::txtWord_DblClick()
{
    txtWord->clear();
}

void frmWord1::txtWord_KeyPress(int& keyAscii)
{
    if (keyAscii == KeyCodes::Enter && Enabled(cmdOk)) {
        keyAscii = KeyCodes::None;
        cmdOk_Click();
        return;
    }
    // Every other key goes through the filter, as does an Enter pressed while OK is disabled.
    keyAscii = Verificar_Tecla(keyAscii);
}

int frmWord1::Verificar_Tecla(int Tecla_Presionada)
{
    // The filter learns only whether the box is empty, not where the caret stands: a key typed in
    // front of existing text does not count as the first.
    return PhraseRules::filterKey(Tecla_Presionada, txtWord->text().isEmpty());
}
