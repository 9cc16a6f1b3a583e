#include "contrast.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace Contrast {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor &from, const QColor &to, double amount)
{
    auto channel = [amount](double a, double b) { return a + (b - a) * amount; };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()));
}

// Moves colour towards target in small steps until it is legible; null when
// even target is not.
QColor towards(const QColor &colour, const QColor &target, const QColor &background, double minimum)
{
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = mixed(colour, target, step / 20.0);
        if (ratio(candidate, background) >= minimum)
            return candidate;
    }
    return QColor();
}

// Sets a role of a widget's palette from the palette it inherits.
class LegibleRole : public QObject
{
public:
    LegibleRole(QWidget *widget, QPalette::ColorRole role, QPalette::ColorRole background)
        : QObject(widget)
        , m_widget(widget)
        , m_role(role)
        , m_background(background)
    {
        widget->installEventFilter(this);
        update();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget &&
            (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange))
            update();
        return false;
    }

private:
    void update()
    {
        const QPalette inherited =
                m_widget->parentWidget() ? m_widget->parentWidget()->palette() : QPalette();
        QPalette palette = m_widget->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            const QColor background = inherited.color(group, m_background);
            const QColor shown = over(inherited.color(group, m_role), background);
            const QColor wanted = legible(shown, background);
            // The colour as inherited where it already reads well, so that
            // nothing changes for palettes that need no help.
            palette.setColor(group, m_role, wanted == shown ? inherited.color(group, m_role) : wanted);
        }
        // Setting the palette reports a change of it again; stop there.
        if (palette.color(QPalette::Active, m_role) != m_widget->palette().color(QPalette::Active, m_role) ||
            palette.color(QPalette::Inactive, m_role) !=
                    m_widget->palette().color(QPalette::Inactive, m_role))
            m_widget->setPalette(palette);
    }

    QWidget *m_widget;
    QPalette::ColorRole m_role;
    QPalette::ColorRole m_background;
};

} // namespace

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ratio(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor legible(const QColor &colour, const QColor &background, double minimum)
{
    if (ratio(colour, background) >= minimum)
        return colour;
    // Away from the background: lighter on a dark one, darker on a light one.
    const bool dark = ratio(background, Qt::black) < ratio(background, Qt::white);
    const QColor away = dark ? QColor(Qt::white) : QColor(Qt::black);
    QColor result = towards(colour, away, background, minimum);
    if (!result.isValid())
        result = towards(colour, dark ? QColor(Qt::black) : QColor(Qt::white), background, minimum);
    return result.isValid() ? result : away;
}

QColor over(const QColor &colour, const QColor &background)
{
    const double alpha = colour.alphaF();
    auto channel = [alpha](double front, double back) { return front * alpha + back * (1 - alpha); };
    return QColor::fromRgbF(channel(colour.redF(), background.redF()),
                            channel(colour.greenF(), background.greenF()),
                            channel(colour.blueF(), background.blueF()));
}

void keepLegible(QWidget *widget, QPalette::ColorRole role, QPalette::ColorRole background)
{
    new LegibleRole(widget, role, background);
}

void keepLinksLegible(QLabel *label)
{
    keepLegible(label, QPalette::Link, label->backgroundRole());
}

void keepPlaceholderLegible(QLineEdit *edit)
{
    keepLegible(edit, QPalette::PlaceholderText, QPalette::Base);
}

} // namespace Contrast
