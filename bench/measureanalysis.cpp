#include "measures.h"

#include "analysisdock.h"
#include "benchsupport.h"
#include "criteriaelement.h"
#include "headelement.h"
#include "liveanalysis.h"
#include "mainwindow.h"
#include "ratingelement.h"
#include "startup.h"
#include "tabelement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTreeWidget>

namespace {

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

} // namespace

int measureAnalysis(const QString &path)
{
    setApplicationIdentity(versionText(QCoreApplication::applicationFilePath()));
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

    // From an edit until the dock shows the confidence figures of the new
    // table and the window is at rest again; and what all of that cost the
    // window's thread, the request for the figures and their display
    // included. Waiting blocks for events rather than polling, so that the
    // thread's time is the work alone.
    auto *ranking = live->dock()->findChild<QTreeWidget *>(QStringLiteral("analysis_ranking"));
    QVector<double> shown;
    QVector<double> editCost;
    QVector<double> displayCost;
    for (int i = 0; i < 11; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double before = threadMs();
        cell->setValue(i % 2 ? -5 : 5);
        QEventLoop loop;
        double arrival = before;
        while (!live->confidence() && timer.elapsed() < 30000) {
            arrival = threadMs();
            loop.processEvents(QEventLoop::WaitForMoreEvents);
        }
        if (!live->confidence() || ranking->topLevelItem(0)->text(3) == QStringLiteral("\u2026"))
            return fail(QStringLiteral("the dock never showed the confidence"));
        settle(watch);
        const double after = threadMs();
        editCost.append(after - before);
        // The pass of the event loop that brought the figures, and the
        // painting after it.
        displayCost.append(after - arrival);
        shown.append(elapsedMs(timer));
    }
    report("confidence_shown_ms", median(shown));
    report("edit_thread_ms", median(editCost));
    report("confidence_display_ms", median(displayCost));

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
