/*
 * Drives the whole benchmark from the parent process. For each size it writes a square sample
 * decision into a temporary folder and reruns this same executable once per measure mode and run.
 * It gathers the "key value" lines each child prints and keeps the median of every key. Start-up
 * is timed separately, with a plain window and the main window started in pairs on one processor.
 * The medians are checked against targets and printed as an aligned table on standard output,
 * while progress and failures go to standard error.
 */
#include "measures.h"

#include "benchsupport.h"
#include "decisionfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#ifdef Q_OS_LINUX
#include <sched.h>
#endif
#include <cstdio>

namespace {

QProcessEnvironment childEnvironment(const QString &workDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the children create and paint windows without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The main window reads and writes its settings: keep the user's out of it.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(workDir).filePath(QStringLiteral("config")));
    // And its recovery copies out of the user's data.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir(workDir).filePath(QStringLiteral("data")));
    // An existing runtime folder is kept. Otherwise one is made inside the work folder with
    // owner-only permissions, as the XDG base directory rules require.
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
    // Children's standard error passes straight through, while standard output is captured for the
    // figures.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // A child gets up to ten minutes. A timeout, a crash or a non-zero exit code all count as
    // failure.
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        std::fprintf(stderr, "palvenor-bench: %s failed\n", qPrintable(arguments.join(QLatin1Char(' '))));
        return false;
    }
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> parts = line.split(' ');
        // Only lines of exactly two space-separated parts are taken. The map is shared by every
        // mode of one run, so a key reported twice keeps its last value.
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
    // The process is pinned to the highest-numbered processor it may use: an allowed set {0,1,2,3}
    // gives 3. Children started while pinned inherit the mask.
    StartupProcessor()
    {
#ifdef Q_OS_LINUX
        m_saved = sched_getaffinity(0, sizeof m_previous, &m_previous) == 0;
        // When the mask cannot be read, nothing is changed, and the destructor restores nothing.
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
    // Copying is forbidden so that only one object restores the saved mask.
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
    // The timer starts before start(), so process creation counts too.
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("startup"), mode});
    double result = -1;
    // The result stays -1 if no output arrives within a minute or the child ends before printing
    // "painted".
    while (child.waitForReadyRead(60000)) {
        if (child.readAllStandardOutput().contains("painted")) {
            result = elapsedMs(timer);
            break;
        }
    }
    // Waiting for the child to exit keeps it from overlapping the next start-up.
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

} // namespace

