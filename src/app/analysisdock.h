#ifndef ANALYSISDOCK_H
#define ANALYSISDOCK_H

#include "decisionanalysis.h"

#include <QDockWidget>

class ContributionChart;
class QTreeWidget;

// The "Analysis" dock: the ranking of the options, the chart of their
// contributions and the nearest changes that would alter the best option.
class AnalysisDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit AnalysisDock(QWidget *parent = nullptr);

    // Shows the analysis of snapshot; clear() shows no decision.
    void showAnalysis(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis);
    void clear();

private:
    QTreeWidget *m_ranking;
    ContributionChart *m_chart;
    QTreeWidget *m_changes;
};

#endif // ANALYSISDOCK_H
