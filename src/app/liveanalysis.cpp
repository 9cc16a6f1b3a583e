#include "liveanalysis.h"

#include "analysisdock.h"
#include "analysisreport.h"
#include "analysistips.h"
#include "comparison.h"
#include "confidencerunner.h"
#include "tabelement.h"
#include "tooltiptext.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>

namespace {

TabElement *decisionOf(QWidget *page)
{
    if (auto *scrollArea = qobject_cast<QScrollArea *>(page))
        return qobject_cast<TabElement *>(scrollArea->widget());
    return nullptr;
}

QString withPeople(const QString &tip, const QString &people)
{
    return people.isEmpty() ? tip : tip + QLatin1Char('\n') + people;
}

} // namespace

LiveAnalysis::LiveAnalysis(QMainWindow *window, QTabWidget *pages)
    : QObject(window)
    , m_pages(pages)
{
    m_verdict = new QLabel(window);
    m_verdict->setObjectName(QStringLiteral("verdict_label"));
    // Option titles are shown as typed, markup and all.
    m_verdict->setTextFormat(Qt::PlainText);
    m_verdict->setCursor(Qt::PointingHandCursor);
    m_verdict->installEventFilter(this);
    window->statusBar()->addPermanentWidget(m_verdict);
    // The verdict takes at most half the status bar: it follows its width.
    window->statusBar()->installEventFilter(this);

    m_confidenceRunner = new ConfidenceRunner(this);
    connect(m_confidenceRunner, &ConfidenceRunner::computed, this, &LiveAnalysis::showConfidence);
    m_groupRunner = new GroupRunner(this);
    connect(m_groupRunner, &GroupRunner::computed, this, &LiveAnalysis::showGroup);

    m_dock = new AnalysisDock(window);
    window->addDockWidget(Qt::RightDockWidgetArea, m_dock);
    // Hidden until the user asks for it; the window's saved state shows it
    // again where the user left it.
    m_dock->hide();
    QAction *toggle = m_dock->toggleViewAction();
    toggle->setShortcut(QKeySequence(Qt::Key_F9));
    window->addAction(toggle);
    connect(m_dock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // Shown with the window: the saved layout had it open, at the width
        // the person gave it.
        if (visible && !m_windowShown)
            m_dockWidened = true;
        if (visible && m_dockStale)
            fillDock();
    });
    window->installEventFilter(this);

    connect(m_pages, &QTabWidget::currentChanged, this, &LiveAnalysis::follow);
    follow();
}

LiveAnalysis::~LiveAnalysis()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
}

void LiveAnalysis::follow()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
    // The page left keeps no marks of a group it is no longer shown with.
    if (m_decision && m_group)
        m_decision->setMarkedCells({});
    m_group.reset();
    m_groupRunner->cancel();
    m_decision = decisionOf(m_pages->currentWidget());
    m_comparison = m_decision ? Comparison::ensure(m_decision) : nullptr;
    if (m_decision) {
        // Tooltips are written when they are asked for: thousands of cells'
        // texts would otherwise be rebuilt on every edit. A page's controls
        // show tips only while it is the current one.
        TabElement *decision = m_decision;
        QPointer<LiveAnalysis> self(this);
        decision->setToolTipSource([self, decision](TabElement::TipTarget target, int criterion, int option) {
            return self ? self->toolTip(decision, target, criterion, option) : QString();
        });
        m_connections << connect(m_decision, &TabElement::contentChanged, this, &LiveAnalysis::schedule);
        // Changes made while a file is read are not analysed; the end of
        // reading is.
        m_connections << connect(m_decision, &TabElement::loadingFinished, this, &LiveAnalysis::schedule);
        m_connections << connect(m_comparison, &Comparison::changed, this, &LiveAnalysis::schedule);
    }
    m_valid = false;
    schedule();
}

void LiveAnalysis::schedule()
{
    m_valid = false;
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &LiveAnalysis::refresh, Qt::QueuedConnection);
}

