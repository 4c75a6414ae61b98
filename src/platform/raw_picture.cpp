// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/raw_picture.h"

#include <QResource>

#include <cstring>

QImage rawPicture(const QString& resourcePath)
{
    const QResource resource(resourcePath);
    quint32 size[2];
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() < qint64(sizeof size))
        return {};
    std::memcpy(size, resource.data(), sizeof size);
    const auto [width, height] = size;
    if (width > 0x7fff || height > 0x7fff || resource.size() != qint64(sizeof size) + 4LL * width * height)
        return {};
    // A copy, because the resource's bytes need not lie on the word boundary an image needs.
    return QImage(resource.data() + sizeof size, int(width), int(height), int(width) * 4,
                  QImage::Format_ARGB32_Premultiplied)
        .copy();
}
