#include "tooltiptext.h"

#include <QTextDocument>

namespace {

constexpr int LongText = 80;

} // namespace

QString toolTipText(const QString &text)
{
    // A text that looks like markup would be shown as markup.
    if (text.size() <= LongText && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) &&
        !Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
            QStringLiteral("</p>");
}

QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
