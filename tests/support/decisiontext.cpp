#include "decisiontext.h"

#include "criteriaelement.h"
#include "headelement.h"
#include "ratingelement.h"
#include "tabelement.h"

#include <QStringList>

namespace {

QString quoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('\n'), QLatin1String("\\n"))
            .replace(QLatin1Char('\r'), QLatin1String("\\r"))
            .replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

QString describeDecision(const TabElement &decision)
{
    QStringList lines;
    lines << QStringLiteral("decision %1").arg(quoted(decision.title()));
    for (const CriteriaElement *criterion : decision.criteria()) {
        QStringList cells;
        for (const RatingElement *cell : criterion->ratings())
            cells << QStringLiteral("%1 = %2 x %3")
                             .arg(cell->title())
                             .arg(cell->value())
                             .arg(cell->importance());
        lines << QStringLiteral("criterion %1 %2 importance %3 cells [%4]")
                         .arg(quoted(criterion->title()), quoted(criterion->description()))
                         .arg(criterion->value())
                         .arg(cells.join(QLatin1String(", ")));
    }
    for (const HeadElement *option : decision.options()) {
        QStringList cells;
        for (const RatingElement *cell : option->ratings())
            cells << QStringLiteral("%1 %2").arg(cell->title(), quoted(cell->description()));
        lines << QStringLiteral("option %1 %2 score %3 cells [%4]")
                         .arg(quoted(option->title()), quoted(option->description()))
                         .arg(option->value())
                         .arg(cells.join(QLatin1String(", ")));
    }
    return lines.join(QLatin1Char('\n'));
}
