// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raw_picture.h"

#include <QTest>

class tst_RawPicture : public QObject {
    Q_OBJECT

private slots:
    void startupPicturesShowTheirDrawings_data();
    void startupPicturesShowTheirDrawings();
    void resourceThatIsNotRawGivesNoPicture_data();
    void resourceThatIsNotRawGivesNoPicture();
};

void tst_RawPicture::startupPicturesShowTheirDrawings_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("drawing");
    QTest::newRow("splash logo") << ":/logo.argb32" << "resources/logo.png";
    QTest::newRow("program icon") << ":/icon.argb32" << "resources/icons/64x64.png";
}

void tst_RawPicture::startupPicturesShowTheirDrawings()
{
    // The pixels the build stores for the splash are the drawing's, pixel for pixel.
    QFETCH(QString, resource);
    QFETCH(QString, drawing);
    const QImage expected = QImage(QStringLiteral(TRELQUIN_SOURCE_DIR "/") + drawing)
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!expected.isNull());
    QCOMPARE(rawPicture(resource), expected);
}

void tst_RawPicture::resourceThatIsNotRawGivesNoPicture_data()
{
    QTest::addColumn<QString>("resource");
    QTest::newRow("missing") << ":/no_such_picture.argb32";
    QTest::newRow("a PNG file, whose header is no size") << ":/otra_palabra.png";
}

void tst_RawPicture::resourceThatIsNotRawGivesNoPicture()
{
    // Bytes that are not a stored picture give no picture rather than a read past their end.
    QFETCH(QString, resource);
    QVERIFY(rawPicture(resource).isNull());
}

QTEST_GUILESS_MAIN(tst_RawPicture)
#include "tst_raw_picture.moc"
