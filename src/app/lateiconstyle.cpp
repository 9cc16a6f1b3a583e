#include "lateiconstyle.h"

#include "lateiconengine.h"

#include <QApplication>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <memory>

LateIconStyle::LateIconStyle(QStyle *style)
    : QProxyStyle(style)
{ }

QIcon LateIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                  const QWidget *widget) const
{
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton:
    case SP_TitleBarCloseButton:
    case SP_TitleBarNormalButton:
        break;
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }

    // Option and widget may be gone by the time the icon is drawn. Of the
    // option only its common part is kept (the direction picks the arrow);
    // a copy of that part must not claim the type of a larger option.
    std::shared_ptr<QStyleOption> kept;
    if (option) {
        kept = std::make_shared<QStyleOption>();
        kept->direction = option->direction;
        kept->state = option->state;
        kept->rect = option->rect;
        kept->palette = option->palette;
        kept->fontMetrics = option->fontMetrics;
    }
    const QPointer<const QWidget> keptWidget(widget);
    const QPointer<const LateIconStyle> self(this);
    return QIcon(new LateIconEngine([self, standardIcon, kept, keptWidget] {
        const QStyle *style = self ? self->baseStyle() : QApplication::style();
        return style->standardIcon(standardIcon, kept.get(), keptWidget.data());
    }));
}
