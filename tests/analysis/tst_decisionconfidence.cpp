#include "analysisreport.h"
#include "compactdecision.h"
#include "confidencerunner.h"
#include "decisionconfidence.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <limits>
#include <memory>
#include <numeric>

Q_DECLARE_METATYPE(DecisionSnapshot)
Q_DECLARE_METATYPE(ConfidenceLimits)

namespace {

using Ints = QVector<int>;
using Shares = QVector<double>;

// Short for the shared builder: the tables below use it on every row.
DecisionSnapshot decision(const Ints &importances, const QVector<Ints> &ratings, int options = -1)
{
    return compactDecision(importances, ratings, options);
}

DecisionSnapshot randomDecision(QRandomGenerator &random, int criteria, int options)
{
    Ints importances;
    QVector<Ints> ratings(criteria);
    for (int c = 0; c < criteria; ++c) {
        importances.append(random.bounded(1, 6));
        for (int o = 0; o < options; ++o)
            ratings[c].append(random.bounded(-5, 6));
    }
    return decision(importances, ratings, options);
}

// The confidence straight from its definition: every variation of every
// judgement listed and scored, the win shared among the top scores.
Shares bruteConfidence(const DecisionSnapshot &d)
{
    struct Judgement
    {
        int *value;
        int low;
        int high;
    };
    DecisionSnapshot varied = d;
    QVector<Judgement> judgements;
    for (int c = 0; c < d.criteria.size(); ++c) {
        const int importance = d.criteria.at(c).importance;
        judgements.append({&varied.criteria[c].importance, qMax(1, importance - 1), qMin(5, importance + 1)});
        for (int o = 0; o < d.options.size(); ++o) {
            const int rating = d.ratings.at(c).at(o);
            judgements.append({&varied.ratings[c][o], qMax(-5, rating - 1), qMin(5, rating + 1)});
        }
    }
    for (const Judgement &j : judgements)
        *j.value = j.low;

    Shares wins(d.options.size(), 0.0);
    if (wins.isEmpty())
        return wins;
    double variations = 0;
    for (;;) {
        Ints scores(d.options.size(), 0);
        for (int c = 0; c < d.criteria.size(); ++c) {
            for (int o = 0; o < d.options.size(); ++o)
                scores[o] += varied.criteria.at(c).importance * varied.ratings.at(c).at(o);
        }
        const int best = *std::max_element(scores.cbegin(), scores.cend());
        const int tied = int(std::count(scores.cbegin(), scores.cend(), best));
        for (int o = 0; o < scores.size(); ++o) {
            if (scores.at(o) == best)
                wins[o] += 1.0 / tied;
        }
        variations += 1;

        int next = 0;
        while (next < judgements.size() && *judgements[next].value == judgements[next].high) {
            *judgements[next].value = judgements[next].low;
            ++next;
        }
        if (next == judgements.size())
            break;
        ++*judgements[next].value;
    }
    for (double &share : wins)
        share /= variations;
    return wins;
}

ConfidenceLimits alwaysExact()
{
    ConfidenceLimits limits;
    limits.exactWork = std::numeric_limits<double>::infinity();
    return limits;
}

ConfidenceLimits alwaysSampled()
{
    ConfidenceLimits limits;
    limits.exactWork = 0;
    return limits;
}

double sum(const Shares &shares)
{
    return std::accumulate(shares.cbegin(), shares.cend(), 0.0);
}

void compareShares(const Shares &actual, const Shares &expected, double tolerance)
{
    QCOMPARE(actual.size(), expected.size());
    for (int o = 0; o < actual.size(); ++o) {
        if (qAbs(actual.at(o) - expected.at(o)) > tolerance)
            QFAIL(qPrintable(QStringLiteral("option %1: %2, expected %3 (within %4)")
                                     .arg(o)
                                     .arg(actual.at(o), 0, 'g', 12)
                                     .arg(expected.at(o), 0, 'g', 12)
                                     .arg(tolerance)));
    }
}

// A decision large enough to keep the sampler busy for minutes when it is
// asked for a very tight margin.
DecisionSnapshot slowDecision()
{
    QRandomGenerator random(7);
    DecisionSnapshot d = randomDecision(random, 200, 200);
    // Two options alike at the top keep the shares near one half, where
    // sampling needs the most variations.
    for (int c = 0; c < 200; ++c) {
        d.ratings[c][0] = 4;
        d.ratings[c][1] = 4;
    }
    return d;
}

ConfidenceLimits slowLimits()
{
    ConfidenceLimits limits = alwaysSampled();
    limits.targetMargin = 0; // as tight as the sampler goes
    return limits;
}

} // namespace

