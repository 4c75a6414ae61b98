// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/keyboard_link.h"
#include "controls/buttons.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/menu_item.h"
#include "controls/properties.h"
#include "controls/shape.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "game_window.h"
#include "platform/sound_player.h"
#include "state/flag.h"
#include "state/indexed_array.h"

#include <QListWidget>
#include <QPointer>

struct BoardColors;
struct FigureGeometry;

inline constexpr int LetterCells = 42;
inline constexpr int StrikeBoxes = 8;
inline constexpr int SoundTimers = 6;

// The captions that hold a game's state: the rules write them, and the board's readers
// (isWon, offersJugar) ask them.
namespace BoardCaption {
// The big button: no game placed yet; a game handed over, which its Click clears.
inline const QString Jugar = QStringLiteral("JUGAR");
inline const QString NuevoJuego = QStringLiteral("NUEVO JUEGO");
// The status line of a won game.
inline const QString Salvado = QStringLiteral("¡SALVADO!");
}

// The board on which every game is played: the letter cells, the strike boxes and the
// gallows, the three input boxes, the player banner and the menu. Much of a game's state
// lives in its controls (tried letters, strike boxes, the big button's caption); other
// windows act on the board and ask about that state only through the methods below.
class frmTrqMV : public GameWindow {
    Q_OBJECT
public:
    explicit frmTrqMV(Program& program);

    // Top row: input and strikes.
    TextBox* txtLetter;
    Line* Line8;
    Label* lblKey;
    Shape* shpPaso3;
    Shape* Shape12;
    OkButton* cmdOk;
    Shape* shpPaso4;
    Shape* Shape13;
    IndexedArray<Label*, 1, StrikeBoxes> lblStrike;
    IndexedArray<Shape*, 1, StrikeBoxes> strikeFrame; // Shape1 to Shape8
    Label* lblPlayer2;
    Label* lblPlayer;
    Shape* shpPlayer;

    // Separators.
    Line* Line1;
    Line* Line2;

    // Gallows panel.
    PushButton* cmdVoz;
    Label* lblStatus;
    Shape* Shape9;
    Label* lblMono;
    Shape* Shape16;
    Shape* Palo2;
    Shape* Palo1;
    Line* lnPalo1;
    Line* Line7;
    Line* Line9;
    Shape* Plataforma;
    Line* LnSoga1;
    Line* LnSoga2;
    Shape* prt1;
    Label* prt7;
    Line* Line4;
    Line* Line5;
    Line* Line6;
    Line* prt2;
    Line* prt3;
    Line* prt4;
    Line* prt5;
    Line* prt6;
    Shape* prt8;

    // Game area.
    Shape* shpGame;
    Label* lblTheme;
    TextBox* txtTheme;
    Label* lblTema;
    Label* lblShape;
    Line* Line3;
    Frame* frmeAnswer;
    TextBox* txtWord;
    PushButton* cmdCancel;
    Label* lblRe;
    Label* lblWords;
    IndexedArray<Label*, 1, LetterCells> lblLetter;
    IndexedArray<Line*, 1, LetterCells> lnLetter;
    Label* lblGame;
    PushButton* cmdGame;
    Shape* shpPaso1;
    Shape* Shape15;

    // The hidden frame: controls that hold state or run a step when code clicks them.
    Frame* Frame2;
    PushButton* cmdReLetra;
    PushButton* cmdWin;
    PushButton* cmdStrikes;
    PushButton* cmdMore;
    QListWidget* List1;
    PushButton* cmdON;
    PushButton* cmdOFF;
    Label* txtAlfa;

    // Timers.
    Timer* tmrTrelquin;
    Timer* tmrPermit;
    Timer* tmrWord;
    Timer* tmrDiseño;
    Timer* tmrSusp;
    Timer* tmrStrike;
    IndexedArray<Timer*, 1, SoundTimers> tmrSound;

    // Menus.
    MenuItem* mnuMenuNew;
    MenuItem* mnuKeyBoard;
    MenuItem* mnuMenuBack;
    MenuItem* mnuMenuExit;
    MenuItem* mnuMenuLessons;
    MenuItem* mnuSounds;
    MenuItem* mnuMenuAuto;
    MenuItem* mnuMenuTime;
    MenuItem* mnuNames;
    MenuItem* mnuMenuColors;
    MenuItem* mnuHelpAyuda;
    MenuItem* mnuHelpAbout;

    // The board's own state.
    IndexedArray<QByteArray, 1, SoundClipCount> SoundClips; // read once per load, played from memory
    int RevealedCount = 0;
    int LetterHit = 0;
    bool LetterRepeated = false;

    // What the other windows ask of the board.
    // A word dialog hands over a game: the board's controls for a running game under the
    // theme ThemeCaption, the start sound, the keyboard's keys and the step "type a character".
    void startGame();
    // The theme box takes a theme, with what its Change does, as typing it there would.
    void enterTheme(const QString& theme);
    // A dialog that disabled the board has closed: the board takes input and the focus again.
    void takeFocusBack();
    // The board becomes the active window, unless it cannot take the focus: while a dialog
    // keeps it disabled, that dialog becomes the active window instead; a board not shown is
    // left alone.
    void takeFocusWhenAble();
    // The next key typed goes to the letter box.
    void focusLetterBox();
    // The current player's name on the banner, and how many play in its tooltips.
    void showCurrentPlayer();
    // The picture behind the board, drawn from the top-left corner; a null picture removes it.
    void showBackground(const QImage& picture);
    // The keyboard window has closed: "Mostrar teclado" opens it again.
    void offerKeyboard();
    // A key of the keyboard window: its character is the next guess, which OK evaluates at
    // once, and the keyboard window keeps the focus.
    void guessFromKeyboard(const QString& character);
    // The keyboard window's "!": the answer strip opens and takes the focus.
    void openAnswerStrip();
    const QImage& background() const { return client()->picture(); }
    // The area that the background covers, from the top-left corner.
    QSize backgroundSize() const { return client()->size(); }
    // The keyboard window beside the board, which the board keeps up to date.
    KeyboardLink& keyboard() { return m_keyboard; }

