#include "scores.h"

#include <algorithm>
#include <numeric>

QVector<int> Scores::of(const DecisionSnapshot &decision)
{
    QVector<int> scores(decision.options.size(), 0);
    for (int c = 0; c < decision.criteria.size(); ++c) {
        for (int o = 0; o < scores.size(); ++o)
            scores[o] += decision.rating(c, o) * decision.criteria.at(c).importance;
    }
    return scores;
}

QVector<int> Scores::best(const DecisionSnapshot &decision)
{
    const QVector<int> scores = of(decision);
    QVector<int> best;
    if (scores.isEmpty())
        return best;
    const int top = *std::max_element(scores.cbegin(), scores.cend());
    for (int o = 0; o < scores.size(); ++o) {
        if (scores.at(o) == top)
            best << o;
    }
    return best;
}

QVector<int> Scores::ranking(const DecisionSnapshot &decision)
{
    const QVector<int> scores = of(decision);
    QVector<int> order(scores.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return scores.at(a) > scores.at(b); });
    return order;
}