void LiveAnalysis::refresh()
{
    if (!m_pending)
        return;
    m_pending = false;
    TabElement *decision = m_decision;
    m_confidence.reset();
    // A file being read is analysed once it is complete.
    if (!decision || decision->isLoading()) {
        m_snapshot = DecisionSnapshot();
        m_analysis = DecisionAnalysis();
        m_verdictText.clear();
        m_confidenceRunner->cancel();
        showVerdict();
        compareGroup();
    } else {
        ++m_refreshCount;
        m_snapshot = decision->snapshot(TabElement::WithoutDescriptions);
        m_analysis = analyseDecision(m_snapshot);
        m_valid = true;
        m_verdictText = AnalysisReport::verdict(m_snapshot, m_analysis);
        showVerdict();
        // Computed whether or not the dock is shown: the tooltips say it too,
        // and the worker drops it as soon as the next edit comes.
        m_confidenceRunner->compute(m_snapshot);
        compareGroup();
    }
    updateVerdictTip();
    m_dockStale = true;
    if (m_dock->isVisible())
        fillDock();
}

int LiveAnalysis::verdictRoom() const
{
    // What the status bar leaves beside the notice, its size grip and the
    // gaps between them, and never less than a few words. A window not
    // shown yet has only its own width to go by.
    const QWidget *bar = m_verdict->parentWidget();
    const QFontMetrics metrics = m_verdict->fontMetrics();
    const int least = 10 * metrics.averageCharWidth();
    if (!bar || !bar->isVisible())
        return qMax(least, m_verdict->window()->width() / 2);
    int taken =
            4 * metrics.averageCharWidth() + bar->style()->pixelMetric(QStyle::PM_SizeGripSize, nullptr, bar);
    // Also while a passing message hides the notice: it comes back.
    if (const auto *notice = bar->findChild<QLabel *>(QStringLiteral("notice_label")))
        taken += notice->sizeHint().width();
    return qMax(least, bar->contentsRect().width() - taken);
}

bool LiveAnalysis::showVerdict()
{
    // A long name loses its middle rather than widening the window or being
    // cut off at its edge; the tooltip has the whole verdict.
    const QFontMetrics metrics = m_verdict->fontMetrics();
    const int room = verdictRoom();
    const QString shown = metrics.elidedText(m_verdictText, Qt::ElideMiddle, room);
    if (shown == m_verdict->text())
        return false;
    m_verdict->setText(shown);
    return true;
}

void LiveAnalysis::fillDock()
{
    m_dockStale = false;
    if (m_valid) {
        m_dock->showAnalysis(m_snapshot, m_analysis);
        if (m_confidence)
            m_dock->showConfidence(m_snapshot, *m_confidence);
        widenDock();
    } else {
        m_dock->clear();
    }
    showPeople();
}

void LiveAnalysis::widenDock()
{
    // Once a session, the first time the dock shows a ranking: as wide as
    // its names need, within a share of the window, so that they are not cut
    // where the window has room. A dock the saved layout showed at start-up
    // keeps the width the person gave it, and so does any later one.
    if (m_dockWidened)
        return;
    m_dockWidened = true;
    auto *window = qobject_cast<QMainWindow *>(parent());
    if (!window || m_dock->isFloating())
        return;
    // Never wider than a good share of the window, and never narrower than
    // the dock would open anyway.
    const int wanted = qMin(m_dock->rankingWidth(), window->width() * 45 / 100);
    if (wanted > m_dock->width())
        window->resizeDocks({m_dock}, {wanted}, Qt::Horizontal);
}

void LiveAnalysis::showConfidence(const DecisionConfidence &confidence)
{
    // The runner hands over the figures of the latest request only, which
    // is the current snapshot's.
    m_confidence = confidence;
    updateVerdictTip();
    // Unless stale, the dock shows the current snapshot.
    if (m_dock->isVisible() && !m_dockStale)
        m_dock->showConfidence(m_snapshot, confidence);
}

void LiveAnalysis::compareGroup()
{
    if (!m_valid || !m_comparison || !m_comparison->isComparing()) {
        m_groupRunner->cancel();
        if (m_group && m_decision)
            m_decision->setMarkedCells({});
        m_group.reset();
        return;
    }
    // The page with its values as they are now, and every copy that could
    // be read; the figures of the last values stay until the new ones come.
    m_groupRunner->compute(m_comparison->members(m_snapshot));
}

void LiveAnalysis::showGroup(const GroupRunner::Result &result)
{
    m_group = result;
    if (m_decision)
        m_decision->setMarkedCells(result.marked);
    if (m_dock->isVisible() && !m_dockStale)
        showPeople();
}

