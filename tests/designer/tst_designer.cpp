// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/colors.h"
#include "controls/properties.h"
#include "designer_fixture.h"
#include "startup/frmMenu.h"
#include "support/settings_file_helpers.h"

#include <QScrollBar>
#include <QSignalSpy>

namespace {

// White and Black shorten the expected-look rows below. Being QColor objects, they compare
// directly with what backColor(), foreColor() and color() return.
const QColor White = Colors::White;
const QColor Black = Colors::Black;
// One fill for each cell, PreviewCells copies in all. The comparing loops read fills[i - 1] for i
// from 1 to PreviewCells, so a fill list must hold at least that many entries or the read runs
// past its end.
const QList<QColor> WhiteFills(PreviewCells, Colors::White);
const QList<QColor> BlackFills(PreviewCells, Colors::Black);
// The fills expected under COLORES, in cell order; the sixth cell repeats the red of the first.
// This list is written out by hand, so unlike the two above it does not grow with PreviewCells.
const QList<QColor> ColoresFills = {RGB(255, 0, 0), RGB(255, 128, 0), RGB(255, 255, 0),
                                    RGB(0, 255, 0), RGB(0, 0, 255),   RGB(255, 0, 0)};

// The expected state of a check box. The two parts are independent: under COLORES and NEGRO a box
// can be disabled and still ticked, as in Box{false, true}.
struct Box {
    bool enabled;
    bool ticked;
};

// A failed QCOMPARE records the failure and returns from this helper, not from the test that
// called it, so the caller goes on to its next check. The same holds for the other compare helpers
// here.
void compareBox(const ToggleButton* box, Box expected)
{
    QCOMPARE(Enabled(box), expected.enabled);
    QCOMPARE(box->value(), expected.ticked);
}

// The three flags as the designer's boxes stand for them.
struct Appearance {
    // Runs opposite to its box: cmdTrans ticked means opaque cells, so this flag is then false.
    // The other two flags are true when their boxes are ticked.
    bool transparentCells;
    bool whiteLetters;
    bool whiteLines;
};

// Writes the shared variables directly, without touching a control. Call it before open(), because
// the boxes take their ticks from these flags while the designer loads.
void setAppearance(basVariables& vars, Appearance flags)
{
    vars.TransparentCells = flags.transparentCells;
    vars.WhiteLetters = flags.whiteLetters;
    vars.WhiteLines = flags.whiteLines;
}

// The casts to bool give both sides of QCOMPARE the same type, which its template needs, whatever
// type the shared variables have.
void compareAppearance(const basVariables& vars, Appearance expected)
{
    QCOMPARE(bool(vars.TransparentCells), expected.transparentCells);
    QCOMPARE(bool(vars.WhiteLetters), expected.whiteLetters);
    QCOMPARE(bool(vars.WhiteLines), expected.whiteLines);
}

// Finds an option by its visible caption, so the test rows can name options as the player sees
// them. An unknown caption ends the whole test program through qFatal, which is why no return
// follows it.
OptionButton* optionNamed(const frmDiseno* designer, const QString& caption)
{
    for (OptionButton* option : {designer->Option0, designer->Option1, designer->Option2, designer->Option3})
        if (option->text() == caption)
            return option;
    qFatal("no option %s", qPrintable(caption));
}

// What the six preview cells show after the preview timer's tick.
struct PreviewLook {
    // Zero-based, while the cell arrays are read from index 1: cell 1 is compared with fills[0].
    // The fill is compared even when opaque is false, so rows with transparent cells still have to
    // give a colour list.
    QList<QColor> fills;
    bool opaque;
    QColor letters;
    QColor underlines;
};

// The board's first six letter cells after its style timer's tick.
void compareBoardCells(frmTrqMV* board, const PreviewLook& expected)
{
    // Runs the board's timer handler directly, so the cells take on the current style and flags
    // without waiting for real time to pass.
    board->tmrDiseño_Timer();
    for (int i = 1; i <= PreviewCells; ++i) {
        QCOMPARE(board->lblLetter[i]->backColor(), expected.fills[i - 1]);
        QCOMPARE(board->lblLetter[i]->isOpaque(), expected.opaque);
        QCOMPARE(board->lblLetter[i]->foreColor(), expected.letters);
        QCOMPARE(board->lnLetter[i]->color(), expected.underlines);
    }
}

// Unlike compareBoardCells, this does not run the timer handler itself. Call tmrStyle_Timer()
// first, or the cells may still show the look from before the last change.
void comparePreview(const frmDiseno* designer, const PreviewLook& expected)
{
    for (int i = 1; i <= PreviewCells; ++i) {
        QCOMPARE(designer->previewCell[i]->backColor(), expected.fills[i - 1]);
        QCOMPARE(designer->previewCell[i]->isOpaque(), expected.opaque);
        QCOMPARE(designer->previewCell[i]->foreColor(), expected.letters);
        QCOMPARE(designer->previewLine[i]->color(), expected.underlines);
    }
}

}

