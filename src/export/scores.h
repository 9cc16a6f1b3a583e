#ifndef SCORES_H
#define SCORES_H

#include "decisionsnapshot.h"

#include <QVector>

// Scores of a decision's options: the sum of rating x importance over the
// criteria.
class Scores
{
public:
    static QVector<int> of(const DecisionSnapshot &decision);
    // The options with the highest score, left to right; empty without options.
    static QVector<int> best(const DecisionSnapshot &decision);
    // The options from the highest score to the lowest; equal scores keep
    // their order in the table.
    static QVector<int> ranking(const DecisionSnapshot &decision);
};

#endif // SCORES_H
