// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/buttons.h"
#include "controls/label.h"
#include "controls/shape.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "game_window.h"
#include "word_selection/theme_draw.h"

// What the two word dialogs have in common: the phrase box in the upper band, the theme row
// ("<", the theme, ">", "Otra Palabra" and "OK") on the blue strip below, the theme browsing,
// the hover colours of OK, and the board taking over again when the dialog closes.
class WordDialog : public GameWindow {
    Q_OBJECT
public:
    // Where the shared controls lie in each dialog, in twips.
    struct Places {
        QSize client;
        Twips upperBand;  // Shape1
        Twips phraseBox;  // txtWord
        Twips leftBand;   // Shape2
        Twips blueStrip;  // shpFond
        Twips themeFrame; // shpTheme
        Twips themeLabel; // lblTheme
        Twips themeTitle; // lblCartel2
        Twips previous;   // cmdIzq
        Twips next;       // cmdDer
        Twips otherWord;  // cmdOther
        Twips ok;         // cmdOk
    };

    // Front to back, as they lie on the window.
    PushButton* cmdOther;
    PushButton* cmdDer;
    PushButton* cmdIzq;
    TextBox* txtWord;
    Timer* Timer2;
    PushButton* cmdOk;
    Label* lblTheme;
    Shape* shpTheme;
    Label* lblCartel2;
    Shape* Shape2;
    Shape* shpFond;
    Label* Label1;
    Shape* Shape1;

    // Shows the chosen theme in the theme label; rewrites the settings file.
    void Tema();
    void cmdDer_Click();
    void cmdIzq_Click();
    virtual void cmdOther_Click() = 0;
    virtual void cmdOk_Click() = 0;
    virtual void Timer2_Timer() = 0;
    void cmdOk_MouseMove();
    void Form_MouseMove() override;
    void Form_Unload(bool& cancel) override;

protected:
    WordDialog(Program& program, const QString& name, const Places& places, ThemeDraw::ZeroStandsFor zero);

    // The colours that the load gives OK and the blue strip in place of the design's.
    void applyLoadColours();
    // The draw of a word into the phrase box, as this dialog draws behind "????".
    void drawWord();

private:
    ThemeDraw::ZeroStandsFor m_zero;
};