// Lets QTest::addColumn and QFETCH carry these structs as column values. The macro has to stand at
// global scope, so these lines come after the unnamed namespace has been closed.
Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(Appearance)
Q_DECLARE_METATYPE(PreviewLook)

class TestDesigner : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test, in the order declared. A slot ending in _data is
    // not a test itself: it fills the table for the slot of the same name, which then runs once
    // per row with a new fixture.
    void windowAsDrawn();
    void openingStates_data();
    void openingStates();
    void optionEffects_data();
    void optionEffects();
    void pressedOptionClickedAgainChangesNothing();
    void boxesSetTheirFlags_data();
    void boxesSetTheirFlags();
    void previewShowsFlagsInEveryStyle_data();
    void previewShowsFlagsInEveryStyle();
    void boxesUnderNormalShowOnlyInThePreview();
    void whiteLinesKeepTheirTickThroughTheOptions();
    void previewTimerIsWired();
    void coloresUntickedWhiteLettersAfterLibre();
    void guardarClosesAndWritesNothing_data();
    void guardarClosesAndWritesNothing();
    void closeHandsTheFocusBack_data();
    void closeHandsTheFocusBack();
    void closeSkipsTheHandOverWhileTheBoardIsDisabled();
    void backToMenuClosesTheDesignerToo();
    void secondOpeningOnlyBringsToFront();
    void guardarHoverStaysUntilTheBareWindow();
};

