#include "compactdecision.h"
#include "decisionanalysis.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(DecisionSnapshot)

namespace {

using Ints = QVector<int>;

// Short for the shared builder: the tables below use it on every row.
DecisionSnapshot decision(const Ints &importances, const QVector<Ints> &ratings, int options = -1)
{
    return compactDecision(importances, ratings, options);
}

// --- The same figures the slow and obvious way, straight from their definitions.

Ints bruteScores(const DecisionSnapshot &d)
{
    Ints scores;
    for (int o = 0; o < d.options.size(); ++o) {
        int score = 0;
        for (int c = 0; c < d.criteria.size(); ++c)
            score += d.criteria.at(c).importance * d.ratings.at(c).at(o);
        scores.append(score);
    }
    return scores;
}

Ints bruteBest(const DecisionSnapshot &d)
{
    const Ints scores = bruteScores(d);
    Ints best;
    for (int o = 0; o < scores.size(); ++o) {
        bool highest = true;
        for (int p = 0; p < scores.size(); ++p)
            highest = highest && scores.at(p) <= scores.at(o);
        if (highest)
            best.append(o);
    }
    return best;
}

void compareWithBruteForce(const DecisionSnapshot &d)
{
    const DecisionAnalysis analysis = analyseDecision(d);
    const Ints scores = bruteScores(d);
    const Ints best = bruteBest(d);
    QCOMPARE(analysis.best, best);

    QCOMPARE(analysis.options.size(), d.options.size());
    for (int o = 0; o < d.options.size(); ++o) {
        QCOMPARE(analysis.options.at(o).score, scores.at(o));
        int higher = 0;
        for (int score : scores)
            higher += score > scores.at(o) ? 1 : 0;
        QCOMPARE(analysis.options.at(o).rank, 1 + higher);
        Ints dominatedBy;
        for (int p = 0; p < d.options.size() && !d.criteria.isEmpty(); ++p) {
            bool atLeast = true;
            bool above = false;
            for (int c = 0; c < d.criteria.size(); ++c) {
                atLeast = atLeast && d.ratings[c][p] >= d.ratings[c][o];
                above = above || d.ratings[c][p] > d.ratings[c][o];
            }
            if (p != o && atLeast && above)
                dominatedBy.append(p);
        }
        QCOMPARE(analysis.options.at(o).dominatedBy, dominatedBy);
    }

    if (d.options.size() < 2) {
        QVERIFY(!analysis.margin);
    } else {
        QVERIFY(analysis.margin);
        Ints sorted = scores;
        std::sort(sorted.begin(), sorted.end(), std::greater<int>());
        QCOMPARE(*analysis.margin, sorted.at(0) - sorted.at(1));
    }

    int expectedChanges = 0;
    for (int c = 0; c < d.criteria.size(); ++c) {
        DecisionSnapshot changed = d;
        QVector<bool> same(6, false);
        for (int w = 1; w <= 5; ++w) {
            changed.criteria[c].importance = w;
            same[w] = bruteBest(changed) == best;
        }
        int lo = d.criteria.at(c).importance;
        int hi = lo;
        while (lo > 1 && same[lo - 1])
            --lo;
        while (hi < 5 && same[hi + 1])
            ++hi;
        QCOMPARE(analysis.criteria.at(c).importanceLow, lo);
        QCOMPARE(analysis.criteria.at(c).importanceHigh, hi);
        expectedChanges += (lo > 1 ? 1 : 0) + (hi < 5 ? 1 : 0);

        for (int o = 0; o < d.options.size(); ++o) {
            const int rating = d.ratings.at(c).at(o);
            const DecisionAnalysis::Cell &cell = analysis.cells.at(c).at(o);
            QCOMPARE(cell.rating, rating);
            QCOMPARE(cell.contribution, rating * d.criteria.at(c).importance);
            std::optional<int> flip;
            for (int r = -5; r <= 5; ++r) {
                if (r == rating)
                    continue;
                changed = d;
                changed.ratings[c][o] = r;
                if (bruteBest(changed) == best)
                    continue;
                const int distance = qAbs(r - rating);
                if (!flip || distance < qAbs(*flip - rating) ||
                    (distance == qAbs(*flip - rating) && r > *flip))
                    flip = r;
            }
            QCOMPARE(cell.flipTo.has_value(), flip.has_value());
            if (flip) {
                QCOMPARE(*cell.flipTo, *flip);
                ++expectedChanges;
            }
        }
    }

    // Every listed change gives the best set it names, which differs.
    const QVector<DecisionChange> changes = nearestChanges(d, analysis);
    QCOMPARE(changes.size(), expectedChanges);
    for (int i = 0; i < changes.size(); ++i) {
        const DecisionChange &change = changes.at(i);
        if (i > 0)
            QVERIFY(changes.at(i - 1).distance() <= change.distance());
        DecisionSnapshot changed = d;
        if (change.kind == DecisionChange::Importance) {
            QCOMPARE(change.option, -1);
            QCOMPARE(change.from, d.criteria.at(change.criterion).importance);
            changed.criteria[change.criterion].importance = change.to;
        } else {
            QCOMPARE(change.from, d.ratings.at(change.criterion).at(change.option));
            changed.ratings[change.criterion][change.option] = change.to;
        }
        QCOMPARE(change.best, bruteBest(changed));
        QVERIFY(change.best != best);
    }
    const QVector<DecisionChange> first = nearestChanges(d, analysis, 3);
    QCOMPARE(first.size(), qMin(3, changes.size()));
    for (int i = 0; i < first.size(); ++i)
        QCOMPARE(first.at(i).to, changes.at(i).to);
}

} // namespace

class TestDecisionAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void flipPoints_data();
    void flipPoints();
    void nearestChangesOfExample();
    void randomDecisions_data();
    void randomDecisions();
};

// Scores, best set, ranks, margin, ranges and dominance of small decisions
// worked out by hand.
void TestDecisionAnalysis::figures_data()
{
    QTest::addColumn<DecisionSnapshot>("snapshot");
    QTest::addColumn<Ints>("scores");
    QTest::addColumn<Ints>("ranks");
    QTest::addColumn<Ints>("best");
    QTest::addColumn<int>("margin"); // -1 for none
    QTest::addColumn<Ints>("ranges"); // lo, hi per criterion
    QTest::addColumn<QVector<Ints>>("dominatedBy");

    // Price (5): 4, -2; Weight (2): -1, 5. Model A leads by 18; Price at 2
    // and Weight at 5 make a tie.
    QTest::newRow("example") << decision({5, 2}, {{4, -2}, {-1, 5}}) << Ints {18, 0} << Ints {1, 2}
                             << Ints {0} << 18 << Ints {3, 5, 1, 4} << QVector<Ints> {{}, {}};
    QTest::newRow("tie for best") << decision({3}, {{2, 2, -1}}) << Ints {6, 6, -3} << Ints {1, 1, 3}
                                  << Ints {0, 1} << 0 << Ints {1, 5} << QVector<Ints> {{}, {}, {0, 1}};
    QTest::newRow("no options") << decision({4, 1}, {{}, {}}, 0) << Ints {} << Ints {} << Ints {} << -1
                                << Ints {1, 5, 1, 5} << QVector<Ints> {};
    QTest::newRow("one option") << decision({2}, {{-5}}) << Ints {-10} << Ints {1} << Ints {0} << -1
                                << Ints {1, 5} << QVector<Ints> {{}};
    QTest::newRow("no criteria") << decision({}, {}, 2) << Ints {0, 0} << Ints {1, 1} << Ints {0, 1} << 0
                                 << Ints {} << QVector<Ints> {{}, {}};
    QTest::newRow("all lowest") << decision({5, 5}, {{-5, -5}, {-5, -4}}) << Ints {-50, -45} << Ints {2, 1}
                                << Ints {1} << 5 << Ints {1, 5, 1, 5} << QVector<Ints> {{1}, {}};
    // B is rated at least as high as A everywhere and higher once; C, equal
    // to A everywhere, neither dominates nor is dominated by it.
    QTest::newRow("dominance") << decision({1, 1}, {{3, 3, 3}, {1, 2, 1}}) << Ints {4, 5, 4} << Ints {2, 1, 2}
                               << Ints {1} << 1 << Ints {1, 5, 1, 5} << QVector<Ints> {{1}, {}, {1}};
    // The importance range ends where a tie begins: at 4, both score 8.
    QTest::newRow("range ends at a tie") << decision({2, 1}, {{2, 0}, {0, 8}}) << Ints {4, 8} << Ints {2, 1}
                                         << Ints {1} << 4 << Ints {1, 3, 1, 5} << QVector<Ints> {{}, {}};
}

void TestDecisionAnalysis::figures()
{
    QFETCH(DecisionSnapshot, snapshot);
    QFETCH(Ints, scores);
    QFETCH(Ints, ranks);
    QFETCH(Ints, best);
    QFETCH(int, margin);
    QFETCH(Ints, ranges);
    QFETCH(QVector<Ints>, dominatedBy);

    const DecisionAnalysis analysis = analyseDecision(snapshot);
    Ints actualScores, actualRanks, actualRanges;
    QVector<Ints> actualDominatedBy;
    for (const DecisionAnalysis::Option &option : analysis.options) {
        actualScores << option.score;
        actualRanks << option.rank;
        actualDominatedBy << option.dominatedBy;
    }
    for (const DecisionAnalysis::Criterion &criterion : analysis.criteria)
        actualRanges << criterion.importanceLow << criterion.importanceHigh;
    QCOMPARE(actualScores, scores);
    QCOMPARE(actualRanks, ranks);
    QCOMPARE(analysis.best, best);
    QCOMPARE(analysis.margin.value_or(-1), margin);
    QCOMPARE(actualRanges, ranges);
    QCOMPARE(actualDominatedBy, dominatedBy);
}

