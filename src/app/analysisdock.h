#ifndef ANALYSISDOCK_H
#define ANALYSISDOCK_H

#include "decisionanalysis.h"
#include "decisionconfidence.h"
#include "groupcomparison.h"

#include <QDockWidget>

class ContributionChart;
class PeoplePane;
class SummaryList;

// The "Analysis" dock: the ranking of the options, the chart of their
// contributions and the nearest changes that would alter the best option.
class AnalysisDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit AnalysisDock(QWidget *parent = nullptr);

    // Shows the analysis of snapshot; clear() shows no decision. The
    // ranking's confidence shows "…" until showConfidence() gives it.
    void showAnalysis(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis);
    // The confidence figures of snapshot, the decision that showAnalysis()
    // showed last; its names go into the figures' tooltips.
    void showConfidence(const DecisionSnapshot &snapshot, const DecisionConfidence &confidence);
    void clear();
    // The People section, shown only while comparing: the group's figures
    // (none while they are worked out) and what is not compared.
    void showPeople(bool comparing, const std::optional<GroupComparison> &group,
                    const QStringList &notCompared);
    // How wide the dock would be to show the ranking's names whole; 0
    // without a ranking.
    int rankingWidth() const;

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The lists and the chart are made when the dock is first shown: most
    // sessions never show it, and start-up should not pay for them.
    void ensureContent();

    SummaryList *m_ranking = nullptr;
    ContributionChart *m_chart = nullptr;
    SummaryList *m_changes = nullptr;
    PeoplePane *m_people = nullptr;
    // The titles of the decision shown, to tell another one apart.
    QStringList m_titles;
    // The option in each row of the ranking.
    QVector<int> m_order;
};

#endif // ANALYSISDOCK_H