// Sets no shared variable before opening, so it sees the designer with the fixture's starting
// values. The window flags must hold neither the minimize nor the maximize hint; the negated test
// of both bits together fails if either is set.
void TestDesigner::windowAsDrawn()
{
    // The designer opens with its caption, its name and its fixed client area, the load's colours on.
    DesignerFixture fixture;
    frmDiseno* designer = fixture.open();

    QCOMPARE(designer->objectName(), QString("frmDiseño"));
    QCOMPARE(designer->windowTitle(), QString("ESCOJA UN DISEÑO:"));
    QCOMPARE(designer->client()->size(), QSize(px(8895), px(5895)));
    QVERIFY(!(designer->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(designer->cmdOk->backColor(), Colors::NormalBlue);
    QCOMPARE(designer->Option0->backColor(), Colors::NormalBlue);
    QVERIFY(Enabled(designer->cmdWhite));
}

// Crosses five style values with the eight combinations of the three flags, 40 rows in all. The
// value 7 belongs to no option and stands for an unknown style, which has to open as LIBRE.
void TestDesigner::openingStates_data()
{
    QTest::addColumn<Integer>("style");
    QTest::addColumn<Appearance>("before");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<Box>("opaqueBox");
    QTest::addColumn<Box>("whiteLettersBox");
    QTest::addColumn<Appearance>("after");

    const std::pair<Integer, QString> styles[] = {
        {StyleLibre, "LIBRE"}, {StyleNormal, "NORMAL"}, {StyleColores, "COLORES"}, {StyleNegro, "NEGRO"}, {7, "LIBRE"}};
    for (const auto& [style, pressed] : styles) {
        for (int bits = 0; bits < 8; ++bits) {
            // Each flag takes one bit of the counter: bits = 5 gives transparent cells and white
            // lines without white letters.
            const Appearance before{bool(bits & 1), bool(bits & 2), bool(bits & 4)};
            const bool colour = style == StyleColores || style == StyleNegro;
            // The colour styles make the cells opaque, and NEGRO the letters white, at once.
            const Appearance after{colour ? false : before.transparentCells,
                                   style == StyleNegro || before.whiteLetters, before.whiteLines};
            QTest::addRow("style %d, transparent %d, white letters %d, white lines %d", style,
                          before.transparentCells, before.whiteLetters, before.whiteLines)
                << style << before << pressed << Box{!colour, !after.transparentCells}
                << Box{!colour, after.whiteLetters} << after;
        }
    }
}

void TestDesigner::openingStates()
{
    // The load presses the option of the style and ticks the boxes from the flags, never unticking.
    QFETCH(Integer, style);
    QFETCH(Appearance, before);
    QFETCH(QString, pressed);
    QFETCH(Box, opaqueBox);
    QFETCH(Box, whiteLettersBox);
    QFETCH(Appearance, after);
    DesignerFixture fixture;
    // Style and flags must be in place before open(), since the test is about what the load makes
    // of them.
    fixture.vars().DesignStyle = style;
    setAppearance(fixture.vars(), before);

    frmDiseno* designer = fixture.open();

    for (OptionButton* option : {designer->Option0, designer->Option1, designer->Option2, designer->Option3})
        QCOMPARE(option->value(), option->text() == pressed);
    // The unknown style is also replaced in the shared variable, not just shown as LIBRE: 7 goes
    // in and StyleLibre comes out.
    QCOMPARE(fixture.vars().DesignStyle, style == 7 ? StyleLibre : style);
    compareBox(designer->cmdTrans, opaqueBox);
    compareBox(designer->cmdLetter, whiteLettersBox);
    compareBox(designer->cmdWhite, {true, before.whiteLines});
    compareAppearance(fixture.vars(), after);
}

// Each row gives the style and ticks at the opening, the option to click, and the full state
// expected afterwards. from always differs from style, because a click on an option that is
// already pressed would run nothing.
void TestDesigner::optionEffects_data()
{
    QTest::addColumn<Integer>("from");
    QTest::addColumn<bool>("boxesTicked");
    QTest::addColumn<QString>("option");
    QTest::addColumn<Integer>("style");
    QTest::addColumn<Box>("opaqueBox");
    QTest::addColumn<Box>("whiteLettersBox");
    QTest::addColumn<Appearance>("flags");
    QTest::addColumn<PreviewLook>("preview");

    // White lines stay on throughout: no option touches them.
    QTest::newRow("LIBRE keeps ticked boxes")
        << StyleNormal << true << "LIBRE" << StyleLibre << Box{true, true} << Box{true, true} << Appearance{false, true, true}
        << PreviewLook{WhiteFills, true, White, White};
    QTest::newRow("LIBRE keeps unticked boxes")
        << StyleNormal << false << "LIBRE" << StyleLibre << Box{true, false} << Box{true, false} << Appearance{true, false, true}
        << PreviewLook{WhiteFills, false, Black, White};
    QTest::newRow("LIBRE after NEGRO: both boxes usable again, still ticked")
        << StyleNegro << true << "LIBRE" << StyleLibre << Box{true, true} << Box{true, true} << Appearance{false, true, true}
        << PreviewLook{WhiteFills, true, White, White};
    // The boxes start unticked here, yet the opaque box ends ticked: opening in COLORES has
    // already made the cells opaque, and LIBRE keeps the ticks it finds. The flags go from {true,
    // false, true} to {false, false, true}.
    QTest::newRow("LIBRE after COLORES: opaque white cells with black letters")
        << StyleColores << false << "LIBRE" << StyleLibre << Box{true, true} << Box{true, false} << Appearance{false, false, true}
        << PreviewLook{WhiteFills, true, Black, White};
    QTest::newRow("NORMAL unticks both boxes")
        << StyleLibre << true << "NORMAL" << StyleNormal << Box{true, false} << Box{true, false} << Appearance{true, false, true}
        << PreviewLook{WhiteFills, false, Black, White};
    QTest::newRow("NORMAL with both boxes unticked")
        << StyleLibre << false << "NORMAL" << StyleNormal << Box{true, false} << Box{true, false} << Appearance{true, false, true}
        << PreviewLook{WhiteFills, false, Black, White};
    // COLORES ticks the opaque box, unticks the white letters and disables both. From ticked boxes
    // the flags go from {false, true, true} to {false, false, true}, so the letters turn black
    // over the coloured fills.
    QTest::newRow("COLORES from ticked boxes")
        << StyleLibre << true << "COLORES" << StyleColores << Box{false, true} << Box{false, false} << Appearance{false, false, true}
        << PreviewLook{ColoresFills, true, Black, White};
    QTest::newRow("COLORES from unticked boxes")
        << StyleLibre << false << "COLORES" << StyleColores << Box{false, true} << Box{false, false} << Appearance{false, false, true}
        << PreviewLook{ColoresFills, true, Black, White};
    QTest::newRow("NEGRO from ticked boxes")
        << StyleLibre << true << "NEGRO" << StyleNegro << Box{false, true} << Box{false, true} << Appearance{false, true, true}
        << PreviewLook{BlackFills, true, White, White};
    QTest::newRow("NEGRO from unticked boxes")
        << StyleLibre << false << "NEGRO" << StyleNegro << Box{false, true} << Box{false, true} << Appearance{false, true, true}
        << PreviewLook{BlackFills, true, White, White};
}

void TestDesigner::optionEffects()
{
    // Each option sets the style, the two cell boxes and through them the flags, and the preview's fills.
    QFETCH(Integer, from);
    QFETCH(bool, boxesTicked);
    QFETCH(QString, option);
    QFETCH(Integer, style);
    QFETCH(Box, opaqueBox);
    QFETCH(Box, whiteLettersBox);
    QFETCH(Appearance, flags);
    QFETCH(PreviewLook, preview);
    DesignerFixture fixture;
    fixture.vars().DesignStyle = from;
    // Turns one bool into flags for both cell boxes. For true it is {false, true, true}: opaque
    // cells and white letters, hence both boxes ticked. The first flag is negated because its box
    // stands for the opposite.
    setAppearance(fixture.vars(), {!boxesTicked, boxesTicked, true});
    frmDiseno* designer = fixture.open();
    OptionButton* pressed = optionNamed(designer, option);

    QTest::mouseClick(pressed, Qt::LeftButton);
    // The click changes style, boxes and flags at once, but the preview cells follow at the
    // timer's tick, so the handler is run by hand before they are compared.
    designer->tmrStyle_Timer();

    QVERIFY(pressed->value());
    QCOMPARE(fixture.vars().DesignStyle, style);
    compareBox(designer->cmdTrans, opaqueBox);
    compareBox(designer->cmdLetter, whiteLettersBox);
    compareBox(designer->cmdWhite, {true, true});
    compareAppearance(fixture.vars(), flags);
    comparePreview(designer, preview);
}

// The tick on cmdTrans is what makes this test tell something. Choosing NORMAL from another style
// unticks that box and makes the cells transparent again, so a second run of its effects would
// show in both the box and the flag.
void TestDesigner::pressedOptionClickedAgainChangesNothing()
{
    // A click on the option already pressed runs nothing: NORMAL leaves a box ticked since.
    DesignerFixture fixture;
    fixture.vars().DesignStyle = StyleNormal;
    fixture.vars().TransparentCells = true;
    frmDiseno* designer = fixture.open();
    QTest::mouseClick(designer->cmdTrans, Qt::LeftButton);

    QTest::mouseClick(designer->Option1, Qt::LeftButton);

    QVERIFY(designer->Option1->value());
    QVERIFY(designer->cmdTrans->value());
    QVERIFY(!fixture.vars().TransparentCells);
}

// The box column holds object names, not captions, because the test looks the button up with
// findChild. Each row changes a single flag from the starting {true, false, false}, in which all
// three boxes are unticked.
void TestDesigner::boxesSetTheirFlags_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<Appearance>("ticked");
    QTest::addColumn<PreviewLook>("preview");
    QTest::newRow("FONDOS OPACOS ticked: opaque cells")
        << "cmdTrans" << Appearance{false, false, false} << PreviewLook{WhiteFills, true, Black, Black};
    QTest::newRow("LETRAS BLANCAS ticked: white letters")
        << "cmdLetter" << Appearance{true, true, false} << PreviewLook{WhiteFills, false, White, Black};
    QTest::newRow("LINEAS BLANCAS ticked: white underlines")
        << "cmdWhite" << Appearance{true, false, true} << PreviewLook{WhiteFills, false, Black, White};
}

void TestDesigner::boxesSetTheirFlags()
{
    // A click on a box sets its flag from the tick at once, and the preview shows it at the next tick.
    QFETCH(QString, box);
    QFETCH(Appearance, ticked);
    QFETCH(PreviewLook, preview);
    DesignerFixture fixture;
    setAppearance(fixture.vars(), {true, false, false});
    frmDiseno* designer = fixture.open();
    // findChild returns null for a name it does not find, and the click below needs a real widget,
    // so the names in the table must match the object names exactly.
    auto* button = designer->findChild<ToggleButton*>(box);

    QTest::mouseClick(button, Qt::LeftButton);
    designer->tmrStyle_Timer();
    QVERIFY(button->value());
    compareAppearance(fixture.vars(), ticked);
    comparePreview(designer, preview);

    // The second click must bring back the starting state completely. For cmdTrans the cells go
    // from transparent to opaque and back, with the flag going true, false, true.
    QTest::mouseClick(button, Qt::LeftButton);
    designer->tmrStyle_Timer();
    compareAppearance(fixture.vars(), {true, false, false});
    comparePreview(designer, {WhiteFills, false, Black, Black});
}

// Two looks per row, since preview and board can differ for the same flags. Under NORMAL with
// {false, true, true} the preview is opaque with white letters, while the board stays transparent
// with black ones; the white underlines appear in both.
void TestDesigner::previewShowsFlagsInEveryStyle_data()
{
    QTest::addColumn<Integer>("style");
    QTest::addColumn<Appearance>("flags");
    QTest::addColumn<PreviewLook>("preview");
    QTest::addColumn<PreviewLook>("board");
    QTest::newRow("NORMAL with opaque cells: opaque white cells, the board's transparent")
        << StyleNormal << Appearance{false, false, false} << PreviewLook{WhiteFills, true, Black, Black}
        << PreviewLook{WhiteFills, false, Black, Black};
    QTest::newRow("NORMAL with opaque cells and white letters: white on white, the board's black letters")
        << StyleNormal << Appearance{false, true, true} << PreviewLook{WhiteFills, true, White, White}
        << PreviewLook{WhiteFills, false, Black, White};
    // The row asks for transparent cells but expects opaque ones on both sides, because opening in
    // COLORES clears that flag. White letters are not cleared by the opening, so the preview shows
    // them.
    QTest::newRow("COLORES opened with white letters: white over the fills, the board's black")
        << StyleColores << Appearance{true, true, false} << PreviewLook{ColoresFills, true, White, Black}
        << PreviewLook{ColoresFills, true, Black, Black};
    QTest::newRow("LIBRE with all three flags: as the board")
        << StyleLibre << Appearance{true, true, true} << PreviewLook{WhiteFills, false, White, White}
        << PreviewLook{WhiteFills, false, White, White};
}

void TestDesigner::previewShowsFlagsInEveryStyle()
{
    // The preview timer shows the two cell flags over the style's fills, where the board may not.
    QFETCH(Integer, style);
    QFETCH(Appearance, flags);
    QFETCH(PreviewLook, preview);
    QFETCH(PreviewLook, board);
    DesignerFixture fixture;
    fixture.vars().DesignStyle = style;
    setAppearance(fixture.vars(), flags);

    frmDiseno* designer = fixture.open();
    designer->tmrStyle_Timer();

    comparePreview(designer, preview);
    compareBoardCells(fixture.board, board);
}

// Setting a value from code has the same effect as a click, so the test uses setValue. The board's
// look changes at the end although no box is touched again: LIBRE keeps both ticks, and the board
// then follows the flags.
void TestDesigner::boxesUnderNormalShowOnlyInThePreview()
{
    // Under NORMAL the two cell boxes show in the preview only; LIBRE then shows them on the board too.
    DesignerFixture fixture;
    fixture.vars().DesignStyle = StyleNormal;
    fixture.vars().TransparentCells = true;
    frmDiseno* designer = fixture.open();

    designer->cmdTrans->setValue(true);
    designer->cmdLetter->setValue(true);
    designer->tmrStyle_Timer();
    comparePreview(designer, {WhiteFills, true, White, Black});
    compareBoardCells(fixture.board, {WhiteFills, false, Black, Black});

    designer->Option0->setValue(true);
    compareBoardCells(fixture.board, {WhiteFills, true, White, Black});
}

void TestDesigner::whiteLinesKeepTheirTickThroughTheOptions()
{
    // No option touches LINEAS BLANCAS; unticked, the underlines of preview and board turn black at their ticks.
    DesignerFixture fixture;
    fixture.vars().WhiteLines = true;
    frmDiseno* designer = fixture.open();
    // The order fixes the state at the end. NORMAL unticks both cell boxes, COLORES then ticks the
    // opaque one, and LIBRE keeps that, which is why the final comparison expects opaque white
    // cells with black letters whatever the starting flags were.
    for (OptionButton* option : {designer->Option3, designer->Option1, designer->Option2, designer->Option0}) {
        option->setValue(true);
        QVERIFY(designer->cmdWhite->value());
        QVERIFY(fixture.vars().WhiteLines);
    }

    QTest::mouseClick(designer->cmdWhite, Qt::LeftButton);
    designer->tmrStyle_Timer();

    QVERIFY(!fixture.vars().WhiteLines);
    comparePreview(designer, {WhiteFills, true, Black, Black});
    compareBoardCells(fixture.board, {WhiteFills, true, Black, Black});
}

// The one test that leaves the preview to the running timer; the others call its handler
// themselves. QTRY_COMPARE keeps the event loop turning until the colour matches or its time runs
// out, and the last cell's line is the one watched.
void TestDesigner::previewTimerIsWired()
{
    // The preview follows a box by itself, within a tick of its timer.
    DesignerFixture fixture;
    fixture.vars().TransparentCells = true;
    frmDiseno* designer = fixture.open();
    QCOMPARE(designer->tmrStyle->interval(), 100);

    designer->cmdWhite->setValue(true);

    QTRY_COMPARE(designer->previewLine[6]->color(), White);
}

void TestDesigner::coloresUntickedWhiteLettersAfterLibre()
{
    // Opened in COLORES with white letters, the box is disabled but ticked; LIBRE then COLORES unticks it.
    DesignerFixture fixture;
    fixture.vars().DesignStyle = StyleColores;
    fixture.vars().WhiteLetters = true;
    frmDiseno* designer = fixture.open();
    compareBox(designer->cmdLetter, {false, true});

    // LIBRE has to come between, because COLORES is already the pressed option and choosing it
    // again would do nothing. LIBRE keeps the tick, so it is the second choice of COLORES that
    // removes it and clears the flag.
    designer->Option0->setValue(true);
    designer->Option2->setValue(true);

    compareBox(designer->cmdLetter, {false, false});
    QVERIFY(!fixture.vars().WhiteLetters);
}

// All rows open with transparent cells. The flag expected after closing is the one the opening
// left behind, so closing must neither restore the earlier value nor change it again.
void TestDesigner::guardarClosesAndWritesNothing_data()
{
    QTest::addColumn<Integer>("style");
    QTest::addColumn<bool>("transparentAfter");
    QTest::newRow("LIBRE keeps transparent cells") << StyleLibre << true;
    QTest::newRow("COLORES made the cells opaque at the opening") << StyleColores << false;
    QTest::newRow("NEGRO made the cells opaque at the opening") << StyleNegro << false;
}

void TestDesigner::guardarClosesAndWritesNothing()
{
    // "GUARDAR" right after opening closes the window and writes no file.
    QFETCH(Integer, style);
    QFETCH(bool, transparentAfter);
    DesignerFixture fixture;
    fixture.vars().DesignStyle = style;
    fixture.vars().TransparentCells = true;
    frmDiseno* designer = fixture.open();
    // The spy has to be connected before the click, or the signal would be missed. The count of
    // exactly one also catches a window that unloads twice.
    QSignalSpy unloaded(designer, &Form::Unloaded);

    QTest::mouseClick(designer->cmdOk, Qt::LeftButton);

    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!fixture.test.program->loadedForm<frmDiseno>());
    // The designer is read after it has closed, so this check relies on the form object outliving
    // its unloading. A stopped timer means no further ticks reach the closed window's preview.
    QVERIFY(!designer->tmrStyle->isEnabled());
    QVERIFY(!QFile::exists(fixture.test.settingsPath()));
    QCOMPARE(bool(fixture.vars().TransparentCells), transparentAfter);
    QVERIFY(fixture.test.messages->shown.isEmpty());
}

