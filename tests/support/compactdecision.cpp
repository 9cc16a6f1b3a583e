#include "compactdecision.h"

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
