#ifndef TOOLTIPTEXT_H
#define TOOLTIPTEXT_H

#include <QString>

// A user's text as a tooltip: short texts as they are, long ones or texts
// with line breaks as rich text, which tooltips wrap at a sensible width
// instead of showing one line wider than the screen. Markup in the text is
// shown as typed.
QString toolTipText(const QString &text);

#endif // TOOLTIPTEXT_H