// The two columns are opposites: the board becomes active exactly when BackToMenu is false. Both
// are spelled out so that each row states its result.
void TestDesigner::closeHandsTheFocusBack_data()
{
    QTest::addColumn<bool>("backToMenu");
    QTest::addColumn<bool>("boardActive");
    QTest::newRow("closed by the player: the board takes the focus") << false << true;
    QTest::newRow("closed by Volver al menu, after the board: nothing is handed back") << true << false;
}

void TestDesigner::closeHandsTheFocusBack()
{
    // The designer's close gives the board the focus, except while "Volver al menu" closes the windows.
    QFETCH(bool, backToMenu);
    QFETCH(bool, boardActive);
    DesignerFixture fixture;
    QVERIFY(fixture.showActive());
    frmDiseno* designer = fixture.open();
    // Another window is active, so that only the hand-over can make the board active.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    // Set after the opening and just before unload(), so that it is the closing that reads it.
    // Here the variable alone stands for the menu command; the full command is run in
    // backToMenuClosesTheDesignerToo.
    fixture.vars().BackToMenu = backToMenu;

    QVERIFY(designer->unload());
    // A change of active window arrives through events, so these are handled before asking which
    // window is active.
    QCoreApplication::processEvents();

    QCOMPARE(fixture.board->isActiveWindow(), boardActive);
    QCOMPARE(elsewhere.isActiveWindow(), !boardActive);
}

