// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/frmTrqMV.h"

#include "board/board_colors.h"
#include "board/figure_geometry.h"
#include "controls/colors.h"
#include "controls/fonts.h"
#include "state/basVariables.h"

#include <QMenuBar>

namespace {

// The array counts from 0 and the strike boxes from 1, so box k takes entry k - 1.
const QString ToolTipStrike[StrikeBoxes] = {" Primer Error ", " Segundo Error ", " Tercer Error ", " Cuarto Error ",
                                            " Quinto Error ", " Sexto Error ", " Séptimo Error ", " Octavo Error "};

// Three rows of 14 letter cells, 600 twips apart across and 720 down.
Twips cellPlace(int cell)
{
    // Cell 16 has 15 % 14 = 1 and 15 / 14 = 1, so it stands at 4200 across and 2880 down. A cell
    // is 495 twips wide, which leaves a gap of 105 to its neighbour.
    return {3600 + 600 * ((cell - 1) % 14), 2160 + 720 * ((cell - 1) / 14), 495, 495};
}

// Gives back the label it was handed, so that creating and styling fit in one expression.
Label* whiteOnHighlight(Label* label, double points)
{
    label->setForeColor(Colors::White);
    label->setBackColor(Colors::Highlight);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(Fonts::rounded(points));
    return label;
}

// Hint frames start hidden; each is drawn slightly outside the control it points at, so it
// surrounds that control and does not cover it.
Shape* hintFrame(QWidget* parent, const QString& name, Twips place, int width)
{
    auto* frame = new Shape(parent, name, place);
    frame->setBorderColor(RGB(0, 0, 255));
    frame->setBorderWidth(width);
    frame->hide();
    return frame;
}

Shape* filledBox(QWidget* parent, const QString& name, Twips place, const QColor& fill, int border)
{
    auto* box = new Shape(parent, name, place);
    box->setFillColor(fill);
    box->setBorderWidth(border);
    return box;
}

Line* coloredLine(QWidget* parent, const QString& name, QLine ends, int width, const QColor& color)
{
    auto* line = new Line(parent, name, ends, width);
    line->setColor(color);
    return line;
}

// Hides a line and returns it, so it can wrap a creation call for the parts that must not show
// yet.
Line* hiddenLine(Line* line)
{
    line->hide();
    return line;
}

}

frmTrqMV::frmTrqMV(Program& program)
    : GameWindow(program, "frmTrqMV", QSize(12255, 5295))
{
    setWindowTitle("TRELQUIN MIRVANE");
    setTitleButtons(TitleButtons::MinimiseAndClose);
    // Lower-lying controls first: labels, shapes and lines, then buttons, boxes and frames.
    createGameArea();
    // Sibling widgets created later lie above earlier ones, so the order of these calls, and of
    // the statements inside them, decides what covers what. The connecting calls come last because
    // they need the pointers that the create calls fill in.
    createGallowsPanel();
    createTopRow();
    createHiddenFrame();
    createTimers();
    createMenus();
    connectHandlers();
    connectHoverHandlers();
}

