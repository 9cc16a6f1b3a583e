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

DecisionSnapshot compactDecision(const QVector<int> &importances, const QVector<QVector<int>> &ratings,
                                 int options)
{
    DecisionSnapshot snapshot;
    snapshot.title = QStringLiteral("Test");
    const int optionCount = options >= 0 ? options : (ratings.isEmpty() ? 0 : ratings.first().size());
    for (int c = 0; c < importances.size(); ++c)
        snapshot.criteria.append({QStringLiteral("C%1").arg(c), QString(), importances.at(c)});
    for (int o = 0; o < optionCount; ++o)
        snapshot.options.append({QStringLiteral("O%1").arg(o), QString()});
    snapshot.ratings = ratings;
    for (const QVector<int> &row : ratings)
        snapshot.cellDescriptions.append(QVector<QString>(row.size()));
    return snapshot;
}

QString isolated(const QString &name)
{
    return QChar(0x2068) + name + QChar(0x2069);
}
