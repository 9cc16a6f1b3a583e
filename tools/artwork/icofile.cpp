#include "icofile.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageWriter>

namespace {

constexpr int directoryEntrySize = 16;
constexpr int bitmapHeaderSize = 40;

QByteArray encodeDib(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    const int maskStride = ((width + 31) / 32) * 4;

    QByteArray dib;
    QDataStream out(&dib, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);

    // BITMAPINFOHEADER; the height counts the colour bitmap and the mask.
    out << quint32(bitmapHeaderSize) << qint32(width) << qint32(2 * height) << quint16(1) << quint16(32)
        << quint32(0) << quint32((width * 4 + maskStride) * height) << qint32(0) << qint32(0) << quint32(0)
        << quint32(0);

    // Rows run bottom-up; the colour bytes are unpremultiplied B, G, R, A.
    for (int y = height - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            out << quint8(qBlue(line[x])) << quint8(qGreen(line[x])) << quint8(qRed(line[x]))
                << quint8(qAlpha(line[x]));
    }

    // Readers that ignore the alpha bytes fall back on the mask: a set bit
    // marks a fully transparent pixel.
    for (int y = height - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) == 0)
                row[x / 8] = char(row.at(x / 8) | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), row.size());
    }
    return dib;
}

} // namespace

QByteArray encodePng(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // For PNG the quality picks the zlib level, 0 being the strongest; a fixed
    // level keeps the output byte for byte reproducible.
    writer.setQuality(0);
    writer.write(image.convertToFormat(QImage::Format_ARGB32));
    return png;
}

QByteArray encodeIco(const QList<QImage> &images)
{
    QList<QByteArray> payloads;
    for (const QImage &image : images) {
        Q_ASSERT(image.width() == image.height() && image.width() <= 256);
        payloads.append(image.width() == 256 ? encodePng(image) : encodeDib(image));
    }

    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());

    quint32 offset = 6 + directoryEntrySize * images.size();
    for (int i = 0; i < images.size(); ++i) {
        // A size byte of 0 means 256.
        const quint8 size = quint8(images.at(i).width() & 0xff);
        out << size << size << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(payloads.at(i).size()) << offset;
        offset += payloads.at(i).size();
    }
    for (const QByteArray &payload : payloads)
        out.writeRawData(payload.constData(), payload.size());
    return ico;
}
