#ifndef ANALYSISTIPS_H
#define ANALYSISTIPS_H

#include "decisionanalysis.h"
#include "decisionconfidence.h"

#include <QString>

#include <optional>

// The analysis of a decision as the tooltips of its table tell it, one
// sentence a line: an option title, a rating cell, a criterion's importance
// and the verdict. Names are isolated and numbers written as the program's
// language writes them, as in AnalysisReport.
namespace AnalysisTips {

// Score and rank of option o, how far it is from the best or how far ahead,
// whom it is dominated by, and how sure its place is (pending without
// confidence).
QString optionTip(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis,
                  const std::optional<DecisionConfidence> &confidence, int o);

// What the verdict is and how to open the analysis, then how sure each best
// option is, with the method when the figures are estimated.
QString verdictTip(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis,
                   const std::optional<DecisionConfidence> &confidence);

// The contribution of rating cell c x o, and the nearest rating there that
// changes the best option, if any.
QString cellTip(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis, int c, int o);

// Criterion c's share of the weight, and the importances that keep the best
// option (or the tie).
QString criterionTip(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis, int c);

} // namespace AnalysisTips

#endif // ANALYSISTIPS_H
