#include "measures.h"

#include "benchsupport.h"
#include "confidencerunner.h"
#include "decisionconfidence.h"
#include "decisionsnapshot.h"

#include <QElapsedTimer>
#include <QObject>
#include <QRandomGenerator>

namespace {

DecisionSnapshot confidenceDecision(int criteria, int options, bool close)
{
    QRandomGenerator random(quint32(criteria * 1000 + options));
    DecisionSnapshot d;
    d.title = QStringLiteral("Benchmark %1x%2").arg(criteria).arg(options);
    for (int o = 0; o < options; ++o)
        d.options.append({QStringLiteral("Option %1").arg(o + 1), QString()});
    for (int c = 0; c < criteria; ++c) {
        d.criteria.append({QStringLiteral("Criterion %1").arg(c + 1), QString(), random.bounded(1, 6)});
        QVector<int> row;
        for (int o = 0; o < options; ++o)
            row.append(close && o < 2 ? 4 : random.bounded(-5, 6));
        d.ratings.append(row);
        d.cellDescriptions.append(QVector<QString>(options));
    }
    return d;
}

} // namespace

int measureConfidence(int criteria, int options)
{
    ConfidenceRunner runner;
    bool delivered = false;
    DecisionConfidence figures;
    QObject::connect(&runner, &ConfidenceRunner::computed, &runner,
                     [&](const DecisionConfidence &confidence) {
                         figures = confidence;
                         delivered = true;
                     });
    QVector<double> requests;
    for (bool close : {false, true}) {
        const DecisionSnapshot d = confidenceDecision(criteria, options, close);
        QVector<double> until;
        for (int run = 0; run < 5; ++run) {
            delivered = false;
            QElapsedTimer timer;
            timer.start();
            const double before = threadMs();
            runner.compute(d);
            requests.append(threadMs() - before);
            if (!waitUntil([&] { return delivered; }))
                return fail(QStringLiteral("no confidence figures"));
            until.append(elapsedMs(timer));
        }
        report(close ? "confidence_close_ms" : "confidence_ms", median(until));
        report(close ? "confidence_close_samples" : "confidence_samples", figures.samples);
    }
    report("confidence_request_ms", median(requests));
    return 0;
}
