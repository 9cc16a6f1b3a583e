#include "fileiconengine.h"

#include <QPainter>

FileIconEngine::FileIconEngine(const QString &fileName)
    : m_fileName(fileName)
{ }

const QIcon &FileIconEngine::icon()
{
    if (!m_read) {
        m_icon = QIcon(m_fileName);
        m_read = true;
    }
    return m_icon;
}

void FileIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize FileIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QPixmap FileIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

QIconEngine *FileIconEngine::clone() const
{
    return new FileIconEngine(m_fileName);
}

QString FileIconEngine::key() const
{
    return QStringLiteral("FileIconEngine");
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
QList<QSize> FileIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

bool FileIconEngine::isNull()
{
    // Asked when the icon is set; the file is read only when drawn.
    return m_read && m_icon.isNull();
}
#else
void FileIconEngine::virtual_hook(int id, void *data)
{
    switch (id) {
    case QIconEngine::AvailableSizesHook: {
        auto *arg = static_cast<QIconEngine::AvailableSizesArgument *>(data);
        arg->sizes = icon().availableSizes(arg->mode, arg->state);
        break;
    }
    case QIconEngine::IsNullHook:
        // Asked when the icon is set; the file is read only when drawn.
        *static_cast<bool *>(data) = m_read && m_icon.isNull();
        break;
    default:
        QIconEngine::virtual_hook(id, data);
        break;
    }
}
#endif