class TestDecisionConfidence : public QObject
{
    Q_OBJECT

private slots:
    void exactMatchesEnumeration_data();
    void exactMatchesEnumeration();
    void randomSmallDecisions();
    void sampledWithinMargin_data();
    void sampledWithinMargin();
    void sampledMarginsHoldAcrossDecisions();
    void largeDecisionIsSampledToTarget();
    void cancelledComputationGivesNothing_data();
    void cancelledComputationGivesNothing();
    void alikeOptionsGetEqualFigures_data();
    void alikeOptionsGetEqualFigures();
    void figuresKeptToTheLastBit();

    void runnerDeliversOnCallersThread();
    void runnerDropsOutdatedWork();
    void runnerCancelDropsFinishedWork();
    void runnerDestroyedWhileComputing();

    void percentages_data();
    void percentages();
};

// The exact figures against every variation listed, on decisions of up to
// twelve judgements, with the figure worked out by hand where it is simple.
void TestDecisionConfidence::exactMatchesEnumeration_data()
{
    QTest::addColumn<DecisionSnapshot>("snapshot");
    QTest::addColumn<Shares>("expected"); // empty: only against the enumeration

    QTest::newRow("no options") << decision({3}, {{}}, 0) << Shares {};
    QTest::newRow("no criteria, one option") << decision({}, {}, 1) << Shares {1};
    QTest::newRow("no criteria, four options") << decision({}, {}, 4) << Shares {0.25, 0.25, 0.25, 0.25};
    QTest::newRow("one option") << decision({3, 5}, {{-5}, {2}}) << Shares {1};
    QTest::newRow("equal options share")
            << decision({2, 4}, {{3, 3, 3}, {-1, -1, -1}}) << Shares {1.0 / 3, 1.0 / 3, 1.0 / 3};
    // Importance 1 rating +5 against 0: 5 or 4, and 1 or 2 times 4 or 5 never
    // reaches 0's one step of 1 or 2.
    QTest::newRow("out of reach") << decision({1}, {{5, 0}}) << Shares {1, 0};
    // One criterion at importance 3, ratings 1 and 0: the importance cancels
    // out, the first wins 6 of 9 rating pairs and ties 2.
    QTest::newRow("one step apart") << decision({3}, {{1, 0}}) << Shares {7.0 / 9, 2.0 / 9};
    QTest::newRow("ends of the ranges") << decision({5, 1}, {{5, -5}, {-5, 5}}) << Shares {};
    QTest::newRow("top importance, ratings at the ends") << decision({5, 5}, {{5, 4}, {-5, -4}}) << Shares {};
    QTest::newRow("tied at the top, one behind") << decision({2, 3}, {{1, 1, 0}, {2, 2, 2}}) << Shares {};
    QTest::newRow("three criteria, three options")
            << decision({1, 3, 5}, {{5, -5, 0}, {2, 3, -1}, {0, -1, 1}}) << Shares {};
    QTest::newRow("two criteria, four options")
            << decision({4, 2}, {{1, 2, 0, -3}, {4, 0, 5, 5}}) << Shares {};
    QTest::newRow("five criteria, one rating each")
            << decision({2, 5, 1, 4, 3}, {{3}, {-2}, {5}, {0}, {-5}}) << Shares {1};
}

void TestDecisionConfidence::exactMatchesEnumeration()
{
    QFETCH(DecisionSnapshot, snapshot);
    QFETCH(Shares, expected);

    const Shares brute = bruteConfidence(snapshot);
    if (!expected.isEmpty())
        compareShares(brute, expected, 1e-12);

    // The default limits compute decisions this small exactly.
    const std::optional<DecisionConfidence> confidence = decisionConfidence(snapshot);
    QVERIFY(confidence);
    QVERIFY(confidence->exact);
    QCOMPARE(confidence->margin, 0.0);
    QCOMPARE(confidence->samples, 0);
    compareShares(confidence->confidence, brute, 1e-12);
    if (!brute.isEmpty())
        QVERIFY(qAbs(sum(confidence->confidence) - 1) < 1e-12);
}

