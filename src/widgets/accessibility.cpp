#include "accessibility.h"

#include "criteriaelement.h"
#include "headelement.h"
#include "ratingelement.h"

#include <QAccessible>
#include <QApplication>

namespace Accessibility {

namespace {

// Listens from the start of the program, so that no change is missed.
class NameOnActivation : public QAccessible::ActivationObserver
{
public:
    NameOnActivation() { QAccessible::installActivationObserver(this); }
    // Qt's list of observers was made inside the constructor, so it still
    // exists when this goes.
    ~NameOnActivation() override { QAccessible::removeActivationObserver(this); }

    bool isActive() const { return m_active; }

    void accessibilityActiveChanged(bool active) override
    {
        m_active = active;
        if (!active || !qApp)
            return;
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget *widget : widgets) {
            if (auto *criterion = qobject_cast<CriteriaElement *>(widget))
                criterion->updateAccessibleNames();
            else if (auto *option = qobject_cast<HeadElement *>(widget))
                option->updateAccessibleNames();
            else if (auto *rating = qobject_cast<RatingElement *>(widget))
                rating->updateAccessibleNames();
        }
    }

private:
    bool m_active = false;
};

NameOnActivation observer;

} // namespace

bool isOn()
{
    return observer.isActive() || QAccessible::isActive();
}

} // namespace Accessibility
