#include "focuschain.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

QWidget *chainFocus(QWidget *previous, std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    return previous;
}

bool passWheelToPage(QWidget *control, QEvent *event)
{
    if (event->type() != QEvent::Wheel || control->hasFocus())
        return false;
    // Handed to the page's viewport at once rather than left to travel up:
    // the toolkit passes only the window system's own wheel events on to a
    // parent. Accepted there, the wheel ends at the page.
    event->ignore();
    for (QWidget *widget = control->parentWidget(); widget; widget = widget->parentWidget()) {
        auto *page = qobject_cast<QAbstractScrollArea *>(widget->parentWidget());
        if (page && page->viewport() == widget) {
            QCoreApplication::sendEvent(widget, event);
            event->accept();
            break;
        }
    }
    return true;
}
