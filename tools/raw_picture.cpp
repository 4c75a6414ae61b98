// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: writes a picture as plain pixels, the form rawPicture() shows without any
// image decoder: width and height as two native 32-bit words, then the rows of premultiplied
// ARGB32 pixels in native byte order, with no padding.
//   raw_picture SOURCE.png OUTPUT
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: raw_picture SOURCE OUTPUT\n");
        return 2;
    }
    QImageReader reader(args[1]);
    const QImage picture = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        std::fprintf(stderr, "raw_picture: %s: %s\n", qPrintable(args[1]), qPrintable(reader.errorString()));
        return 1;
    }
    QFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "raw_picture: %s: %s\n", qPrintable(args[2]), qPrintable(out.errorString()));
        return 1;
    }
    const quint32 size[2] = {quint32(picture.width()), quint32(picture.height())};
    out.write(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < picture.height(); ++y)
        out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), picture.width() * 4);
    return out.flush() ? 0 : 1;
}