int runDriver(const BenchOptions &options)
{
    // The folder, with its files and the children's settings, is removed when this function
    // returns.
    QTemporaryDir workDir;
    if (!workDir.isValid())
        return fail(QStringLiteral("no temporary folder"));

    QMap<int, QMap<QString, double>> results;
    for (int size : options.sizes) {
        // Size 20 gives "decision-20x20.xml". Every decision has as many criteria as options.
        const QString path = workDir.filePath(QStringLiteral("decision-%1x%1.xml").arg(size));
        QString error;
        if (!DecisionFile::write(path, sampleDecisionText(size, size), &error))
            return fail(QStringLiteral("cannot write %1: %2").arg(path, error));
        QMap<QString, QVector<double>> samples;
        for (int run = 0; run < options.runs; ++run) {
            std::fprintf(stderr, "%dx%d, run %d of %d\n", size, size, run + 1, options.runs);
            QMap<QString, double> figures;
            // Modes run in a fixed order. The first failure ends the benchmark with 1, after
            // runChild has already reported it.
            if (!runChild({QStringLiteral("open"), path, QString::number(size), QString::number(size),
                           workDir.path()},
                          workDir.path(), figures))
                return 1;
            if (!runChild({QStringLiteral("floor"), QString::number(size), QString::number(size)},
                          workDir.path(), figures))
                return 1;
            if (!runChild({QStringLiteral("scroll"), path}, workDir.path(), figures))
                return 1;
            if (!runChild({QStringLiteral("analysis"), path}, workDir.path(), figures))
                return 1;
            if (!runChild({QStringLiteral("confidence"), QString::number(size), QString::number(size)},
                          workDir.path(), figures))
                return 1;
            // With settings of its own: the page remembers whom it is
            // compared with, and every later measure of the same file would
            // compare too.
            QTemporaryDir groupHome;
            // groupHome serves as this child's work folder, so its config and data folders are new
            // for each run and deleted after it.
            if (!runChild({QStringLiteral("group"), path, workDir.path()}, groupHome.path(), figures))
                return 1;
            // A key that a run did not report simply gets fewer samples.
            for (auto it = figures.cbegin(); it != figures.cend(); ++it)
                samples[it.key()].append(it.value());
        }
        for (auto it = samples.cbegin(); it != samples.cend(); ++it)
            results[size][it.key()] = median(it.value());
        // The ratio is taken between medians, not from each run: open 300 and parse 60 give 5.
        results[size][QStringLiteral("ratio")] =
                results[size][QStringLiteral("open_ms")] / results[size][QStringLiteral("parse_ms")];
        results[size][QStringLiteral("floor_ratio")] =
                results[size][QStringLiteral("open_ms")] / results[size][QStringLiteral("floor_open_ms")];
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
    // -1 marks that no pair measured both start-ups, which the start-up row then shows as unmet.
    const double startupRatio = ratios.isEmpty() ? -1 : median(ratios);

    auto value = [&](int size, const char *key) {
        // A missing size or key gives -1, which figure prints as "-" and within skips.
        return results.contains(size) ? results[size].value(QLatin1String(key), -1) : -1;
    };
    auto met = [](bool ok) { return ok ? QStringLiteral("yes") : QStringLiteral("NO"); };
    // A target holds when every size it names was measured and stays within it.
    auto within = [&](const char *key, QVector<QPair<int, double>> limits) {
        // With limits {20,150} and {50,1000}, measured 120 and 1100 give "NO". If only the 20 size
        // was measured, 120 gives "yes". If none was measured, the result is "-".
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

    // Rows with an empty target and verdict only report their figure.
    struct Row
    {
        QString name;
        const char *key;
        QString target;
        QString met;
    };
    // Each verdict is worked out here, once all measuring is done.
    const QVector<Row> rows {
            {QStringLiteral("open until painted, ms"), "open_ms",
             QStringLiteral("20x20 <= 150, 50x50 <= 1000, 100x100 <= 5000"),
             within("open_ms", {{20, 150}, {50, 1000}, {100, 5000}})},
            {QStringLiteral("floor: slider + label per cell, ms"), "floor_open_ms", QString(), QString()},
            {QStringLiteral("open / floor (time)"), "floor_ratio",
             QStringLiteral(
                     "20x20 <= 2.5, 50x50 <= 1, 100x100 <= 0.5 (instructions: tools/bench-instructions)"),
             QString()},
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
            {QStringLiteral("memory per cell, KiB"), "kib_per_cell",
             QStringLiteral("20x20 <= 12, 100x100 <= 8"), within("kib_per_cell", {{20, 12}, {100, 8}})},
            {QStringLiteral("floor's memory per cell, KiB"), "floor_kib_per_cell", QString(), QString()},
            {QStringLiteral("resident memory when open, MiB"), "resident_mib",
             QStringLiteral("200x200 <= 1024"), within("resident_mib", {{200, 1024}})},
            {QStringLiteral("scroll frame, window's thread, median ms"), "scroll_frame_ms", QString(),
             QString()},
            {QStringLiteral("longest scroll frame, wheel steps, ms"), "scroll_frame_max_ms",
             QStringLiteral("100x100 <= 16"), within("scroll_frame_max_ms", {{100, 16}})},
            {QStringLiteral("longest scroll frame, page steps, ms"), "scroll_page_frame_max_ms", QString(),
             QString()},
            {QStringLiteral("add one criterion, ms"), "add_ms", QString(), QString()},
            {QStringLiteral("grid layout passes of that add"), "add_passes", QStringLiteral("constant, <= 3"),
             within("add_passes", {{5, 3}, {20, 3}, {50, 3}, {100, 3}})},
            {QStringLiteral("remove one criterion, ms"), "remove_ms", QString(), QString()},
            {QStringLiteral("close the page, ms"), "close_ms", QString(), QString()},
            {QStringLiteral("analysis + verdict + dock update, ms"), "analysis_ms",
             QStringLiteral("20x20 <= 2, 100x100 <= 30"), within("analysis_ms", {{20, 2}, {100, 30}})},
            {QStringLiteral("edit, window's thread CPU, dock shown, ms"), "edit_thread_ms",
             QStringLiteral("20x20 <= 2, 100x100 <= 30"), within("edit_thread_ms", {{20, 2}, {100, 30}})},
            {QStringLiteral("edit until the dock shows confidence, ms"), "confidence_shown_ms",
             QStringLiteral("20x20 <= 100, 100x100 <= 1000"),
             within("confidence_shown_ms", {{20, 100}, {100, 1000}})},
            {QStringLiteral("of which showing the confidence, ms"), "confidence_display_ms", QString(),
             QString()},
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
            {QStringLiteral("five people: edit, window's thread CPU, ms"), "group_edit_thread_ms",
             QStringLiteral("20x20 <= 2, 100x100 <= 30"),
             within("group_edit_thread_ms", {{20, 2}, {100, 30}})},
            {QStringLiteral("five people: edit until group figures, ms"), "group_plain_ms",
             QStringLiteral("20x20 <= 200, 100x100 <= 2000"),
             within("group_plain_ms", {{20, 200}, {100, 2000}})},
            {QStringLiteral("five people: until group confidence, ms"), "group_shown_ms",
             QStringLiteral("20x20 <= 200, 100x100 <= 2000"),
             within("group_shown_ms", {{20, 200}, {100, 2000}})},
    };

    // The columns are the measure name, one column per size, then target and verdict.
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
    startup.append(QStringLiteral("QMainWindow + text %1").arg(figure(bareMs)));
    startup.append(QStringLiteral("ratio %1").arg(QString::number(startupRatio, 'f', 2)));
    // Padding puts the target and verdict into the last two columns.
    while (startup.size() < header.size() - 2)
        startup.append(QString());
    // The target counts as met only for a measured ratio of at most 1.3. The -1 marker therefore
    // gives "NO".
    startup << QStringLiteral("ratio <= 1.3") << met(startupRatio > 0 && startupRatio <= 1.3);
    // The start-up row spans the size columns; it only fits where there are three of them.
    table.append(startup.mid(0, header.size()));

    // Each column is as wide as its longest cell, header included.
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
            // value() gives an empty string past the end of a shorter row.
            const QString cell = cells.value(i);
            // Size columns are right-justified so that digits line up. Names, targets and verdicts
            // are left-justified.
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
    // The exit code is 0 even when some targets show "NO". Only failing to write a file or run a
    // child gives 1.
    return 0;
}
