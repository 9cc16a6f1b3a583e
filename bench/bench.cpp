// Measures how fast Palvenor opens, saves and closes decisions of growing
// size, what a rating cell costs in memory, what adding and removing one row
// costs in a big table, and how long the main window takes to its first
// paint. Every measurement runs in a fresh process on the offscreen platform;
// the driver prints one table of medians.
//
// Usage: palvenor-bench [--runs N] [--startup-runs N] [--sizes 5,20,50,100]
// (--sizes 200 measures the largest square decision that a file may hold)
// The driver starts itself in these modes:
//   palvenor-bench open FILE CRITERIA OPTIONS WORKDIR
//   palvenor-bench startup main|bare
//   palvenor-bench analysis FILE
//   palvenor-bench confidence CRITERIA OPTIONS
// writes a decision file to profile with:
//   palvenor-bench generate CRITERIA OPTIONS FILE
// and renders a decision, to compare its look before and after a change:
//   palvenor-bench render FILE OUTDIR
// (window.png and table.png rendered, screen-*.png as shown after each of a
// few edits, cell-*.png single cells).

#include "analysisdock.h"
#include "confidencerunner.h"
#include "criteriaelement.h"
#include "decisionfile.h"
#include "headelement.h"
#include "liveanalysis.h"
#include "mainwindow.h"
#include "ratingelement.h"
#include "recoverykeeper.h"
#include "startup.h"
#include "tabelement.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMap>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#ifdef Q_OS_LINUX
#include <sched.h>
#endif
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

// ---------------------------------------------------------------------------
// Decision files of a given size, written as the program writes them.

QString decisionText(int criteria, int options)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("DECISION"));
    writer.writeAttribute(QStringLiteral("TITLE"),
                          QStringLiteral("Benchmark %1x%2").arg(criteria).arg(options));
    for (int c = 0; c < criteria; ++c) {
        writer.writeStartElement(QStringLiteral("CRITERIA"));
        writer.writeAttribute(QStringLiteral("TITLE"), QStringLiteral("Criterion %1").arg(c + 1));
        writer.writeAttribute(QStringLiteral("DESCRIPTION"),
                              QStringLiteral("What criterion %1 asks for").arg(c + 1));
        writer.writeAttribute(QStringLiteral("VALUE"), QString::number(1 + c % 5));
        writer.writeEndElement();
    }
    for (int o = 0; o < options; ++o) {
        QStringList descriptions;
        QStringList values;
        for (int c = 0; c < criteria; ++c) {
            descriptions.append((c + o) % 3 == 0 ? QString()
                                                 : QStringLiteral("Note %1/%2").arg(c + 1).arg(o + 1));
            values.append(QString::number((c * 7 + o * 3) % 11 - 5));
        }
        writer.writeStartElement(QStringLiteral("OPTION"));
        writer.writeAttribute(QStringLiteral("TITLE"), QStringLiteral("Option %1").arg(o + 1));
        writer.writeAttribute(QStringLiteral("DESCRIPTION"),
                              QStringLiteral("Option %1 as offered").arg(o + 1));
        writer.writeAttribute(QStringLiteral("DESCRIPTIONS"), descriptions.join(QLatin1Char(';')));
        writer.writeAttribute(QStringLiteral("VALUES"), values.join(QLatin1Char(';')));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return text;
}

// The least any reader has to do: the same file read, decoded and parsed into
// plain structs.
struct ParsedCriterion
{
    QString title;
    QString description;
    int value = 0;
};

struct ParsedOption
{
    QString title;
    QString description;
    QVector<int> values;
    QStringList descriptions;
};

struct ParsedDecision
{
    QString title;
    QVector<ParsedCriterion> criteria;
    QVector<ParsedOption> options;
};

ParsedDecision parseFile(const QString &path)
{
    ParsedDecision decision;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return decision;
    QXmlStreamReader reader(DecisionFile::decode(file.readAll()));
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == QLatin1String("DECISION")) {
            decision.title = attributes.value(QLatin1String("TITLE")).toString();
        } else if (reader.name() == QLatin1String("CRITERIA")) {
            ParsedCriterion criterion;
            criterion.title = attributes.value(QLatin1String("TITLE")).toString();
            criterion.description = attributes.value(QLatin1String("DESCRIPTION")).toString();
            criterion.value = attributes.value(QLatin1String("VALUE")).toInt();
            decision.criteria.append(criterion);
        } else if (reader.name() == QLatin1String("OPTION")) {
            ParsedOption option;
            option.title = attributes.value(QLatin1String("TITLE")).toString();
            option.description = attributes.value(QLatin1String("DESCRIPTION")).toString();
            for (const auto &part : attributes.value(QLatin1String("VALUES")).split(QLatin1Char(';')))
                option.values.append(part.toInt());
            for (const auto &part : attributes.value(QLatin1String("DESCRIPTIONS")).split(QLatin1Char(';')))
                option.descriptions.append(part.toString());
            decision.options.append(option);
        }
    }
    return decision;
}

