#ifndef ICOFILE_H
#define ICOFILE_H

#include <QByteArray>
#include <QImage>
#include <QList>

// Encodes square images as one Windows icon file: 32-bit BGRA bitmaps with
// their AND masks, and a 256 x 256 image as embedded PNG, the way Windows
// itself stores large icons.
QByteArray encodeIco(const QList<QImage> &images);

// Encodes an image as PNG with 8-bit RGBA samples.
QByteArray encodePng(const QImage &image);

#endif // ICOFILE_H