void TestDesigner::closeSkipsTheHandOverWhileTheBoardIsDisabled()
{
    // While a word dialog keeps the board disabled, the designer closes all the same, and silently.
    DesignerFixture fixture;
    QVERIFY(fixture.showActive());
    frmDiseno* designer = fixture.open();
    // Disabled after the opening, so the designer finds the board enabled when it loads and
    // disabled when it closes. The board must stay disabled, and no message may appear.
    fixture.board->setEnabled(false);

    designer->cmdOk_Click();

    QVERIFY(!fixture.test.program->loadedForm<frmDiseno>());
    QVERIFY(!Enabled(fixture.board));
    QVERIFY(fixture.test.messages->shown.isEmpty());
}

void TestDesigner::backToMenuClosesTheDesignerToo()
{
    // "Volver al menu" closes the designer after the board, and its close brings no board back.
    DesignerFixture fixture;
    QVERIFY(fixture.showActive());
    frmDiseno* designer = fixture.open();
    QSignalSpy unloaded(designer, &Form::Unloaded);

    // Triggers the real menu command, so the order of closing is the program's own. Afterwards the
    // menu is the form loaded in place of the board and the designer, and no quit may have been
    // requested along the way.
    fixture.board->mnuMenuBack->trigger();

    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!fixture.test.program->loadedForm<frmDiseno>());
    QVERIFY(!fixture.test.program->loadedForm<frmTrqMV>());
    QVERIFY(fixture.test.program->loadedForm<frmMenu>());
    QCOMPARE(fixture.test.quitCalls, 0);
}

