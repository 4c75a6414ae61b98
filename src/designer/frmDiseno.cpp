// SPDX-License-Identifier: GPL-3.0-or-later
#include "designer/frmDiseno.h"

#include "board/cell_look.h"
#include "board/frmTrqMV.h"
#include "controls/colors.h"
#include "controls/fonts.h"
#include "program.h"

#include <QDir>

#include <optional>

namespace {

Shape* filledShape(QWidget* area, const QString& name, Twips place)
{
    auto* shape = new Shape(area, name, place);
    shape->setFillColor(Colors::White);
    return shape;
}

OptionButton* styleOption(QWidget* area, const QString& name, Twips place, const QString& caption, const QString& tip,
                          const QColor& back)
{
    auto* option = new OptionButton(area, name, place, caption);
    option->setFont(Fonts::rounded(12));
    option->setTip(tip);
    option->setBackColor(back);
    return option;
}

ToggleButton* flagBox(QWidget* area, const QString& name, int left, const QString& caption)
{
    auto* box = new ToggleButton(area, name, {left, 4620, 1935, 375}, caption);
    box->setFont(Fonts::rounded(8.25));
    return box;
}

// What pressing an option does to the two cell boxes: whether the player may use them, and
// the tick it gives each; no tick leaves the box as it stands.
struct CellBoxes {
    bool usable;
    std::optional<bool> opaqueCells;
    std::optional<bool> whiteLetters;
};

CellBoxes cellBoxesOf(Integer style)
{
    switch (style) {
    case StyleNormal:
        return {.usable = true, .opaqueCells = false, .whiteLetters = false};
    case StyleColores:
        return {.usable = false, .opaqueCells = true, .whiteLetters = false};
    case StyleNegro:
        return {.usable = false, .opaqueCells = true, .whiteLetters = true};
    default:
        return {.usable = true, .opaqueCells = std::nullopt, .whiteLetters = std::nullopt};
    }
}

}

frmDiseno::frmDiseno(Program& program)
    : GameWindow(program, "frmDiseño", QSize(8895, 5895))
{
    setWindowTitle("ESCOJA UN DISEÑO:");
    setTitleButtons(TitleButtons::CloseOnly);
    // Back to front: shapes, pictures, labels and lines first, then the boxes, lists and buttons.
    createBrowser();
    createPreview();
    createStyleChoice();
    connectHandlers();
}

void frmDiseno::createBrowser()
{
    QWidget* area = client();
    shpWeb = filledShape(area, "shpWeb", {120, 120, 8175, 495});
    Image1 = new Picture(area, "Image1", {2760, 720, 6015, 2625});
    Image1->setTip(" Fondo Del Juego ");
    shpMarco1 = new Shape(area, "shpMarco1", {2760, 720, 6015, 2625});
    cmdNormal = new Label(area, "cmdNormal", {8400, 3000, 255, 255}, "X");
    cmdNormal->setBackColor(Colors::White);
    cmdNormal->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cmdNormal->setFont(Fonts::rounded(11.25));
    shpNormal = new Shape(area, "shpNormal", {8400, 3000, 255, 255});

    cmdGo = new Picture(area, "cmdGo", {8280, 120, 495, 495});
    cmdGo->setPicture(QImage(":/refresh.png"));
    Shape6 = new Shape(area, "Shape6", {8280, 120, 495, 495});
    // Beyond the client area: they only hold the pictures that the button takes.
    imgGo = new Picture(area, "imgGo", {9000, 120, 495, 495});
    imgGo->setPicture(QImage(":/go.png"));
    imgGo->hide();
    imgAct = new Picture(area, "imgAct", {9000, 720, 495, 495});
    imgAct->setPicture(QImage(":/refresh.png"));
    imgAct->hide();

    txtDireccion = new TextBox(area, "txtDireccion", {240, 130, 7935, 465});
    txtDireccion->setFrame(false);
    txtDireccion->setBackColor(Colors::White);
    txtDireccion->setFont(Fonts::rounded(18));
    txtDireccion->setTip(" Barra De Dirección ");
    // The home folder is where the browser starts, as the list shows it.
    txtDireccion->setText(QDir::cleanPath(program().homeFolder()));
    Dir1 = new FolderList(area, "Dir1", {120, 720, 2535, 1350});
    Dir1->setFont(Fonts::rounded(8.25));
    File1 = new FileList(area, "File1", {120, 2055, 2535, 1290});
    File1->setFont(Fonts::rounded(8.25));
}

