// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/frmTrqMV.h"
#include "support/large_picture.h"
#include "support/settings_file_helpers.h"
#include "support/test_program.h"

#include <QFile>
#include <QTest>

namespace {

// Placeholders for line 1, replaced by real paths in the test's folder.
const QString Picture = "<picture>";
const QString MissingPicture = "<missing picture>";
const QString NoPicture = "<text file>";

// A file of every line but the theme, without picture: a placeholder put before it names one.
const QByteArray TenLines = "\r\n/fotos/\r\n2\r\n1\r\n0\r\n0\r\n1\r\n1\r\n0\r\n1\r\n";
const QByteArray FullFile = TenLines + "7\r\n";
const Flags FullFileFlags{true, false, false, true, true, false, true};

// Settings that differ from the start values and from every file of the tests, so that a read
// shows what it took from the file and what it left as it was.
void setEarlierSettings(basVariables& vars)
{
    vars.BackPicturePath = "/antes.jpg";
    vars.BrowseFolder = "/antes/";
    vars.DesignStyle = StyleNegro;
    vars.ThemeIndex = 5;
}

}

class TestFrmTrqMVSettings : public QObject {
    Q_OBJECT

private slots:
    void readSettings_data();
    void readSettings();
    void largePictureAsBackground();
    void linesPassThroughList1();
    void secondReadKeepsTrueFlags();
    void whatTheWriteStoresTheReadTakesBack();
};

void TestFrmTrqMVSettings::readSettings_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("content"); // with a placeholder for line 1
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<bool>("background");
    QTest::addColumn<QString>("picturePath");
    QTest::addColumn<int>("style");
    QTest::addColumn<Flags>("flags");
    QTest::addColumn<int>("theme");

    const Flags none(7, false);
    QTest::newRow("no file leaves everything as before")
        << false << QByteArray() << false << false << "/antes.jpg" << int(StyleNegro) << none << 5;
    QTest::newRow("a full file without picture")
        << true << FullFile << true << false << "" << int(StyleColores) << FullFileFlags << 7;
    QTest::newRow("picture shown as background")
        << true << Picture.toUtf8() + FullFile << true << true << Picture << int(StyleColores) << FullFileFlags << 7;
    QTest::newRow("a missing picture fails but the options apply")
        << true << MissingPicture.toUtf8() + FullFile << false << false << MissingPicture << int(StyleColores)
        << FullFileFlags << 7;
    QTest::newRow("a file that is no picture fails but the options apply")
        << true << NoPicture.toUtf8() + FullFile << false << false << NoPicture << int(StyleColores)
        << FullFileFlags << 7;
    QTest::newRow("line 11 not a number fails after picture, style and flags")
        << true << Picture.toUtf8() + TenLines + "abc\r\n" << false << true << Picture << int(StyleColores)
        << FullFileFlags << 5;
    QTest::newRow("10 lines fail at the missing line 11")
        << true << TenLines << false << false << "" << int(StyleColores) << FullFileFlags << 5;
    QTest::newRow("an empty file fails with the style reset")
        << true << QByteArray() << false << false << "" << int(StyleLibre) << none << 5;
}

void TestFrmTrqMVSettings::readSettings()
{
    // The read reports failure at the first failing step, and only a file it cannot open leaves the
    // settings untouched: even with a picture that cannot be loaded, style, flags and theme apply.
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, content);
    QFETCH(bool, succeeds);
    QFETCH(bool, background);
    QFETCH(QString, picturePath);
    QFETCH(int, style);
    QFETCH(Flags, flags);
    QFETCH(int, theme);
    TestProgram test;
    const QString picture = test.folder.filePath("playa.jpg");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture, "JPG"));
    const QString textFile = test.folder.filePath("notas.jpg");
    writeFile(textFile, "no soy una imagen");
    const QList<std::pair<QString, QString>> placeholders{
        {Picture, picture}, {MissingPicture, test.folder.filePath("borrada.jpg")}, {NoPicture, textFile}};
    for (const auto& [placeholder, path] : placeholders) {
        content.replace(placeholder.toUtf8(), path.toUtf8());
        picturePath.replace(placeholder, path);
    }
    if (fileExists)
        writeFile(test.settingsPath(), content);
    basVariables& vars = test.vars();
    setEarlierSettings(vars);
    test.words().SetWordLimits();
    frmTrqMV board(*test.program);

    QCOMPARE(board.readSettings(), succeeds);

    QCOMPARE(board.client()->picture().size(), background ? image.size() : QImage().size());
    QCOMPARE(vars.BackPicturePath, picturePath);
    QCOMPARE(vars.DesignStyle, style);
    QCOMPARE(flagsOf(vars), flags);
    QCOMPARE(vars.ThemeIndex, theme);
}