// The pressed option and the typed text serve as markers: a second load would press the option
// anew and could reset the address bar. Getting the same pointer back shows that no second form
// was made.
void TestDesigner::secondOpeningOnlyBringsToFront()
{
    // "Cambiar diseño" on an open designer loads nothing again: the controls stay as they stand.
    DesignerFixture fixture;
    frmDiseno* designer = fixture.open();
    designer->Option3->setValue(true);
    designer->txtDireccion->setText("a typed folder");

    QCOMPARE(fixture.open(), designer);

    QVERIFY(designer->Option3->value());
    QCOMPARE(designer->txtDireccion->text(), QString("a typed folder"));
    QVERIFY(designer->isVisible());
}

void TestDesigner::guardarHoverStaysUntilTheBareWindow()
{
    // The mouse over "GUARDAR" turns it green; over other controls it stays so; the bare window makes it blue.
    DesignerFixture fixture;
    // The folders must exist before the designer opens, so that its folder list holds enough
    // entries to overflow and show the scroll bar checked further down.
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        fixture.folder(name);
    frmDiseno* designer = fixture.open();
    QVERIFY(QTest::qWaitForWindowExposed(designer));
    const auto moveOver = [designer](QWidget* control, QPoint at = {5, 5}) {
        // The move is sent to the native window in the designer's coordinates, so Qt itself finds
        // the control under the pointer, as with a real mouse. windowHandle() needs the window to
        // have been created, hence the wait for exposure above.
        QTest::mouseMove(designer->windowHandle(), control->mapTo(designer, at));
    };

    moveOver(designer->cmdOk);
    QCOMPARE(designer->cmdOk->backColor(), Colors::HoverGreen);
    // The pointer goes from control to control without visiting cmdOk again, so the green has to
    // last through the whole row. A failure names the control that turned it back.
    for (QWidget* other : std::initializer_list<QWidget*>{designer->cmdTrans, designer->Option2, designer->Dir1,
                                                         designer->File1, designer->Image1, designer->previewCell[3],
                                                         designer->txtDireccion}) {
        moveOver(other);
        QVERIFY2(designer->cmdOk->backColor() == Colors::HoverGreen, qPrintable(other->objectName()));
    }
    // A folder list too long for its box scrolls; its scroll bar is part of the list.
    QWidget* scrollBar = designer->Dir1->verticalScrollBar();
    QVERIFY(scrollBar->isVisible());
    moveOver(scrollBar);
    QCOMPARE(designer->cmdOk->backColor(), Colors::HoverGreen);

    // Between the check boxes' strip and "GUARDAR" lies bare window.
    moveOver(designer->shpMarco2, {designer->shpMarco2->width() / 2, 2});
    QCOMPARE(designer->cmdOk->backColor(), Colors::NormalBlue);
}

// Supplies main() with a QApplication and runs the slots of the class. As the Q_OBJECT class is
// defined in a .cpp, the moc output has to be included after it.
QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"
