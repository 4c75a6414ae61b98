// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/read_only_folder.h"
#include "support/settings_file_helpers.h"
#include "support/test_program.h"

#include <QDateTime>
#include <QDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

const QString SaveFailedText = "No se pudo guardar, intente más tarde";

// Settings that a test finds in place, and the lines they read as.
const QByteArray OldSettings = "/old.jpg\r\n/\r\n1\r\n1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n1\r\n5\r\n";
const QStringList OldLines{"/old.jpg", "/", "1", "1", "0", "0", "1", "0", "0", "1", "5"};

// Every file write of the process stops after a few bytes while this lives, as on a full disk.
class FullDisk {
public:
    FullDisk()
        : m_oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_oldLimit);
        rlimit limit = m_oldLimit;
        limit.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_oldLimit);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*m_oldHandler)(int);
    rlimit m_oldLimit{};
};

enum class Obstacle { FolderInFilesPlace, FileInFoldersPlace, FolderNotWritable, FullDisk };

// What stands at the settings file's path, where no plain file in a folder of the player's does.
enum class Place { LinkToFile, LinkToFifo, LinkToDevice, LinkToNothing, FileInReadOnlyFolder };

// The kind of what a path names, links not followed; 0 when nothing is there.
mode_t kindAt(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

}

Q_DECLARE_METATYPE(Obstacle)
Q_DECLARE_METATYPE(Place)

class TestSettingsFile : public QObject {
    Q_OBJECT

private slots:
    void ConfSave_data();
    void ConfSave();
    void ConfSaveReplacesALongerFile();
    void ConfSaveCreatesAMissingFolder();
    void failedWrite_data();
    void failedWrite();
    void fileAtThePath_data();
    void fileAtThePath();
    void LoadThemeNamesWritesEachTime();
    void leftoverCopiesGoAtStart();
    void readLines_data();
    void readLines();
    void unreadableFile_data();
    void unreadableFile();
    void styleLine_data();
    void styleLine();
    void flagLines_data();
    void flagLines();
    void trueFlagsStayTrue();
    void themeLine_data();
    void themeLine();
};

void TestSettingsFile::ConfSave_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("style");
    QTest::addColumn<Flags>("flags");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("the 34 bytes of the example")
        << "" << "C:\\" << 2 << Flags{false, false, true, true, true, false, true} << 7
        << QByteArray::fromHex("0D0A433A5C0D0A320D0A300D0A300D0A310D0A310D0A310D0A300D0A310D0A370D0A");
    QTest::newRow("all seven flags True")
        << "/home/ana/fondos/playa.jpg" << "/home/ana/fondos/" << 3 << Flags(7, true) << 20
        << QByteArray("/home/ana/fondos/playa.jpg\r\n/home/ana/fondos/\r\n3\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n20\r\n");
    QTest::newRow("all seven flags False, accented path in UTF-8")
        << "/home/josé/año.jpg" << "" << 0 << Flags(7, false) << 0
        << QByteArray("/home/jos\xc3\xa9/a\xc3\xb1o.jpg\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

void TestSettingsFile::ConfSave()
{
    // The write puts the variables into 11 lines ended by CR LF, and keeps lines 3 to 11 in ConfLine.
    QFETCH(QString, picture);
    QFETCH(QString, folder);
    QFETCH(int, style);
    QFETCH(Flags, flags);
    QFETCH(int, theme);
    QFETCH(QByteArray, bytes);
    TestProgram fixture;
    basVariables& vars = fixture.vars();
    vars.BackPicturePath = picture;
    vars.BrowseFolder = folder;
    vars.DesignStyle = Integer(style);
    setFlags(vars, flags);
    vars.ThemeIndex = Integer(theme);

    vars.ConfSave();

    QCOMPARE(fileContent(fixture.settingsPath()), bytes);
    const QList<QByteArray> lines = bytes.split('\n');
    for (int line = 3; line <= 11; ++line)
        QCOMPARE(vars.ConfLine[line], QString::fromUtf8(lines[line - 1].chopped(1)));
    QVERIFY(fixture.messages->shown.isEmpty());
}

void TestSettingsFile::ConfSaveReplacesALongerFile()
{
    // A file of 12 lines, or any older content, is replaced by the 11 lines of the write.
    TestProgram fixture;
    writeFile(fixture.settingsPath(), QByteArray("x\r\n").repeated(12));
    fixture.vars().ConfSave();
    QCOMPARE(fileContent(fixture.settingsPath()), QByteArray("\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"));
}

void TestSettingsFile::ConfSaveCreatesAMissingFolder()
{
    // On a fresh account the settings folder does not exist yet; the first write makes it.
    TestProgram fixture;
    QVERIFY(fixture.folder.remove());
    fixture.vars().ConfSave();
    QCOMPARE(fileContent(fixture.settingsPath()).count('\n'), 11);
    QVERIFY(fixture.messages->shown.isEmpty());
}

void TestSettingsFile::failedWrite_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::newRow("a folder in the file's place") << Obstacle::FolderInFilesPlace;
    QTest::newRow("a file in the folder's place") << Obstacle::FileInFoldersPlace;
    QTest::newRow("a folder and a file that cannot be written keep the old file whole") << Obstacle::FolderNotWritable;
    QTest::newRow("a full disk keeps the old file whole") << Obstacle::FullDisk;
}