void TestDecisionConfidence::randomSmallDecisions()
{
    QRandomGenerator random(2024);
    for (int round = 0; round < 40; ++round) {
        // Up to twelve judgements: criteria x (options + 1).
        const int options = random.bounded(2, 5);
        const int criteria = random.bounded(1, 12 / (options + 1) + 1);
        DecisionSnapshot d = randomDecision(random, criteria, options);
        // Values at the ends of the ranges come up more often than by chance.
        if (round % 3 == 0) {
            d.criteria[0].importance = round % 2 ? 5 : 1;
            d.ratings[0][0] = round % 2 ? -5 : 5;
        }
        const std::optional<DecisionConfidence> confidence = decisionConfidence(d, nullptr, alwaysExact());
        QVERIFY(confidence);
        compareShares(confidence->confidence, bruteConfidence(d), 1e-12);
    }
}

// Sampling forced on decisions whose exact figures are known: near them, and
// the stated margin within the target. A 95 % interval misses one time in
// twenty, so one decision's figures are held to twice the margin; how often
// the margin itself holds is checked over many decisions below.
void TestDecisionConfidence::sampledWithinMargin_data()
{
    QTest::addColumn<DecisionSnapshot>("snapshot");

    QTest::newRow("no criteria") << decision({}, {}, 3);
    QTest::newRow("one step apart") << decision({3}, {{1, 0}});
    QTest::newRow("equal options") << decision({2, 4}, {{3, 3, 3}, {-1, -1, -1}});
    QTest::newRow("close call") << decision({4, 2}, {{1, 2, 0, -3}, {4, 0, 5, 5}});
    QTest::newRow("ends of the ranges") << decision({5, 1}, {{5, -5}, {-5, 5}});
    QRandomGenerator random(11);
    QTest::newRow("six criteria, five options") << randomDecision(random, 6, 5);
    QTest::newRow("eight criteria, three options") << randomDecision(random, 8, 3);
    // Options that fall behind for good part way through a variation.
    QTest::newRow("two far behind") << decision({3, 5, 1, 4, 2, 3, 5, 4},
                                                {{2, 3, -5, -4},
                                                 {1, 0, -5, -5},
                                                 {4, 5, -5, -3},
                                                 {0, 1, -5, -5},
                                                 {3, 2, -4, -5},
                                                 {2, 2, -5, -5},
                                                 {-1, 0, -5, -5},
                                                 {5, 4, -5, -5}});
}

void TestDecisionConfidence::sampledWithinMargin()
{
    QFETCH(DecisionSnapshot, snapshot);

    const std::optional<DecisionConfidence> exact = decisionConfidence(snapshot, nullptr, alwaysExact());
    const std::optional<DecisionConfidence> sampled = decisionConfidence(snapshot, nullptr, alwaysSampled());
    QVERIFY(exact && sampled);
    QVERIFY(exact->exact);
    QVERIFY(!sampled->exact);
    QVERIFY(sampled->samples >= 1000);
    QVERIFY(sampled->margin > 0);
    QVERIFY(sampled->margin <= 0.01);
    compareShares(sampled->confidence, exact->confidence, 2 * sampled->margin);
    QVERIFY(qAbs(sum(sampled->confidence) - 1) < 1e-9);
    QVERIFY(qAbs(sum(exact->confidence) - 1) < 1e-9);
}

// A 95 % interval misses now and then, but not more often than that.
void TestDecisionConfidence::sampledMarginsHoldAcrossDecisions()
{
    QRandomGenerator random(99);
    int checks = 0;
    int misses = 0;
    for (int round = 0; round < 60; ++round) {
        const DecisionSnapshot d = randomDecision(random, random.bounded(1, 5), random.bounded(2, 6));
        const std::optional<DecisionConfidence> exact = decisionConfidence(d, nullptr, alwaysExact());
        const std::optional<DecisionConfidence> sampled = decisionConfidence(d, nullptr, alwaysSampled());
        QVERIFY(exact && sampled);
        for (int o = 0; o < d.options.size(); ++o) {
            const double error = qAbs(sampled->confidence.at(o) - exact->confidence.at(o));
            ++checks;
            misses += error > sampled->margin ? 1 : 0;
            QVERIFY(error <= 2 * sampled->margin);
        }
    }
    QVERIFY2(misses <= checks / 20, qPrintable(QStringLiteral("%1 of %2").arg(misses).arg(checks)));
}

