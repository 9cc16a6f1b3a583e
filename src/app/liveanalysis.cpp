#include "liveanalysis.h"

#include "analysisdock.h"
#include "analysisreport.h"
#include "criteriaelement.h"
#include "headelement.h"
#include "ratingelement.h"
#include "tabelement.h"
#include "tooltiptext.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolTip>

namespace {

TabElement *decisionOf(QWidget *page)
{
    if (auto *scrollArea = qobject_cast<QScrollArea *>(page))
        return qobject_cast<TabElement *>(scrollArea->widget());
    return nullptr;
}

TabElement *decisionAround(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *decision = qobject_cast<TabElement *>(w))
            return decision;
    }
    return nullptr;
}

QString tr(const char *text, int n = -1)
{
    return QCoreApplication::translate("LiveAnalysis", text, nullptr, n);
}

QString verdictHelp()
{
    return tr("The best option of this decision and its lead. Click to show or hide the analysis (F9).");
}

// The verdict's widest, in average characters.
constexpr int VerdictChars = 60;

// Every text below takes its numbers and names in one arg() call: a name
// may itself hold "%1" or "%2", which a second call would replace.
QString optionTip(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis, int o)
{
    const DecisionAnalysis::Option &option = analysis.options.at(o);
    QStringList lines;
    lines << tr("%1: score %2, rank %3 of %4")
                     .arg(AnalysisReport::isolated(snapshot.options.at(o).name()),
                          QString::number(option.score), QString::number(option.rank),
                          QString::number(analysis.options.size()));
    const int bestScore = analysis.options.at(analysis.best.first()).score;
    if (analysis.options.size() == 1) {
        lines << tr("The only option.");
    } else if (!analysis.best.contains(o)) {
        lines << tr("%1 behind the best option (%2).")
                         .arg(QString::number(bestScore - option.score),
                              AnalysisReport::optionTitles(snapshot, analysis.best));
    } else if (analysis.best.size() > 1) {
        QVector<int> others = analysis.best;
        others.removeAll(o);
        lines << tr("Tied for best with %1.").arg(AnalysisReport::optionTitles(snapshot, others));
    } else {
        lines << tr("Best; leads the next option by %1.").arg(analysis.margin.value_or(0));
    }
    if (!option.dominatedBy.isEmpty()) {
        lines << tr("Dominated by %1: rated at least as high on every criterion and higher on one.")
                         .arg(AnalysisReport::optionTitles(snapshot, option.dominatedBy));
    }
    return lines.join(QLatin1Char('\n'));
}

QString cellTip(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis, int c, int o)
{
    const DecisionAnalysis::Cell &cell = analysis.cells.at(c).at(o);
    QStringList lines;
    lines << tr("Contribution: %1 × %2 = %3")
                     .arg(analysis.criteria.at(c).importance)
                     .arg(cell.rating)
                     .arg(cell.contribution);
    if (!cell.flipTo) {
        lines << tr("No rating here changes the best option.");
    } else {
        QVector<int> scores;
        for (const DecisionAnalysis::Option &option : analysis.options)
            scores << option.score;
        scores[o] += analysis.criteria.at(c).importance * (*cell.flipTo - cell.rating);
        const QVector<int> best = bestOptions(scores);
        const QString at = QString::number(*cell.flipTo);
        if (best.size() == 1)
            lines << tr("At %1, the best option would be %2.")
                             .arg(at, AnalysisReport::optionTitles(snapshot, best));
        else
            lines << tr("At %1, %2 would tie for best.")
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
    lines << tr("Importance %1 of %2 in total: %3% of the weight.")
                     .arg(criterion.importance)
                     .arg(total)
                     .arg(qRound(100.0 * criterion.importance / total));
    if (snapshot.options.size() < 2) {
        // Nothing to compare, so nothing can change.
    } else if (criterion.importanceLow == 1 && criterion.importanceHigh == 5) {
        lines << tr("Any importance from 1 to 5 keeps the best option.");
    } else {
        lines << tr("Importances from %1 to %2 keep the best option.")
                         .arg(criterion.importanceLow)
                         .arg(criterion.importanceHigh);
    }
    return lines.join(QLatin1Char('\n'));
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
    m_verdict->setToolTip(verdictHelp());
    m_verdict->setCursor(Qt::PointingHandCursor);
    m_verdict->installEventFilter(this);
    window->statusBar()->addPermanentWidget(m_verdict);

    m_dock = new AnalysisDock(window);
    window->addDockWidget(Qt::RightDockWidgetArea, m_dock);
    // Hidden until the user asks for it; the window's saved state shows it
    // again where the user left it.
    m_dock->hide();
    QAction *toggle = m_dock->toggleViewAction();
    toggle->setShortcut(QKeySequence(Qt::Key_F9));
    window->addAction(toggle);
    connect(m_dock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && m_dockStale)
            fillDock();
    });

    connect(m_pages, &QTabWidget::currentChanged, this, &LiveAnalysis::follow);
    // Tooltips are written when they are asked for: thousands of cells'
    // texts would otherwise be rebuilt on every edit.
    qApp->installEventFilter(this);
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
    m_decision = decisionOf(m_pages->currentWidget());
    if (m_decision) {
        m_connections << connect(m_decision, &TabElement::contentChanged, this, &LiveAnalysis::schedule);
        // The end of reading a file is announced by its title only.
        m_connections << connect(m_decision, &TabElement::titleLoaded, this, &LiveAnalysis::schedule);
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
    // A file being read is analysed once it is complete.
    if (!decision || decision->isLoading()) {
        m_snapshot = DecisionSnapshot();
        m_analysis = DecisionAnalysis();
        m_verdictText.clear();
        showVerdict();
    } else {
        ++m_refreshCount;
        m_snapshot = decision->snapshot(TabElement::WithoutDescriptions);
        m_analysis = analyseDecision(m_snapshot);
        m_valid = true;
        m_verdictText = AnalysisReport::verdict(m_snapshot, m_analysis);
        showVerdict();
    }
    m_dockStale = true;
    if (m_dock->isVisible())
        fillDock();
}

