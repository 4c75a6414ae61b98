// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/colors.h"
#include "designer_fixture.h"
#include "support/large_picture.h"
#include "support/settings_file_helpers.h"
#include "support/typing.h"

#include <QDir>
#include <QSignalSpy>

using GoMode = frmDiseno::GoMode;

namespace {

const QColor Failed = RGB(255, 128, 128);
const QString GoTip = " Ir a Esta Dirección ";
const QString RefreshTip = " Actualizar Dirección ";
const QColor Sand = RGB(200, 120, 40);
const QColor Sky = RGB(40, 120, 200);

// Where a path below the home folder is written as "~/...", to be read against the test's own home.
QString underHome(const QString& home, const QString& text)
{
    return text.startsWith("~") ? home + text.mid(1) : text;
}

bool nearly(const QColor& seen, const QColor& expected)
{
    // A JPEG keeps a plain colour only to within a few steps.
    return qAbs(seen.red() - expected.red()) < 8 && qAbs(seen.green() - expected.green()) < 8
           && qAbs(seen.blue() - expected.blue()) < 8;
}

bool showsColor(const QImage& picture, const QColor& color)
{
    return !picture.isNull() && nearly(picture.pixelColor(picture.width() / 2, picture.height() / 2), color);
}

// The address bar, its strip and the go/refresh button as the player sees them.
struct AddressLook {
    QString text;
    GoMode mode;
    bool marked;
};

void compareAddress(const frmDiseno* designer, const AddressLook& expected)
{
    QCOMPARE(designer->txtDireccion->text(), expected.text);
    QCOMPARE(designer->goMode(), expected.mode);
    const QColor back = expected.marked ? Failed : Colors::White;
    QCOMPARE(designer->txtDireccion->backColor(), back);
    QCOMPARE(designer->shpWeb->fillColor(), back);
    const QString tip = expected.mode == GoMode::Go ? GoTip : expected.mode == GoMode::Refresh ? RefreshTip : QString();
    QCOMPARE(designer->cmdGo->toolTip(), tip);
    const Picture* shown = expected.mode == GoMode::Go ? designer->imgGo : designer->imgAct;
    QCOMPARE(designer->cmdGo->picture(), shown->picture());
}

// The folder that both lists and BrowseFolder show.
void compareFolder(DesignerFixture& fixture, const QString& folder)
{
    QCOMPARE(fixture.designer->Dir1->folder(), folder);
    QCOMPARE(fixture.designer->File1->folder(), folder);
    QCOMPARE(fixture.vars().BrowseFolder, folder);
}

// Presses the mouse on a control of the designer and lets it go there.
void pressOn(QWidget* control)
{
    QTest::mousePress(control, Qt::LeftButton);
}

void releaseOn(QWidget* control)
{
    QTest::mouseRelease(control, Qt::LeftButton);
}

}

Q_DECLARE_METATYPE(GoMode)

class TestPictureBrowser : public QObject {
    Q_OBJECT
private slots:
    void openingAtTheRememberedFolder_data();
    void openingAtTheRememberedFolder();
    void alteringTheBarTurnsToGo();
    void go_data();
    void go();
    void failureMarkLastsUntilASuccessfulGo();
    void pressedBorderGoesWithAGoOrAFailure();
    void refreshReadsTheFolderAgain_data();
    void refreshReadsTheFolderAgain();
    void refreshOfTheHomeFolderStaysInRefresh();
    void refreshOfAFolderThatHasGone();
    void enterInTheBarClicksTheButton();
    void openingAListedFolder();
    void pickingAPictureShowsItEverywhere();
    void pickThatCannotBeLoadedChangesNothing_data();
    void pickThatCannotBeLoadedChangesNothing();
    void xRemovesThePicture();
    void xWithoutAPictureOnlyForgetsThePath();
    void openingShowsTheBoardsBackground();
    void photoOfAnySizeShowsEverywhere();
    void lineBreakInAPathIsNotTaken();
    void choicesReachTheSettingsFileAtTheNextWrite_data();
    void choicesReachTheSettingsFileAtTheNextWrite();
};