// Too many importance combinations to list: sampled to the target, the same
// figures every time.
void TestDecisionConfidence::largeDecisionIsSampledToTarget()
{
    QRandomGenerator random(5);
    DecisionSnapshot d = randomDecision(random, 20, 20);
    // Two leading options nearly alike make the call uncertain.
    for (int c = 0; c < 20; ++c)
        d.ratings[c][3] = d.ratings[c][7] = 5 - c % 2;
    d.ratings[0][7] = 3;

    const std::optional<DecisionConfidence> first = decisionConfidence(d);
    QVERIFY(first);
    QVERIFY(!first->exact);
    QVERIFY(first->margin > 0);
    QVERIFY(first->margin <= 0.01);
    QCOMPARE(first->confidence.size(), 20);
    QVERIFY(qAbs(sum(first->confidence) - 1) < 1e-9);
    QVERIFY(first->confidence.at(3) > first->confidence.at(7));
    QVERIFY(first->confidence.at(3) + first->confidence.at(7) > 0.9);

    const std::optional<DecisionConfidence> second = decisionConfidence(d);
    QVERIFY(second);
    QCOMPARE(second->confidence, first->confidence);
    QCOMPARE(second->samples, first->samples);
    QCOMPARE(second->margin, first->margin);
}

// The figures of decisions exact, sampled and large, to the last bit, as
// they were before the computation was shared with the group confidence:
// the same snapshot gives the same figures from one version to the next.
void TestDecisionConfidence::figuresKeptToTheLastBit()
{
    QRandomGenerator random(42);
    QVector<DecisionSnapshot> decisions;
    for (int t = 0; t <= 10; ++t) {
        const int criteria = t < 10 ? 1 + t % 7 : 12 + t;
        const int options = t < 10 ? 2 + t % 5 : 8 + t;
        DecisionSnapshot d;
        for (int c = 0; c < criteria; ++c) {
            DecisionSnapshot::Criterion criterion;
            criterion.importance = random.bounded(1, 6);
            d.criteria << criterion;
        }
        d.options.resize(options);
        d.ratings.resize(criteria);
        for (int c = 0; c < criteria; ++c) {
            for (int o = 0; o < options; ++o)
                d.ratings[c] << random.bounded(-5, 6);
        }
        decisions << d;
    }

    const std::optional<DecisionConfidence> exact = decisionConfidence(decisions.at(3));
    QVERIFY(exact && exact->exact);
    QCOMPARE(exact->confidence,
             (Shares {0.97625827061961634, 0, 0.0020150508063346128, 0.018616997838361633,
                      0.0031096807356773533}));

    const std::optional<DecisionConfidence> sampled =
            decisionConfidence(decisions.at(3), nullptr, alwaysSampled());
    QVERIFY(sampled && !sampled->exact);
    QCOMPARE(sampled->samples, 1000);
    QCOMPARE(sampled->margin, 0.0095631208490298738);
    QCOMPARE(sampled->confidence,
             (Shares {0.97750000000000004, 0, 0.0025000000000000001, 0.018499999999999999, 0.0015}));

    const std::optional<DecisionConfidence> large = decisionConfidence(decisions.at(10));
    QVERIFY(large && !large->exact);
    QCOMPARE(large->samples, 9000);
    QCOMPARE(large->margin, 0.0097515069429434005);
    QCOMPARE(large->confidence,
             (Shares {0.0017592592592592592, 0.0033703703703703708, 0, 0.024814814814814817, 0.001,
                      0.080592592592592591, 0, 0.029740740740740738, 0, 0.00066666666666666664,
                      0.66503703703703687, 0, 0.18661111111111112, 0, 0.00011111111111111112, 0,
                      0.0062962962962962964, 0}));
}

void TestDecisionConfidence::cancelledComputationGivesNothing_data()
{
    QTest::addColumn<bool>("exact");
    QTest::newRow("exact") << true;
    QTest::newRow("sampled") << false;
}

void TestDecisionConfidence::cancelledComputationGivesNothing()
{
    QFETCH(bool, exact);
    QRandomGenerator random(3);
    const DecisionSnapshot d = randomDecision(random, 4, 4);
    const std::atomic_bool cancel {true};
    QVERIFY(!decisionConfidence(d, &cancel, exact ? alwaysExact() : alwaysSampled()));
}

