#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>

class QElapsedTimer;
class QString;
class QWidget;

// What the measuring processes of the benchmark share: clocks, medians, the
// process's memory, a watch over the application's events, and the way a
// figure is handed to the driver.

double elapsedMs(const QElapsedTimer &timer);
// The processor time this thread has used, in ms (0 where it cannot be
// told): what work costs the window's thread, whether or not a worker takes
// the processor from it for a while on a busy machine.
double threadMs();
double median(QVector<double> values);
// Resident memory of this process in KiB.
qint64 residentKiB();

// Sees every event of the application: tells when the window and the
// decision were painted, counts the layout passes of the rating grid, and
// notices whether anything is still going on.
class EventWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override;

    QWidget *window = nullptr;
    QPointer<QWidget> decision;
    QPointer<QWidget> grid;
    bool windowPainted = false;
    bool decisionPainted = false;
    int gridPasses = 0;
    qint64 activity = 0;
    // While clock runs: when a decision was shown again after being hidden.
    const QElapsedTimer *clock = nullptr;
    bool decisionHidden = false;
    qint64 decisionShownAt = -1;
};

bool waitUntil(const std::function<bool()> &done, int timeoutMs = 120000);
// Shows window, watch seeing every event of the application from then on,
// and waits for the window's first paint; false when it never came.
bool showWatched(QWidget *window, EventWatch &watch);
// Runs the event loop until a pass brings no layout, painting or deletion.
void settle(const EventWatch &watch);

// One figure for the driver: a line "key value" on standard output.
void report(const char *key, double value);
int fail(const QString &message);

// The text of a decision file of the given size, written by the program's
// own writer: titles, descriptions, importances and ratings that vary.
QString sampleDecisionText(int criteria, int options);

#endif // BENCHSUPPORT_H
