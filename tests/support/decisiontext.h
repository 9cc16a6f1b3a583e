#ifndef DECISIONTEXT_H
#define DECISIONTEXT_H

#include "decisionsnapshot.h"

#include <QString>
#include <QVector>

class TabElement;

// Everything a page holds, one element a line: titles, descriptions,
// importances, every cell's value, importance and description, and the
// scores. Two decisions compare as text, and a difference shows where it is.
QString describeDecision(const TabElement &decision);

// A decision from a compact description: importances, then one row of
// ratings per criterion (criteria x options). Criteria are called C0, C1...
// and options O0, O1...; options counts them when there are no ratings.
DecisionSnapshot compactDecision(const QVector<int> &importances, const QVector<QVector<int>> &ratings,
                                 int options = -1);

// A name inside one of the program's sentences: between first-strong
// isolates, so that its direction leaves the rest of the sentence alone.
QString isolated(const QString &name);

#endif // DECISIONTEXT_H
