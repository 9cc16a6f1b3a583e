#include "lazyiconengine.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QtEndian>

#include <algorithm>

namespace {

// A Windows icon file starts with a six-byte header (0, type 1, count) and
// one sixteen-byte directory entry per image; its first two bytes are the
// width and height, where 0 stands for 256.
QList<QSize> readDirectory(const QString &fileName)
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
    QList<QSize> sizes;
    for (int i = 0; i < count; ++i) {
        const auto *entry = reinterpret_cast<const uchar *>(directory.constData()) + 16 * i;
        sizes.append(QSize(entry[0] == 0 ? 256 : entry[0], entry[1] == 0 ? 256 : entry[1]));
    }
    return sizes;
}

} // namespace

LazyIconEngine::LazyIconEngine(const QString &fileName)
    : m_fileName(fileName)
    , m_sizes(readDirectory(fileName))
{ }

void LazyIconEngine::addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    Q_UNUSED(size);
    Q_UNUSED(mode);
    Q_UNUSED(state);
    // Qt hands the file that the engine was made for over once more.
    if (fileName == m_fileName || !m_sizes.isEmpty())
        return;
    m_fileName = fileName;
    m_sizes = readDirectory(fileName);
    m_decoded.clear();
}

int LazyIconEngine::entryFor(const QSize &size) const
{
    // As Qt's own engine chooses: by area, the smallest that covers the
    // asked one, or else the biggest.
    const qint64 wanted = qint64(size.width()) * size.height();
    int best = -1;
    qint64 bestArea = 0;
    for (int i = 0; i < m_sizes.size(); ++i) {
        const qint64 area = qint64(m_sizes.at(i).width()) * m_sizes.at(i).height();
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
    auto found = m_decoded.constFind(entry);
    if (found != m_decoded.constEnd())
        return found.value();
    QImageReader reader(m_fileName, "ico");
    QPixmap pixmap;
    if (reader.jumpToImage(entry))
        pixmap = QPixmap::fromImage(reader.read());
    m_decoded.insert(entry, pixmap);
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
    QSize actual = m_sizes.at(entry);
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

QList<QSize> LazyIconEngine::sizes(QIcon::Mode mode, QIcon::State state) const
{
    // The file holds the pictures for the normal, unchecked look only.
    if (mode != QIcon::Normal || state != QIcon::Off)
        return {};
    return m_sizes;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
void LazyIconEngine::virtual_hook(int id, void *data)
{
    if (id == QIconEngine::AvailableSizesHook) {
        auto *argument = static_cast<QIconEngine::AvailableSizesArgument *>(data);
        argument->sizes = sizes(argument->mode, argument->state);
        return;
    }
    QIconEngine::virtual_hook(id, data);
}
#else
QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return sizes(mode, state);
}
#endif
