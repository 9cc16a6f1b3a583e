#include "deferrediconengine.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

namespace {

int area(const QSize &size)
{
    return size.width() * size.height();
}

} // namespace

QPixmap DeferredIconEngine::read(const QString &fileName)
{
    // Named by its format, the file is read by that format's reader alone.
    QImageReader reader(fileName, QFileInfo(fileName).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) {
        // A file whose name is not its format: let Qt find the reader.
        QImageReader anyReader(fileName);
        image = anyReader.read();
    }
    return QPixmap::fromImage(image);
}

void DeferredIconEngine::load(Entry *entry)
{
    entry->pixmap = read(entry->fileName);
    if (!entry->pixmap.isNull())
        entry->size = entry->pixmap.size();
}

void DeferredIconEngine::addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    // As Qt's engine: a file that is not there adds nothing.
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return;
    const QString path = fileName.startsWith(QLatin1Char(':')) ? fileName : QFileInfo(fileName).absoluteFilePath();
    // A size given is taken at its word until the picture is drawn; without
    // one the picture is read when a size is first compared with it.
    m_entries.append({path, size.isValid() ? size : QSize(), QPixmap(), mode, state});
}

void DeferredIconEngine::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
    if (pixmap.isNull())
        return;
    Entry *entry = tryMatch(pixmap.size(), mode, state);
    if (entry && entry->size == pixmap.size()) {
        entry->pixmap = pixmap;
        entry->fileName.clear();
    } else {
        m_entries.append({QString(), pixmap.size(), pixmap, mode, state});
    }
}

// Of the two, the smallest that still covers size, or else the biggest.
DeferredIconEngine::Entry *DeferredIconEngine::bestSizeMatch(const QSize &size, Entry *a, Entry *b)
{
    for (Entry *entry : {a, b}) {
        if (entry->size == QSize() && entry->pixmap.isNull())
            load(entry);
    }
    const int wanted = area(size);
    const int areaA = area(a->size);
    const int areaB = area(b->size);
    const int best = qMin(areaA, areaB) >= wanted ? qMin(areaA, areaB) : qMax(areaA, areaB);
    return best == areaA ? a : b;
}

DeferredIconEngine::Entry *DeferredIconEngine::tryMatch(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    Entry *found = nullptr;
    for (Entry &entry : m_entries) {
        if (entry.mode == mode && entry.state == state)
            found = found ? bestSizeMatch(size, &entry, found) : &entry;
    }
    return found;
}

DeferredIconEngine::Entry *DeferredIconEngine::bestMatch(const QSize &size, QIcon::Mode mode, QIcon::State state,
                                                         bool sizeOnly)
{
    Entry *entry = tryMatch(size, mode, state);
    if (!entry) {
        // The order in which the other modes and states stand in.
        const QIcon::State otherState = state == QIcon::On ? QIcon::Off : QIcon::On;
        QVector<QPair<QIcon::Mode, QIcon::State>> order;
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            const QIcon::Mode otherMode = mode == QIcon::Disabled ? QIcon::Selected : QIcon::Disabled;
            order = {{QIcon::Normal, state},     {QIcon::Active, state},     {mode, otherState},
                     {QIcon::Normal, otherState}, {QIcon::Active, otherState}, {otherMode, state},
                     {otherMode, otherState}};
        } else {
            const QIcon::Mode otherMode = mode == QIcon::Normal ? QIcon::Active : QIcon::Normal;
            order = {{otherMode, state},          {mode, otherState},         {otherMode, otherState},
                     {QIcon::Disabled, state},    {QIcon::Selected, state},   {QIcon::Disabled, otherState},
                     {QIcon::Selected, otherState}};
        }
        for (const auto &instead : qAsConst(order)) {
            if ((entry = tryMatch(size, instead.first, instead.second)))
                break;
        }
        if (!entry)
            return nullptr;
    }
    if (sizeOnly ? (entry->size.isNull() || !entry->size.isValid()) : entry->pixmap.isNull())
        load(entry);
    return entry;
}

QPixmap DeferredIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    Entry *entry = bestMatch(size, mode, state, false);
    QPixmap result = entry ? entry->pixmap : QPixmap();
    if (result.isNull()) {
        // A file that could not be read is forgotten, and the next best taken.
        for (int i = 0; i < m_entries.size(); ++i) {
            if (&m_entries[i] == entry) {
                m_entries.remove(i);
                break;
            }
        }
        return m_entries.isEmpty() ? QPixmap() : pixmap(size, mode, state);
    }

    QSize actual = result.size();
    if (!actual.isNull() && (actual.width() > size.width() || actual.height() > size.height()))
        actual.scale(size, Qt::KeepAspectRatio);
    const QString cacheKey = QStringLiteral("palvenor_icon_%1_%2_%3_%4x%5_%6")
                                     .arg(result.cacheKey())
                                     .arg(int(entry->mode))
                                     .arg(QGuiApplication::palette().cacheKey())
                                     .arg(actual.width())
                                     .arg(actual.height())
                                     .arg(int(mode));
    QPixmap cached;
    if (QPixmapCache::find(cacheKey, &cached))
        return cached;
    if (result.size() != actual)
        result = result.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (entry->mode != mode && mode != QIcon::Normal && qobject_cast<QApplication *>(qApp)) {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, result, &option);
        if (!generated.isNull())
            result = generated;
    }
    QPixmapCache::insert(cacheKey, result);
    return result;
}

QSize DeferredIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    QSize actual;
    if (Entry *entry = bestMatch(size, mode, state, true))
        actual = entry->size;
    if (!actual.isNull() && (actual.width() > size.width() || actual.height() > size.height()))
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

void DeferredIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    qreal ratio = 1.0;
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    if (QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps))
#endif
        ratio = painter->device() ? painter->device()->devicePixelRatioF() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QList<QSize> DeferredIconEngine::sizes(QIcon::Mode mode, QIcon::State state)
{
    QList<QSize> result;
    for (Entry &entry : m_entries) {
        if (entry.size == QSize() && entry.pixmap.isNull())
            load(&entry);
        if (entry.mode == mode && entry.state == state && !entry.size.isEmpty())
            result.append(entry.size);
    }
    return result;
}

QIconEngine *DeferredIconEngine::clone() const
{
    return new DeferredIconEngine(*this);
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("DeferredIconEngine");
}
