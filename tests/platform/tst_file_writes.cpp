// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_writes.h"
#include "support/settings_file_helpers.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Where a write in place stops, as a kill of the program would stop it.
enum class Stop { BeforeWrite, PartWritten, Written, Cut, Never };

// Thrown where the program would have been killed, so that nothing after it runs.
struct Killed {};

// The system's own calls, up to the stop; a partial write ends after its first part bytes.
InPlaceCalls stoppingAt(Stop stop, qsizetype part)
{
    InPlaceCalls calls;
    calls.write = [stop, part](int fd, const void* bytes, size_t count, off_t offset) {
        if (stop == Stop::BeforeWrite)
            throw Killed();
        if (stop != Stop::PartWritten || offset + qsizetype(count) < part)
            return ::pwrite(fd, bytes, count, offset);
        // A stop cuts the write short whatever the first part's own outcome.
        [[maybe_unused]] const ssize_t firstPart = ::pwrite(fd, bytes, size_t(part - offset), offset);
        throw Killed();
    };
    calls.cut = [stop](int fd, off_t length) {
        if (stop == Stop::Written)
            throw Killed();
        return ::ftruncate(fd, length);
    };
    calls.sync = [stop](int fd) {
        if (stop == Stop::Cut)
            throw Killed();
        return ::fsync(fd);
    };
    return calls;
}

mode_t rightsOf(const QString& path)
{
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

}

Q_DECLARE_METATYPE(Stop)

class TestFileWrites : public QObject {
    Q_OBJECT

private slots:
    void stoppedInPlace_data();
    void stoppedInPlace();
    void replaceKeepsTheRights_data();
    void replaceKeepsTheRights();
};

void TestFileWrites::stoppedInPlace_data()
{
    QTest::addColumn<QByteArray>("oldContent");
    QTest::addColumn<QByteArray>("newContent");
    QTest::addColumn<Stop>("stop");

    const QByteArray afterPicture = "/fondos/\r\n2\r\n1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n1\r\n7\r\n";
    const QByteArray settings = "/fondos/playa.jpg\r\n" + afterPicture;
    const QByteArray soundsOn = "/fondos/playa.jpg\r\n/fondos/\r\n2\r\n1\r\n0\r\n0\r\n1\r\n1\r\n0\r\n1\r\n7\r\n";
    const QByteArray longerPath = "/fondos/una playa muy lejana.jpg\r\n" + afterPicture;
    const QByteArray noPicture = "\r\n" + afterPicture;
    const std::pair<const char*, QByteArray> writes[] = {
        {"an option toggled", soundsOn}, {"a longer line 1", longerPath}, {"a shorter line 1", noPicture}};
    const std::pair<const char*, Stop> stops[] = {{"stopped before the write", Stop::BeforeWrite},
                                                  {"stopped after each part of the new bytes", Stop::PartWritten},
                                                  {"stopped after the write, before the cut", Stop::Written},
                                                  {"stopped after the cut, before the sync", Stop::Cut},
                                                  {"not stopped", Stop::Never}};
    for (const auto& [writeName, content] : writes)
        for (const auto& [stopName, stop] : stops)
            QTest::addRow("%s, %s", writeName, stopName) << settings << content << stop;
}

void TestFileWrites::stoppedInPlace()
{
    // Wherever a write in place stops, the new bytes lie over the old ones from the start and
    // the file is cut only after them: it is never empty nor shorter than the shorter content,
    // and a write of the same length leaves the old settings or the new ones.
    QFETCH(QByteArray, oldContent);
    QFETCH(QByteArray, newContent);
    QFETCH(Stop, stop);
    QTemporaryDir folder;
    const QString path = folder.filePath("Trelquin.txt");
    const qsizetype lastPart = stop == Stop::PartWritten ? newContent.size() - 1 : 1;
    for (qsizetype part = 1; part <= lastPart; ++part) {
        writeFile(path, oldContent);
        const InPlaceCalls calls = stoppingAt(stop, part);
        if (stop == Stop::Never)
            QVERIFY(overwriteFile(path, newContent, calls));
        else
            QVERIFY_THROWS_EXCEPTION(Killed, overwriteFile(path, newContent, calls));

        const QByteArray left = fileContent(path);
        const qsizetype written = stop == Stop::BeforeWrite ? 0 : stop == Stop::PartWritten ? part : newContent.size();
        const bool cut = stop == Stop::Cut || stop == Stop::Never;
        QCOMPARE(left, cut ? newContent : newContent.first(written) + oldContent.mid(written));
        if (oldContent.size() == newContent.size())
            QVERIFY(left == oldContent || left == newContent);
    }
}

void TestFileWrites::replaceKeepsTheRights_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("rights");
    QTest::newRow("a file only its owner reads stays so") << true << 022 << 0600;
    QTest::newRow("a file its group may write stays so") << true << 077 << 0664;
    QTest::newRow("a new file gets the rights the umask leaves") << false << 027 << 0640;
}

void TestFileWrites::replaceKeepsTheRights()
{
    // The file that replaces another keeps the player's rights on it, and a new one gets the
    // rights of any new file.
    QFETCH(bool, fileExists);
    QFETCH(int, umask);
    QFETCH(int, rights);
    QTemporaryDir folder;
    const QString path = folder.filePath("Trelquin.txt");
    if (fileExists) {
        writeFile(path, "old");
        QCOMPARE(chmod(QFile::encodeName(path).constData(), mode_t(rights)), 0);
    }
    const mode_t oldUmask = ::umask(mode_t(umask));
    const Replacement replaced = replaceFile(path, "new");
    ::umask(oldUmask);
    QCOMPARE(replaced, Replacement::Done);
    QCOMPARE(fileContent(path), "new");
    QCOMPARE(rightsOf(path), mode_t(rights));
}

QTEST_GUILESS_MAIN(TestFileWrites)
#include "tst_file_writes.moc"
