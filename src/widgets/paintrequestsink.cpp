#include "paintrequestsink.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

PaintRequestSink::PaintRequestSink(QWidget *area)
    : m_area(area)
{ }

void PaintRequestSink::paintAtOnce(QWidget *area)
{
    if (!area->isVisible())
        return;
    PaintRequestSink sink(area);
    QCoreApplication::instance()->installEventFilter(&sink);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::instance()->removeEventFilter(&sink);
    area->update();
}

bool PaintRequestSink::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::UpdateLater || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    return widget == m_area || m_area->isAncestorOf(widget);
}
