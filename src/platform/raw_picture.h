// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// A picture the build stored as plain pixels (tools/raw_picture.cpp) in an uncompressed
// resource. It is shown straight from the program's memory with no image decoder, so nothing
// loads image plugins before the splash first paints. A null image when the resource is
// missing, compressed, or not as long as its header says.
QImage rawPicture(const QString& resourcePath);
