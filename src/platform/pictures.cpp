// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pictures.h"

#include "platform/regular_file.h"

#include <QImageReader>

std::optional<QImage> loadPicture(const QString& path, QSize shown, PictureFit fit)
{
    // A path can come from an edited settings file: a fifo or a device there might never end.
    QFile file;
    if (!openRegularFile(file, path))
        return std::nullopt;
    QImageReader reader(&file);
    switch (fit) {
    case PictureFit::TopLeft: {
        // A reader that cannot tell the size beforehand loads the whole picture.
        const QSize size = reader.size();
        if (size.isValid())
            reader.setClipRect(QRect(QPoint(0, 0), shown.boundedTo(size)));
        break;
    }
    case PictureFit::Stretched:
        reader.setScaledSize(shown);
        break;
    }
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    return picture;
}