    // What the board's captions say about the game.
    QString triedCharacters() const { return txtAlfa->caption(); }
    int strikeCount() const;
    bool isWon() const { return lblGame->caption() == BoardCaption::Salvado; }
    // The eighth strike box is filled: the game is lost, though the death shows only at the
    // gallows' next tick.
    bool isLost() const { return isStrikeFilled(StrikeBoxes); }
    // No game is running and none is over: the big button starts one.
    bool offersJugar() const { return cmdGame->text() == BoardCaption::Jugar; }

    // Window events.
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyPress(int& keyAscii) override;

    // Reset, phrase layout and the big button.
    void Nuevo();
    void mnuMenuNew_Click();
    void cmdGame_Click();
    void tmrWord_Timer();

    // Guesses, strikes, the win and turns.
    void cmdOk_Click();
    void cmdReLetra_Click();
    void cmdStrikes_Click();
    void cmdWin_Click();
    void Analiza();
    void cmdMore_Click();
    void cmdCancel_Click();
    void lblPlayer_Click();
    void lblPlayer2_Click();
    void tmrPermit_Timer();

    // The gallows figure and the death display.
    void tmrTrelquin_Timer();
    void tmrStrike_Timer();
    // Puts the figure back where the window was drawn with it, with the "- -" face.
    void putFigureBack();

    // The three input boxes.
    void txtLetter_GotFocus();
    void txtLetter_KeyPress(int& keyAscii);
    void txtTheme_Change();
    void txtTheme_GotFocus();
    void txtTheme_KeyPress(int& keyAscii);
    void txtTheme_LostFocus();
    void txtTheme_DblClick();
    void txtWord_KeyPress(int& keyAscii);
    void txtWord_DblClick();
    // The key filter of the answer box: the code when the key may be typed, else 0.
    int Verificar_Tecla(int Tecla_Presionada);

    // Reads the settings file into the shared variables and the background picture; false
    // when the read failed, which the status square shows.
    bool readSettings();
    // Settings lines 3 to 11 applied to the shared variables; false when line 11 is no number.
    bool ConfLoad();

    // The board's presentation, polled from the shared variables: the step hints, the letter
    // cells' style and the status line's animation.
    void Pasos();
    void tmrDiseño_Timer();
    void tmrSusp_Timer();
    void tmrSound_Timer(int clip);
    void Reproducir_Sonido(SoundClip clip);

    // Menu commands that the board hands on to other windows.
    void lblKey_Click();
    void lblTheme_Click();
    void cmdVoz_Click();
    void mnuKeyBoard_Click();
    void mnuMenuBack_Click();
    void mnuMenuExit_Click();
    void mnuMenuLessons_Click();
    void mnuSounds_Click();
    void mnuMenuAuto_Click();
    void mnuMenuTime_Click();
    void mnuNames_Click();
    void mnuMenuColors_Click();
    void mnuHelpAyuda_Click();
    void mnuHelpAbout_Click();

    // Hover colours: a clickable part takes its colour in its own MouseMove, and a move over
    // the bare window gives the hover colours back their resting ones.
    void Form_MouseMove() override;
    void cmdGame_MouseMove();
    void cmdOk_MouseMove();
    void lblKey_MouseMove();
    void lblPlayer_MouseMove();
    void lblPlayer2_MouseMove();
    void lblShape_MouseMove();
    void txtTheme_MouseMove();

private:
    // A strike box holds a missed character; the empty text marks a free box.
    bool isStrikeFilled(int box) const { return !lblStrike[box]->caption().isEmpty(); }
    void createTopRow();
    void createGallowsPanel();
    void createGameArea();
    void createHiddenFrame();
    void createTimers();
    void createMenus();
    void connectHandlers();
    void connectHoverHandlers();
    void setSeparatorColor(const QColor& color);
    // An option's click: the check mark flips, the flag follows it, the settings are saved.
    void toggleOption(MenuItem* item, Flag& flag);
    void guessCharacter();
    void guessPhrase();
    // Hides the answer strip, its title and the keyboard's overlay, and empties the answer box.
    void closeAnswerStrip();
    void armSound(SoundClip clip);
    void showSpeakerLook(bool soundsOn);
    void paintBoard(const BoardColors& colors);
    // What the win and the death have in common: no input until the board is cleared.
    void finishGame();
    void showWin();
    void showDeath();
    void placeFigure(const FigureGeometry& figure);
    // A word dialog or the names dialog opens over the board, which it has disabled: the
    // dialog stays above the board, and the player is at the dialog until it closes.
    void openDialog(Form* dialog);

    KeyboardLink m_keyboard{*this};
    QPointer<Form> m_openDialog;
};