void TestPictureBrowser::openingAtTheRememberedFolder_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<GoMode>("mode");
    QTest::addColumn<bool>("marked");
    QTest::newRow("nothing remembered: the home folder, in mode none") << "" << "~" << GoMode::None << false;
    QTest::newRow("the home folder: the bar keeps its text, mode none") << "~" << "~" << GoMode::None << false;
    QTest::newRow("the home folder as a pick leaves it, closing slash and all")
        << "~/" << "~" << GoMode::None << false;
    QTest::newRow("another folder: the bar alters, mode go") << "~/fotos" << "~/fotos" << GoMode::Go << false;
    QTest::newRow("another folder with a closing slash: the list's own form")
        << "~/fotos/" << "~/fotos" << GoMode::Go << false;
    QTest::newRow("a folder that has gone: the home folder, the bar marked")
        << "~/gone" << "~" << GoMode::None << true;
}

void TestPictureBrowser::openingAtTheRememberedFolder()
{
    // The load opens the lists at the remembered folder, or at the home folder, and the button's mode follows the bar.
    QFETCH(QString, remembered);
    QFETCH(QString, shown);
    QFETCH(GoMode, mode);
    QFETCH(bool, marked);
    DesignerFixture fixture;
    fixture.folder("fotos");
    writePicture(fixture.home() + "/fotos/playa.jpg", Sand);
    fixture.vars().BrowseFolder = underHome(fixture.home(), remembered);

    frmDiseno* designer = fixture.open();

    const QString folder = underHome(fixture.home(), shown);
    compareFolder(fixture, folder);
    compareAddress(designer, {folder, mode, marked});
    QCOMPARE(designer->txtDireccion->cursorPosition(), folder.size());
    QCOMPARE(designer->File1->count(), shown.endsWith("fotos") ? 1 : 0);
}

void TestPictureBrowser::alteringTheBarTurnsToGo()
{
    // One typed character, or a double-click that empties the bar, turns the button to go.
    DesignerFixture fixture;
    frmDiseno* designer = fixture.open();
    QVERIFY(QTest::qWaitForWindowExposed(designer));

    QTest::keyClick(designer->txtDireccion, Qt::Key_X);
    compareAddress(designer, {fixture.home() + "x", GoMode::Go, false});

    fixture.goTo(fixture.home());
    QCOMPARE(designer->goMode(), GoMode::Refresh);
    const QPoint inBar = designer->txtDireccion->mapTo(designer, QPoint(20, 10));
    QTest::mouseDClick(designer->windowHandle(), Qt::LeftButton, {}, inBar);
    compareAddress(designer, {"", GoMode::Go, false});
}

void TestPictureBrowser::go_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a folder in the home") << "~/fotos" << "~/fotos";
    QTest::newRow("the folder in another form: the list's own") << "~//fotos/./viejas/../" << "~/fotos";
    QTest::newRow("a name goes from the folder shown") << "fotos" << "~/fotos";
    QTest::newRow("the folder shown already") << "~" << "~";
    // A go that fails shows nothing new: the home folder stays.
    QTest::newRow("a folder that does not exist fails") << "~/nowhere" << "";
    QTest::newRow("an empty bar fails") << "" << "";
    QTest::newRow("a file is no folder") << "~/fotos/playa.jpg" << "";
    QTest::newRow("a folder whose path holds a line break fails") << "~/line\nbreak" << "";
}

void TestPictureBrowser::go()
{
    // A go shows the typed folder in the list's own form and turns to refresh; a failed one marks the bar.
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    DesignerFixture fixture;
    fixture.folder("fotos/viejas");
    fixture.folder("line\nbreak");
    writePicture(fixture.home() + "/fotos/playa.jpg", Sand);
    frmDiseno* designer = fixture.open();
    const QString text = underHome(fixture.home(), typed);

    fixture.goTo(text);

    if (shown.isEmpty()) {
        compareFolder(fixture, fixture.home());
        compareAddress(designer, {text, GoMode::Go, true});
        return;
    }
    const QString folder = underHome(fixture.home(), shown);
    compareFolder(fixture, folder);
    // A new folder's Change wrote the list's own form into the bar; the go then turned the button to refresh.
    compareAddress(designer, {folder, GoMode::Refresh, false});
}