// Flip ratings, criterion by criterion, option by option; 99 for none.
void TestDecisionAnalysis::flipPoints_data()
{
    QTest::addColumn<DecisionSnapshot>("snapshot");
    QTest::addColumn<Ints>("flips");
    QTest::addColumn<Ints>("contributions");

    // A's 4 on Price must fall to 0 (18 - 20 < 0), B's -2 rise to 2
    // (0 + 20 > 18); the Weight ratings cannot turn it.
    QTest::newRow("example") << decision({5, 2}, {{4, -2}, {-1, 5}}) << Ints {0, 2, 99, 99}
                             << Ints {20, -10, -2, 10};
    // In a tie every step of a tied option changes the best set, upwards
    // first; the third option must climb to the tie: -1 -> 2.
    QTest::newRow("tie prefers higher") << decision({3}, {{2, 2, -1}}) << Ints {3, 3, 2} << Ints {6, 6, -3};
    QTest::newRow("tied at the top end") << decision({1}, {{5, 5}}) << Ints {4, 4} << Ints {5, 5};
    QTest::newRow("one option never flips") << decision({5}, {{3}}) << Ints {99} << Ints {15};
    // A lead of 1 at importance 1: the leader's next lower rating ties.
    QTest::newRow("lead of one") << decision({1}, {{1, 0}}) << Ints {0, 1} << Ints {1, 0};
}

void TestDecisionAnalysis::flipPoints()
{
    QFETCH(DecisionSnapshot, snapshot);
    QFETCH(Ints, flips);
    QFETCH(Ints, contributions);
    const DecisionAnalysis analysis = analyseDecision(snapshot);
    Ints actualFlips, actualContributions;
    for (const QVector<DecisionAnalysis::Cell> &row : analysis.cells) {
        for (const DecisionAnalysis::Cell &cell : row) {
            actualFlips << cell.flipTo.value_or(99);
            actualContributions << cell.contribution;
        }
    }
    QCOMPARE(actualFlips, flips);
    QCOMPARE(actualContributions, contributions);
}

void TestDecisionAnalysis::nearestChangesOfExample()
{
    const DecisionSnapshot example = decision({5, 2}, {{4, -2}, {-1, 5}});
    const QVector<DecisionChange> changes = nearestChanges(example, analyseDecision(example));
    // Price 5 -> 2 (distance 3, a tie), Weight 2 -> 5 (3, a tie), then the
    // ratings: A's Price 4 -> 0 and B's Price -2 -> 2 (4 each, B wins).
    QCOMPARE(changes.size(), 4);
    QCOMPARE(changes.at(0).kind, DecisionChange::Importance);
    QCOMPARE(changes.at(0).criterion, 0);
    QCOMPARE(changes.at(0).to, 2);
    QCOMPARE(changes.at(0).best, (Ints {0, 1}));
    QCOMPARE(changes.at(1).kind, DecisionChange::Importance);
    QCOMPARE(changes.at(1).criterion, 1);
    QCOMPARE(changes.at(1).to, 5);
    QCOMPARE(changes.at(2).kind, DecisionChange::Rating);
    QCOMPARE(changes.at(2).option, 0);
    QCOMPARE(changes.at(2).to, 0);
    QCOMPARE(changes.at(2).best, Ints {1});
    QCOMPARE(changes.at(3).option, 1);
    QCOMPARE(changes.at(3).to, 2);
    QCOMPARE(changes.at(3).best, Ints {1});
}

// Random decisions of every shape up to 5 x 6, against the definitions.
// Narrow rating ranges make ties and dominance common.
void TestDecisionAnalysis::randomDecisions_data()
{
    QTest::addColumn<int>("spread");
    QTest::newRow("ratings -1..1") << 1;
    QTest::newRow("ratings -2..2") << 2;
    QTest::newRow("ratings -5..5") << 5;
}

void TestDecisionAnalysis::randomDecisions()
{
    QFETCH(int, spread);
    QRandomGenerator random(1300 + spread);
    for (int round = 0; round < 400; ++round) {
        const int criteria = random.bounded(6);
        const int options = random.bounded(7);
        Ints importances;
        QVector<Ints> ratings(criteria);
        for (int c = 0; c < criteria; ++c) {
            importances << 1 + random.bounded(5);
            for (int o = 0; o < options; ++o)
                ratings[c] << random.bounded(-spread, spread + 1);
        }
        const DecisionSnapshot d = decision(importances, ratings, options);
        compareWithBruteForce(d);
        if (QTest::currentTestFailed()) {
            qWarning("round %d: %d criteria, %d options", round, criteria, options);
            return;
        }
    }
}

QTEST_GUILESS_MAIN(TestDecisionAnalysis)
#include "tst_decisionanalysis.moc"