void TestSettingsFile::failedWrite()
{
    // A write that fails tells the player, alters no setting, and leaves what was there as it was.
    QFETCH(Obstacle, obstacle);
    TestProgram fixture;
    const QString path = fixture.settingsPath();
    const QString folder = fixture.folder.path();
    fixture.vars().ThemeIndex = 9;

    switch (obstacle) {
    case Obstacle::FolderInFilesPlace:
        QVERIFY(QDir().mkdir(path));
        fixture.vars().ConfSave();
        QVERIFY(QFileInfo(path).isDir());
        break;
    case Obstacle::FileInFoldersPlace:
        QVERIFY(fixture.folder.remove());
        writeFile(folder, OldSettings);
        fixture.vars().ConfSave();
        QCOMPARE(fileContent(folder), OldSettings);
        break;
    case Obstacle::FolderNotWritable: {
        writeFile(path, OldSettings);
        // A file that could be written would be written in place.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther));
        {
            ReadOnlyFolder readOnly(folder);
            if (!readOnly.binds())
                QSKIP("root cannot act as an ordinary user here");
            fixture.vars().ConfSave();
        }
        QCOMPARE(fileContent(path), OldSettings);
        break;
    }
    case Obstacle::FullDisk: {
        writeFile(path, OldSettings);
        {
            FullDisk fullDisk;
            fixture.vars().ConfSave();
        }
        QCOMPARE(fileContent(path), OldSettings);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Trelquin.txt"});
        break;
    }
    }

    QCOMPARE(fixture.messages->texts(), QStringList{SaveFailedText});
    QCOMPARE(fixture.messages->shown.first().kind, "information");
    QCOMPARE(fixture.vars().ConfLine[11], "9");
}

void TestSettingsFile::fileAtThePath_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a link to a regular file is read and written through") << Place::LinkToFile << true;
    QTest::newRow("a link to a fifo is neither read nor replaced") << Place::LinkToFifo << false;
    QTest::newRow("a link to a device is neither read nor replaced") << Place::LinkToDevice << false;
    QTest::newRow("a link to nothing is not followed to make a file") << Place::LinkToNothing << false;
    QTest::newRow("a writable file in a read-only folder is read and written in place")
        << Place::FileInReadOnlyFolder << true;
}

void TestSettingsFile::fileAtThePath()
{
    // The settings are read from a regular file and written over one only: through the player's
    // link, which stays a link, and in place where the folder takes no new file.
    QFETCH(Place, place);
    QFETCH(bool, taken);
    TestProgram fixture;
    const QString path = fixture.settingsPath();
    const QString linked = fixture.folder.filePath("enlazado");
    const QByteArray linkedName = QFile::encodeName(linked);
    switch (place) {
    case Place::LinkToFile:
        writeFile(linked, OldSettings);
        break;
    case Place::LinkToFifo:
        QCOMPARE(mkfifo(linkedName.constData(), 0600), 0);
        break;
    case Place::LinkToDevice:
        // A null device of the test's own: a write that replaced it harms nothing else.
        if (mknod(linkedName.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("no device node can be made here");
        break;
    case Place::LinkToNothing:
        break;
    case Place::FileInReadOnlyFolder:
        writeFile(path, OldSettings);
        // Written meanwhile as an ordinary user, whom the folder binds and the file does not.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther
                                                | QFile::WriteOther));
        break;
    }
    if (place != Place::FileInReadOnlyFolder)
        QVERIFY(QFile::link(linked, path));
    const mode_t pathKind = kindAt(path);
    const mode_t linkedKind = kindAt(linked);

    QCOMPARE(readSettingsLines(path), taken ? std::optional<QStringList>(OldLines) : std::nullopt);
    fixture.vars().ThemeIndex = 9;
    {
        std::optional<ReadOnlyFolder> readOnly;
        if (place == Place::FileInReadOnlyFolder) {
            readOnly.emplace(fixture.folder.path());
            if (!readOnly->binds())
                QSKIP("root cannot act as an ordinary user here");
        }
        fixture.vars().ConfSave();
    }

    QCOMPARE(kindAt(path), pathKind);
    QCOMPARE(kindAt(linked), linkedKind);
    if (taken) {
        QVERIFY(fixture.messages->shown.isEmpty());
        QCOMPARE(fileContent(path), QByteArray("\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n9\r\n"));
    } else {
        QCOMPARE(fixture.messages->texts(), QStringList{SaveFailedText});
    }
}

