#include "analysisdock.h"

#include "analysisreport.h"

#include "contributionchart.h"
#include "peoplepane.h"
#include "summarylist.h"
#include "tooltiptext.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

// The nearest changes listed; further ones are further from the decision.
constexpr int ChangesShown = 12;

// The widest the winners' column of the changes may be: what the changes
// leave, and at least half the list when both do not fit.
int widestWinners(const SummaryList *list)
{
    const int width = list->viewport()->width();
    const QAbstractItemView *view = list;
    return qMax(list->header()->sectionSizeHint(1), qMax(width / 2, width - view->sizeHintForColumn(0)));
}

// The titles of options, isolated, as one text.
QString titlesText(const DecisionSnapshot &snapshot, const QVector<int> &options)
{
    QStringList titles;
    for (int o : options)
        titles << AnalysisReport::isolated(snapshot.options.at(o).name());
    return titles.join(QStringLiteral(", "));
}

QWidget *titled(const QString &title, QWidget *content, QWidget *parent)
{
    auto *pane = new QWidget(parent);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *label = new QLabel(title, pane);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setBuddy(content);
    layout->addWidget(label);
    layout->addWidget(content, 1);
    return pane;
}

} // namespace

AnalysisDock::AnalysisDock(QWidget *parent)
    : QDockWidget(tr("Analysis"), parent)
{
    setObjectName(QStringLiteral("analysisDock"));
}

void AnalysisDock::setVisible(bool visible)
{
    // Before the base class shows the dock, so that it is laid out with its
    // content from the first frame on.
    if (visible)
        ensureContent();
    QDockWidget::setVisible(visible);
}

void AnalysisDock::ensureContent()
{
    if (m_ranking)
        return;
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);

    m_ranking = new SummaryList({tr("Option"), tr("Score"), tr("Gap"), tr("Confidence")}, splitter);
    m_ranking->setObjectName(QStringLiteral("analysis_ranking"));
    m_ranking->setToolTip(tr("Options from best to worst. Gap: how far behind the best option, or the best "
                             "option's lead over the next. Confidence: how often the option is best when "
                             "each rating and importance may be one step off."));
    splitter->addWidget(titled(tr("Ranking"), m_ranking, splitter));

    auto *scroll = new QScrollArea(splitter);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_chart = new ContributionChart(scroll);
    m_chart->setObjectName(QStringLiteral("analysis_chart"));
    scroll->setWidget(m_chart);
    splitter->addWidget(titled(tr("Contributions"), scroll, splitter));

    m_changes = new SummaryList({tr("Nearest change"), tr("Winner")}, splitter);
    m_changes->setObjectName(QStringLiteral("analysis_changes"));
    // The winners as wide as their texts, the changes in the rest: a change
    // that does not fit loses its middle, where a column that pushed the
    // winners out of a narrow dock would hide them.
    m_changes->viewport()->installEventFilter(this);
    QWidget *changesPane = titled(tr("Changes that alter the best option"), m_changes, splitter);
    // Wide enough at first for a change and its winners side by side; the
    // dock can still be made narrower.
    changesPane->layout()->addItem(
            new QSpacerItem(m_changes->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 30, 0,
                            QSizePolicy::Preferred, QSizePolicy::Fixed));
    splitter->addWidget(changesPane);

    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 4);
    splitter->setStretchFactor(2, 2);

    // Only while the page is compared with other people's copies.
    m_people = new PeoplePane(splitter);
    m_people->hide();
    splitter->addWidget(m_people);
    splitter->setStretchFactor(3, 4);
    setWidget(splitter);
}

void AnalysisDock::clear()
{
    if (!m_ranking)
        return;
    m_titles.clear();
    m_order.clear();
    m_ranking->setRowCount(0);
    m_changes->setRowCount(0);
    m_chart->setData({}, {}, {}, {}, {});
}

