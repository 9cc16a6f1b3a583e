#include "analysistips.h"

#include "analysisreport.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The tooltips' texts, under one context for the translation tools.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(AnalysisTips)
};

// Said while the figures are on their way.
QString confidencePending()
{
    return Texts::tr("How sure this is: still being worked out.");
}

} // namespace

namespace AnalysisTips {

// Every text below takes its numbers and names in one arg() call: a name
// may itself hold "%1" or "%2", which a second call would replace.
QString optionTip(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis,
                  const std::optional<DecisionConfidence> &confidence, int o)
{
    const DecisionAnalysis::Option &option = analysis.options.at(o);
    QStringList lines;
    lines << Texts::tr("%1: score %2, rank %3 of %4")
                     .arg(AnalysisReport::isolated(snapshot.options.at(o).name()),
                          AnalysisReport::number(option.score), AnalysisReport::number(option.rank),
                          AnalysisReport::number(analysis.options.size()));
    const int bestScore = analysis.options.at(analysis.best.first()).score;
    if (analysis.options.size() == 1) {
        lines << Texts::tr("The only option.");
    } else if (!analysis.best.contains(o)) {
        lines << Texts::tr("%1 behind the best option (%2).")
                         .arg(AnalysisReport::number(bestScore - option.score),
                              AnalysisReport::optionTitles(snapshot, analysis.best));
    } else if (analysis.best.size() > 1) {
        QVector<int> others = analysis.best;
        others.removeAll(o);
        lines << Texts::tr("Tied for best with %1.").arg(AnalysisReport::optionTitles(snapshot, others));
    } else {
        lines << Texts::tr("Best; leads the next option by %1.")
                         .arg(AnalysisReport::number(analysis.margin.value_or(0)));
    }
    if (!option.dominatedBy.isEmpty()) {
        lines << Texts::tr("Dominated by %1: rated at least as high on every criterion and higher on one.")
                         .arg(AnalysisReport::optionTitles(snapshot, option.dominatedBy));
    }
    lines << (confidence ? AnalysisReport::confidenceSentence(snapshot, o, confidence->confidence.at(o))
                         : confidencePending());
    return lines.join(QLatin1Char('\n'));
}

QString verdictTip(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis,
                   const std::optional<DecisionConfidence> &confidence)
{
    QStringList lines;
    lines << Texts::tr(
            "The best option of this decision and its lead. Click to show or hide the analysis (F9).");
    if (analysis.best.isEmpty())
        return lines.join(QLatin1Char('\n'));
    if (!confidence) {
        lines << confidencePending();
    } else {
        for (int o : analysis.best)
            lines << AnalysisReport::confidenceSentence(snapshot, o, confidence->confidence.at(o));
        if (!confidence->exact)
            lines << AnalysisReport::confidenceMethod(*confidence);
    }
    return lines.join(QLatin1Char('\n'));
}

QString cellTip(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis, int c, int o)
{
    const DecisionAnalysis::Cell &cell = analysis.cells.at(c).at(o);
    QStringList lines;
    lines << Texts::tr("Contribution: %1 × %2 = %3")
                     .arg(AnalysisReport::number(analysis.criteria.at(c).importance),
                          AnalysisReport::number(cell.rating), AnalysisReport::number(cell.contribution));
    if (!cell.flipTo) {
        lines << Texts::tr("No rating here changes the best option.");
    } else {
        QVector<int> scores;
        for (const DecisionAnalysis::Option &option : analysis.options)
            scores << option.score;
        scores[o] += analysis.criteria.at(c).importance * (*cell.flipTo - cell.rating);
        const QVector<int> best = bestOptions(scores);
        const QString at = AnalysisReport::number(*cell.flipTo);
        if (best.size() == 1)
            lines << Texts::tr("At %1, the best option would be %2.")
                             .arg(at, AnalysisReport::optionTitles(snapshot, best));
        else
            lines << Texts::tr("At %1, %2 would tie for best.")
                             .arg(at, AnalysisReport::optionTitles(snapshot, best));
    }
    return lines.join(QLatin1Char('\n'));
}

QString criterionTip(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis, int c)
{
    const DecisionAnalysis::Criterion &criterion = analysis.criteria.at(c);
    int total = 0;
    for (const DecisionAnalysis::Criterion &each : analysis.criteria)
        total += each.importance;
    QStringList lines;
    lines << Texts::tr("Importance %1 of %2 in total: %3% of the weight.")
                     .arg(AnalysisReport::number(criterion.importance), AnalysisReport::number(total),
                          AnalysisReport::number(qRound(100.0 * criterion.importance / total)));
    // The range always holds the importance itself; with several best
    // options, what it keeps is their tie.
    const bool tie = analysis.best.size() > 1;
    if (snapshot.options.size() < 2) {
        // Nothing to compare, so nothing can change.
    } else if (criterion.importanceLow == 1 && criterion.importanceHigh == 5) {
        lines << (tie ? Texts::tr("Any importance from 1 to 5 keeps this tie.")
                      : Texts::tr("Any importance from 1 to 5 keeps the best option."));
    } else if (criterion.importanceLow == criterion.importanceHigh) {
        lines << (tie ? Texts::tr("Only an importance of %1 keeps this tie.")
                      : Texts::tr("Only an importance of %1 keeps the best option."))
                         .arg(AnalysisReport::number(criterion.importance));
    } else {
        lines << (tie ? Texts::tr("Importances from %1 to %2 keep this tie.")
                      : Texts::tr("Importances from %1 to %2 keep the best option."))
                         .arg(AnalysisReport::number(criterion.importanceLow),
                              AnalysisReport::number(criterion.importanceHigh));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace AnalysisTips
