#include "measures.h"

#include "analysisdock.h"
#include "benchsupport.h"
#include "comparison.h"
#include "decisionfile.h"
#include "decisionreader.h"
#include "decisionsnapshot.h"
#include "decisionwriter.h"
#include "grouprunner.h"
#include "headelement.h"
#include "liveanalysis.h"
#include "mainwindow.h"
#include "ratingelement.h"
#include "startup.h"
#include "tabelement.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>

namespace {

// Another person's copy of the decision at path: the same criteria and
// options, their own importances and ratings.
bool writeCopy(const QString &path, const QString &copyPath, int person)
{
    QString text;
    DecisionSnapshot decision;
    if (!DecisionFile::read(path, &text, nullptr) || !DecisionReader::snapshot(text, &decision))
        return false;
    for (int c = 0; c < decision.criteria.size(); ++c) {
        decision.criteria[c].importance = 1 + (c + person * 2) % 5;
        for (int o = 0; o < decision.options.size(); ++o)
            decision.ratings[c][o] = (c * 5 + o * (person + 2) + person * 3) % 11 - 5;
    }
    return DecisionFile::write(copyPath, DecisionWriter::write(decision));
}

} // namespace

int measureGroup(const QString &path, const QString &workDir)
{
    setApplicationIdentity(versionText(QCoreApplication::applicationFilePath()));
    QStringList copies;
    for (int person = 1; person <= 4; ++person) {
        const QString copy = QDir(workDir).filePath(QStringLiteral("person%1.xml").arg(person));
        if (!writeCopy(path, copy, person))
            return fail(QStringLiteral("cannot write %1").arg(copy));
        copies << copy;
    }
    MainWindow window;
    window.resize(1400, 900);
    EventWatch watch;
    if (!showWatched(&window, watch))
        return fail(QStringLiteral("the main window was never painted"));
    if (!QMetaObject::invokeMethod(&window, "openFile", Qt::DirectConnection, Q_ARG(QString, path)))
        return fail(QStringLiteral("the main window has no slot openFile(QString)"));
    auto *live = window.findChild<LiveAnalysis *>();
    TabElement *decision = window.currentDecision();
    if (!live || !decision || decision->options().isEmpty())
        return fail(QStringLiteral("no decision to analyse"));
    // Five people: the page and four copies.
    if (!Comparison::ensure(decision)->add(copies).isEmpty())
        return fail(QStringLiteral("the copies were refused"));
    live->dock()->show();
    const auto groupShown = [live] {
        return !live->isGroupPending() && live->group() && live->group()->comparison &&
                live->group()->comparison->hasConfidence;
    };
    if (!waitUntil(groupShown))
        return fail(QStringLiteral("the group's figures never came"));
    settle(watch);

    // From an edit until the dock shows the group's figures for it, with
    // their confidence, and the window is at rest; and what all of that
    // cost the window's thread, the analysis, its own confidence and the
    // marks included.
    RatingElement *cell = decision->options().first()->ratings().first();
    auto *runner = live->findChild<GroupRunner *>();
    int deliveries = 0;
    double plainAt = -1;
    QElapsedTimer timer;
    QObject::connect(runner, &GroupRunner::computed, live, [&] {
        if (++deliveries == 1)
            plainAt = elapsedMs(timer);
    });
    QVector<double> plain;
    QVector<double> shown;
    QVector<double> editCost;
    for (int i = 0; i < 11; ++i) {
        deliveries = 0;
        plainAt = -1;
        timer.start();
        const double before = threadMs();
        cell->setValue(i % 2 ? -5 : 5);
        QEventLoop loop;
        // The plain figures, then the ones with the confidence.
        while ((deliveries < 2 || !live->confidence()) && timer.elapsed() < 60000)
            loop.processEvents(QEventLoop::WaitForMoreEvents);
        if (!groupShown() || plainAt < 0)
            return fail(QStringLiteral("the group's figures never came after an edit"));
        settle(watch);
        editCost.append(threadMs() - before);
        shown.append(elapsedMs(timer));
        plain.append(plainAt);
    }
    // Forgotten again, as a person who stops comparing has it forgotten.
    Comparison::ensure(decision)->stop();
    report("group_edit_thread_ms", median(editCost));
    report("group_plain_ms", median(plain));
    report("group_shown_ms", median(shown));
    return 0;
}
