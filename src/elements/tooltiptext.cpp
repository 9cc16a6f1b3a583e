#include "tooltiptext.h"

namespace {

constexpr int LongText = 80;

} // namespace

QString toolTipText(const QString &text)
{
    if (text.size() <= LongText && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
            QStringLiteral("</p>");
}