// Options rated alike on every criterion get the very same figure, exact or
// sampled; an option that differs in a single rating keeps its own, near
// the exact one.
void TestDecisionConfidence::alikeOptionsGetEqualFigures_data()
{
    QTest::addColumn<DecisionSnapshot>("snapshot");
    QTest::addColumn<ConfidenceLimits>("limits");
    QTest::addColumn<QVector<Ints>>("alike"); // classes of options, each to share one figure

    // Four alike options a few points behind a leader: each wins now and then.
    const DecisionSnapshot fourBehind =
            decision({3, 4, 2}, {{1, 1, 1, 1, 2}, {2, 2, 2, 2, 2}, {0, 0, 0, 0, 1}});
    QTest::newRow("four alike behind a leader, sampled")
            << fourBehind << alwaysSampled() << QVector<Ints> {{0, 1, 2, 3}};
    QTest::newRow("four alike behind a leader, exact")
            << fourBehind << alwaysExact() << QVector<Ints> {{0, 1, 2, 3}};
    const DecisionSnapshot twoPairs =
            decision({2, 5, 3}, {{3, 1, 3, 1, 2}, {0, 2, 0, 2, 1}, {-1, 1, -1, 1, 4}});
    QTest::newRow("two alike pairs and one other, sampled")
            << twoPairs << alwaysSampled() << QVector<Ints> {{0, 2}, {1, 3}};
    QTest::newRow("two alike pairs and one other, exact")
            << twoPairs << alwaysExact() << QVector<Ints> {{0, 2}, {1, 3}};
    // Option 0 differs from 1 and 2 in its last rating only.
    const DecisionSnapshot allButOne = decision({4, 2, 3}, {{2, 2, 2, 3}, {1, 1, 1, 0}, {0, 1, 1, 1}});
    QTest::newRow("alike but for one rating, sampled")
            << allButOne << alwaysSampled() << QVector<Ints> {{1, 2}};
    QTest::newRow("alike but for one rating, exact") << allButOne << alwaysExact() << QVector<Ints> {{1, 2}};
    QTest::newRow("nothing alike, sampled")
            << decision({4, 2}, {{1, 2, 0, -3}, {4, 0, 5, 5}}) << alwaysSampled() << QVector<Ints> {};
    QTest::newRow("no criteria, sampled")
            << decision({}, {}, 3) << alwaysSampled() << QVector<Ints> {{0, 1, 2}};

    // Too large to count: sampled under the limits the window and the reports
    // use.
    QRandomGenerator random(5);
    DecisionSnapshot large = randomDecision(random, 20, 20);
    for (int c = 0; c < 20; ++c) {
        large.ratings[c][3] = large.ratings[c][7] = 5 - c % 2;
        large.ratings[c][11] = large.ratings[c][15] = large.ratings[c][16] = 4 - c % 3;
    }
    QTest::newRow("large decision, default limits")
            << large << ConfidenceLimits {} << QVector<Ints> {{3, 7}, {11, 15, 16}};
}

void TestDecisionConfidence::alikeOptionsGetEqualFigures()
{
    QFETCH(DecisionSnapshot, snapshot);
    QFETCH(ConfidenceLimits, limits);
    QFETCH(QVector<Ints>, alike);

    const std::optional<DecisionConfidence> confidence = decisionConfidence(snapshot, nullptr, limits);
    QVERIFY(confidence);
    const Shares &shares = confidence->confidence;
    QCOMPARE(shares.size(), snapshot.options.size());
    QVERIFY(qAbs(sum(shares) - 1) < 1e-9);
    for (const Ints &members : alike) {
        for (int o : members) {
            // Equal to the last bit: the figures show rounded, and two
            // shares a hair apart may round to different percentages.
            QVERIFY2(shares.at(o) == shares.at(members.first()),
                     qPrintable(QStringLiteral("option %1: %2, option %3: %4")
                                        .arg(o)
                                        .arg(shares.at(o), 0, 'g', 17)
                                        .arg(members.first())
                                        .arg(shares.at(members.first()), 0, 'g', 17)));
        }
    }
    // Every option near its exact figure, where that can be counted.
    if (snapshot.criteria.size() <= 8) {
        const std::optional<DecisionConfidence> exact = decisionConfidence(snapshot, nullptr, alwaysExact());
        QVERIFY(exact);
        compareShares(shares, exact->confidence, confidence->exact ? 1e-12 : 2 * confidence->margin);
    }
    // The same snapshot, the same figures.
    QCOMPARE(decisionConfidence(snapshot, nullptr, limits)->confidence, shares);
}

