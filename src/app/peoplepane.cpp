#include "peoplepane.h"

#include "analysisreport.h"
#include "groupreport.h"
#include "summarylist.h"
#include "tooltiptext.h"

#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

// The differences listed, decisive ones first; the report lists them all.
constexpr int DifferencesShown = 12;

SummaryList *newList(const QStringList &headers, const char *name, QWidget *parent)
{
    auto *list = new SummaryList(headers, parent);
    list->setObjectName(QLatin1String(name));
    return list;
}

QLabel *heading(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setBuddy(buddy);
    return label;
}

QString optionNames(const GroupComparison &group, const QVector<int> &options)
{
    QStringList names;
    for (int o : options)
        names << AnalysisReport::isolated(group.options.at(o).name);
    return names.join(QStringLiteral(", "));
}

} // namespace

PeoplePane::PeoplePane(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("analysis_people"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    m_people = newList({tr("Person"), tr("Best option"), tr("Score")}, "people_list", this);
    m_people->setToolTip(tr("Each person's own best option by their own copy, and its score."));
    layout->addWidget(heading(tr("People"), m_people, this));
    layout->addWidget(m_people, 2);

    m_ranking = newList({tr("Option"), tr("Group score"), tr("Group confidence")}, "group_ranking", this);
    m_ranking->setToolTip(
            tr("Options by their group score: the sum over the criteria of the mean importance "
               "times the mean rating. Group confidence: the option's expected share of the win "
               "when each judgement is taken from one of the people at random."));
    layout->addWidget(heading(tr("Group ranking"), m_ranking, this));
    layout->addWidget(m_ranking, 2);

    m_agreement = new QLabel(this);
    m_agreement->setObjectName(QStringLiteral("group_agreement"));
    m_agreement->setTextFormat(Qt::PlainText);
    m_agreement->setToolTip(plainToolTip(GroupReport::agreementToolTip()));
    layout->addWidget(m_agreement);

    // Each line whole, wrapped: cutting one would cut off people's values.
    m_differences = new QListWidget(this);
    m_differences->setObjectName(QStringLiteral("group_differences"));
    m_differences->setWordWrap(true);
    m_differences->setSelectionMode(QAbstractItemView::NoSelection);
    m_differences->setFocusPolicy(Qt::TabFocus);
    m_differences->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_differences->setResizeMode(QListView::Adjust);
    m_differences->setToolTip(tr("First the judgements where one person's view alone changes the group's "
                                 "choice, then the rest by how far apart the people are."));
    layout->addWidget(heading(tr("Where you differ"), m_differences, this));
    layout->addWidget(m_differences, 3);

    m_notCompared = new QLabel(this);
    m_notCompared->setObjectName(QStringLiteral("group_not_compared"));
    m_notCompared->setTextFormat(Qt::PlainText);
    m_notCompared->setWordWrap(true);
    m_notCompared->hide();
    layout->addWidget(m_notCompared);
}

void PeoplePane::showGroup(const std::optional<GroupComparison> &group, const QStringList &notCompared)
{
    QStringList lines = notCompared;
    if (group) {
        for (const GroupComparison::LeftOut &left : group->leftOut)
            lines << GroupReport::leftOutLine(*group, left);
    }
    m_notCompared->setText(lines.join(QLatin1Char('\n')));
    m_notCompared->setVisible(!lines.isEmpty());
    if (!group) {
        m_people->setRowCount(0);
        m_ranking->setRowCount(0);
        m_differences->clear();
        m_shownPeople.clear();
        m_shownDifferences.clear();
        m_agreement->clear();
        return;
    }
    const GroupComparison &g = *group;
    // The figures with their confidence follow the plain ones of the same
    // values, which they share: only the confidence is new.
    if (g.hasConfidence && g.people.isSharedWith(m_shownPeople) &&
        g.differences.isSharedWith(m_shownDifferences) && m_order.size() == g.options.size()) {
        showConfidence(g);
        return;
    }
    m_shownPeople = g.people;
    m_shownDifferences = g.differences;
    showPeople(g);
    showRanking(g);
    m_agreement->setText(GroupReport::agreementText(g));
    showDifferences(g);
}

void PeoplePane::showPeople(const GroupComparison &g)
{
    m_people->setRowCount(g.people.size());
    for (int p = 0; p < g.people.size(); ++p) {
        const GroupComparison::Person &person = g.people.at(p);
        QTreeWidgetItem *item = m_people->topLevelItem(p);
        SummaryList::setItemText(item, 0, person.name, person.name);
        const QString best = person.best.isEmpty() ? QString() : optionNames(g, person.best);
        SummaryList::setItemText(item, 1, best, best);
        item->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
        item->setText(2,
                      person.best.isEmpty() ? QString()
                                            : AnalysisReport::number(person.scores.at(person.best.first())));
    }
    m_people->fitColumns(1, false);
}

void PeoplePane::showRanking(const GroupComparison &g)
{
    m_order.resize(g.options.size());
    std::iota(m_order.begin(), m_order.end(), 0);
    std::stable_sort(m_order.begin(), m_order.end(),
                     [&g](int a, int b) { return g.scaledScores.at(a) > g.scaledScores.at(b); });
    m_ranking->setRowCount(m_order.size());
    for (int i = 0; i < m_order.size(); ++i) {
        const GroupComparison::Option &option = g.options.at(m_order.at(i));
        QTreeWidgetItem *item = m_ranking->topLevelItem(i);
        const QString name = AnalysisReport::isolated(option.name);
        SummaryList::setItemText(item, 0, name, name);
        item->setText(1, GroupReport::score(option.score));
        const bool bold = g.best.contains(m_order.at(i));
        if (item->font(0).bold() != bold) {
            QFont font = item->font(0);
            font.setBold(bold);
            for (int column = 0; column < 3; ++column)
                item->setFont(column, font);
        }
    }
    // While the same options are ranked, the figures' columns only widen:
    // each step of a drag brings new figures.
    QStringList names;
    for (const GroupComparison::Option &option : g.options)
        names << option.name;
    const bool growOnly = names == m_rankedNames;
    m_rankedNames = names;
    if (g.hasConfidence) {
        showConfidence(g);
    } else {
        // Worked out after the plain figures.
        const QString pending = tr("Still being worked out.");
        for (int i = 0; i < m_order.size(); ++i)
            SummaryList::setItemText(m_ranking->topLevelItem(i), 2, QStringLiteral("\u2026"), pending);
    }
    m_ranking->fitColumns(1, growOnly);
}

void PeoplePane::showConfidence(const GroupComparison &g)
{
    const QString note = GroupReport::confidenceNote(g);
    for (int i = 0; i < m_order.size(); ++i) {
        const int o = m_order.at(i);
        SummaryList::setItemText(m_ranking->topLevelItem(i), 2,
                                 AnalysisReport::percentage(g.options.at(o).confidence),
                                 GroupReport::confidenceSentence(g, o) + QLatin1Char('\n') + note);
    }
    m_ranking->fitColumns(2, true);
}

void PeoplePane::showDifferences(const GroupComparison &g)
{
    // The decisive ones come first, then the largest of the rest. A big
    // table can hold thousands of differences, hundreds of them decisive in
    // a close call: too many to read, and each wrapped line is laid out
    // again on every edit.
    const int shown = qMin(int(g.differences.size()), DifferencesShown);
    const int rows = shown + (shown < g.differences.size() ? 1 : 0);
    while (m_differences->count() > rows)
        delete m_differences->takeItem(m_differences->count() - 1);
    while (m_differences->count() < rows)
        m_differences->addItem(QString());
    for (int i = 0; i < rows; ++i) {
        const QString line = i < shown ? GroupReport::differenceLine(g, g.differences.at(i))
                                       : tr("… %1 more").arg(g.differences.size() - shown);
        if (m_differences->item(i)->text() != line)
            m_differences->item(i)->setText(line);
    }
}