void LiveAnalysis::showVerdict()
{
    // A long name loses its middle rather than widening the window or being
    // cut off at its edge; the tooltip has the whole verdict.
    const QFontMetrics metrics = m_verdict->fontMetrics();
    int room = VerdictChars * metrics.averageCharWidth();
    // A window not shown yet has no width to go by.
    const QWidget *bar = m_verdict->parentWidget();
    if (bar && bar->isVisible())
        room = qMin(room, bar->width() / 2);
    const QString shown = metrics.elidedText(m_verdictText, Qt::ElideMiddle, room);
    if (shown != m_verdict->text())
        m_verdict->setText(shown);
    m_verdict->setToolTip(shown == m_verdictText
                                  ? verdictHelp()
                                  : plainToolTip(m_verdictText + QLatin1Char('\n') + verdictHelp()));
}

void LiveAnalysis::fillDock()
{
    m_dockStale = false;
    if (m_valid)
        m_dock->showAnalysis(m_snapshot, m_analysis);
    else
        m_dock->clear();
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

bool LiveAnalysis::showToolTip(QWidget *widget, const QPoint &globalPos)
{
    QWidget *element = widget->parentWidget();
    auto *option = qobject_cast<HeadElement *>(element);
    auto *criterion = qobject_cast<CriteriaElement *>(element);
    auto *rating = qobject_cast<RatingElement *>(element);
    const bool wanted = (option && widget->objectName() == QLatin1String("title_label")) ||
            ((criterion || rating) && widget->objectName() == QLatin1String("slider"));
    if (!wanted)
        return false;
    TabElement *decision = decisionAround(element);
    DecisionSnapshot snapshot;
    DecisionAnalysis analysis;
    if (!analysisOf(decision, &snapshot, &analysis))
        return false;

    QString text;
    if (option) {
        const int o = decision->options().indexOf(option);
        if (o >= 0)
            text = optionTip(snapshot, analysis, o);
    } else if (criterion) {
        const int c = decision->criteria().indexOf(criterion);
        if (c >= 0)
            text = criterionTip(snapshot, analysis, c);
    } else {
        // The cell of the criterion and the option that both hold it.
        const QList<CriteriaElement *> criteria = decision->criteria();
        const QList<HeadElement *> options = decision->options();
        int c = -1;
        int o = -1;
        for (int i = 0; i < criteria.size() && c < 0; ++i)
            c = criteria.at(i)->ratings().contains(rating) ? i : -1;
        for (int i = 0; i < options.size() && o < 0; ++i)
            o = options.at(i)->ratings().contains(rating) ? i : -1;
        if (c >= 0 && o >= 0)
            text = cellTip(snapshot, analysis, c, o);
    }
    if (text.isEmpty())
        return false;
    QToolTip::showText(globalPos, plainToolTip(text), widget, widget->rect());
    return true;
}

bool LiveAnalysis::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip && watched->isWidgetType())
        return showToolTip(static_cast<QWidget *>(watched), static_cast<QHelpEvent *>(event)->globalPos());
    if (event->type() == QEvent::Resize && watched == m_verdict->parentWidget())
        showVerdict();
    if (watched == m_verdict && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        m_dock->toggleViewAction()->trigger();
        return true;
    }
    return false;
}
