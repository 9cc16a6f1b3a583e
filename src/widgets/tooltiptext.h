#ifndef TOOLTIPTEXT_H
#define TOOLTIPTEXT_H

#include <QString>

// A user's text as a tooltip: short texts as they are, long ones or texts
// with line breaks as rich text, which tooltips wrap at a sensible width
// instead of showing one line wider than the screen. Markup in the text is
// shown as typed.
QString toolTipText(const QString &text);

// A text of ours that holds the user's names, as a tooltip: as it is, unless
// its first line would pass for markup (a name such as "<b>x</b>"), which a
// tooltip would show bold with its lines run together; then as rich text
// that shows it as typed, line for line.
QString plainToolTip(const QString &text);

#endif // TOOLTIPTEXT_H
