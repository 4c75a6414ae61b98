#pragma once

#include <QImage>
#include <QString>

#include <optional>

// The picture held by the file at path; nothing when the file cannot be loaded as a picture.
std::optional<QImage> loadPicture(const QString& path);