// ---------------------------------------------------------------------------
// Helpers of the measuring processes.

double elapsedMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

// Resident memory of this process in KiB.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

bool isWithin(QObject *object, const QWidget *ancestor)
{
    for (auto *widget = qobject_cast<QWidget *>(object); widget; widget = widget->parentWidget()) {
        if (widget == ancestor)
            return true;
    }
    return false;
}

// Sees every event of the application: tells when the window and the
// decision were painted, counts the layout passes of the rating grid, and
// notices whether anything is still going on.
class EventWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (watched == window)
                windowPainted = true;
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
        case QEvent::Hide:
            if (clock && qobject_cast<TabElement *>(watched))
                decisionHidden = true;
            ++activity;
            break;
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

bool waitUntil(const std::function<bool()> &done, int timeoutMs = 120000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

// Runs the event loop until a pass brings no layout, painting or deletion.
void settle(const EventWatch &watch)
{
    for (int pass = 0; pass < 1000; ++pass) {
        const qint64 before = watch.activity;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (watch.activity == before)
            return;
    }
}

void report(const char *key, double value)
{
    std::printf("%s %.4f\n", key, value);
}

int fail(const QString &message)
{
    std::fprintf(stderr, "palvenor-bench: %s\n", qPrintable(message));
    return 1;
}

// ---------------------------------------------------------------------------
// Child mode "open": one decision file through the main window, as the user
// opens it, then saved, edited and closed.

int measureOpen(const QString &path, int criteria, int options, const QString &workDir)
{
    setApplicationIdentity(versionText(QCoreApplication::applicationFilePath()));
    MainWindow window;
    window.setWindowTitle(QApplication::applicationName());
    EventWatch watch;
    watch.window = &window;
    qApp->installEventFilter(&watch);
    window.show();
    if (!waitUntil([&] { return watch.windowPainted; }))
        return fail(QStringLiteral("the main window was never painted"));
    settle(watch);

    // How long the event loop goes without a turn while the file is read: a
    // timer that should fire every few milliseconds records its gaps. The gap
    // in which the finished table is shown is the final show and layout step;
    // the gaps before it are the reading.
    QElapsedTimer clock;
    qint64 lastTick = 0;
    double readingPause = 0;
    double finalPause = 0;
    QTimer ticker;
    ticker.setInterval(5);
    auto tick = [&] {
        const qint64 now = clock.nsecsElapsed();
        const double gap = (now - lastTick) / 1e6;
        if (watch.decisionShownAt > lastTick)
            finalPause = std::max(finalPause, gap);
        else
            readingPause = std::max(readingPause, gap);
        lastTick = now;
    };
    QObject::connect(&ticker, &QTimer::timeout, &ticker, tick);
    watch.clock = &clock;

    const qint64 residentBefore = residentKiB();
    QElapsedTimer timer;
    timer.start();
    clock.start();
    ticker.start();
    QMetaObject::invokeMethod(&window, "openFile", Qt::DirectConnection, Q_ARG(QString, path));
    const double readMs = elapsedMs(timer);
    TabElement *decision = window.currentDecision();
    if (!decision)
        return fail(QStringLiteral("no decision page after opening %1").arg(path));
    watch.decision = decision;
    if (!waitUntil([&] { return watch.decisionPainted; }))
        return fail(QStringLiteral("the decision was never painted"));
    settle(watch);
    const double openMs = elapsedMs(timer);
    ticker.stop();
    tick();
    watch.clock = nullptr;
    const qint64 residentAfter = residentKiB();

    if (decision->criteria().size() != criteria || decision->options().size() != options)
        return fail(QStringLiteral("opened %1 criteria and %2 options instead of %3 and %4")
                            .arg(decision->criteria().size())
                            .arg(decision->options().size())
                            .arg(criteria)
                            .arg(options));
    const int cells = criteria * options;
    report("open_ms", openMs);
    // Of which openFile() itself; the rest is showing and painting the page.
    report("open_read_ms", readMs);
    report("reading_pause_ms", readingPause);
    report("final_step_ms", finalPause);
    report("kib_per_cell", cells ? double(residentAfter - residentBefore) / cells : 0);
    // All the process holds with the decision open: what the bounds on a
    // decision file keep within about 1 GiB.
    report("resident_mib", residentAfter / 1024.0);

    QFile original(path);
    original.open(QIODevice::ReadOnly);
    const QByteArray originalBytes = original.readAll();

    const int repeats = 7;
    const QString savePath =
            QDir(workDir).filePath(QStringLiteral("saved-%1.xml").arg(QCoreApplication::applicationPid()));
    QVector<double> saveTimes;
    for (int i = 0; i < repeats; ++i) {
        timer.restart();
        bool ok = false;
        const QString text = decision->toXML(&ok);
        QString error;
        if (!ok || !DecisionFile::write(savePath, text, &error))
            return fail(QStringLiteral("could not save: %1").arg(error));
        saveTimes.append(elapsedMs(timer));
    }
    report("save_ms", median(saveTimes));
    QFile saved(savePath);
    saved.open(QIODevice::ReadOnly);
    // The decision must come back exactly as it was read.
    if (saved.readAll() != originalBytes)
        return fail(QStringLiteral("the saved file differs from the opened one"));
    QFile::remove(savePath);

    // The recovery copy of the changed decision: the part on the window's
    // thread (making the text), and the time until the writer's thread has
    // stored it.
    auto *keeper = window.findChild<RecoveryKeeper *>();
    if (!keeper)
        return fail(QStringLiteral("the main window keeps no recovery copies"));
    QVector<double> copyTimes;
    QVector<double> copyWrittenTimes;
    for (int i = 0; i < repeats; ++i) {
        decision->setChanged(true);
        timer.restart();
        keeper->copyNow(decision);
        copyTimes.append(elapsedMs(timer));
        keeper->store()->waitForWrites();
        copyWrittenTimes.append(elapsedMs(timer));
    }
    report("recovery_copy_ms", median(copyTimes));
    report("recovery_written_ms", median(copyWrittenTimes));
    const QDir copyFolder(keeper->store()->instanceFolder());
    const QStringList copies = copyFolder.entryList({QStringLiteral("*.xml")}, QDir::Files);
    QFile copyFile(copies.size() == 1 ? copyFolder.filePath(copies.at(0)) : QString());
    if (!copyFile.open(QIODevice::ReadOnly) || copyFile.readAll() != originalBytes)
        return fail(QStringLiteral("the recovery copy differs from the opened file"));

    QVector<double> parseTimes;
    for (int i = 0; i < repeats; ++i) {
        timer.restart();
        const ParsedDecision parsed = parseFile(path);
        parseTimes.append(elapsedMs(timer));
        if (parsed.criteria.size() != criteria || parsed.options.size() != options)
            return fail(QStringLiteral("the plain parser read something else"));
    }
    report("parse_ms", median(parseTimes));

    // One more row, as the add-criterion button makes it.
    auto *addButton = decision->findChild<QToolButton *>(QStringLiteral("add_crit_button"));
    watch.grid = decision->findChild<QWidget *>(QStringLiteral("rating_widget"));
    if (!addButton || !watch.grid)
        return fail(QStringLiteral("the decision has no add_crit_button or rating_widget"));
    watch.gridPasses = 0;
    timer.restart();
    addButton->click();
    settle(watch);
    report("add_ms", elapsedMs(timer));
    report("add_passes", watch.gridPasses);
    if (decision->criteria().size() != criteria + 1)
        return fail(QStringLiteral("adding a criterion failed"));

    // And one row less, through the first criterion's remove button.
    auto *removeButton =
            decision->criteria().constFirst()->findChild<QToolButton *>(QStringLiteral("toolButton"));
    if (!removeButton)
        return fail(QStringLiteral("the criterion has no remove button"));
    timer.restart();
    removeButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle(watch);
    report("remove_ms", elapsedMs(timer));
    if (decision->criteria().size() != criteria)
        return fail(QStringLiteral("removing a criterion failed"));

    // Unchanged, so that closing asks nothing.
    decision->toXML();
    QPointer<TabElement> alive(decision);
    timer.restart();
    bool closed = false;
    QMetaObject::invokeMethod(&window, "closeTab", Qt::DirectConnection, Q_RETURN_ARG(bool, closed),
                              Q_ARG(int, 0));
    for (int i = 0; alive && i < 100; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle(watch);
    report("close_ms", elapsedMs(timer));
    if (!closed || alive)
        return fail(QStringLiteral("the page was not closed"));
    qApp->removeEventFilter(&watch);
    return 0;
}

// ---------------------------------------------------------------------------
// Mode "render": the window with the decision open, the whole table, and
// single cells at a few values, as PNG files.

// ---------------------------------------------------------------------------
// Child mode "analysis": the live analysis of an open decision with the
// Analysis dock shown. One edit's analysis, verdict and dock update, and
// the steps of dragging an importance slider, each until the event loop is
// idle again.

QPoint sliderHandle(QSlider *slider, int value)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = value;
    option.sliderValue = value;
    return slider->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
            .center();
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

int measureAnalysis(const QString &path)
{
    setApplicationIdentity(versionText(QCoreApplication::applicationFilePath()));
    MainWindow window;
    window.resize(1400, 900);
    EventWatch watch;
    watch.window = &window;
    qApp->installEventFilter(&watch);
    window.show();
    if (!waitUntil([&] { return watch.windowPainted; }))
        return fail(QStringLiteral("the main window was never painted"));
    QMetaObject::invokeMethod(&window, "openFile", Qt::DirectConnection, Q_ARG(QString, path));
    auto *live = window.findChild<LiveAnalysis *>();
    TabElement *decision = window.currentDecision();
    if (!live || !decision || decision->options().isEmpty())
        return fail(QStringLiteral("no decision to analyse"));
    live->dock()->show();
    settle(watch);

    // From the analysis to the window at rest: the verdict, the dock's
    // lists and chart, and the painting of all that changed on the window,
    // the edited cell included.
    QVector<double> recompute;
    RatingElement *cell = decision->options().first()->ratings().first();
    for (int i = 0; i < 21; ++i) {
        cell->setValue(i % 2 ? 5 : -5);
        QElapsedTimer timer;
        timer.start();
        live->refresh();
        settle(watch);
        recompute.append(elapsedMs(timer));
    }
    report("analysis_ms", median(recompute));

    QSlider *slider = decision->criteria().first()->findChild<QSlider *>(QStringLiteral("slider"));
    slider->setValue(1);
    settle(watch);
    sendMouse(slider, QEvent::MouseButtonPress, sliderHandle(slider, 1));
    QVector<double> steps;
    const int path5[] = {2, 3, 4, 5, 4, 3, 2, 1, 2, 3, 4, 5, 4, 3, 2, 1};
    for (int value : path5) {
        QElapsedTimer timer;
        timer.start();
        sendMouse(slider, QEvent::MouseMove, sliderHandle(slider, value));
        settle(watch);
        steps.append(elapsedMs(timer));
        if (slider->value() != value)
            return fail(QStringLiteral("the slider did not follow the drag"));
    }
    sendMouse(slider, QEvent::MouseButtonRelease, sliderHandle(slider, 1));
    report("drag_step_ms", median(steps));
    report("analysis_runs", live->refreshCount());
    return 0;
}

// ---------------------------------------------------------------------------
// Child mode "confidence": how sure the verdict is, asked for as the window
// asks for it (a request on this thread, the figures back from the worker),
// for random judgements and for a close call between two alike options, where
// sampling needs the most variations.

DecisionSnapshot confidenceDecision(int criteria, int options, bool close)
{
    QRandomGenerator random(quint32(criteria * 1000 + options));
    DecisionSnapshot d;
    d.title = QStringLiteral("Benchmark %1x%2").arg(criteria).arg(options);
    for (int o = 0; o < options; ++o)
        d.options.append({QStringLiteral("Option %1").arg(o + 1), QString()});
    for (int c = 0; c < criteria; ++c) {
        d.criteria.append({QStringLiteral("Criterion %1").arg(c + 1), QString(), random.bounded(1, 6)});
        QVector<int> row;
        for (int o = 0; o < options; ++o)
            row.append(close && o < 2 ? 4 : random.bounded(-5, 6));
        d.ratings.append(row);
        d.cellDescriptions.append(QVector<QString>(options));
    }
    return d;
}

// The processor time this thread has used, in ms: what a request costs the
// window's thread, whether or not the worker's start takes the processor
// from it for a while on a busy machine.
double threadMs()
{
#ifdef Q_OS_LINUX
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
#else
    return 0;
#endif
}

int measureConfidence(int criteria, int options)
{
    ConfidenceRunner runner;
    bool delivered = false;
    DecisionConfidence figures;
    QObject::connect(&runner, &ConfidenceRunner::computed, &runner,
                     [&](const DecisionConfidence &confidence) {
                         figures = confidence;
                         delivered = true;
                     });
    QVector<double> requests;
    for (bool close : {false, true}) {
        const DecisionSnapshot d = confidenceDecision(criteria, options, close);
        QVector<double> until;
        for (int run = 0; run < 5; ++run) {
            delivered = false;
            QElapsedTimer timer;
            timer.start();
            const double before = threadMs();
            runner.compute(d);
            requests.append(threadMs() - before);
            if (!waitUntil([&] { return delivered; }))
                return fail(QStringLiteral("no confidence figures"));
            until.append(elapsedMs(timer));
        }
        report(close ? "confidence_close_ms" : "confidence_ms", median(until));
        report(close ? "confidence_close_samples" : "confidence_samples", figures.samples);
    }
    report("confidence_request_ms", median(requests));
    return 0;
}

int render(const QString &path, const QString &outDir)
{
    setApplicationIdentity(versionText(QCoreApplication::applicationFilePath()));
    MainWindow window;
    window.setWindowTitle(QApplication::applicationName());
    window.resize(1400, 900);
    EventWatch watch;
    watch.window = &window;
    qApp->installEventFilter(&watch);
    window.show();
    waitUntil([&] { return watch.windowPainted; });
    QMetaObject::invokeMethod(&window, "openFile", Qt::DirectConnection, Q_ARG(QString, path));
    TabElement *decision = window.currentDecision();
    if (!decision)
        return fail(QStringLiteral("no decision page after opening %1").arg(path));
    watch.decision = decision;
    waitUntil([&] { return watch.decisionPainted; });
    settle(watch);
    const QDir dir(outDir);
    bool saved = window.grab().save(dir.filePath(QStringLiteral("window.png")));
    saved = decision->grab().save(dir.filePath(QStringLiteral("table.png"))) && saved;

    // Edits through the buttons, as the user makes them; after each, what
    // the window shows (its backing store, not a fresh rendering), so that a
    // region left unpainted or stale shows in a comparison too.
    auto checkScreen = [&](const QString &step) {
        settle(watch);
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        saved = shown.save(dir.filePath(QStringLiteral("screen-%1.png").arg(step))) && saved;
    };
    auto click = [&](QWidget *owner, const char *name) {
        if (auto *button = owner->findChild<QToolButton *>(QLatin1String(name)))
            button->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    checkScreen(QStringLiteral("opened"));
    click(decision, "add_crit_button");
    checkScreen(QStringLiteral("criterion-added"));
    click(decision, "add_hed_button");
    checkScreen(QStringLiteral("option-added"));
    click(decision->criteria().at(1), "toolButton");
    checkScreen(QStringLiteral("criterion-removed"));
    click(decision->options().at(0), "toolButton");
    checkScreen(QStringLiteral("option-removed"));

    QWidget holder;
    const QVector<int> values {-5, -1, 0, 3, 5};
    QVector<RatingElement *> cells;
    for (int i = 0; i < values.size(); ++i) {
        auto *cell = new RatingElement(&holder);
        cell->move(i * 210, 0);
        cell->setTitle(QStringLiteral("C%1 O%2").arg(i + 1).arg(i + 2));
        cell->setValue(values.at(i));
        cells.append(cell);
    }
    holder.resize(values.size() * 210, 130);
    holder.show();
    settle(watch);
    for (int i = 0; i < cells.size(); ++i)
        saved = cells.at(i)->grab().save(dir.filePath(QStringLiteral("cell-%1.png").arg(i))) && saved;
    qApp->removeEventFilter(&watch);
    return saved ? 0 : fail(QStringLiteral("could not write the pictures to %1").arg(outDir));
}

// ---------------------------------------------------------------------------
// Child mode "startup": a window shown as main() shows it; prints "painted"
// once its first frame is complete. The parent times it from the start of the
// process.

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The children are painted in the same pass; report once it ends.
            QTimer::singleShot(0, qApp, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

int measureStartup(bool mainWindow)
{
    QMainWindow *window = nullptr;
    if (mainWindow) {
        setApplicationIdentity(versionText(QCoreApplication::applicationFilePath()));
        window = new MainWindow;
        window->setWindowTitle(QApplication::applicationName());
    } else {
        window = new QMainWindow;
    }
    FirstPaint watch;
    window->installEventFilter(&watch);
    window->show();
    const int result = QApplication::exec();
    delete window;
    return result;
}

// ---------------------------------------------------------------------------
// The driver.

struct Options
{
    int runs = 5;
    int startupRuns = 11;
    QVector<int> sizes {5, 20, 50, 100};
};

QProcessEnvironment childEnvironment(const QString &workDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The main window reads and writes its settings: keep the user's out of it.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(workDir).filePath(QStringLiteral("config")));
    // And its recovery copies out of the user's data.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir(workDir).filePath(QStringLiteral("data")));
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
        const QString runtime = QDir(workDir).filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    }
    return environment;
}

bool runChild(const QStringList &arguments, const QString &workDir, QMap<QString, double> &figures)
{
    QProcess child;
    child.setProcessEnvironment(childEnvironment(workDir));
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        std::fprintf(stderr, "palvenor-bench: %s failed\n", qPrintable(arguments.join(QLatin1Char(' '))));
        return false;
    }
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            figures.insert(QString::fromLatin1(parts.at(0)), parts.at(1).toDouble());
    }
    return true;
}

// Keeps this process, and the processes it starts, on its last processor
// while it lives.
class StartupProcessor
{
public:
    StartupProcessor()
    {
#ifdef Q_OS_LINUX
        m_saved = sched_getaffinity(0, sizeof m_previous, &m_previous) == 0;
        if (!m_saved)
            return;
        int last = -1;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &m_previous))
                last = cpu;
        }
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(last, &one);
        sched_setaffinity(0, sizeof one, &one);
