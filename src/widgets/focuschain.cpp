#include "focuschain.h"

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