void TestDecisionConfidence::runnerDeliversOnCallersThread()
{
    const DecisionSnapshot d = decision({4, 2}, {{1, 2, 0, -3}, {4, 0, 5, 5}});
    ConfidenceRunner runner;
    QSignalSpy spy(&runner, &ConfidenceRunner::computed);
    QThread *deliveredOn = nullptr;
    connect(&runner, &ConfidenceRunner::computed, this, [&] { deliveredOn = QThread::currentThread(); });

    runner.compute(d);
    QVERIFY(runner.isComputing());
    QTRY_COMPARE(spy.count(), 1);
    QVERIFY(!runner.isComputing());
    QCOMPARE(deliveredOn, QThread::currentThread());
    const DecisionConfidence delivered = spy.at(0).at(0).value<DecisionConfidence>();
    QCOMPARE(delivered.confidence, decisionConfidence(d)->confidence);
    QVERIFY(delivered.exact);
}

// A request for a decision that would keep the worker busy for minutes,
// replaced at once: the new figures come in good time and alone.
void TestDecisionConfidence::runnerDropsOutdatedWork()
{
    ConfidenceRunner runner;
    runner.setLimits(slowLimits());
    QSignalSpy spy(&runner, &ConfidenceRunner::computed);
    runner.compute(slowDecision());
    QThread::msleep(50); // let the worker start on it

    runner.setLimits({});
    const DecisionSnapshot d = decision({3}, {{1, 0}});
    runner.compute(d);
    QTRY_COMPARE(spy.count(), 1);
    compareShares(spy.at(0).at(0).value<DecisionConfidence>().confidence, {7.0 / 9, 2.0 / 9}, 1e-12);
    QTest::qWait(100);
    QCOMPARE(spy.count(), 1);
}

// Figures already on their way when the request is cancelled never arrive.
void TestDecisionConfidence::runnerCancelDropsFinishedWork()
{
    ConfidenceRunner runner;
    QSignalSpy spy(&runner, &ConfidenceRunner::computed);
    runner.compute(decision({3}, {{1, 0}}));
    QThread::msleep(100); // done and posted, not yet delivered
    runner.cancel();
    QVERIFY(!runner.isComputing());
    QTest::qWait(100);
    QCOMPARE(spy.count(), 0);
}

void TestDecisionConfidence::runnerDestroyedWhileComputing()
{
    auto runner = std::make_unique<ConfidenceRunner>();
    runner->setLimits(slowLimits());
    QSignalSpy spy(runner.get(), &ConfidenceRunner::computed);
    runner->compute(slowDecision());
    QThread::msleep(50);
    runner.reset(); // must stop the worker, not wait minutes for it
    QTest::qWait(50);
    QCOMPARE(spy.count(), 0);
}

void TestDecisionConfidence::percentages_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<QString>("text");
    QTest::newRow("never") << 0.0 << QStringLiteral("0 %");
    QTest::newRow("never, but for rounding") << 1e-12 << QStringLiteral("0 %");
    QTest::newRow("rarely") << 0.004 << QStringLiteral("<1 %");
    QTest::newRow("rounds up to one") << 0.005 << QStringLiteral("1 %");
    QTest::newRow("half") << 0.5 << QStringLiteral("50 %");
    QTest::newRow("rounds down to 99") << 0.9949 << QStringLiteral("99 %");
    QTest::newRow("nearly always") << 0.996 << QStringLiteral(">99 %");
    QTest::newRow("always, but for rounding") << 1 - 1e-12 << QStringLiteral("100 %");
    QTest::newRow("always") << 1.0 << QStringLiteral("100 %");
}

// A share that is not quite none or all never reads as none or all.
void TestDecisionConfidence::percentages()
{
    QFETCH(double, share);
    QFETCH(QString, text);
    QCOMPARE(AnalysisReport::percentage(share), text);
}

QTEST_GUILESS_MAIN(TestDecisionConfidence)
#include "tst_decisionconfidence.moc"
