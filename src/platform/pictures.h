// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// How a picture is shown, so that only that much of it is decoded: a picture of any size a
// camera makes then loads fast and within bounded memory.
enum class PictureFit {
    // A window's background: drawn at its own size from the top-left corner, so only the part
    // within the window's size is loaded.
    TopLeft,
    // A preview: the whole picture stretched to the frame's size.
    Stretched,
};

// The picture held by the regular file at path, as much of it as the fit into shown needs;
// nothing when the file cannot be loaded as a picture.
std::optional<QImage> loadPicture(const QString& path, QSize shown, PictureFit fit);
