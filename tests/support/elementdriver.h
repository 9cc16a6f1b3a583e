#ifndef ELEMENTDRIVER_H
#define ELEMENTDRIVER_H

#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QTimer>

#include <utility>

class QSlider;
class QWidget;
class TabElement;

// Records a test failure that says object has no member by that name taking
// those arguments.
void failMissingMember(const QObject *object, const char *member);

// Calls a slot or invokable method by name, at once. A slot that was renamed
// or whose arguments changed fails the running test instead of quietly
// skipping the step; false then.
template<typename... Args> bool invokeOrFail(QObject *object, const char *member, Args &&...args)
{
    if (QMetaObject::invokeMethod(object, member, Qt::DirectConnection, std::forward<Args>(args)...))
        return true;
    failMissingMember(object, member);
    return false;
}

// A left click on the tool button called name inside parent; fails the test
// when there is none.
void click(QWidget *parent, const char *name);
// The "+" buttons of a page, pressed as a keyboard user would.
void addCriterion(TabElement *decision);
void addOption(TabElement *decision);

// The slider of a criterion or a rating cell.
QSlider *sliderOf(QWidget *element);
// Where the slider's handle would be drawn if it stood at value, in the
// slider's coordinates: where a mouse has to press to grab it there.
QPoint sliderHandleCentre(QSlider *slider, int value);

// The tooltip widget shows at pos, asked for as the mouse would.
QString toolTipAt(QWidget *widget, const QPoint &pos);
// The tooltip widget shows at its centre.
QString toolTipOf(QWidget *widget);

// The name a screen reader reads out for object.
QString accessibleName(QObject *object);

// Answers the next popup menu: records its entries ("|" for a separator)
// and picks the entry with the given text, or closes the menu when the text
// is empty or missing.
class MenuPicker : public QObject
{
public:
    explicit MenuPicker(const QString &entry);

    bool answered() const { return m_answered; }
    QString menuName() const { return m_menuName; }
    QStringList entries() const { return m_entries; }
    bool enabled(const QString &entry) const { return m_enabled.contains(entry); }

private:
    void poll();

    QString m_entry;
    QTimer m_timer;
    bool m_answered = false;
    QString m_menuName;
    QStringList m_entries;
    QStringList m_enabled;
};

// The request for a menu that a right click at pos makes: to the widget
// there first, then up its parents until one takes it.
void rightClick(QWidget *widget, const QPoint &pos);

#endif // ELEMENTDRIVER_H
