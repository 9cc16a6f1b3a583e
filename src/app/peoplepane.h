#ifndef PEOPLEPANE_H
#define PEOPLEPANE_H

#include "groupcomparison.h"

#include <QStringList>
#include <QWidget>

#include <optional>

class QLabel;
class QListWidget;
class SummaryList;

// The "People" section of the Analysis dock while a page is compared with
// other people's copies: each person's best option, the group's ranking,
// how far the people agree and where they differ.
class PeoplePane : public QWidget
{
    Q_OBJECT

public:
    explicit PeoplePane(QWidget *parent = nullptr);

    // The group's figures (none while they are worked out or when no copy
    // could be compared), and the copies and elements that are not compared,
    // one line each.
    void showGroup(const std::optional<GroupComparison> &group, const QStringList &notCompared);

private:
    void showPeople(const GroupComparison &g);
    void showRanking(const GroupComparison &g);
    // The group confidence of the ranked options.
    void showConfidence(const GroupComparison &g);
    void showDifferences(const GroupComparison &g);

    SummaryList *m_people;
    SummaryList *m_ranking;
    QLabel *m_agreement;
    QListWidget *m_differences;
    QLabel *m_notCompared;
    // The people and the differences as last shown.
    QVector<GroupComparison::Person> m_shownPeople;
    QVector<GroupComparison::Difference> m_shownDifferences;
    // The options of the ranking from the top.
    QVector<int> m_order;
    // The options of the ranking as last shown.
    QStringList m_rankedNames;
};

#endif // PEOPLEPANE_H
