#ifndef COMPACTDECISION_H
#define COMPACTDECISION_H

#include "decisionsnapshot.h"

#include <QString>
#include <QVector>

// A decision from a compact description: importances, then one row of
// ratings per criterion (criteria x options). Criteria are called C0, C1...
// and options O0, O1...; options counts them when there are no ratings.
DecisionSnapshot compactDecision(const QVector<int> &importances, const QVector<QVector<int>> &ratings,
                                 int options = -1);

#endif // COMPACTDECISION_H