void TestPictureBrowser::failureMarkLastsUntilASuccessfulGo()
{
    // The mark of a failed go stays through typing and goes with the next successful go.
    DesignerFixture fixture;
    fixture.folder("fotos");
    frmDiseno* designer = fixture.open();

    fixture.goTo(fixture.home() + "/nowhere");
    QTest::keyClick(designer->txtDireccion, Qt::Key_Backspace);
    compareAddress(designer, {fixture.home() + "/nowher", GoMode::Go, true});

    fixture.goTo(fixture.home() + "/fotos");
    compareAddress(designer, {fixture.home() + "/fotos", GoMode::Refresh, false});
}

void TestPictureBrowser::pressedBorderGoesWithAGoOrAFailure()
{
    // The button shows a border while pressed; a go or a failure removes it, a click in mode none does not.
    DesignerFixture fixture;
    fixture.folder("fotos");
    frmDiseno* designer = fixture.open();
    Picture* button = designer->cmdGo;

    pressOn(button);
    QVERIFY(button->hasBorder());
    releaseOn(button);
    QVERIFY(button->hasBorder());
    QCOMPARE(designer->goMode(), GoMode::None);

    designer->txtDireccion->setText(fixture.home() + "/nowhere");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->hasBorder());
    QVERIFY(designer->txtDireccion->backColor() == Failed);

    designer->txtDireccion->setText(fixture.home() + "/fotos");
    pressOn(button);
    QVERIFY(button->hasBorder());
    releaseOn(button);
    QVERIFY(!button->hasBorder());
    QCOMPARE(designer->goMode(), GoMode::Refresh);
}

void TestPictureBrowser::refreshReadsTheFolderAgain_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<GoMode>("mode");
    QTest::newRow("a folder in the home: the bar's alterations leave go") << "~/fotos" << GoMode::Go;
    QTest::newRow("the home folder: nothing alters, the button stays in refresh") << "~" << GoMode::Refresh;
}

void TestPictureBrowser::refreshReadsTheFolderAgain()
{
    // A refresh lists a picture copied into the folder since it was read, the home folder's too.
    QFETCH(QString, folder);
    QFETCH(GoMode, mode);
    DesignerFixture fixture;
    const QString shown = underHome(fixture.home(), folder);
    writePicture(shown + "/playa.jpg", Sand);
    frmDiseno* designer = fixture.open();
    fixture.goTo(shown);
    writePicture(shown + "/cielo.jpg", Sky);
    QCOMPARE(designer->File1->count(), 1);

    designer->cmdGo_Click();

    compareFolder(fixture, shown);
    compareAddress(designer, {shown, mode, false});
    QCOMPARE(designer->File1->count(), 2);
}

void TestPictureBrowser::refreshOfTheHomeFolderStaysInRefresh()
{
    // A refresh of the home folder alters no list and no text, so the button stays in refresh.
    DesignerFixture fixture;
    fixture.folder("fotos");
    frmDiseno* designer = fixture.open();
    fixture.goTo(fixture.home() + "/fotos");
    fixture.goTo(fixture.home());
    QSignalSpy changes(designer->Dir1, &FolderList::Change);

    designer->cmdGo_Click();

    QCOMPARE(changes.count(), 0);
    compareFolder(fixture, fixture.home());
    compareAddress(designer, {fixture.home(), GoMode::Refresh, false});
}

void TestPictureBrowser::refreshOfAFolderThatHasGone()
{
    // A refresh of a deleted folder leaves the lists, BrowseFolder and the bar at the home folder, marked, in go.
    DesignerFixture fixture;
    const QString fotos = fixture.folder("fotos");
    frmDiseno* designer = fixture.open();
    fixture.goTo(fotos);
    QVERIFY(QDir(fotos).removeRecursively());

    designer->cmdGo_Click();

    compareFolder(fixture, fixture.home());
    compareAddress(designer, {fixture.home(), GoMode::Go, true});
}

