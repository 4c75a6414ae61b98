// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/line.h"
#include "word_selection/word_dialog.h"

// The word dialog for play with friends. The player whose turn it is sets the phrase: typed in
// "LIBRE", with a theme of his own, or drawn in "AL AZAR", where he may look at the word
// ("VISIBLE") or guess with the others ("PARTICIPAR"), but not both. A setter who does not
// take part sits the game out at the end of the turn order.
class frmWord1 : public WordDialog {
    Q_OBJECT
public:
    explicit frmWord1(Program& program);

    // Front to back, besides the controls that both word dialogs share.
    TextBox* txtTheme;
    CheckBox* Check2;
    OptionButton* Option2;
    OptionButton* Option1;
    CheckBox* Check1;
    Timer* Timer1;
    Label* lblLettersLimit;
    Line* Line1;
    Label* lblCartel1;
    Line* Line2;

    // The dialog's own state; each opening builds the dialog afresh.
    QString TypedPhrase;        // the phrase last typed in "LIBRE", which "LIBRE" puts back
    bool KeepVisible = false;   // the next "AL AZAR" leaves "VISIBLE" as it is
    bool SetterSawWord = false; // the setter looked at the word drawn last

    void Form_Load() override;
    void Option1_Click();
    void Option2_Click();
    void Check1_Click();
    void Check2_Click();
    void cmdOther_Click() override;
    void cmdOk_Click() override;
    void Timer1_Timer();
    void Timer2_Timer() override;
    void txtTheme_Change();
    void txtTheme_GotFocus();
    void txtTheme_LostFocus();
    void txtTheme_DblClick();
    void txtTheme_KeyPress(int& keyAscii);
    void txtWord_Change();
    void txtWord_DblClick();
    void txtWord_KeyPress(int& keyAscii);
    // The key filter of the phrase box: the code when the key may be typed, else 0.
    int Verificar_Tecla(int Tecla_Presionada);

private:
    // What the theme box shows while no theme is typed.
    static inline const QString NoTheme = "(Ninguno)";

    void createControls();
    void connectHandlers();
    // The controls of "AL AZAR" shown, those of "LIBRE" hidden, or the other way round.
    void showModeControls(bool drawn);
    // "Tema: " and the theme, or "Tema: (Ninguno)" for none.
    void showThemeInCaption(const QString& theme);
    // OK is offered for a phrase that is not empty and does not start with a blank.
    bool phraseMayBeHandedOver() const;
    // The OK: false when the phrase was refused and the dialog stays open.
    bool handOver();
    // The theme that goes to the board with the phrase.
    QString themeOfGame(const QString& setter) const;

    // An automatic OK that was refused is not repeated for the same phrase.
    bool m_automaticOkRefused = false;
};