void TestFrmTrqMVSettings::largePictureAsBackground()
{
    // A photo far larger than the window is its background all the same, from its top-left corner.
    TestProgram test;
    const QString picture = test.folder.filePath("foto.jpg");
    writeLargePicture(picture);
    writeFile(test.settingsPath(), picture.toUtf8() + FullFile);
    test.words().SetWordLimits();
    frmTrqMV board(*test.program);
    QVERIFY(board.readSettings());
    const QImage& background = board.client()->picture();
    QCOMPARE(background.size(), board.client()->size());
    QVERIFY(isRed(background.pixel(0, 0)));
    QVERIFY(isBlue(background.pixel(200, 200)));
}

void TestFrmTrqMVSettings::linesPassThroughList1()
{
    // The hidden list box holds the lines read, the first 11 at most, in file order.
    TestProgram test;
    QByteArray lines;
    for (int number = 1; number <= 12; ++number)
        lines += QString("línea %1\r\n").arg(number).toUtf8();
    writeFile(test.settingsPath(), lines);
    frmTrqMV board(*test.program);
    board.readSettings();
    QCOMPARE(board.List1->count(), 11);
    QCOMPARE(board.List1->item(0)->text(), "línea 1");
    QCOMPARE(board.List1->item(10)->text(), "línea 11");
    QCOMPARE(test.vars().BrowseFolder, "línea 2");
    QVERIFY(!Visible(board.List1));
}

void TestFrmTrqMVSettings::secondReadKeepsTrueFlags()
{
    // A main window loaded again in the same run keeps every flag that is True, whatever the file holds.
    TestProgram test;
    test.words().SetWordLimits();
    writeFile(test.settingsPath(), "\r\n\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n3\r\n");
    QVERIFY(frmTrqMV(*test.program).readSettings());
    writeFile(test.settingsPath(), "\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n4\r\n");
    QVERIFY(frmTrqMV(*test.program).readSettings());
    QCOMPARE(flagsOf(test.vars()), Flags(7, true));
    QCOMPARE(test.vars().DesignStyle, StyleLibre);
    QCOMPARE(test.vars().ThemeIndex, 4);
}

void TestFrmTrqMVSettings::whatTheWriteStoresTheReadTakesBack()
{
    // Settings written in one run come back in the next.
    TestProgram test;
    basVariables& vars = test.vars();
    vars.BrowseFolder = "/home/josé/Imágenes/";
    vars.DesignStyle = StyleNegro;
    vars.WhiteLetters = true;
    vars.AutoWord = true;
    vars.ThemeIndex = 20;
    vars.ConfSave();

    TestProgram nextRun;
    QFile::copy(test.settingsPath(), nextRun.settingsPath());
    nextRun.words().SetWordLimits();
    QVERIFY(frmTrqMV(*nextRun.program).readSettings());
    const basVariables& read = nextRun.vars();
    QCOMPARE(read.BackPicturePath, "");
    QCOMPARE(read.BrowseFolder, "/home/josé/Imágenes/");
    QCOMPARE(read.DesignStyle, StyleNegro);
    QCOMPARE(flagsOf(read), (Flags{false, true, false, false, false, true, false}));
    QCOMPARE(read.ThemeIndex, 20);
}

QTEST_MAIN(TestFrmTrqMVSettings)
#include "tst_frmTrqMV_settings.moc"
