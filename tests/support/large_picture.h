// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QTest>

#include <cstring>

// A JPEG too large for Qt to decode whole within its allocation limit: 6000 x 6000 pixels,
// 144 MB once decoded, like a photo of 36 megapixels. Red in its top-left 100 x 100 corner,
// blue elsewhere. Built as an indexed image, which takes a quarter of that memory.
inline void writeLargePicture(const QString& path)
{
    QImage picture(6000, 6000, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    picture.fill(1);
    for (int y = 0; y < 100; ++y)
        std::memset(picture.scanLine(y), 0, 100);
    QVERIFY(picture.save(path, "JPG"));
}

// Red and blue come back from the JPEG a little off.
inline bool isRed(QRgb pixel) { return qRed(pixel) > 200 && qBlue(pixel) < 60; }
inline bool isBlue(QRgb pixel) { return qBlue(pixel) > 200 && qRed(pixel) < 60; }