void TestSettingsFile::LoadThemeNamesWritesEachTime()
{
    // Every theme a word dialog shows rewrites the file, even with nothing altered since.
    TestProgram fixture;
    fixture.vars().ThemeIndex = 12;
    for (int shown = 1; shown <= 2; ++shown) {
        QFile::remove(fixture.settingsPath());
        fixture.words().LoadThemeNames();
        QVERIFY(fileContent(fixture.settingsPath()).endsWith("\r\n12\r\n"));
    }
}

void TestSettingsFile::leftoverCopiesGoAtStart()
{
    // A copy that a stopped save left beside the settings goes at the next start once it is a
    // minute old; a younger one, which another running game may be saving, stays, and so does
    // every file of the player's.
    QTemporaryDir folder;
    const QDateTime twoMinutesAgo = QDateTime::currentDateTime().addSecs(-120);
    for (const QString name : {"Trelquin.txt", ".Trelquin.txt.saving-a1B2c3", ".Trelquin.txt.saving-Zz9Yy8",
                               "Trelquin.txt.backup", ".Trelquin.txt.saving-mine"}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (name != ".Trelquin.txt.saving-Zz9Yy8")
            QVERIFY(file.setFileTime(twoMinutesAgo, QFileDevice::FileModificationTime));
    }
    Services services;
    services.settingsPath = folder.filePath("Trelquin.txt");
    const Program program(std::move(services));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{".Trelquin.txt.saving-Zz9Yy8", ".Trelquin.txt.saving-mine", "Trelquin.txt",
                          "Trelquin.txt.backup"}));
}

void TestSettingsFile::readLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");

    const QByteArray junk(200 * 1024, 'x');
    QTest::newRow("CR LF line ends") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF line ends") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("last line without line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("lone CR line ends") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("CR, then CR LF: an empty line") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\n") << QStringList{"", ""};
    QTest::newRow("reading stops after line 11") << QByteArray("1\r\n").repeated(12) + junk << QStringList(11, "1");
    QTest::newRow("NUL bytes are text") << QByteArray("a\0b\r\n", 5) << QStringList{QString(QChar(u'a')) + QChar(0) + 'b'};
    QTest::newRow("UTF-8 text") << QByteArray("/home/jos\xc3\xa9\r\n") << QStringList{"/home/josé"};
    QTest::newRow("a line that is no UTF-8 is Windows-1252")
        << QByteArray("\x80 \xd1\xf1\r\n\xc3\xb1\r\n") << QStringList{"€ Ññ", "ñ"};
    QTest::newRow("a character cut short is Windows-1252 too") << QByteArray("a\xc3\r\n") << QStringList{"aÃ"};
    QTest::newRow("a long path is one line") << QByteArray(5000, 'p') + "\r\n" << QStringList{QString(5000, 'p')};
    QTest::newRow("a line far longer than any path is cut, and the next one read")
        << QByteArray(1024 * 1024, 'p') + "\r\nq\r\n" << QStringList{QString(SettingsLineLimit, 'p'), "q"};
    QTest::newRow("a cut inside a UTF-8 character drops that character")
        << QByteArray(SettingsLineLimit - 1, 'p') + "\xc3\xb1\r\n" << QStringList{QString(SettingsLineLimit - 1, 'p')};
    // Each of these characters takes three bytes in UTF-8, so a line of them is cut to a third.
    QTest::newRow("Windows-1252 text is cut to what its UTF-8 leaves room for")
        << QByteArray(SettingsLineLimit, '\x80') << QStringList{QString(SettingsLineLimit / 3, u'€')};
}

void TestSettingsFile::readLines()
{
    // Lines end at CR LF, LF or CR alone; only the first 11 are read, each up to the line limit.
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    TestProgram fixture;
    writeFile(fixture.settingsPath(), content);
    QCOMPARE(readSettingsLines(fixture.settingsPath()), std::optional<QStringList>(lines));
}

void TestSettingsFile::unreadableFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no file") << "missing";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a fifo without writer") << "fifo";
    QTest::newRow("a link to an endless device") << "device";
}

void TestSettingsFile::unreadableFile()
{
    // What cannot be read as a settings file fails at once, without waiting on it or reading it all.
    QFETCH(QString, kind);
    TestProgram fixture;
    const QString path = fixture.settingsPath();
    if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
    else if (kind == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "device")
        QVERIFY(QFile::link("/dev/zero", path));
    QCOMPARE(readSettingsLines(path), std::nullopt);
}

