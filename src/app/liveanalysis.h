#ifndef LIVEANALYSIS_H
#define LIVEANALYSIS_H

#include "decisionanalysis.h"

#include <QObject>
#include <QPointer>

class AnalysisDock;
class QLabel;
class QMainWindow;
class QTabWidget;
class TabElement;

// Keeps the analysis of the current page's decision up to date while it is
// edited: the verdict in the status bar, the Analysis dock and the tooltips
// of option titles, rating sliders and importance sliders. However many
// cells one edit changes, the analysis runs once per pass of the event loop,
// and the dock is filled only while it is shown.
class LiveAnalysis : public QObject
{
    Q_OBJECT

public:
    // Adds the verdict to the window's status bar and the dock (hidden) to
    // the window; call it before the window restores its state.
    LiveAnalysis(QMainWindow *window, QTabWidget *pages);
    ~LiveAnalysis() override;

    QLabel *verdictLabel() const { return m_verdict; }
    AnalysisDock *dock() const { return m_dock; }

    // How often the analysis ran, for the benchmark and the tests.
    int refreshCount() const { return m_refreshCount; }

public slots:
    // Runs the analysis now if one is due (also called by the event loop).
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void schedule();
    void fillDock();
    void showVerdict();
    bool showToolTip(QWidget *widget, const QPoint &globalPos);
    // The analysis of decision, from the cache when it is the current one.
    bool analysisOf(TabElement *decision, DecisionSnapshot *snapshot, DecisionAnalysis *analysis);

    QTabWidget *m_pages;
    QLabel *m_verdict;
    // The whole verdict, which the label may show shortened.
    QString m_verdictText;
    AnalysisDock *m_dock;
    QPointer<TabElement> m_decision;
    QList<QMetaObject::Connection> m_connections;
    DecisionSnapshot m_snapshot;
    DecisionAnalysis m_analysis;
    bool m_pending = false;
    bool m_valid = false;
    bool m_dockStale = true;
    int m_refreshCount = 0;
};

#endif // LIVEANALYSIS_H
