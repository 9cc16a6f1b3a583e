/*
 * Helpers shared by the benchmark's measuring child processes: wall and thread CPU clocks, a
 * median, resident memory read from procfs, an event filter over the whole application, event-loop
 * waits, and the "key value" lines that the driver parses. A measure first calls showWatched,
 * which installs the EventWatch on the application and waits for the first paint. It then polls
 * the watch's flags and counters through waitUntil or settle, and prints each figure with report.
 * sampleDecisionText builds a synthetic decision and passes it through the program's own writer,
 * so the benchmark's input has the same form as a saved file.
 */
#include "benchsupport.h"

#include "decisionsnapshot.h"
#include "decisionwriter.h"
#include "tabelement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// The object itself counts as within. A non-widget object casts to null, so it is never within.
bool isWithin(QObject *object, const QWidget *ancestor)
{
    for (auto *widget = qobject_cast<QWidget *>(object); widget; widget = widget->parentWidget()) {
        if (widget == ancestor)
            return true;
    }
    return false;
}

} // namespace

double elapsedMs(const QElapsedTimer &timer)
{
    // Dividing nanoseconds keeps the sub-millisecond part that elapsed() would drop.
    return timer.nsecsElapsed() / 1e6;
}

double threadMs()
{
#ifdef Q_OS_LINUX
    timespec now {};
    // Only this thread's CPU time is counted. For example, tv_sec 2 and tv_nsec 500000 give 2000.5
    // ms.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
#else
    return 0;
#endif
}

// The vector is taken by value, so sorting leaves the caller's copy untouched.
double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    // An even count averages the two middle values: {1,3,5,7} has middle 2, giving (3+5)/2 = 4.
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // A line such as "VmRSS:   12345 kB" loses its six-character prefix and is trimmed, and
        // its first field, 12345, is taken. With no such line, the result is 0.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The filter only counts and never consumes an event, because it always returns false.
bool EventWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint:
        if (watched == window)
            windowPainted = true;
        // The decision pointer goes null once its widget is deleted. A paint of any descendant
        // marks the decision as painted.
        if (decision && isWithin(watched, decision))
            decisionPainted = true;
        ++activity;
        break;
    case QEvent::LayoutRequest:
        if (grid && watched == grid)
            ++gridPasses;
        ++activity;
        break;
    case QEvent::Resize:
        // A resized grid lays out every cell again, as a layout request does.
        if (grid && watched == grid)
            ++gridPasses;
        ++activity;
        break;
    case QEvent::Show:
        // A new page shows its decision at once; the table is shown when
        // it is complete, after having been hidden while it was read.
        if (clock && decisionHidden && qobject_cast<TabElement *>(watched))
            decisionShownAt = clock->nsecsElapsed();
        ++activity;
        break;
    // The shown time stays -1 until a TabElement is shown after a hide. A later show overwrites
    // it.
    case QEvent::Hide:
        if (clock && qobject_cast<TabElement *>(watched))
            decisionHidden = true;
        ++activity;
        break;
    // These kinds count only as activity. Every other kind leaves the counters alone, so it does
    // not keep settle looping.
    case QEvent::UpdateRequest:
    case QEvent::DeferredDelete:
    case QEvent::Move:
        ++activity;
        break;
    default:
        break;
    }
    return false;
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // done is checked before each pass, so a condition that already holds returns true without
    // touching the loop. The timeout is only checked between passes.
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

bool showWatched(QWidget *window, EventWatch &watch)
{
    watch.window = window;
    // The filter is installed before show(), so the window's first paint cannot be missed.
    QCoreApplication::instance()->installEventFilter(&watch);
    window->show();
    return waitUntil([&watch] { return watch.windowPainted; });
}

void settle(const EventWatch &watch)
{
    // The cap of 1000 passes bounds the wait when activity never stops.
    for (int pass = 0; pass < 1000; ++pass) {
        const qint64 before = watch.activity;
        // Posted events, such as deferred layout requests, are delivered first, so they count in
        // this pass.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (watch.activity == before)
            return;
    }
}

void report(const char *key, double value)
{
    // The output must split on one space into exactly two parts, so a key must contain no spaces.
    std::printf("%s %.4f\n", key, value);
}

int fail(const QString &message)
{
    std::fprintf(stderr, "palvenor-bench: %s\n", qPrintable(message));
    // Returning 1 lets a caller pass it straight on as the exit code.
    return 1;
}

QString sampleDecisionText(int criteria, int options)
{
    DecisionSnapshot decision;
    decision.title = QStringLiteral("Benchmark %1x%2").arg(criteria).arg(options);
    for (int c = 0; c < criteria; ++c) {
        // Importances cycle through 1 to 5 as c goes from 0 to 4.
        decision.criteria.append({QStringLiteral("Criterion %1").arg(c + 1),
                                  QStringLiteral("What criterion %1 asks for").arg(c + 1), 1 + c % 5});
    }
    for (int o = 0; o < options; ++o) {
        decision.options.append(
                {QStringLiteral("Option %1").arg(o + 1), QStringLiteral("Option %1 as offered").arg(o + 1)});
    }
    for (int c = 0; c < criteria; ++c) {
        QVector<int> ratings;
        QVector<QString> descriptions;
        for (int o = 0; o < options; ++o) {
            // Ratings fall in -5..5: c=1 and o=2 give (7+6)%11-5 = -3.
            ratings.append((c * 7 + o * 3) % 11 - 5);
            // Cells with (c+o) divisible by 3, such as (0,0) and (1,2), get no description.
            descriptions.append((c + o) % 3 == 0 ? QString()
                                                 : QStringLiteral("Note %1/%2").arg(c + 1).arg(o + 1));
        }
        decision.ratings.append(ratings);
        decision.cellDescriptions.append(descriptions);
    }
    return DecisionWriter::write(decision);
}