#endif
    }
    ~StartupProcessor()
    {
#ifdef Q_OS_LINUX
        if (m_saved)
            sched_setaffinity(0, sizeof m_previous, &m_previous);
#endif
    }
    StartupProcessor(const StartupProcessor &) = delete;
    StartupProcessor &operator=(const StartupProcessor &) = delete;

private:
#ifdef Q_OS_LINUX
    cpu_set_t m_previous;
    bool m_saved = false;
#endif
};

// Milliseconds from starting a process to its "painted" line.
double startupMs(const QString &mode, const QString &workDir)
{
    QProcess child;
    child.setProcessEnvironment(childEnvironment(workDir));
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("startup"), mode});
    double result = -1;
    while (child.waitForReadyRead(60000)) {
        if (child.readAllStandardOutput().contains("painted")) {
            result = elapsedMs(timer);
            break;
        }
    }
    child.waitForFinished(60000);
    return result;
}

QString figure(double value)
{
    if (value < 0)
        return QStringLiteral("-");
    if (value >= 100)
        return QString::number(value, 'f', 0);
    if (value >= 10)
        return QString::number(value, 'f', 1);
    return QString::number(value, 'f', 2);
}

int runDriver(const Options &options)
{
    QTemporaryDir workDir;
    if (!workDir.isValid())
        return fail(QStringLiteral("no temporary folder"));

    QMap<int, QMap<QString, double>> results;
    for (int size : options.sizes) {
        const QString path = workDir.filePath(QStringLiteral("decision-%1x%1.xml").arg(size));
        QString error;
        if (!DecisionFile::write(path, decisionText(size, size), &error))
            return fail(QStringLiteral("cannot write %1: %2").arg(path, error));
        QMap<QString, QVector<double>> samples;
        for (int run = 0; run < options.runs; ++run) {
            std::fprintf(stderr, "%dx%d, run %d of %d\n", size, size, run + 1, options.runs);
            QMap<QString, double> figures;
            if (!runChild({QStringLiteral("open"), path, QString::number(size), QString::number(size),
                           workDir.path()},
                          workDir.path(), figures))
                return 1;
            if (!runChild({QStringLiteral("analysis"), path}, workDir.path(), figures))
                return 1;
            if (!runChild({QStringLiteral("confidence"), QString::number(size), QString::number(size)},
                          workDir.path(), figures))
                return 1;
            for (auto it = figures.cbegin(); it != figures.cend(); ++it)
                samples[it.key()].append(it.value());
        }
        for (auto it = samples.cbegin(); it != samples.cend(); ++it)
            results[size][it.key()] = median(it.value());
        results[size][QStringLiteral("ratio")] =
                results[size][QStringLiteral("open_ms")] / results[size][QStringLiteral("parse_ms")];
    }

    QVector<double> bare;
    QVector<double> full;
    QVector<double> ratios;
    {
        // Both on one processor: on a shared machine, which processors a
        // start-up is spread over moves the figures more than the program.
        const StartupProcessor pinned;
        for (int run = 0; run < options.startupRuns; ++run) {
            std::fprintf(stderr, "start-up, run %d of %d\n", run + 1, options.startupRuns);
            // In pairs, so that a busy moment of the machine hits both alike.
            bare.append(startupMs(QStringLiteral("bare"), workDir.path()));
            full.append(startupMs(QStringLiteral("main"), workDir.path()));
            if (bare.last() > 0 && full.last() > 0)
                ratios.append(full.last() / bare.last());
        }
    }
    const double bareMs = median(bare);
    const double fullMs = median(full);
    const double startupRatio = ratios.isEmpty() ? -1 : median(ratios);

    auto value = [&](int size, const char *key) {
        return results.contains(size) ? results[size].value(QLatin1String(key), -1) : -1;
    };
    auto met = [](bool ok) { return ok ? QStringLiteral("yes") : QStringLiteral("NO"); };
    // A target holds when every size it names was measured and stays within it.
    auto within = [&](const char *key, QVector<QPair<int, double>> limits) {
        bool any = false;
        for (const auto &limit : limits) {
            const double v = value(limit.first, key);
            if (v < 0)
                continue;
            any = true;
            if (v > limit.second)
                return QStringLiteral("NO");
        }
        return any ? QStringLiteral("yes") : QStringLiteral("-");
    };

    struct Row
    {
        QString name;
        const char *key;
        QString target;
        QString met;
    };
    const QVector<Row> rows {
            {QStringLiteral("open until painted, ms"), "open_ms",
             QStringLiteral("20x20 <= 150, 50x50 <= 1000, 100x100 <= 5000"),
             within("open_ms", {{20, 150}, {50, 1000}, {100, 5000}})},
            {QStringLiteral("longest pause while reading, ms"), "reading_pause_ms", QStringLiteral("~50"),
             within("reading_pause_ms", {{5, 100}, {20, 100}, {50, 100}, {100, 100}})},
            {QStringLiteral("final show and layout step, ms"), "final_step_ms", QStringLiteral("one step"),
             QString()},
            {QStringLiteral("plain XML parse, ms"), "parse_ms", QString(), QString()},
            {QStringLiteral("open / parse"), "ratio", QString(), QString()},
            {QStringLiteral("save (toXML + write), ms"), "save_ms", QStringLiteral("100x100 <= 50"),
             within("save_ms", {{100, 50}})},
            {QStringLiteral("recovery copy, window's thread, ms"), "recovery_copy_ms",
             QStringLiteral("100x100 <= 20"), within("recovery_copy_ms", {{100, 20}})},
            {QStringLiteral("recovery copy until written, ms"), "recovery_written_ms", QString(), QString()},
            {QStringLiteral("memory per cell, KiB"), "kib_per_cell", QStringLiteral("50x50, 100x100 <= 25"),
             within("kib_per_cell", {{50, 25}, {100, 25}})},
            {QStringLiteral("resident memory when open, MiB"), "resident_mib", QStringLiteral("200x200 <= 1024"),
             within("resident_mib", {{200, 1024}})},
            {QStringLiteral("add one criterion, ms"), "add_ms", QString(), QString()},
            {QStringLiteral("grid layout passes of that add"), "add_passes", QStringLiteral("constant, <= 3"),
             within("add_passes", {{5, 3}, {20, 3}, {50, 3}, {100, 3}})},
            {QStringLiteral("remove one criterion, ms"), "remove_ms", QString(), QString()},
            {QStringLiteral("close the page, ms"), "close_ms", QString(), QString()},
            {QStringLiteral("analysis + verdict + dock update, ms"), "analysis_ms",
             QStringLiteral("20x20 <= 2, 100x100 <= 30"), within("analysis_ms", {{20, 2}, {100, 30}})},
            {QStringLiteral("importance drag step, dock shown, ms"), "drag_step_ms",
             QStringLiteral("50x50 < 16"), within("drag_step_ms", {{50, 16}})},
            {QStringLiteral("confidence, request to figures, ms"), "confidence_ms",
             QStringLiteral("20x20 <= 100, 100x100 <= 1000"),
             within("confidence_ms", {{20, 100}, {100, 1000}})},
            {QStringLiteral("variations drawn (0: exact)"), "confidence_samples", QString(), QString()},
            {QStringLiteral("confidence of a close call, ms"), "confidence_close_ms",
             QStringLiteral("20x20 <= 100, 100x100 <= 1000"),
             within("confidence_close_ms", {{20, 100}, {100, 1000}})},
            {QStringLiteral("variations drawn, close call"), "confidence_close_samples", QString(),
             QString()},
            {QStringLiteral("confidence request, window's thread CPU, ms"), "confidence_request_ms",
             QString(), QString()},
    };

    QStringList header {QStringLiteral("measure")};
    for (int size : options.sizes)
        header.append(QStringLiteral("%1x%1").arg(size));
    header << QStringLiteral("target") << QStringLiteral("met");

    QVector<QStringList> table;
    for (const Row &row : rows) {
        QStringList cells {row.name};
        for (int size : options.sizes)
            cells.append(figure(value(size, row.key)));
        cells << row.target << row.met;
        table.append(cells);
    }
    QStringList startup {QStringLiteral("start-up to first paint, ms")};
    startup.append(QStringLiteral("MainWindow %1").arg(figure(fullMs)));
    startup.append(QStringLiteral("QMainWindow %1").arg(figure(bareMs)));
    startup.append(QStringLiteral("ratio %1").arg(QString::number(startupRatio, 'f', 2)));
    while (startup.size() < header.size() - 2)
        startup.append(QString());
    startup << QStringLiteral("ratio <= 1.5") << met(startupRatio > 0 && startupRatio <= 1.5);
    // The start-up row spans the size columns; it only fits where there are three of them.
    table.append(startup.mid(0, header.size()));

    QVector<int> widths(header.size(), 0);
    for (int i = 0; i < header.size(); ++i)
        widths[i] = header.at(i).size();
    for (const QStringList &cells : table) {
        for (int i = 0; i < cells.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths.at(i), int(cells.at(i).size()));
    }
    auto line = [&](const QStringList &cells) {
        QString text = QStringLiteral("|");
        for (int i = 0; i < widths.size(); ++i) {
            const QString cell = cells.value(i);
            const bool number = i > 0 && i <= options.sizes.size();
            text += QLatin1Char(' ') +
                    (number ? cell.rightJustified(widths.at(i)) : cell.leftJustified(widths.at(i))) +
                    QStringLiteral(" |");
        }
        return text;
    };
    QTextStream out(stdout);
    out << QStringLiteral("Palvenor benchmark: offscreen platform, median of %1 runs in fresh processes "
                          "(start-up: %2 runs)\n\n")
                    .arg(options.runs)
                    .arg(options.startupRuns);
    out << line(header) << '\n';
    QString rule = QStringLiteral("|");
    for (int width : widths)
        rule += QString(width + 2, QLatin1Char('-')) + QLatin1Char('|');
    out << rule << '\n';
    for (const QStringList &cells : table)
        out << line(cells) << '\n';
    return 0;
}

