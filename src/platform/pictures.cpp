#include "platform/pictures.h"

#include <QFileInfo>
#include <QImageReader>

std::optional<QImage> loadPicture(const QString& path)
{
    // A path can come from an edited settings file: a fifo or a device there might never end.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QImage picture = QImageReader(path).read();
    if (picture.isNull())
        return std::nullopt;
    return picture;
}