void frmTrqMV::createTopRow()
{
    QWidget* area = client();
    for (int k = 1; k <= StrikeBoxes; ++k) {
        // The boxes are 735 wide but 720 apart, so neighbours share an edge of 15 twips. Box 8
        // starts at 3360 + 720 * 7 = 8400 and ends at 9135, just over the banner's left edge at
        // 9120.
        const Twips place{3360 + 720 * (k - 1), 120, 735, 735};
        lblStrike[k] = new Label(area, QString("lblStrike%1").arg(k), place);
        lblStrike[k]->setForeColor(Colors::White);
        lblStrike[k]->setBackColor(Colors::Highlight);
        lblStrike[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lblStrike[k]->setFont(Fonts::font(Fonts::Calibri, 27.75));
        lblStrike[k]->setTip(ToolTipStrike[k - 1]);
        strikeFrame[k] = new Shape(area, QString("Shape%1").arg(k), place);
    }
    // The banner is two labels: a strip from 120 to 255 and, over its lower edge, the name from
    // 240 to 855. Together they fill shpPlayer exactly, so both need the same colour and both take
    // clicks.
    lblPlayer2 = whiteOnHighlight(new Label(area, "lblPlayer2", {9120, 120, 3015, 135}), 21.75);
    lblPlayer = whiteOnHighlight(new Label(area, "lblPlayer", {9120, 240, 3015, 615}, defaultPlayerName(1)), 21.75);
    shpPlayer = new Shape(area, "shpPlayer", {9120, 120, 3015, 735});
    // The tab shares one outline, Shape12, with the letter box: txtLetter runs from 130 to 1050,
    // Line8 divides them at 1050, and the tab goes from 1060 to 1295.
    lblKey = whiteOnHighlight(new Label(area, "lblKey", {1060, 120, 235, 735}, "+"), 18);
    lblKey->setTip(" Mostrar Teclado ");
    Line8 = new Line(area, "Line8", QLine(1050, 110, 1050, 860));
    Shape12 = new Shape(area, "Shape12", {120, 110, 1195, 765});
    shpPaso3 = hintFrame(area, "shpPaso3", {90, 80, 1260, 825}, 3);
    Shape13 = new Shape(area, "Shape13", {1410, 110, 1730, 765});
    shpPaso4 = hintFrame(area, "shpPaso4", {1380, 80, 1785, 825}, 3);

    Line1 = coloredLine(area, "Line1", QLine(3240, 90, 3240, 5040), 5, Colors::Highlight);
    Line2 = coloredLine(area, "Line2", QLine(120, 960, 12120, 960), 5, Colors::Highlight);

    txtLetter = new TextBox(area, "txtLetter", {130, 120, 920, 735});
    // A guess is a single character; whole phrases are typed into txtWord instead.
    txtLetter->setMaxLength(1);
    txtLetter->setFrame(false);
    txtLetter->setAlignment(Qt::AlignCenter);
    txtLetter->setFont(Fonts::rounded(32.25));
    txtLetter->setTip(" Introduzca Una Letra o Número ");
    // Disabled from the start, so nothing can be typed here until the box is enabled for a guess.
    txtLetter->setEnabled(false);

    cmdOk = new OkButton(area, "cmdOk", {1430, 120, 1695, 735}, "OK");
    cmdOk->setForeColor(Colors::White);
    cmdOk->setBackColor(Colors::Highlight);
    cmdOk->setFont(Fonts::rounded(15.75));
    cmdOk->setTip(" Aceptar Letra, Número o Frase ");
}

void frmTrqMV::createGallowsPanel()
{
    QWidget* area = client();
    Shape16 = new Shape(area, "Shape16", {120, 1080, 3015, 3975});
    Palo2 = filledBox(area, "Palo2", {840, 1200, 1575, 135}, RGB(64, 0, 0), 2);
    Palo1 = filledBox(area, "Palo1", {840, 1320, 135, 3375}, RGB(64, 0, 0), 2);
    // The brace is a thick brown diagonal at 45 degrees, 480 across and 480 down, with Line7 and
    // Line9 drawn afterwards as its dark edges. Moving one means moving all three.
    lnPalo1 = coloredLine(area, "lnPalo1", QLine(960, 1800, 1440, 1320), 7, RGB(64, 0, 0));
    Line7 = new Line(area, "Line7", QLine(1330, 1320, 960, 1695), 2);
    Line9 = new Line(area, "Line9", QLine(950, 1880, 1510, 1320), 2);
    Plataforma = filledBox(area, "Plataforma", {240, 4680, 2775, 255}, RGB(128, 64, 0), 2);
    // The rope hangs to 1800 while the head begins at 1680. The head is created later and lies
    // over the rope's end, so the rope seems to stop at the head once that shows.
    LnSoga1 = coloredLine(area, "LnSoga1", QLine(1920, 1200, 1920, 1800), 5, RGB(192, 192, 0));

    // The movable parts take their places from the design geometry, the counterpart of the dropped
    // one, so a change of position belongs there and not here.
    const FigureGeometry& figure = FigureGeometry::design();
    LnSoga2 = hiddenLine(coloredLine(area, "LnSoga2", figure.knot, 7, RGB(192, 192, 0)));
    prt1 = new Shape(area, "prt1", figure.head, Shape::Kind::Circle);
    prt1->setFillColor(Colors::White);
    prt1->setBorderWidth(3);
    prt1->hide();
    // The face is text on a label without a fill, created after the head so that it lies on the
    // white circle and lets it show through.
    prt7 = new Label(area, "prt7", figure.face, "- -");
    prt7->setOpaque(false);
    prt7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    prt7->setFont(Fonts::font(Fonts::ComicSans, 12, {.bold = true}));
    prt7->hide();
    Line4 = hiddenLine(coloredLine(area, "Line4", QLine(2040, 1800, 2040, 1560), 2, RGB(0, 0, 128)));
    Line5 = hiddenLine(coloredLine(area, "Line5", QLine(2100, 1620, 2100, 1860), 2, RGB(0, 0, 128)));
    Line6 = hiddenLine(coloredLine(area, "Line6", QLine(2160, 1920, 2160, 1680), 2, RGB(0, 0, 128)));
    // The joints depend on shared end points: both arms leave the body's top at 1920, 2280 and
    // both legs its lower end at 1920, 3120.
    prt2 = hiddenLine(new Line(area, "prt2", figure.body, 3));
    prt3 = hiddenLine(new Line(area, "prt3", figure.leftArm, 3));
    prt4 = hiddenLine(new Line(area, "prt4", figure.rightArm, 3));
    prt5 = hiddenLine(new Line(area, "prt5", figure.leftLeg, 3));
    prt6 = hiddenLine(new Line(area, "prt6", figure.rightLeg, 3));
    // Unlike the figure, this box shows from the start. Its top at 4320 is where the legs end, and
    // its bottom at 4695 overlaps the platform's top at 4680 by 15 twips.
    prt8 = filledBox(area, "prt8", {1680, 4320, 495, 375}, RGB(192, 64, 0), 2);

    // This label covers the whole panel without a fill, so its tip appears anywhere over the
    // drawing. What must stay above it, the status label and the sound button, has to be created
    // after it.
    lblMono = new Label(area, "lblMono", {120, 1080, 3015, 3975});
    lblMono->setOpaque(false);
    lblMono->setTip(" El Trelquin ");
    lblStatus = new Label(area, "lblStatus", {240, 1560, 345, 255});
    Shape9 = new Shape(area, "Shape9", {240, 1560, 345, 255});

    cmdVoz = new PushButton(area, "cmdVoz", {240, 1200, 345, 285});
    cmdVoz->setTip(" Mostrar Sonidos ");
}

void frmTrqMV::createGameArea()
{
    QWidget* area = client();
    lblShape = new Label(area, "lblShape", {3360, 1080, 8775, 540});
    lblShape->setBackColor(Colors::Highlight);
    shpGame = new Shape(area, "shpGame", {3360, 1080, 8775, 3975});
    // The label has no fill of its own: the bar behind it, lblShape, gives the colour, and white
    // text is readable only on that bar.
    lblTheme = new Label(area, "lblTheme", {4560, 1155, 7455, 390});
    lblTheme->setOpaque(false);
    lblTheme->setForeColor(Colors::White);
    lblTheme->setFont(Fonts::rounded(15.75));
    lblTema = new Label(area, "lblTema", {3480, 1160, 1095, 390}, " Tema:");
    lblTema->setOpaque(false);
    lblTema->setForeColor(Colors::White);
    lblTema->setFont(Fonts::rounded(15.75));
    Line3 = new Line(area, "Line3", QLine(3360, 1620, 12120, 1620));

    // The caption and the phrase beside it start hidden, so the answer is not given away while
    // cells are still to be guessed.
    lblRe = new Label(area, "lblRe", {3480, 1680, 1935, 375}, "RESPUESTA:");
    lblRe->setOpaque(false);
    lblRe->setForeColor(RGB(0, 0, 64));
    lblRe->setFont(Fonts::rounded(12.75));
    lblRe->hide();
    lblWords = new Label(area, "lblWords", {5160, 1680, 6855, 375});
    lblWords->setOpaque(false);
    lblWords->setForeColor(RGB(192, 0, 0));
    lblWords->setFont(Fonts::rounded(12.75));
    lblWords->hide();

    // All cells are created once and hidden; a shorter phrase simply leaves cells unused. The
    // array counts from 1, as cellPlace expects.
    for (int i = 1; i <= LetterCells; ++i) {
        lblLetter[i] = new Label(area, QString("lblLetter(%1)").arg(i), cellPlace(i));
        lblLetter[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lblLetter[i]->setFont(Fonts::rounded(20.25));
        lblLetter[i]->hide();
    }
    // The underlines lie over the cells: 480 twips long, 480 below a cell's top.
    for (int i = 1; i <= LetterCells; ++i) {
        const Twips cell = cellPlace(i);
        // Cell 1 lies at 3600, 2160, so its underline runs from 3600 to 4080 at a height of 2640,
        // inside the cell's lower edge at 2655.
        const int y = cell.top + 480;
        lnLetter[i] = hiddenLine(new Line(area, QString("lnLetter(%1)").arg(i), QLine(cell.left, y, cell.left + 480, y), 2));
    }

    lblGame = new Label(area, "lblGame", {3600, 4340, 4335, 615}, "NUEVO JUEGO >>>");
    lblGame->setOpaque(false);
    lblGame->setForeColor(RGB(0, 0, 128));
    lblGame->setFont(Fonts::font(Fonts::Calibri, 27.75, {.italic = true}));
    Shape15 = new Shape(area, "Shape15", {8925, 4485, 3045, 450});
    shpPaso1 = hintFrame(area, "shpPaso1", {8880, 4440, 3135, 540}, 5);

    // The edit box lies over lblTheme, with the same left edge, font and colours, so that changing
    // between label and box hardly moves the text. It is created later and therefore covers the
    // label when shown.
    txtTheme = new TextBox(area, "txtTheme", {4560, 1160, 7095, 390});
    txtTheme->setFrame(false);
    txtTheme->setForeColor(Colors::White);
    txtTheme->setBackColor(Colors::Highlight);
    txtTheme->setFont(Fonts::rounded(15.75));
    txtTheme->hide();

    // The strip takes the place of lblWords, with the same left, top and width. Its children are
    // placed relative to the frame and appear and vanish with it, so they need no hiding of their
    // own.
    frmeAnswer = new Frame(area, "frmeAnswer", {5160, 1680, 6855, 415}, Colors::White);
    frmeAnswer->hide();
    txtWord = new TextBox(frmeAnswer, "txtWord", {0, 0, 6855, 420});
    txtWord->setMaxLength(MaxPhraseLength);
    txtWord->setForeColor(RGB(0, 0, 64));
    txtWord->setFont(Fonts::rounded(12.75));
    txtWord->setTip(" Introduzca Frase a Adivinar ");
    // Created after txtWord, which fills the full width, so that the button lies on top of the
    // box's right end and can be clicked.
    cmdCancel = new PushButton(frmeAnswer, "cmdCancel", {6360, 50, 375, 300}, "X");
    cmdCancel->setBackColor(RGB(255, 128, 128));
    cmdCancel->setFont(Fonts::rounded(12));
    cmdCancel->setTip(" Cerrar Cuadro De Texto ");

    cmdGame = new PushButton(area, "cmdGame", {8940, 4500, 3015, 420}, BoardCaption::Jugar);
    cmdGame->setBackColor(Colors::White);
    cmdGame->setFont(Fonts::rounded(12));
}

void frmTrqMV::createHiddenFrame()
{
    Frame2 = new Frame(client(), "Frame2", {120, 5160, 4335, 1335}, Colors::White);
    // A child widget cannot be seen while its parent is hidden, so nothing in this frame shows,
    // whatever its own state. The controls still exist and can hold text or be used from code.
    Frame2->hide();
    cmdReLetra = new PushButton(Frame2, "cmdReLetra", {0, 0, 1000, 375}, "ReLetra");
    cmdWin = new PushButton(Frame2, "cmdWin", {1000, 0, 1000, 375}, "Win");
    cmdStrikes = new PushButton(Frame2, "cmdStrikes", {2000, 0, 1000, 375}, "Strkes");
    cmdMore = new PushButton(Frame2, "cmdMore", {3000, 0, 1000, 375}, "!");
    for (PushButton* step : {cmdReLetra, cmdWin, cmdStrikes})
        step->hide();
    List1 = new QListWidget(Frame2);
    // A plain Qt widget takes no name in its constructor, unlike the other controls here, so the
    // name is set separately.
    List1->setObjectName("List1");
    List1->hide();
    cmdON = new PushButton(Frame2, "cmdON", {0, 400, 345, 285});
    cmdOFF = new PushButton(Frame2, "cmdOFF", {400, 400, 345, 285});
    for (PushButton* speaker : {cmdON, cmdOFF}) {
        speaker->setEnabled(false);
        speaker->hide();
    }
    txtAlfa = new Label(Frame2, "txtAlfa", {0, 800, 4335, 375});
}

void frmTrqMV::createTimers()
{
    tmrTrelquin = new Timer(this, "tmrTrelquin", 100, true);
    tmrPermit = new Timer(this, "tmrPermit", 100, true);
    tmrWord = new Timer(this, "tmrWord", 100, true);
    tmrDiseño = new Timer(this, "tmrDiseño", 100, true);
    tmrSusp = new Timer(this, "tmrSusp", 500, true);
    tmrStrike = new Timer(this, "tmrStrike", 400, false);
    // The sound timers are numbered from 1, and the same number is later passed to their shared
    // handler.
    for (int n = 1; n <= SoundTimers; ++n)
        tmrSound[n] = new Timer(this, QString("tmrSound%1").arg(n), 50, false);
}

void frmTrqMV::createMenus()
{
    QMenuBar* bar = addMenuBar();
    QMenu* mnuMenu = bar->addMenu("Menu");
    mnuMenu->setObjectName("mnuMenu");
    // The items belong to the window and are kept as members, so other code can reach them without
    // going through the menu. The order of the lists handed to addActions, not the order of
    // creation, is what the player sees.
    mnuMenuNew = new MenuItem(this, "mnuMenuNew", "Nuevo juego", Qt::Key_F2);
    mnuKeyBoard = new MenuItem(this, "mnuKeyBoard", "Mostrar teclado", Qt::Key_F3);
    mnuMenuBack = new MenuItem(this, "mnuMenuBack", "Volver al menu");
    mnuMenuExit = new MenuItem(this, "mnuMenuExit", "Salir");
    mnuMenu->addActions({mnuMenuNew, mnuKeyBoard, mnuMenuBack});
    // Separators get object names too, so that they can be found among the window's children like
    // any other item.
    mnuMenu->addSeparator()->setObjectName("Space");
    mnuMenu->addAction(mnuMenuExit);

    QMenu* mnuOptions = bar->addMenu("Opciones");
    mnuOptions->setObjectName("mnuOptions");
    mnuMenuLessons = new MenuItem(this, "mnuMenuLessons", "Señalar pasos", Qt::CTRL | Qt::Key_P);
    mnuSounds = new MenuItem(this, "mnuSounds", "Mostrar sonidos", Qt::CTRL | Qt::Key_S);
    mnuMenuAuto = new MenuItem(this, "mnuMenuAuto", "Palabra automática", Qt::CTRL | Qt::Key_A);
    mnuMenuTime = new MenuItem(this, "mnuMenuTime", "Estado animado");
    mnuNames = new MenuItem(this, "mnuNames", "Editar jugadores", Qt::CTRL | Qt::Key_J);
    mnuMenuColors = new MenuItem(this, "mnuMenuColors", "Cambiar diseño");
    mnuOptions->addActions({mnuMenuLessons, mnuSounds, mnuMenuAuto, mnuMenuTime});
    mnuOptions->addSeparator()->setObjectName("Space2");
    mnuOptions->addActions({mnuNames, mnuMenuColors});

    QMenu* mnuHelp = bar->addMenu("Ayuda");
    mnuHelp->setObjectName("mnuHelp");
    mnuHelpAyuda = new MenuItem(this, "mnuHelpAyuda", "Ver la Ayuda", Qt::Key_F1);
    mnuHelpAbout = new MenuItem(this, "mnuHelpAbout", "Acerca de Trelquin MV");
    mnuHelp->addAction(mnuHelpAyuda);
    mnuHelp->addSeparator()->setObjectName("Space3");
    mnuHelp->addAction(mnuHelpAbout);
}

void frmTrqMV::connectHandlers()
{
    connect(cmdOk, &QPushButton::clicked, this, &frmTrqMV::cmdOk_Click);
    connect(cmdGame, &QPushButton::clicked, this, &frmTrqMV::cmdGame_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTrqMV::cmdCancel_Click);
    connect(cmdVoz, &QPushButton::clicked, this, &frmTrqMV::cmdVoz_Click);
    connect(lblPlayer, &Label::Click, this, &frmTrqMV::lblPlayer_Click);
    connect(lblPlayer2, &Label::Click, this, &frmTrqMV::lblPlayer2_Click);
    connect(lblKey, &Label::Click, this, &frmTrqMV::lblKey_Click);
    connect(lblTheme, &Label::Click, this, &frmTrqMV::lblTheme_Click);

    // KeyPress is a callable member and not a signal. It passes the key code by reference, so the
    // handler can change the key before the box uses it. Assigning again replaces the handler,
    // where a second connect would add one.
    txtLetter->KeyPress = [this](int& key) { txtLetter_KeyPress(key); };
    connect(txtLetter, &TextBox::GotFocus, this, &frmTrqMV::txtLetter_GotFocus);
    txtTheme->KeyPress = [this](int& key) { txtTheme_KeyPress(key); };
    connect(txtTheme, &TextBox::Change, this, &frmTrqMV::txtTheme_Change);
    connect(txtTheme, &TextBox::GotFocus, this, &frmTrqMV::txtTheme_GotFocus);
    connect(txtTheme, &TextBox::LostFocus, this, &frmTrqMV::txtTheme_LostFocus);
    connect(txtTheme, &TextBox::DblClick, this, &frmTrqMV::txtTheme_DblClick);
    txtWord->KeyPress = [this](int& key) { txtWord_KeyPress(key); };
    connect(txtWord, &TextBox::DblClick, this, &frmTrqMV::txtWord_DblClick);

    connect(tmrTrelquin, &Timer::tick, this, &frmTrqMV::tmrTrelquin_Timer);
    connect(tmrPermit, &Timer::tick, this, &frmTrqMV::tmrPermit_Timer);
    connect(tmrWord, &Timer::tick, this, &frmTrqMV::tmrWord_Timer);
    connect(tmrDiseño, &Timer::tick, this, &frmTrqMV::tmrDiseño_Timer);
    connect(tmrSusp, &Timer::tick, this, &frmTrqMV::tmrSusp_Timer);
    connect(tmrStrike, &Timer::tick, this, &frmTrqMV::tmrStrike_Timer);
    // One handler serves all sound timers. The lambda copies n, as a reference would dangle once
    // the loop has ended.
    for (int n = 1; n <= SoundTimers; ++n)
        connect(tmrSound[n], &Timer::tick, this, [this, n] { tmrSound_Timer(n); });

    // All menu handlers have the same signature, without arguments, so one table and one loop
    // connect them. A new menu item needs its creation, its place in a menu and a row here;
    // without the row it shows but does nothing.
    const std::pair<MenuItem*, void (frmTrqMV::*)()> menuHandlers[] = {
        {mnuMenuNew, &frmTrqMV::mnuMenuNew_Click},         {mnuKeyBoard, &frmTrqMV::mnuKeyBoard_Click},
        {mnuMenuBack, &frmTrqMV::mnuMenuBack_Click},       {mnuMenuExit, &frmTrqMV::mnuMenuExit_Click},
        {mnuMenuLessons, &frmTrqMV::mnuMenuLessons_Click}, {mnuSounds, &frmTrqMV::mnuSounds_Click},
        {mnuMenuAuto, &frmTrqMV::mnuMenuAuto_Click},       {mnuMenuTime, &frmTrqMV::mnuMenuTime_Click},
        {mnuNames, &frmTrqMV::mnuNames_Click},             {mnuMenuColors, &frmTrqMV::mnuMenuColors_Click},
        {mnuHelpAyuda, &frmTrqMV::mnuHelpAyuda_Click},     {mnuHelpAbout, &frmTrqMV::mnuHelpAbout_Click},
    };
    for (const auto& [item, handler] : menuHandlers)
        connect(item, &MenuItem::Click, this, handler);
}

void frmTrqMV::setSeparatorColor(const QColor& color)
{
    // The two separators form one cross of lines and must change together, so their colour is set
    // only through this pair of calls.
    Line1->setColor(color);
    Line2->setColor(color);
}

void frmTrqMV::paintBoard(const BoardColors& colors)
{
    // Each set of colours names a value for every part painted here, so one call fully replaces
    // the previous state: going from won() to resting() leaves no green behind. Only colours
    // change; texts, positions and visibility stay as they are.
    for (int k = 1; k <= StrikeBoxes; ++k)
        lblStrike[k]->setBackColor(colors.strikeBoxes);
    lblPlayer->setBackColor(colors.banner);
    lblPlayer2->setBackColor(colors.banner);
    for (Label* bar : {lblShape, lblTheme})
        bar->setBackColor(colors.themeBar);
    // The edit box is painted even while hidden, so that it matches the bar as soon as it opens.
    // It is no Label and so cannot join the loop above.
    txtTheme->setBackColor(colors.themeBar);
    lblGame->setForeColor(colors.statusText);
    setSeparatorColor(colors.separators);
    // The hint frames are recoloured whether shown or not; one that appears later already has the
    // right colour.
    for (Shape* frame : {shpPaso1, shpPaso3, shpPaso4})
        frame->setBorderColor(colors.hintFrames);
    lblKey->setBackColor(colors.keyTab);
    cmdOk->setBackColor(colors.okButton);
    txtLetter->setBackColor(colors.letterBox);
}