void TestPictureBrowser::enterInTheBarClicksTheButton()
{
    // Enter in the bar clicks the button and types nothing; in mode none that does nothing.
    DesignerFixture fixture;
    const QString fotos = fixture.folder("fotos");
    frmDiseno* designer = fixture.open();

    QTest::keyClick(designer->txtDireccion, Qt::Key_Return);
    compareAddress(designer, {fixture.home(), GoMode::None, false});
    QVERIFY(!designer->cmdGo->hasBorder());

    typeKeys(designer->txtDireccion, "/fotos");
    QTest::keyClick(designer->txtDireccion, Qt::Key_Return);
    compareFolder(fixture, fotos);
    compareAddress(designer, {fotos, GoMode::Refresh, false});
}

void TestPictureBrowser::openingAListedFolder()
{
    // A folder opened in the folder list takes the file list, BrowseFolder and the bar with it.
    DesignerFixture fixture;
    const QString fotos = fixture.folder("fotos");
    writePicture(fotos + "/playa.jpg", Sand);
    frmDiseno* designer = fixture.open();
    QVERIFY(QTest::qWaitForWindowExposed(designer));
    const QList<QListWidgetItem*> found = designer->Dir1->findItems("fotos", Qt::MatchEndsWith);
    QCOMPARE(found.size(), 1);
    designer->Dir1->scrollToItem(found.first());
    const QPoint at = designer->Dir1->viewport()->mapTo(designer, designer->Dir1->visualItemRect(found.first()).center());

    QTest::mouseDClick(designer->windowHandle(), Qt::LeftButton, {}, at);

    compareFolder(fixture, fotos);
    compareAddress(designer, {fotos, GoMode::Go, false});
    QCOMPARE(designer->txtDireccion->cursorPosition(), fotos.size());
    QCOMPARE(designer->File1->count(), 1);
}

void TestPictureBrowser::pickingAPictureShowsItEverywhere()
{
    // A picked file becomes the preview, the designer's background and the board's at once, path and all.
    DesignerFixture fixture;
    writePicture(fixture.home() + "/playa.jpg", Sand);
    writePicture(fixture.home() + "/cielo.jpg", Sky);
    frmDiseno* designer = fixture.open();

    fixture.pick("playa.jpg");

    QCOMPARE(fixture.vars().BackPicturePath, fixture.home() + "/playa.jpg");
    QCOMPARE(fixture.vars().BrowseFolder, fixture.home() + "/");
    QVERIFY(showsColor(fixture.board->background(), Sand));
    QVERIFY(showsColor(designer->Image1->picture(), Sand));
    QCOMPARE(designer->client()->picture(), fixture.board->background());
    // The lists and the button stay as they were.
    QCOMPARE(designer->Dir1->folder(), fixture.home());
    compareAddress(designer, {fixture.home(), GoMode::None, false});

    // BrowseFolder already ends in its separator: the next path has no doubled one.
    fixture.pick("cielo.jpg");
    QCOMPARE(fixture.vars().BackPicturePath, fixture.home() + "/cielo.jpg");
    QVERIFY(showsColor(fixture.board->background(), Sky));

    // A refresh takes the list's own form back into BrowseFolder.
    fixture.goTo(fixture.home());
    designer->cmdGo_Click();
    QCOMPARE(fixture.vars().BrowseFolder, fixture.home());
}

void TestPictureBrowser::pickThatCannotBeLoadedChangesNothing_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::newRow("a file that is no picture") << false;
    QTest::newRow("a picture deleted since the list was read") << true;
}