void AnalysisDock::showAnalysis(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis)
{
    ensureContent();
    QStringList criterionTitles;
    QVector<int> criterionColours;
    // A criterion keeps its colour while it exists: removing one leaves the
    // others' as they were.
    for (const DecisionSnapshot::Criterion &criterion : snapshot.criteria) {
        criterionColours << (criterion.tableId >= 0 ? criterion.tableId : criterionTitles.size());
        criterionTitles << criterion.name();
    }
    QStringList optionTitles;
    for (const DecisionSnapshot::Option &option : snapshot.options)
        optionTitles << option.name();
    // Another decision, or renamed elements, have texts of other widths.
    const QStringList shown = criterionTitles + optionTitles;
    const bool growOnly = shown == m_titles;
    m_titles = shown;
    const int optionCount = snapshot.options.size();
    QVector<int> order(optionCount);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&analysis](int a, int b) {
        return analysis.options.at(a).score > analysis.options.at(b).score;
    });
    const int bestScore = optionCount > 0 ? analysis.options.at(order.first()).score : 0;
    m_order = order;

    m_ranking->setRowCount(optionCount);
    for (int i = 0; i < optionCount; ++i) {
        const int o = order.at(i);
        const int score = analysis.options.at(o).score;
        QTreeWidgetItem *item = m_ranking->topLevelItem(i);
        // One arg() call: a title may itself hold "%1" or "%2".
        const QString rank = AnalysisReport::number(analysis.options.at(o).rank);
        const QString title = snapshot.options.at(o).name();
        const QString text = tr("%1. %2").arg(rank, AnalysisReport::isolated(title));
        SummaryList::setItemText(item, 0, text, text);
        item->setText(1, AnalysisReport::number(score));
        // The winner's gap is its lead; everyone else's is the distance to it.
        const bool soleBest = analysis.best.size() == 1 && analysis.best.first() == o;
        if (soleBest && analysis.margin)
            item->setText(2, tr("+%1").arg(AnalysisReport::number(*analysis.margin)));
        else
            item->setText(2, AnalysisReport::number(score - bestScore));
        const bool bold = analysis.best.contains(o);
        if (item->font(0).bold() != bold) {
            QFont font = item->font(0);
            font.setBold(bold);
            for (int column = 0; column < 4; ++column)
                item->setFont(column, font);
        }
        // Worked out on another thread; showConfidence() follows.
        SummaryList::setItemText(item, 3, QStringLiteral("\u2026"), tr("Still being worked out."));
    }
    m_ranking->fitColumns(1, growOnly);

    QVector<QVector<int>> contributions(analysis.cells.size());
    for (int c = 0; c < analysis.cells.size(); ++c) {
        contributions[c].reserve(optionCount);
        for (const DecisionAnalysis::Cell &cell : analysis.cells.at(c))
            contributions[c].append(cell.contribution);
    }
    QVector<int> scores;
    scores.reserve(optionCount);
    for (const DecisionAnalysis::Option &option : analysis.options)
        scores << option.score;
    m_chart->setData(optionTitles, criterionTitles, contributions, scores, analysis.best, criterionColours);

    const QVector<DecisionChange> changes = nearestChanges(snapshot, analysis, ChangesShown);
    m_changes->setRowCount(changes.size());
    for (int i = 0; i < changes.size(); ++i) {
        const DecisionChange &change = changes.at(i);
        const QString criterion = snapshot.criteria.at(change.criterion).name();
        // Each text in one arg() call: a title may itself hold "%1" or "%2".
        const auto describe = [&](const auto &name) {
            if (change.kind == DecisionChange::Importance) {
                return tr("Importance of %1: %2 → %3")
                        .arg(name(criterion), AnalysisReport::number(change.from),
                             AnalysisReport::number(change.to));
            }
            return tr("%1 for %2: %3 → %4")
                    .arg(name(criterion), name(snapshot.options.at(change.option).name()),
                         AnalysisReport::number(change.from), AnalysisReport::number(change.to));
        };
        QTreeWidgetItem *item = m_changes->topLevelItem(i);
        const QString text = describe(&AnalysisReport::isolated);
        SummaryList::setItemText(item, 0, text, text);
        const bool tie = change.best.size() > 1;
        const QString winners = titlesText(snapshot, change.best);
        const QString allWinners = AnalysisReport::optionTitles(snapshot, change.best);
        SummaryList::setItemText(item, 1, tie ? tr("Tie: %1").arg(winners) : winners,
                                 tie ? tr("Tie: %1").arg(allWinners) : allWinners);
        item->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_changes->fitColumns(1, growOnly, widestWinners(m_changes));
}

void AnalysisDock::showConfidence(const DecisionSnapshot &snapshot, const DecisionConfidence &confidence)
{
    if (!m_ranking || confidence.confidence.size() != m_order.size())
        return;
    const QString note = AnalysisReport::confidenceNote(confidence);
    for (int i = 0; i < m_order.size(); ++i) {
        const int o = m_order.at(i);
        const double share = confidence.confidence.at(o);
        SummaryList::setItemText(m_ranking->topLevelItem(i), 3, AnalysisReport::percentage(share),
                                 AnalysisReport::confidenceSentence(snapshot, o, share) + QLatin1Char('\n') +
                                         note);
    }
    m_ranking->fitColumns(3, true);
}

void AnalysisDock::showPeople(bool comparing, const std::optional<GroupComparison> &group,
                              const QStringList &notCompared)
{
    if (!m_people)
        return;
    m_people->setVisible(comparing);
    if (comparing)
        m_people->showGroup(group, notCompared);
}

int AnalysisDock::rankingWidth() const
{
    if (!m_ranking || m_ranking->topLevelItemCount() == 0)
        return 0;
    // The names whole, beside the figures, with the list's frame, a scroll
    // bar and the dock's own frame around them.
    const QAbstractItemView *view = m_ranking;
    int width = view->sizeHintForColumn(0);
    for (int i = 1; i < m_ranking->columnCount(); ++i)
        width += m_ranking->columnWidth(i);
    const QStyle *style = m_ranking->style();
    width += 2 * m_ranking->frameWidth() +
            style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_ranking) +
            2 * style->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, this) +
            2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) +
            m_ranking->fontMetrics().averageCharWidth() * 2;
    return width;
}

bool AnalysisDock::eventFilter(QObject *watched, QEvent *event)
{
    // A narrower or wider dock: the winners' column keeps to its share.
    if (m_changes && watched == m_changes->viewport() && event->type() == QEvent::Resize)
        m_changes->fitColumns(1, false, widestWinners(m_changes));
    return QDockWidget::eventFilter(watched, event);
}