void frmDiseno::createPreview()
{
    QWidget* area = client();
    shpMarco2 = new Shape(area, "shpMarco2", {2760, 3480, 6015, 1095});
    const QString letters = "DISEÑO";
    for (int i = 1; i <= PreviewCells; ++i) {
        const int left = 3000 + 960 * (i - 1);
        previewCell[i] = new Label(area, QString("Label%1").arg(i), {left, 3720, 735, 615}, letters[i - 1]);
        previewCell[i]->setBackColor(Colors::White);
        previewCell[i]->setOpaque(false);
        previewCell[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        previewCell[i]->setFont(Fonts::rounded(26.25));
        previewLine[i] = new Line(area, QString("Line%1").arg(i), QLine(left, 4320, left + 720, 4320), 2);
    }
    tmrStyle = new Timer(this, "tmrStyle", 100, true);
}

void frmDiseno::createStyleChoice()
{
    QWidget* area = client();
    Shape5 = filledShape(area, "Shape5", {120, 3480, 2535, 2175});
    shpMarco3 = filledShape(area, "shpMarco3", {2760, 4560, 6015, 495});

    Option0 = styleOption(area, "Option0", {240, 3600, 2295, 435}, "LIBRE", " Estilo Libre ", Colors::Highlight);
    Option1 = styleOption(area, "Option1", {240, 4080, 2295, 435}, "NORMAL", " Estilo Predeterminado ", Colors::White);
    Option2 = styleOption(area, "Option2", {240, 4560, 2295, 435}, "COLORES", " Estilo de Colores ", RGB(0, 255, 0));
    Option3 = styleOption(area, "Option3", {240, 5040, 2295, 405}, "NEGRO", " Estilo Blanco Sobre Negro ",
                          Colors::Black);
    Option3->setForeColor(Colors::White);

    cmdTrans = flagBox(area, "cmdTrans", 2880, "FONDOS OPACOS");
    cmdLetter = flagBox(area, "cmdLetter", 4800, "LETRAS BLANCAS");
    cmdWhite = flagBox(area, "cmdWhite", 6720, "LINEAS BLANCAS");

    cmdOk = new PushButton(area, "cmdOk", {2760, 5160, 6015, 510}, "GUARDAR");
    cmdOk->setBackColor(Colors::Highlight);
    cmdOk->setFont(Fonts::rounded(14.25));
}

void frmDiseno::connectHandlers()
{
    connect(tmrStyle, &Timer::tick, this, &frmDiseno::tmrStyle_Timer);
    connect(Option0, &OptionButton::Click, this, &frmDiseno::Option0_Click);
    connect(Option1, &OptionButton::Click, this, &frmDiseno::Option1_Click);
    connect(Option2, &OptionButton::Click, this, &frmDiseno::Option2_Click);
    connect(Option3, &OptionButton::Click, this, &frmDiseno::Option3_Click);
    connect(cmdTrans, &ToggleButton::Click, this, &frmDiseno::cmdTrans_Click);
    connect(cmdLetter, &ToggleButton::Click, this, &frmDiseno::cmdLetter_Click);
    connect(cmdWhite, &ToggleButton::Click, this, &frmDiseno::cmdWhite_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmDiseno::cmdOk_Click);
    connect(cmdOk, &PushButton::MouseMove, this, &frmDiseno::cmdOk_MouseMove);

    connect(txtDireccion, &TextBox::Change, this, &frmDiseno::txtDireccion_Change);
    connect(txtDireccion, &TextBox::DblClick, this, &frmDiseno::txtDireccion_DblClick);
    txtDireccion->KeyPress = [this](int& key) { txtDireccion_KeyPress(key); };
    connect(cmdGo, &Picture::MouseDown, this, &frmDiseno::cmdGo_MouseDown);
    connect(cmdGo, &Picture::Click, this, &frmDiseno::cmdGo_Click);
    connect(Dir1, &FolderList::Change, this, &frmDiseno::Dir1_Change);
    connect(Dir1, &FolderList::OpenFailed, this, [this] { markAddress(true); });
    connect(File1, &FileList::Click, this, &frmDiseno::File1_Click);
    connect(cmdNormal, &Label::MouseDown, this, &frmDiseno::cmdNormal_MouseDown);
    connect(cmdNormal, &Label::Click, this, &frmDiseno::cmdNormal_Click);
}

void frmDiseno::Form_Load()
{
    auto& vars = program().vars;
    cmdOk->setBackColor(Colors::NormalBlue);
    Option0->setBackColor(Colors::NormalBlue);
    // All four options start released, so this always runs the option's Click.
    optionOf(vars.DesignStyle)->setValue(true);
    openRememberedFolder();
    txtDireccion->setText(vars.BrowseFolder);
    txtDireccion->end(false);
    // The board decoded only the corner of its background that it shows, and the preview shows
    // all of the picture: it is read again from its file, or, should that fail now, the board's
    // part stands in.
    const QImage& background = program().form<frmTrqMV>()->background();
    std::optional<ShownPicture> shown;
    if (!background.isNull())
        shown = loadShownPicture(vars.BackPicturePath);
    const ShownPicture picture = shown.value_or(ShownPicture{background, background});
    Image1->setPicture(picture.preview);
    client()->setPicture(picture.background);
    // Only ticks: an option above may have unticked a box, and that altered no flag.
    if (!vars.TransparentCells)
        cmdTrans->setValue(true);
    if (vars.WhiteLetters)
        cmdLetter->setValue(true);
    if (vars.WhiteLines)
        cmdWhite->setValue(true);
}

void frmDiseno::Form_Unload(bool& cancel)
{
    Q_UNUSED(cancel);
    // "Volver al menu" closes the board before the designer: there is nothing to hand back to.
    if (!program().vars.BackToMenu)
        program().form<frmTrqMV>()->takeFocusWhenAble();
}

void frmDiseno::Form_MouseMove()
{
    cmdOk->setBackColor(Colors::NormalBlue);
}

void frmDiseno::cmdOk_MouseMove()
{
    cmdOk->setBackColor(Colors::HoverGreen);
}

void frmDiseno::cmdOk_Click()
{
    // The choices are in the shared variables already; the next settings write takes them.
    unload();
}

void frmDiseno::Option0_Click() { chooseStyle(StyleLibre); }
void frmDiseno::Option1_Click() { chooseStyle(StyleNormal); }
void frmDiseno::Option2_Click() { chooseStyle(StyleColores); }
void frmDiseno::Option3_Click() { chooseStyle(StyleNegro); }

OptionButton* frmDiseno::optionOf(Integer style) const
{
    switch (style) {
    case StyleNormal:
        return Option1;
    case StyleColores:
        return Option2;
    case StyleNegro:
        return Option3;
    default:
        return Option0;
    }
}

void frmDiseno::chooseStyle(Integer style)
{
    auto& vars = program().vars;
    vars.DesignStyle = style;
    const CellBoxes boxes = cellBoxesOf(style);
    cmdTrans->setEnabled(boxes.usable);
    if (boxes.opaqueCells)
        cmdTrans->setValue(*boxes.opaqueCells);
    cmdLetter->setEnabled(boxes.usable);
    if (boxes.whiteLetters)
        cmdLetter->setValue(*boxes.whiteLetters);
    // The colour styles are opaque on the board, whatever the box said before.
    if (!boxes.usable)
        vars.TransparentCells = false;

    for (int i = 1; i <= PreviewCells; ++i) {
        const CellLook look = previewLook(i);
        previewCell[i]->setBackColor(look.back);
        // "LIBRE" leaves the letters to the preview timer, and "LIBRE" and "NORMAL" the opacity.
        if (style != StyleLibre)
            previewCell[i]->setForeColor(look.letters);
        if (!boxes.usable)
            previewCell[i]->setOpaque(look.opaque);
    }
}

void frmDiseno::cmdTrans_Click()
{
    program().vars.TransparentCells = !cmdTrans->value();
}

void frmDiseno::cmdLetter_Click()
{
    program().vars.WhiteLetters = cmdLetter->value();
}

void frmDiseno::cmdWhite_Click()
{
    program().vars.WhiteLines = cmdWhite->value();
}

CellLook frmDiseno::previewLook(int cell) const
{
    const auto& vars = program().vars;
    return cellLook(vars.DesignStyle, CellFlags::of(vars), cell, CellSurface::Preview);
}

void frmDiseno::tmrStyle_Timer()
{
    // The fills are the options' own; the timer shows the flags over them in every style.
    for (int i = 1; i <= PreviewCells; ++i) {
        const CellLook look = previewLook(i);
        previewCell[i]->setOpaque(look.opaque);
        previewCell[i]->setForeColor(look.letters);
        previewLine[i]->setColor(look.underline);
    }
}
