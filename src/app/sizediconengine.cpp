#include "sizediconengine.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
void SizedIconEngine::virtual_hook(int id, void *data)
{
    if (id == QIconEngine::AvailableSizesHook) {
        auto *argument = static_cast<QIconEngine::AvailableSizesArgument *>(data);
        argument->sizes = sizes(argument->mode, argument->state);
        return;
    }
    QIconEngine::virtual_hook(id, data);
}
#else
QList<QSize> SizedIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return sizes(mode, state);
}
#endif