void LiveAnalysis::showPeople()
{
    QStringList problems;
    if (m_comparison && m_comparison->isComparing()) {
        for (const Comparison::Copy &copy : m_comparison->copies()) {
            if (!copy.problem.isEmpty())
                problems << tr("%1: %2").arg(copy.name, copy.problem);
        }
    }
    if (m_group)
        problems += m_group->refused;
    const bool comparing = m_comparison && m_comparison->isComparing();
    m_dock->showPeople(comparing, m_group ? m_group->comparison : std::optional<GroupComparison>(), problems);
}

QString LiveAnalysis::peopleTip(const DecisionSnapshot &page, int criterion, int option) const
{
    if (!m_comparison || !m_comparison->isComparing())
        return QString();
    const auto shown = [option](int value) {
        if (option < 0)
            return QString::number(value);
        return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
    };
    QStringList values;
    values << tr("%1 %2").arg(
            m_comparison->pageName(),
            shown(option < 0 ? page.criteria.at(criterion).importance : page.rating(criterion, option)));
    const QStringList pageCriteria = criterionTitles(page);
    const QStringList pageOptions = optionTitles(page);
    for (const Comparison::Copy &copy : m_comparison->copies()) {
        if (!copy.problem.isEmpty())
            continue;
        const int c = matchTitles(pageCriteria, criterionTitles(copy.snapshot)).at(criterion);
        const int o = option < 0 ? 0 : matchTitles(pageOptions, optionTitles(copy.snapshot)).at(option);
        if (c < 0 || o < 0)
            values << tr("%1 none").arg(copy.name);
        else
            values << tr("%1 %2").arg(
                    copy.name,
                    shown(option < 0 ? copy.snapshot.criteria.at(c).importance : copy.snapshot.rating(c, o)));
    }
    return (option < 0 ? tr("Importance by person: %1") : tr("Rating by person: %1"))
            .arg(values.join(QStringLiteral(", ")));
}

void LiveAnalysis::updateVerdictTip()
{
    // A shortened verdict is given whole first.
    QString tip = AnalysisTips::verdictTip(m_snapshot, m_analysis, m_confidence);
    if (m_verdict->text() != m_verdictText)
        tip = m_verdictText + QLatin1Char('\n') + tip;
    m_verdict->setToolTip(plainToolTip(tip));
}

bool LiveAnalysis::analysisOf(TabElement *decision, DecisionSnapshot *snapshot, DecisionAnalysis *analysis)
{
    if (!decision || decision->isLoading())
        return false;
    if (decision == m_decision) {
        refresh();
        if (!m_valid)
            return false;
        *snapshot = m_snapshot;
        *analysis = m_analysis;
        return true;
    }
    *snapshot = decision->snapshot(TabElement::WithoutDescriptions);
    *analysis = analyseDecision(*snapshot);
    return true;
}

QString LiveAnalysis::toolTip(TabElement *decision, TabElement::TipTarget target, int criterion, int option)
{
    DecisionSnapshot snapshot;
    DecisionAnalysis analysis;
    if (!analysisOf(decision, &snapshot, &analysis))
        return QString();
    switch (target) {
    case TabElement::OptionTitle:
        return AnalysisTips::optionTip(
                snapshot, analysis,
                decision == m_decision ? m_confidence : std::optional<DecisionConfidence>(), option);
    case TabElement::Importance:
        return withPeople(AnalysisTips::criterionTip(snapshot, analysis, criterion),
                          decision == m_decision ? peopleTip(snapshot, criterion, -1) : QString());
    case TabElement::Rating:
        return withPeople(AnalysisTips::cellTip(snapshot, analysis, criterion, option),
                          decision == m_decision ? peopleTip(snapshot, criterion, option) : QString());
    }
    return QString();
}

bool LiveAnalysis::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Show) {
        watched->removeEventFilter(this);
        m_windowShown = true;
        return false;
    }
    // The tooltip gives a shortened verdict whole.
    if (event->type() == QEvent::Resize && watched == m_verdict->parentWidget() && showVerdict())
        updateVerdictTip();
    if (watched == m_verdict && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        m_dock->toggleViewAction()->trigger();
        return true;
    }
    return false;
}
