#include "lateiconengine.h"

#include <QPainter>

#include <utility>

LateIconEngine::LateIconEngine(Maker maker)
    : m_maker(std::move(maker))
{ }

QIcon LateIconEngine::fromFile(const QString &fileName)
{
    return QIcon(new LateIconEngine([fileName] { return QIcon(fileName); }));
}

const QIcon &LateIconEngine::icon()
{
    if (!m_made) {
        m_icon = m_maker();
        m_made = true;
    }
    return m_icon;
}

void LateIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize LateIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QPixmap LateIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

QIconEngine *LateIconEngine::clone() const
{
    auto *copy = new LateIconEngine(m_maker);
    copy->m_icon = m_icon;
    copy->m_made = m_made;
    return copy;
}

QString LateIconEngine::key() const
{
    return QStringLiteral("LateIconEngine");
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
QList<QSize> LateIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

bool LateIconEngine::isNull()
{
    // Asked when the icon is set; the icon is made only when drawn.
    return m_made && m_icon.isNull();
}
#else
void LateIconEngine::virtual_hook(int id, void *data)
{
    switch (id) {
    case QIconEngine::AvailableSizesHook: {
        auto *arg = static_cast<QIconEngine::AvailableSizesArgument *>(data);
        arg->sizes = icon().availableSizes(arg->mode, arg->state);
        break;
    }
    case QIconEngine::IsNullHook:
        // Asked when the icon is set; the icon is made only when drawn.
        *static_cast<bool *>(data) = m_made && m_icon.isNull();
        break;
    default:
        QIconEngine::virtual_hook(id, data);
        break;
    }
}
#endif