Options parseOptions(const QStringList &arguments)
{
    Options options;
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        const QString &name = arguments.at(i);
        const QString &value = arguments.at(i + 1);
        if (name == QLatin1String("--runs")) {
            options.runs = std::max(1, value.toInt());
        } else if (name == QLatin1String("--startup-runs")) {
            options.startupRuns = std::max(1, value.toInt());
        } else if (name == QLatin1String("--sizes")) {
            options.sizes.clear();
            for (const QString &size : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                options.sizes.append(size.toInt());
        }
    }
    return options;
}

} // namespace

QtMessageHandler standardHandler = nullptr;

// The offscreen platform says for every window that it cannot pass size
// hints on to a desktop; that is no news in a benchmark.
void dropPlatformNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(palvenor);
    standardHandler = qInstallMessageHandler(dropPlatformNoise);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    if (mode == QLatin1String("open") && argc == 6) {
        QApplication application(argc, argv);
        const QStringList arguments = QCoreApplication::arguments();
        return measureOpen(arguments.at(2), arguments.at(3).toInt(), arguments.at(4).toInt(),
                           arguments.at(5));
    }
    if (mode == QLatin1String("analysis") && argc == 3) {
        QApplication application(argc, argv);
        return measureAnalysis(QCoreApplication::arguments().at(2));
    }
    if (mode == QLatin1String("render") && argc == 4) {
        QApplication application(argc, argv);
        const QStringList arguments = QCoreApplication::arguments();
        return render(arguments.at(2), arguments.at(3));
    }
    if (mode == QLatin1String("startup") && argc == 3) {
        // As main() starts the program.
        if (QByteArray(argv[2]) == "main")
            enableHighDpiScaling();
        QApplication application(argc, argv);
        return measureStartup(QCoreApplication::arguments().at(2) == QLatin1String("main"));
    }

    QCoreApplication application(argc, argv);
    if (mode == QLatin1String("generate") && argc == 5) {
        const QStringList arguments = QCoreApplication::arguments();
        QString error;
        if (!DecisionFile::write(arguments.at(4),
                                 decisionText(arguments.at(2).toInt(), arguments.at(3).toInt()), &error))
            return fail(error);
        return 0;
    }
    if (mode == QLatin1String("confidence") && argc == 4) {
        const QStringList arguments = QCoreApplication::arguments();
        return measureConfidence(arguments.at(2).toInt(), arguments.at(3).toInt());
    }
    return runDriver(parseOptions(QCoreApplication::arguments()));
}