void TestPictureBrowser::pickThatCannotBeLoadedChangesNothing()
{
    // A picked file that cannot be loaded leaves the pictures and the path as they were; the window goes on.
    QFETCH(bool, deleted);
    DesignerFixture fixture;
    writePicture(fixture.home() + "/playa.jpg", Sand);
    const QString bad = fixture.home() + "/roto.jpg";
    if (deleted)
        writePicture(bad, Sky);
    else
        writeFile(bad, "no picture at all");
    frmDiseno* designer = fixture.open();
    fixture.pick("playa.jpg");
    const QImage before = fixture.board->background();
    const QImage previewBefore = designer->Image1->picture();
    if (deleted)
        QVERIFY(QFile::remove(bad));

    fixture.pick("roto.jpg");

    QCOMPARE(fixture.vars().BackPicturePath, fixture.home() + "/playa.jpg");
    QCOMPARE(fixture.board->background(), before);
    QCOMPARE(designer->Image1->picture(), previewBefore);
    QCOMPARE(designer->client()->picture(), before);
    QCOMPARE(designer->txtDireccion->backColor(), Colors::White);

    fixture.pick("playa.jpg");
    QVERIFY(showsColor(fixture.board->background(), Sand));
}

void TestPictureBrowser::xRemovesThePicture()
{
    // "X" takes the picture off the preview and both backgrounds and forgets its path; the folder stays.
    DesignerFixture fixture;
    const QString fotos = fixture.folder("fotos");
    writePicture(fotos + "/playa.jpg", Sand);
    fixture.vars().BrowseFolder = fotos;
    frmDiseno* designer = fixture.open();
    fixture.pick("playa.jpg");

    pressOn(designer->cmdNormal);
    QVERIFY(designer->cmdNormal->hasBorder());
    releaseOn(designer->cmdNormal);

    QVERIFY(!designer->cmdNormal->hasBorder());
    QVERIFY(fixture.board->background().isNull());
    QVERIFY(designer->Image1->picture().isNull());
    QVERIFY(designer->client()->picture().isNull());
    QCOMPARE(fixture.vars().BackPicturePath, QString());
    QCOMPARE(fixture.vars().BrowseFolder, fotos + "/");
    QCOMPARE(designer->File1->count(), 1);
    QVERIFY(designer->cmdNormal->isVisible());
}

void TestPictureBrowser::xWithoutAPictureOnlyForgetsThePath()
{
    // With no picture shown (its file failed at the start), "X" only empties the remembered path.
    DesignerFixture fixture;
    fixture.vars().BackPicturePath = fixture.home() + "/gone.jpg";
    frmDiseno* designer = fixture.open();

    QTest::mouseClick(designer->cmdNormal, Qt::LeftButton);

    QCOMPARE(fixture.vars().BackPicturePath, QString());
    QVERIFY(fixture.board->background().isNull());
    QCOMPARE(fixture.vars().BrowseFolder, fixture.home());
}

void TestPictureBrowser::openingShowsTheBoardsBackground()
{
    // The designer opens with the board's background in its preview and behind its own controls.
    DesignerFixture fixture;
    const QImage background = writePicture(fixture.home() + "/playa.jpg", Sand);
    fixture.board->showBackground(background);

    frmDiseno* designer = fixture.open();

    QCOMPARE(designer->Image1->picture(), background);
    QCOMPARE(designer->client()->picture(), background);
    // The preview stretches the picture to its frame.
    QVERIFY(nearly(designer->Image1->grab().toImage().pixelColor(designer->Image1->width() - 2, 1), Sand));
}

void TestPictureBrowser::photoOfAnySizeShowsEverywhere()
{
    // A photo far beyond what Qt decodes whole is picked like any picture: the preview shows all
    // of it, also when the designer opens again, and both backgrounds their top-left corner.
    DesignerFixture fixture;
    writeLargePicture(fixture.home() + "/foto.jpg");
    frmDiseno* designer = fixture.open();

    fixture.pick("foto.jpg");
    QCOMPARE(fixture.vars().BackPicturePath, fixture.home() + "/foto.jpg");
    for (const QImage& background : {fixture.board->background(), designer->client()->picture()}) {
        QVERIFY(background.width() >= designer->client()->width() && background.height() >= designer->client()->height());
        QVERIFY(isRed(background.pixel(0, 0)));
        QVERIFY(isBlue(background.pixel(200, 200)));
    }
    QVERIFY(designer->unload());
    designer = fixture.open();

    // Stretched whole, the picture's red corner is a speck; the board's corner stretched would
    // be red well into the preview.
    const QImage preview = designer->Image1->picture();
    QCOMPARE(preview.size(), designer->Image1->size());
    QVERIFY(isRed(preview.pixel(0, 0)));
    QVERIFY(isBlue(preview.pixel(preview.width() / 10, preview.height() / 10)));
}

