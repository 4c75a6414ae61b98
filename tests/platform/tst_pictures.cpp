// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pictures.h"
#include "support/large_picture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Checks that a loaded picture has the size its use calls for, and that a path without a picture
// gives none. Two JPEG files, one large and one small, are written once into a folder that lives
// as long as the test object, and the sizing rows choose between them. The unloadable rows each
// build their own path in a fresh folder.
Q_DECLARE_METATYPE(PictureFit)

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fits_data();
    void fits();
    void unloadable_data();
    void unloadable();

private:
    QTemporaryDir m_folder;
    QString m_large;
    QString m_small;
};

void TestPictures::initTestCase()
{
    m_large = m_folder.filePath("grande.jpg");
    writeLargePicture(m_large);
    m_small = m_folder.filePath("pequena.jpg");
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::red);
    QVERIFY(small.save(m_small, "JPG"));
}

void TestPictures::fits_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<PictureFit>("fit");
    QTest::addColumn<QSize>("size");

    QTest::newRow("a large picture gives the top-left part a window shows")
        << true << QSize(817, 353) << PictureFit::TopLeft << QSize(817, 353);
    QTest::newRow("a large picture stretched to a preview") << true << QSize(300, 200) << PictureFit::Stretched
                                                            << QSize(300, 200);
    // The window's size is only an upper bound here: 40x30 fits inside 817x353, so the picture is
    // neither enlarged nor padded.
    QTest::newRow("a small picture in a window is whole at its own size")
        << false << QSize(817, 353) << PictureFit::TopLeft << QSize(40, 30);
    // Stretching ignores proportions: 40x30 is 4:3, while the 300x200 result is 3:2.
    QTest::newRow("a small picture stretched to a preview") << false << QSize(300, 200) << PictureFit::Stretched
                                                            << QSize(300, 200);
}

void TestPictures::fits()
{
    // Only what is shown is decoded, so a picture past the decoder's allocation limit still
    // loads: its corner for a window, the whole of it scaled for a preview.
    QFETCH(bool, large);
    QFETCH(QSize, shown);
    QFETCH(PictureFit, fit);
    QFETCH(QSize, size);
    const std::optional<QImage> picture = loadPicture(large ? m_large : m_small, shown, fit);
    QVERIFY(picture);
    QCOMPARE(picture->size(), size);
    QVERIFY(isRed(picture->pixel(0, 0)));
    // The small picture is red all over, so only the large one has a centre to tell apart. The
    // pixel is (408, 176) for the window and (150, 100) for the preview.
    if (large)
        QVERIFY(isBlue(picture->pixel(size.width() / 2, size.height() / 2)));
}

void TestPictures::unloadable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no file") << "missing";
    QTest::newRow("a text file") << "text";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a fifo without writer") << "fifo";
    QTest::newRow("a link to an endless device") << "device";
}

void TestPictures::unloadable()
{
    // What is no picture gives none, at once: nothing waits on a fifo or reads an endless device.
    QFETCH(QString, kind);
    QTemporaryDir folder;
    // The name ends in .jpg for every kind, so the extension gives nothing away. "missing" matches
    // no branch below and leaves the path empty.
    const QString path = folder.filePath("foto.jpg");
    if (kind == "text") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no soy una imagen");
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == "fifo") {
        // Opening a fifo for reading normally blocks until a writer comes, and none does here.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "device") {
        QVERIFY(QFile::link("/dev/zero", path));
    }
    QCOMPARE(loadPicture(path, QSize(817, 353), PictureFit::TopLeft), std::nullopt);
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
