#ifndef ANALYSISREPORT_H
#define ANALYSISREPORT_H

#include "decisionanalysis.h"

#include <QByteArray>
#include <QString>

// The analysis of a decision written out: one line for the status bar, a
// text report for people and a JSON object for programs.
namespace AnalysisReport {

// A name of the user's inside one of our sentences, between Unicode
// first-strong isolates: a right-to-left name then keeps its own direction
// without reordering the words and numbers around it.
QString isolated(const QString &name);

// "Best: Model A by 7", "Best: Model A" (the only option), "Tie: Model A,
// Model B at 20"; empty without options. Names are isolated.
QString verdict(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis);

// The titles of options, in the order given, each isolated, joined by ", ".
QString optionTitles(const DecisionSnapshot &snapshot, const QVector<int> &options);

// Criteria, options, the verdict and every rating cell, in aligned columns.
QString text(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis);

// One UTF-8 JSON object with the keys title, criteria, options, best, margin
// and cells (indices 0-based, in file order).
QByteArray json(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis);

} // namespace AnalysisReport

#endif // ANALYSISREPORT_H
