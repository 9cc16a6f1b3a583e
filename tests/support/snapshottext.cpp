#include "snapshottext.h"

QStringList snapshotLines(const DecisionSnapshot &s)
{
    QStringList lines;
    lines << QStringLiteral("title %1").arg(s.title);
    for (const DecisionSnapshot::Criterion &c : s.criteria)
        lines << QStringLiteral("criterion %1 | %2 | %3").arg(c.title, c.description).arg(c.importance);
    for (const DecisionSnapshot::Option &o : s.options)
        lines << QStringLiteral("option %1 | %2").arg(o.title, o.description);
    lines << QStringLiteral("rows %1 %2").arg(s.ratings.size()).arg(s.cellDescriptions.size());
    for (int c = 0; c < s.ratings.size(); ++c) {
        lines << QStringLiteral("columns %1 %2")
                         .arg(s.ratings.at(c).size())
                         .arg(s.cellDescriptions.at(c).size());
        for (int o = 0; o < s.ratings.at(c).size(); ++o)
            lines << QStringLiteral("cell %1,%2 %3 | %4")
                             .arg(c)
                             .arg(o)
                             .arg(s.ratings[c][o])
                             .arg(s.cellDescriptions[c][o]);
    }
    return lines;
}