void TestPictureBrowser::lineBreakInAPathIsNotTaken()
{
    // A line break stored on settings line 1 or 2 would shift every later line: such a path is not taken.
    DesignerFixture fixture;
    writePicture(fixture.home() + "/playa.jpg", Sand);
    writePicture(fixture.home() + "/two\nlines.jpg", Sky);
    fixture.folder("line\rbreak");
    frmDiseno* designer = fixture.open();
    fixture.pick("playa.jpg");
    fixture.vars().BrowseFolder = fixture.home();

    fixture.pick("two\nlines.jpg");

    QCOMPARE(fixture.vars().BackPicturePath, fixture.home() + "/playa.jpg");
    QCOMPARE(fixture.vars().BrowseFolder, fixture.home());
    QVERIFY(showsColor(fixture.board->background(), Sand));
    QCOMPARE(designer->txtDireccion->backColor(), Failed);

    // Nor can such a folder be opened from the list.
    fixture.goTo(fixture.home());
    QCOMPARE(designer->txtDireccion->backColor(), Colors::White);
    QListWidgetItem* folder = designer->Dir1->findItems("line\rbreak", Qt::MatchEndsWith).value(0);
    QVERIFY(folder);
    emit designer->Dir1->itemActivated(folder);
    compareFolder(fixture, fixture.home());
    QCOMPARE(designer->txtDireccion->backColor(), Failed);

    fixture.vars().ConfSave();
    QCOMPARE(fileContent(fixture.test.settingsPath()).count('\n'), 11);
}

void TestPictureBrowser::choicesReachTheSettingsFileAtTheNextWrite_data()
{
    QTest::addColumn<bool>("writtenBeforeTheEnd");
    QTest::newRow("a settings write follows: the next start shows the picked picture") << true;
    QTest::newRow("no write follows: the next start shows the picture the file names") << false;
}

void TestPictureBrowser::choicesReachTheSettingsFileAtTheNextWrite()
{
    // The designer writes nothing; its choices reach the file with the next write, and so the next start.
    QFETCH(bool, writtenBeforeTheEnd);
    DesignerFixture fixture;
    const QString fotos = fixture.folder("fotos");
    writePicture(fixture.home() + "/cielo.jpg", Sky);
    writePicture(fotos + "/playa.jpg", Sand);
    fixture.vars().BackPicturePath = fixture.home() + "/cielo.jpg";
    fixture.vars().ConfSave();
    const QByteArray written = fileContent(fixture.test.settingsPath());
    frmDiseno* designer = fixture.open();
    fixture.goTo(fotos);
    fixture.pick("playa.jpg");
    designer->Option3->setValue(true);
    designer->cmdOk_Click();
    QCOMPARE(fileContent(fixture.test.settingsPath()), written);

    if (writtenBeforeTheEnd)
        fixture.vars().ConfSave();
    TestProgram restart;
    writeFile(restart.settingsPath(), fileContent(fixture.test.settingsPath()));
    frmTrqMV* board = restart.program->form<frmTrqMV>();

    QVERIFY(showsColor(board->background(), writtenBeforeTheEnd ? Sand : Sky));
    QCOMPARE(restart.vars().BrowseFolder, writtenBeforeTheEnd ? fotos + "/" : QString());
    QCOMPARE(restart.vars().DesignStyle, writtenBeforeTheEnd ? StyleNegro : StyleLibre);
}

QTEST_MAIN(TestPictureBrowser)
#include "tst_picture_browser.moc"