void TestSettingsFile::styleLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::newRow("0 LIBRE") << "0" << int(StyleLibre);
    QTest::newRow("1 NORMAL") << "1" << int(StyleNormal);
    QTest::newRow("2 COLORES") << "2" << int(StyleColores);
    QTest::newRow("3 NEGRO") << "3" << int(StyleNegro);
    QTest::newRow("4 gives LIBRE") << "4" << int(StyleLibre);
    QTest::newRow("empty gives LIBRE") << "" << int(StyleLibre);
    QTest::newRow("x gives LIBRE") << "x" << int(StyleLibre);
    QTest::newRow("blank before the digit gives LIBRE") << " 2" << int(StyleLibre);
}

void TestSettingsFile::styleLine()
{
    // Line 3 sets the cell style at every read: its digit, or LIBRE for any other text.
    QFETCH(QString, text);
    QFETCH(int, style);
    TestProgram fixture;
    basVariables& vars = fixture.vars();
    vars.DesignStyle = StyleNegro;
    vars.ConfLine[3] = text;
    vars.ConfLine[11] = "0";
    QVERIFY(applyConfLines(vars, 20));
    QCOMPARE(vars.DesignStyle, style);
}

void TestSettingsFile::flagLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("switchedOn");
    const char* names[] = {"TransparentCells", "WhiteLetters", "WhiteLines", "ShowSteps",
                           "SoundsOn",         "AutoWord",     "AnimatedStatus"};
    for (int line = 4; line <= 10; ++line)
        QTest::addRow("line %d \"1\" switches on %s", line, names[line - 4]) << line << "1" << true;
    for (const char* text : {"0", "", " 1", "1 ", "01", "-1", "True"})
        QTest::addRow("\"%s\" switches nothing on", text) << 8 << text << false;
}

void TestSettingsFile::flagLines()
{
    // Only a line that is exactly "1" switches its own flag on, and no other.
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(bool, switchedOn);
    TestProgram fixture;
    basVariables& vars = fixture.vars();
    vars.ConfLine[line] = text;
    vars.ConfLine[11] = "0";
    QVERIFY(applyConfLines(vars, 20));
    Flags expected(7, false);
    expected[line - 4] = switchedOn;
    QCOMPARE(flagsOf(vars), expected);
}

void TestSettingsFile::trueFlagsStayTrue()
{
    // Applying the lines never switches a flag off, whatever its line holds.
    TestProgram fixture;
    basVariables& vars = fixture.vars();
    setFlags(vars, Flags(7, true));
    for (int line = 4; line <= 10; ++line)
        vars.ConfLine[line] = "0";
    vars.ConfLine[11] = "0";
    QVERIFY(applyConfLines(vars, 20));
    QCOMPARE(flagsOf(vars), Flags(7, true));
}

void TestSettingsFile::themeLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<int>("theme");
    QTest::newRow("0, the hidden theme") << "0" << true << 0;
    QTest::newRow("7") << "7" << true << 7;
    QTest::newRow("20, the last theme") << "20" << true << 20;
    QTest::newRow("21 leaves the theme") << "21" << true << 5;
    QTest::newRow("-1 leaves the theme") << "-1" << true << 5;
    QTest::newRow("a number too long for any integer leaves the theme") << "99999999999999999999" << true << 5;
    QTest::newRow("7.4 is taken as 7") << "7.4" << true << 7;
    QTest::newRow("19.5 is taken as 20") << "19.5" << true << 20;
    QTest::newRow("20.5 lies above the last theme") << "20.5" << true << 5;
    QTest::newRow("-0.4 lies below the hidden theme") << "-0.4" << true << 5;
    QTest::newRow("a lone point fails") << "." << false << 5;
    QTest::newRow("abc fails") << "abc" << false << 5;
    QTest::newRow("empty fails") << "" << false << 5;
    QTest::newRow("a digit and a letter fail") << "7x" << false << 5;
}

void TestSettingsFile::themeLine()
{
    // Line 11 selects a theme from 0 to ThemeCount, a fraction taken as the nearest whole number;
    // any other number is passed over, and a text that is no number fails after the style and
    // the flags took effect.
    QFETCH(QString, text);
    QFETCH(bool, applied);
    QFETCH(int, theme);
    TestProgram fixture;
    basVariables& vars = fixture.vars();
    vars.ThemeIndex = 5;
    vars.ConfLine[3] = "2";
    vars.ConfLine[7] = "1";
    vars.ConfLine[11] = text;
    QCOMPARE(applyConfLines(vars, 20), applied);
    QCOMPARE(vars.ThemeIndex, theme);
    QCOMPARE(vars.DesignStyle, StyleColores);
    QVERIFY(vars.ShowSteps);
}

QTEST_MAIN(TestSettingsFile)
#include "tst_settings_file.moc"
