#ifndef DECISIONANALYSIS_H
#define DECISIONANALYSIS_H

#include "decisionsnapshot.h"

#include <QVector>

#include <optional>

// Why the best option of a decision wins and how close the call is, computed
// exactly in integers from a snapshot (importances 1..5, ratings -5..+5).
// Options and criteria are named by their index in the snapshot.
struct DecisionAnalysis
{
    struct Criterion
    {
        int importance = 1;
        // The largest interval within 1..5 around the importance in which
        // every importance, all else unchanged, gives the same best set.
        int importanceLow = 1;
        int importanceHigh = 5;
    };
    struct Option
    {
        int score = 0; // sum of importance x rating
        int rank = 1; // 1 + the number of options with a higher score
        QVector<int> dominatedBy; // options rated >= on every criterion and > on one
    };
    struct Cell
    {
        int rating = 0;
        int contribution = 0; // importance x rating
        // The rating nearest to this one (the higher one on equal distance)
        // that changes the best set; none when no rating here does.
        std::optional<int> flipTo;
    };

    QVector<Criterion> criteria;
    QVector<Option> options;
    QVector<QVector<Cell>> cells; // cells[criterion][option]
    QVector<int> best; // the options with the highest score, ascending
    // With one best option and at least one other: its lead over the next
    // best score; 0 for a tie; none with fewer than two options.
    std::optional<int> margin;
};

// One change of a single importance or rating that gives another best set.
struct DecisionChange
{
    enum Kind { Importance, Rating };
    Kind kind = Rating;
    int criterion = 0;
    int option = -1; // -1 for an importance
    int from = 0;
    int to = 0;
    QVector<int> best; // the best set it would give, ascending

    int distance() const { return qAbs(to - from); }
};

DecisionAnalysis analyseDecision(const DecisionSnapshot &snapshot);

// The best set of the options with these scores, ascending.
QVector<int> bestOptions(const QVector<int> &scores);

// The changes that alter the best option, nearest first: for each criterion
// the importances just outside its range, for each cell its flip rating.
// Equal distances keep importances before ratings, then criterion and option
// order. At most limit changes (all with limit < 0).
QVector<DecisionChange> nearestChanges(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis,
                                       int limit = -1);

#endif // DECISIONANALYSIS_H
