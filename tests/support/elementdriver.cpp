#include "elementdriver.h"

#include "tabelement.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

void failMissingMember(const QObject *object, const char *member)
{
    const QByteArray message = QByteArray("no member ") + object->metaObject()->className() + "::" + member +
            " takes these arguments";
    QTest::qFail(message.constData(), __FILE__, __LINE__);
}

void click(QWidget *parent, const char *name)
{
    auto *button = parent->findChild<QToolButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void addCriterion(TabElement *decision)
{
    decision->findChild<QToolButton *>(QStringLiteral("add_crit_button"))->click();
}

void addOption(TabElement *decision)
{
    decision->findChild<QToolButton *>(QStringLiteral("add_hed_button"))->click();
}

QSlider *sliderOf(QWidget *element)
{
    return element->findChild<QSlider *>(QStringLiteral("slider"));
}

QPoint sliderHandleCentre(QSlider *slider, int value)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = value;
    option.sliderValue = value;
    option.upsideDown = slider->invertedAppearance();
    return slider->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
            .center();
}

QString toolTipAt(QWidget *widget, const QPoint &pos)
{
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    return QToolTip::text();
}

QString toolTipOf(QWidget *widget)
{
    return toolTipAt(widget, widget->rect().center());
}

QString accessibleName(QObject *object)
{
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(object);
    return node ? node->text(QAccessible::Name) : QString();
}

MenuPicker::MenuPicker(const QString &entry)
    : m_entry(entry)
{
    connect(&m_timer, &QTimer::timeout, this, &MenuPicker::poll);
    m_timer.start(5);
}

void MenuPicker::poll()
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu || !menu->isVisible() || m_answered)
        return;
    m_answered = true;
    m_timer.stop();
    m_menuName = menu->objectName();
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions()) {
        m_entries << (action->isSeparator() ? QStringLiteral("|") : action->text());
        if (action->isEnabled())
            m_enabled << action->text();
        if (!action->isSeparator() && action->text() == m_entry)
            chosen = action;
    }
    if (!chosen || !chosen->isEnabled()) {
        menu->close();
        return;
    }
    menu->setActiveAction(chosen);
    QTest::keyClick(menu, Qt::Key_Return);
}

void rightClick(QWidget *widget, const QPoint &pos)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
}
