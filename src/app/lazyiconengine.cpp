#include "lazyiconengine.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QtEndian>

#include <algorithm>

namespace {

// A Windows icon file starts with a six-byte header (0, type 1, count) and
// one sixteen-byte directory entry per image: width and height (0 standing
// for 256) in its first two bytes, the image's length at byte 8 and its
// place in the file at byte 12.
QVector<LazyIconEngine::Entry> readDirectory(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = file.read(6);
    if (header.size() < 6)
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(header.constData());
    if (qFromLittleEndian<quint16>(bytes) != 0 || qFromLittleEndian<quint16>(bytes + 2) != 1)
        return {};
    const int count = qFromLittleEndian<quint16>(bytes + 4);
    const QByteArray directory = file.read(16 * count);
    if (directory.size() < 16 * count)
        return {};
    QVector<LazyIconEngine::Entry> entries;
    for (int i = 0; i < count; ++i) {
        const auto *entry = reinterpret_cast<const uchar *>(directory.constData()) + 16 * i;
        entries.append({QSize(entry[0] == 0 ? 256 : entry[0], entry[1] == 0 ? 256 : entry[1]),
                        qFromLittleEndian<quint32>(entry + 12), qFromLittleEndian<quint32>(entry + 8)});
    }
    return entries;
}

// The 32-bit pictures of an icon file, as Qt's reader reads them: rows of
// blue, green, red and alpha from the bottom up after a 40-byte header, the
// alpha channel standing in for the mask that follows them. Anything else
// gives a null image and is left to Qt's reader.
QImage decodeTrueColour(const QByteArray &data, const QSize &size)
{
    constexpr int HeaderSize = 40;
    if (data.size() < HeaderSize)
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    const quint16 bitCount = qFromLittleEndian<quint16>(bytes + 14);
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 16);
    const int stride = size.width() * 4;
    if (bitCount != 32 || compression != 0 || data.size() < HeaderSize + stride * size.height())
        return {};
    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    const uchar *row = bytes + HeaderSize;
    for (int y = size.height() - 1; y >= 0; --y, row += stride) {
        auto *pixel = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            pixel[x] = qRgba(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]);
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

LazyIconEngine::LazyIconEngine(const QString &fileName)
    : m_fileName(fileName)
    , m_entries(readDirectory(fileName))
{ }

void LazyIconEngine::addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    Q_UNUSED(size);
    Q_UNUSED(mode);
    Q_UNUSED(state);
    // Qt hands the file that the engine was made for over once more.
    if (fileName == m_fileName || !m_entries.isEmpty())
        return;
    m_fileName = fileName;
    m_entries = readDirectory(fileName);
}

int LazyIconEngine::entryFor(const QSize &size) const
{
    // As Qt's own engine chooses: by area, the smallest that covers the
    // asked one, or else the biggest.
    const qint64 wanted = qint64(size.width()) * size.height();
    int best = -1;
    qint64 bestArea = 0;
    for (int i = 0; i < m_entries.size(); ++i) {
        const QSize &entry = m_entries.at(i).size;
        const qint64 area = qint64(entry.width()) * entry.height();
        const bool better =
                best < 0 || (std::min(area, bestArea) >= wanted ? area < bestArea : area > bestArea);
        if (better) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

QPixmap LazyIconEngine::decoded(int entry)
{
    // Shared by every icon of the same file: a big table has thousands of
    // buttons with the same icon.
    const QString key = QStringLiteral("palvenor_ico:%1:%2").arg(m_fileName).arg(entry);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    // Qt's readers are found and loaded as plugins, which a window's first
    // paint feels: the common pictures are read here, the rest by Qt.
    QImage image;
    QFile file(m_fileName);
    const Entry &where = m_entries.at(entry);
    if (file.open(QIODevice::ReadOnly) && file.seek(where.offset)) {
        QByteArray data = file.read(where.length);
        if (data.startsWith("\x89PNG\r\n\x1a\n")) {
            QBuffer buffer(&data);
            QImageReader reader(&buffer, "png");
            // The built-in reader, without asking every plugin first.
            reader.setAutoDetectImageFormat(false);
            image = reader.read();
        } else {
            image = decodeTrueColour(data, where.size);
        }
    }
    if (image.isNull()) {
        QImageReader reader(m_fileName, "ico");
        // Only the ICO reader: finding one otherwise loads every image plugin.
        reader.setAutoDetectImageFormat(false);
        if (reader.jumpToImage(entry))
            image = reader.read();
    }
    const QPixmap pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QSize LazyIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    Q_UNUSED(mode);
    Q_UNUSED(state);
    const int entry = entryFor(size);
    if (entry < 0)
        return QSize();
    // Scaled down to fit, never up, as Qt's own engine does.
    QSize actual = m_entries.at(entry).size;
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap LazyIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    const int entry = entryFor(size);
    if (entry < 0)
        return QPixmap();
    QPixmap pixmap = decoded(entry);
    const QSize actual = actualSize(size, mode, state);
    if (!pixmap.isNull() && pixmap.size() != actual)
        pixmap = pixmap.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (mode != QIcon::Normal && mode != QIcon::Active && qobject_cast<QApplication *>(qApp)) {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }
    return pixmap;
}

void LazyIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    const QSize shown = picture.size() / ratio;
    const QPoint topLeft(rect.x() + (rect.width() - shown.width()) / 2,
                         rect.y() + (rect.height() - shown.height()) / 2);
    painter->drawPixmap(QRect(topLeft, shown), picture);
}

QIconEngine *LazyIconEngine::clone() const
{
    return new LazyIconEngine(*this);
}

QString LazyIconEngine::key() const
{
    return QStringLiteral("LazyIconEngine");
}

QList<QSize> LazyIconEngine::sizes(QIcon::Mode mode, QIcon::State state)
{
    // The file holds the pictures for the normal, unchecked look only.
    if (mode != QIcon::Normal || state != QIcon::Off)
        return {};
    QList<QSize> result;
    for (const Entry &entry : qAsConst(m_entries))
        result.append(entry.size);
    return result;
}
