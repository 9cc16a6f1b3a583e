#ifndef CONTRAST_H
#define CONTRAST_H

#include <QColor>
#include <QPalette>

class QLabel;
class QLineEdit;
class QWidget;

// How well text stands out from what is behind it, by the measure of the
// Web Content Accessibility Guidelines, and colours adjusted to meet it.
namespace Contrast {

// Body text needs at least this ratio.
constexpr double MinimumForText = 4.5;

// The relative luminance of an opaque colour, 0 (black) to 1 (white).
double luminance(const QColor &colour);
// The contrast ratio of two opaque colours, 1 to 21.
double ratio(const QColor &a, const QColor &b);
// colour, made lighter on a dark background or darker on a light one, only as
// far as it takes to reach minimum against background.
QColor legible(const QColor &colour, const QColor &background, double minimum = MinimumForText);

// What a colour with transparency looks like over an opaque background.
QColor over(const QColor &colour, const QColor &background);

// Keeps the colour of role legible on the colour of background in widget's
// palette, also when the palette changes, by adjusting the colour the widget
// inherits. Palettes often leave the colours of secondary text (links,
// placeholders) too faint for their own backgrounds.
void keepLegible(QWidget *widget, QPalette::ColorRole role, QPalette::ColorRole background);
void keepLinksLegible(QLabel *label);
void keepPlaceholderLegible(QLineEdit *edit);

} // namespace Contrast

#endif // CONTRAST_H
