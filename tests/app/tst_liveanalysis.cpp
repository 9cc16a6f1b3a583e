#include "analysisdock.h"
#include "analysisreport.h"
#include "contributionchart.h"
#include "criteriaelement.h"
#include "decisionconfidence.h"
#include "decisionwriter.h"
#include "exportfixture.h"
#include "headelement.h"
#include "liveanalysis.h"
#include "mainwindow.h"
#include "plaintextdelegate.h"
#include "ratingelement.h"
#include "startup.h"
#include "tabelement.h"
#include "testsupport.h"
#include "windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

QLabel *verdict(MainWindow &window)
{
    return window.statusBar()->findChild<QLabel *>(QStringLiteral("verdict_label"));
}

QDockWidget *dock(MainWindow &window)
{
    return window.findChild<QDockWidget *>(QStringLiteral("analysisDock"));
}

LiveAnalysis *live(MainWindow &window)
{
    return window.findChild<LiveAnalysis *>();
}

// The texts of the list's rows, of their first columns columns (all when
// negative).
QStringList rows(QTreeWidget *list, int columnCount = -1)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList columns;
        for (int c = 0; c < (columnCount < 0 ? list->columnCount() : columnCount); ++c)
            columns << list->topLevelItem(i)->text(c);
        texts << columns.join(QStringLiteral(" | "));
    }
    return texts;
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The x range of the pixels of one colour in one row of an image.
QPair<int, int> spanOf(const QImage &image, int y, QRgb colour)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

} // namespace

// The analysis in the window: verdict, dock, chart and tooltips, live.
class TestLiveAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void verdictFollowsEditsAndPages();
    void oneAnalysisPerEventLoopPass();
    void verdictFollowsSliderDrag();
    void dockHiddenOnFirstRunAndRemembered();
    void dockShowsRankingAndChanges();
    void hiddenDockIsNotFilled();
    void dockColumnsHoldWhileEditing();
    void dockShowsWinnersWhole_data();
    void dockShowsWinnersWhole();
    void chartKeepsColoursOfCriteria();
    void chartSaysNothingToCompareWhole();
    void chartDivergesAtZero();
    void chartRepaintsWhatChanged_data();
    void chartRepaintsWhatChanged();
    void chartAxisHoldsForOneDecision();
    void listTextPaintsAsTheStyleDoes_data();
    void listTextPaintsAsTheStyleDoes();
    void toolTips_data();
    void toolTips();
    void toolTipsFollowRemovals_data();
    void toolTipsFollowRemovals();
    void confidenceComesWithoutBlocking();
    void verdictTipSaysHowSure_data();
    void verdictTipSaysHowSure();
    void verdictUsesTheRoomItHas_data();
    void verdictUsesTheRoomItHas();
    void dockOpensWideEnoughForNames_data();
    void dockOpensWideEnoughForNames();
    void chartFitsTheBoldWinner();
    void chartKeepsMarkersApart_data();
    void chartKeepsMarkersApart();
};

void TestLiveAnalysis::initTestCase()
{
    Q_INIT_RESOURCE(palvenor);
    useThrowawaySettings();
    setApplicationIdentity(QStringLiteral("1.0.0.0"));
}

void TestLiveAnalysis::init()
{
    QSettings settings(QStringLiteral("Korvell"), QStringLiteral("Palvenor"));
    settings.clear();
}

void TestLiveAnalysis::verdictFollowsEditsAndPages()
{
    MainWindow window;
    window.show();
    QVERIFY(verdict(window));
    QCOMPARE(verdict(window)->text(), QString());

    openFile(window, fixturePath(QStringLiteral("new-laptop.xml")));
    QTRY_COMPARE(verdict(window)->text(), QStringLiteral("Best: \u2068Model A\u2069 by 18"));
    TabElement *laptop = window.currentDecision();

    // Price at importance 2: both score 6.
    sliderOf(laptop->criteria().at(0))->setValue(2);
    QTRY_COMPARE(verdict(window)->text(),
                 QStringLiteral("Tie: \u2068Model A\u2069, \u2068Model B\u2069 at 6"));
    laptop->options().at(1)->ratings().at(1)->setValue(-5);
    QTRY_COMPARE(verdict(window)->text(), QStringLiteral("Best: \u2068Model A\u2069 by 20"));

    // A new page without options says nothing; then its own options.
    addDecision(window, QStringLiteral("Empty"));
    QTRY_COMPARE(verdict(window)->text(), QString());
    TabElement *empty = window.currentDecision();
    QTest::mouseClick(empty->findChild<QToolButton *>(QStringLiteral("add_hed_button")), Qt::LeftButton);
    QTRY_COMPARE(verdict(window)->text(), QStringLiteral("Best: \u2068Option 1\u2069"));
    QTest::mouseClick(empty->findChild<QToolButton *>(QStringLiteral("add_hed_button")), Qt::LeftButton);
    QTRY_COMPARE(verdict(window)->text(),
                 QStringLiteral("Tie: \u2068Option 1\u2069, \u2068Option 2\u2069 at 0"));
    // Removing an option counts at once, before its deletion runs.
    QTest::mouseClick(empty->options().at(0)->findChild<QToolButton *>(QStringLiteral("toolButton")),
                      Qt::LeftButton);
    QTRY_COMPARE(verdict(window)->text(), QStringLiteral("Best: \u2068Option 2\u2069"));

    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    tabs->setCurrentIndex(0);
    QTRY_COMPARE(verdict(window)->text(), QStringLiteral("Best: \u2068Model A\u2069 by 20"));
    laptop->setChanged(false);
    empty->setChanged(false);
    QVERIFY(QMetaObject::invokeMethod(&window, "closeTab", Q_ARG(int, 0)));
    QTRY_COMPARE(verdict(window)->text(), QStringLiteral("Best: \u2068Option 2\u2069"));
    QVERIFY(QMetaObject::invokeMethod(&window, "closeTab", Q_ARG(int, 0)));
    QTRY_COMPARE(verdict(window)->text(), QString());
}

// An importance change reaches every cell of its row, and each cell reports
// it; the analysis still runs once.
void TestLiveAnalysis::oneAnalysisPerEventLoopPass()
{
    MainWindow window;
    openFile(window, fixturePath(QStringLiteral("tie-and-dominated.xml")));
    QCoreApplication::processEvents();
    LiveAnalysis *analysis = live(window);
    const int before = analysis->refreshCount();
    TabElement *decision = window.currentDecision();
    QSignalSpy content(decision, &TabElement::contentChanged);
    sliderOf(decision->criteria().at(0))->setValue(4);
    decision->options().at(2)->ratings().at(0)->setValue(5);
    QVERIFY(content.count() >= 5);
    QCOMPARE(analysis->refreshCount(), before);
    QCoreApplication::processEvents();
    QCOMPARE(analysis->refreshCount(), before + 1);
    QCOMPARE(verdict(window)->text(), QStringLiteral("Best: \u2068Gamma\u2069 by 12"));
    QCoreApplication::processEvents();
    QCOMPARE(analysis->refreshCount(), before + 1);
}

// Dragging a slider changes its value at every step (tracking), and the
// verdict follows while the button is still held.
void TestLiveAnalysis::verdictFollowsSliderDrag()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    openFile(window, fixturePath(QStringLiteral("new-laptop.xml")));
    QTRY_COMPARE(verdict(window)->text(), QStringLiteral("Best: \u2068Model A\u2069 by 18"));
    QSlider *price = sliderOf(window.currentDecision()->criteria().at(0));
    QVERIFY(price->hasTracking());
    QCOMPARE(price->value(), 5);

    sendMouse(price, QEvent::MouseButtonPress, sliderHandleCentre(price, 5), Qt::LeftButton);
    QVERIFY(price->isSliderDown());
    const QStringList expected {QStringLiteral("Best: \u2068Model A\u2069 by 12"),
                                QStringLiteral("Best: \u2068Model A\u2069 by 6"),
                                QStringLiteral("Tie: \u2068Model A\u2069, \u2068Model B\u2069 at 6")};
    for (int value = 4; value >= 2; --value) {
        sendMouse(price, QEvent::MouseMove, sliderHandleCentre(price, value), Qt::LeftButton);
        QCOMPARE(price->value(), value);
        QCoreApplication::processEvents();
        QVERIFY(price->isSliderDown());
        QCOMPARE(verdict(window)->text(), expected.at(4 - value));
    }
    sendMouse(price, QEvent::MouseButtonRelease, sliderHandleCentre(price, 2), Qt::NoButton);
    QVERIFY(!price->isSliderDown());
}

void TestLiveAnalysis::dockHiddenOnFirstRunAndRemembered()
{
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QDockWidget *analysis = dock(window);
        QVERIFY(analysis);
        QCOMPARE(analysis->windowTitle(), QStringLiteral("Analysis"));
        QVERIFY(!analysis->isVisible());

        // F9, the window's standard popup and the verdict all show and hide it.
        QTest::keyClick(&window, Qt::Key_F9);
        QVERIFY(analysis->isVisible());
        QTest::keyClick(&window, Qt::Key_F9);
        QVERIFY(!analysis->isVisible());
        QScopedPointer<QMenu> popup(window.createPopupMenu());
        QVERIFY(popup->actions().contains(analysis->toggleViewAction()));
        QTest::mouseClick(verdict(window), Qt::LeftButton);
        QVERIFY(analysis->isVisible());
        QTest::mouseClick(verdict(window), Qt::LeftButton);
        QVERIFY(!analysis->isVisible());
        popup->actions().at(popup->actions().indexOf(analysis->toggleViewAction()))->trigger();
        QVERIFY(analysis->isVisible());
        window.addDockWidget(Qt::LeftDockWidgetArea, analysis);
        QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));
    }
    {
        // Only the window's own keys are stored.
        QSettings settings(QStringLiteral("Korvell"), QStringLiteral("Palvenor"));
        QCOMPARE(settings.allKeys(),
                 (QStringList {QStringLiteral("Palvenor/mainwindow/geometry"),
                               QStringLiteral("Palvenor/mainwindow/state")}));
    }
    MainWindow restored;
    restored.show();
    QVERIFY(QTest::qWaitForWindowExposed(&restored));
    QVERIFY(dock(restored)->isVisible());
    QCOMPARE(restored.dockWidgetArea(dock(restored)), Qt::LeftDockWidgetArea);
    // Shown by the saved state, the dock has its content from the start.
    auto *ranking = dock(restored)->findChild<QTreeWidget *>(QStringLiteral("analysis_ranking"));
    QVERIFY(ranking && ranking->isVisible());
}

void TestLiveAnalysis::dockShowsRankingAndChanges()
{
    MainWindow window;
    window.show();
    dock(window)->show();
    openFile(window, fixturePath(QStringLiteral("new-laptop.xml")));
    auto *ranking = dock(window)->findChild<QTreeWidget *>(QStringLiteral("analysis_ranking"));
    auto *changes = dock(window)->findChild<QTreeWidget *>(QStringLiteral("analysis_changes"));
    QTRY_COMPARE(rows(ranking),
                 (QStringList {QStringLiteral("1. \u2068Model A\u2069 | 18 | +18 | 98 %"),
                               QStringLiteral("2. \u2068Model B\u2069 | 0 | -18 | 2 %")}));
    QCOMPARE(rows(changes),
             (QStringList {
                     QStringLiteral("Importance of \u2068Price\u2069: 5 → 2 | Tie: \u2068Model A\u2069, "
                                    "\u2068Model B\u2069"),
                     QStringLiteral("Importance of \u2068Weight\u2069: 2 → 5 | Tie: \u2068Model A\u2069, "
                                    "\u2068Model B\u2069"),
                     QStringLiteral("\u2068Price\u2069 for \u2068Model A\u2069: 4 → 0 | \u2068Model B\u2069"),
                     QStringLiteral(
                             "\u2068Price\u2069 for \u2068Model B\u2069: -2 → 2 | \u2068Model B\u2069")}));

    // Live: Model B's Weight down to -5 turns the order of nothing but the gap.
    window.currentDecision()->options().at(1)->ratings().at(1)->setValue(-5);
    QTRY_COMPARE(rows(ranking, 3).at(1), QStringLiteral("2. \u2068Model B\u2069 | -20 | -38"));

    // Ranks with a tie: both first, the third after them.
    openFile(window, fixturePath(QStringLiteral("tie-and-dominated.xml")));
    QTRY_COMPARE(rows(ranking),
                 (QStringList {QStringLiteral("1. \u2068Alpha\u2069 | 8 | 0 | 43 %"),
                               QStringLiteral("1. \u2068Beta\u2069 | 8 | 0 | 45 %"),
                               QStringLiteral("3. \u2068Gamma\u2069 | 5 | -3 | 12 %")}));
}

// Edits of a decision whose dock is hidden do not touch the dock; showing
// the dock brings it up to date.
void TestLiveAnalysis::hiddenDockIsNotFilled()
{
    MainWindow window;
    window.show();
    openFile(window, fixturePath(QStringLiteral("new-laptop.xml")));
    QTRY_COMPARE(verdict(window)->text(), QStringLiteral("Best: \u2068Model A\u2069 by 18"));
    // A dock that was never shown has not even made its lists.
    QVERIFY(!dock(window)->findChild<QTreeWidget *>(QStringLiteral("analysis_ranking")));
    window.currentDecision()->options().at(0)->ratings().at(0)->setValue(5);
    QTRY_COMPARE(verdict(window)->text(), QStringLiteral("Best: \u2068Model A\u2069 by 23"));
    QTest::keyClick(&window, Qt::Key_F9);
    auto *ranking = dock(window)->findChild<QTreeWidget *>(QStringLiteral("analysis_ranking"));
    QVERIFY(ranking);
    QCOMPARE(rows(ranking, 3).first(), QStringLiteral("1. \u2068Model A\u2069 | 23 | +23"));

    // Hidden again, it is left as it was while the decision changes.
    QTest::keyClick(&window, Qt::Key_F9);
    QVERIFY(!dock(window)->isVisible());
    window.currentDecision()->options().at(0)->ratings().at(0)->setValue(4);
    QTRY_COMPARE(verdict(window)->text(), QStringLiteral("Best: \u2068Model A\u2069 by 18"));
    QCOMPARE(rows(ranking, 3).first(), QStringLiteral("1. \u2068Model A\u2069 | 23 | +23"));
    QTest::keyClick(&window, Qt::Key_F9);
    QCOMPARE(rows(ranking, 3).first(), QStringLiteral("1. \u2068Model A\u2069 | 18 | +18"));
}

// While one decision is edited the dock's columns only widen, so that the
// texts and the scroll bar stay put during a drag; another decision gets
// columns fitted to its own texts.
void TestLiveAnalysis::dockColumnsHoldWhileEditing()
{
    MainWindow window;
    window.show();
    dock(window)->show();
    openFile(window, fixturePath(QStringLiteral("new-laptop.xml")));
    auto *changes = dock(window)->findChild<QTreeWidget *>(QStringLiteral("analysis_changes"));
    QTRY_VERIFY(changes->topLevelItemCount() > 0);
    const QAbstractItemView *view = changes;

    RatingElement *cell = window.currentDecision()->options().at(0)->ratings().at(0);
    int width = changes->columnWidth(1);
    bool narrowerTexts = false;
    for (int value : {-5, -2, 0, 2, 5, 1, -5}) {
        cell->setValue(value);
        QCoreApplication::processEvents();
        QVERIFY2(changes->columnWidth(1) >= width, qPrintable(QString::number(value)));
        width = changes->columnWidth(1);
        narrowerTexts = narrowerTexts || view->sizeHintForColumn(1) < width;
    }
    QVERIFY(narrowerTexts);

    openFile(window, fixturePath(QStringLiteral("tie-and-dominated.xml")));
    QTRY_COMPARE(rows(dock(window)->findChild<QTreeWidget *>(QStringLiteral("analysis_ranking"))).size(), 3);
    // Fitted to its own texts, unless they are wider than the half of the
    // list that the winners may take when the changes need the rest.
    const int fit = qMax(view->sizeHintForColumn(1), changes->header()->sectionSizeHint(1));
    QVERIFY(changes->columnWidth(1) == fit ||
            (changes->columnWidth(1) < fit && changes->columnWidth(1) >= changes->viewport()->width() / 2));
}

// The winners of the nearest changes stay in view at the dock's first
// width, however long the titles: a long title loses its middle, and the
// item's tooltip has it whole.
void TestLiveAnalysis::dockShowsWinnersWhole_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("default titles") << QString();
    QTest::newRow("long title") << QStringLiteral(
            "A very long option title that goes on and on, well past any dock");
}

void TestLiveAnalysis::dockShowsWinnersWhole()
{
    QFETCH(QString, title);
    MainWindow window;
    window.resize(1000, 700);
    window.show();
    addDecision(window, QStringLiteral("Flat"));
    TabElement *decision = window.currentDecision();
    QVERIFY(QMetaObject::invokeMethod(decision, "addCriteria"));
    QVERIFY(QMetaObject::invokeMethod(decision, "addHeading"));
    QVERIFY(QMetaObject::invokeMethod(decision, "addHeading"));
    if (!title.isEmpty())
        decision->options().at(0)->setTitle(title);
    // Option 1 ahead by 1: one step of either rating ties them.
    decision->options().at(0)->ratings().at(0)->setValue(1);
    dock(window)->show();
    auto *changes = dock(window)->findChild<QTreeWidget *>(QStringLiteral("analysis_changes"));
    QTRY_VERIFY(changes->topLevelItemCount() > 0);
    QTRY_VERIFY(changes->viewport()->width() > 0);
    QCoreApplication::processEvents();

    const QAbstractItemView *view = changes;
    const int winnerRight = changes->header()->sectionViewportPosition(1) + changes->columnWidth(1);
    QVERIFY2(winnerRight <= changes->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(winnerRight).arg(changes->viewport()->width())));
    QVERIFY(changes->topLevelItem(0)->text(1).startsWith(QStringLiteral("Tie: ")));
    // Short winners are shown whole; long ones lose their middle where the
    // column is too narrow, once: the item holds the whole text.
    if (title.isEmpty())
        QVERIFY(changes->columnWidth(1) >= view->sizeHintForColumn(1));
    if (!title.isEmpty()) {
        bool elided = false;
        for (int i = 0; i < changes->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = changes->topLevelItem(i);
            QVERIFY(!item->text(0).contains(QChar(0x2026)));
            QVERIFY(!item->text(1).contains(QChar(0x2026)));
            if (item->text(0).contains(title) &&
                changes->fontMetrics().horizontalAdvance(item->text(0)) > changes->columnWidth(0)) {
                elided = true;
                QVERIFY(item->toolTip(0).contains(title));
            }
        }
        QVERIFY(elided);
        QVERIFY(changes->topLevelItem(0)->text(1).contains(title));
        QVERIFY(changes->topLevelItem(0)->toolTip(1).contains(title));
    }
}

// The chart's colours follow the criteria, not their places: removing one
// leaves the others' colours as they were.
void TestLiveAnalysis::chartKeepsColoursOfCriteria()
{
    MainWindow window;
    window.resize(1000, 700);
    window.show();
    addDecision(window, QStringLiteral("Flat"));
    TabElement *decision = window.currentDecision();
    QVERIFY(QMetaObject::invokeMethod(decision, "addHeading"));
    for (int c = 0; c < 3; ++c)
        QVERIFY(QMetaObject::invokeMethod(decision, "addCriteria"));
    for (int c = 0; c < 3; ++c)
        decision->criteria().at(c)->ratings().at(0)->setValue(c + 1);
    dock(window)->show();
    auto *chart = dock(window)->findChild<ContributionChart *>(QStringLiteral("analysis_chart"));
    const auto colours = [chart] {
        const QImage image = chart->grab().toImage();
        QList<int> shown;
        for (int c = 0; c < 3; ++c) {
            const QRgb colour = ContributionChart::criterionBrush(c).color().rgb() & 0xFFFFFF;
            bool found = false;
            for (int y = 0; y < image.height() && !found; ++y) {
                for (int x = 0; x < image.width() && !found; ++x)
                    found = (image.pixel(x, y) & 0xFFFFFF) == colour;
            }
            if (found)
                shown << c;
        }
        return shown;
    };
    QTRY_COMPARE(colours(), (QList<int> {0, 1, 2}));

    QTest::mouseClick(decision->criteria().at(0)->findChild<QToolButton *>(QStringLiteral("toolButton")),
                      Qt::LeftButton);
    QTRY_COMPARE(decision->criteria().size(), 2);
    QTRY_COMPARE(colours(), (QList<int> {1, 2}));
    decision->undoStack()->undo();
    QTRY_COMPARE(colours(), (QList<int> {0, 1, 2}));
}

// Without options the chart says so in one whole line: nothing of the text
// is cut off, descenders included.
void TestLiveAnalysis::chartSaysNothingToCompareWhole()
{
    const auto inkRows = [](const QImage &image) {
        const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
        int rows = 0;
        for (int y = 0; y < image.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < image.width() && !ink; ++x)
                ink = image.pixel(x, y) != background;
            rows += ink ? 1 : 0;
        }
        return rows;
    };
    // In pixels, which an image and the screen agree on.
    for (const int pixelSize : {12, 16, 27}) {
        ContributionChart chart;
        QFont font = chart.font();
        font.setPixelSize(pixelSize);
        chart.setFont(font);
        chart.setData({}, {}, {}, {}, {});
        chart.resize(400, chart.sizeHint().height());
        const QImage shown = chart.grab().toImage();

        // The same text where nothing can cut it off.
        QImage whole(400, 4 * chart.fontMetrics().height(), QImage::Format_RGB32);
        whole.fill(shown.pixel(shown.width() - 1, shown.height() - 1));
        QPainter painter(&whole);
        painter.setFont(chart.font());
        painter.setPen(chart.palette().color(QPalette::PlaceholderText));
        painter.drawText(whole.rect().adjusted(6, 6, -6, -6), Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("No options to compare."));
        painter.end();
        QCOMPARE(inkRows(shown), inkRows(whole));
    }
}

// Negative contributions stack left of zero, positive ones right of it, in
// the colours of their criteria.
void TestLiveAnalysis::chartDivergesAtZero()
{
    ContributionChart chart;
    // Price: +20 for A, -10 for B; Weight: -2 for A, +10 for B.
    chart.setData({QStringLiteral("Model A"), QStringLiteral("Model B")},
                  {QStringLiteral("Price"), QStringLiteral("Weight")}, {{20, -10}, {-2, 10}}, {18, 0}, {0});
    chart.resize(chart.sizeHint());
    const QImage image = chart.grab().toImage();
    const QRgb price = ContributionChart::criterionBrush(0).color().rgb();
    const QRgb weight = ContributionChart::criterionBrush(1).color().rgb();
    QVERIFY(price != weight);
    const int rowHeight = chart.fontMetrics().height() + 8;
    const int rowA = 6 + rowHeight / 2 + 1;
    const int rowB = rowA + rowHeight;
    const auto priceA = spanOf(image, rowA, price);
    const auto weightA = spanOf(image, rowA, weight);
    const auto priceB = spanOf(image, rowB, price);
    const auto weightB = spanOf(image, rowB, weight);
    QVERIFY(priceA.first >= 0 && weightA.first >= 0 && priceB.first >= 0 && weightB.first >= 0);
    QVERIFY(weightA.second < priceA.first); // A: -2 left of +20
    QVERIFY(priceB.second < weightB.first); // B: -10 left of +10
    // One scale for all bars: 20 is twice 10, and B's halves are equal.
    QVERIFY(qAbs((priceA.second - priceA.first) - 2 * (weightB.second - weightB.first)) <= 3);
    QVERIFY(qAbs((priceB.second - priceB.first) - (weightB.second - weightB.first)) <= 2);
    // Zero lines up: A's positive stack starts where B's does.
    QVERIFY(qAbs(priceA.first - weightB.first) <= 2);
}

using Contributions = QVector<QVector<int>>;

// A value that leaves the axis where it was repaints the bars it changed
// and no more; one that moves the axis repaints the chart. Either way, what
// is on the screen is what a whole new paint gives.
void TestLiveAnalysis::chartRepaintsWhatChanged_data()
{
    QTest::addColumn<Contributions>("contributions");
    QTest::addColumn<QVector<int>>("best");
    QTest::addColumn<QVector<int>>("rows"); // the rows painted again; empty: all

    // Before: Price {20, -10, 5}, Weight {-2, 10, 0}; A is best with 18.
    QTest::newRow("one bar") << Contributions {{20, -10, 8}, {-2, 10, 0}} << QVector<int> {0}
                             << QVector<int> {2};
    QTest::newRow("another best") << Contributions {{20, -10, 19}, {-2, 10, 0}} << QVector<int> {2}
                                  << QVector<int> {0, 2};
    QTest::newRow("longer negative stack")
            << Contributions {{20, -12, 5}, {-2, 10, 0}} << QVector<int> {0} << QVector<int> {};
    QTest::newRow("longer positive stack")
            << Contributions {{20, -10, 5}, {-2, 10, 16}} << QVector<int> {2} << QVector<int> {};
    QTest::newRow("nothing") << Contributions {{20, -10, 5}, {-2, 10, 0}} << QVector<int> {0}
                             << QVector<int> {-1};
    // The axis holds while the same decision is edited: shorter stacks at
    // either end move nothing else.
    QTest::newRow("shorter negative stack")
            << Contributions {{20, -4, 5}, {-2, 10, 0}} << QVector<int> {0} << QVector<int> {1};
    QTest::newRow("shorter positive stack")
            << Contributions {{8, -10, 5}, {-2, 10, 0}} << QVector<int> {0} << QVector<int> {0};
}

void TestLiveAnalysis::chartRepaintsWhatChanged()
{
    QFETCH(Contributions, contributions);
    QFETCH(QVector<int>, best);
    QFETCH(QVector<int>, rows);

    const QStringList options {QStringLiteral("Model A"), QStringLiteral("Model B"),
                               QStringLiteral("Model C")};
    const QStringList criteria {QStringLiteral("Price"), QStringLiteral("Weight")};
    const auto scores = [](const Contributions &values) {
        QVector<int> sums(values.first().size());
        for (const QVector<int> &row : values) {
            for (int o = 0; o < row.size(); ++o)
                sums[o] += row.at(o);
        }
        return sums;
    };
    ContributionChart chart;
    const Contributions before {{20, -10, 5}, {-2, 10, 0}};
    chart.setData(options, criteria, before, scores(before), {0});
    chart.resize(chart.sizeHint());
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCoreApplication::processEvents();

    struct PaintLog : QObject
    {
        QRegion painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent *>(event)->region();
            return false;
        }
    } log;
    chart.installEventFilter(&log);
    chart.setData(options, criteria, contributions, scores(contributions), best);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    const int rowHeight = chart.fontMetrics().height() + 8;
    if (rows.isEmpty()) {
        QCOMPARE(log.painted, QRegion(chart.rect()));
    } else {
        QRegion expected;
        for (int o : rows) {
            if (o >= 0)
                expected += QRect(0, 6 + o * rowHeight, chart.width(), rowHeight);
        }
        QCOMPARE(log.painted, expected);
    }
    const QImage onScreen =
            chart.screen()->grabWindow(chart.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen, fresh);
}

// The axis that held while one decision was edited is fitted anew for
// another decision (other titles).
void TestLiveAnalysis::chartAxisHoldsForOneDecision()
{
    const QStringList options {QStringLiteral("Model A"), QStringLiteral("Model B")};
    const QStringList renamed {QStringLiteral("Model A"), QStringLiteral("Model C")};
    const QStringList criteria {QStringLiteral("Price"), QStringLiteral("Weight")};
    const QVector<QVector<int>> wide {{20, -10}, {-2, 10}};
    const QVector<QVector<int>> narrow {{4, -2}, {-2, 2}};
    const auto picture = [&](const QVector<QPair<QStringList, QVector<QVector<int>>>> &steps) {
        ContributionChart chart;
        chart.resize(400, 200);
        for (const auto &step : steps) {
            QVector<int> scores {0, 0};
            for (const QVector<int> &row : step.second) {
                scores[0] += row.at(0);
                scores[1] += row.at(1);
            }
            chart.setData(step.first, criteria, step.second, scores, {0});
        }
        return chart.grab().toImage();
    };
    const QImage fitted = picture({{renamed, narrow}});
    QVERIFY(picture({{options, wide}, {options, narrow}}) != picture({{options, narrow}}));
    QCOMPARE(picture({{options, wide}, {renamed, narrow}}), fitted);
}

// The dock's lists paint their text themselves, measured once; what they
// paint is what the style paints.
void TestLiveAnalysis::listTextPaintsAsTheStyleDoes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("dark");
    // Painted first at this width and weight, so that what the delegate kept
    // from then must not show now (width 0: painted once).
    QTest::addColumn<int>("widthBefore");
    QTest::addColumn<bool>("boldBefore");
    QTest::newRow("plain") << 420 << false << false << false << false << 0 << false;
    QTest::newRow("bold") << 420 << true << false << false << false << 0 << false;
    QTest::newRow("too narrow, elided") << 150 << false << false << false << false << 0 << false;
    QTest::newRow("current item with focus") << 420 << false << true << false << false << 0 << false;
    QTest::newRow("right to left") << 420 << false << false << true << false << 0 << false;
    QTest::newRow("dark palette, focus") << 300 << true << true << false << true << 0 << false;
    QTest::newRow("bold, then plain and narrower") << 150 << false << false << false << false << 420 << true;
    QTest::newRow("elided, then narrower") << 130 << true << false << false << false << 170 << true;
    QTest::newRow("elided, then wider") << 170 << false << false << false << false << 130 << false;
}

void TestLiveAnalysis::listTextPaintsAsTheStyleDoes()
{
    QFETCH(int, width);
    QFETCH(bool, bold);
    QFETCH(bool, focus);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, dark);
    QFETCH(int, widthBefore);
    QFETCH(bool, boldBefore);

    bool focused = false;
    const auto picture = [&](bool ours) {
        QTreeWidget list;
        list.setHeaderLabels({QStringLiteral("Nearest change"), QStringLiteral("Score")});
        list.setRootIsDecorated(false);
        list.setSelectionMode(QAbstractItemView::NoSelection);
        list.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        if (dark) {
            QPalette palette = list.palette();
            palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
            palette.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
            palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
            list.setPalette(palette);
        }
        if (ours)
            list.setItemDelegate(new PlainTextDelegate(&list));
        for (const QString &text :
             {QStringLiteral("Importance of Price: 5 → 2"), QStringLiteral("Ünicöde € for Model A: -2 → 1"),
              QStringLiteral("Price for a very long option title indeed: 4 → 0")}) {
            auto *item = new QTreeWidgetItem(&list, {text, QStringLiteral("-17")});
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            if (bold) {
                QFont font = item->font(0);
                font.setBold(true);
                item->setFont(0, font);
                item->setFont(1, font);
            }
        }
        const auto setBold = [&list](bool on) {
            for (int i = 0; i < list.topLevelItemCount(); ++i) {
                QTreeWidgetItem *item = list.topLevelItem(i);
                QFont font = item->font(0);
                font.setBold(on);
                item->setFont(0, font);
                item->setFont(1, font);
            }
        };
        if (widthBefore > 0) {
            setBold(boldBefore);
            list.resize(widthBefore, 160);
            list.setColumnWidth(0, widthBefore - 80);
            list.grab();
            setBold(bold);
        }
        list.resize(width, 160);
        list.setColumnWidth(0, width - 80);
        if (focus) {
            list.setCurrentItem(list.topLevelItem(1));
            list.show();
            list.activateWindow();
            focused = QTest::qWaitForWindowActive(&list);
            list.setFocus(Qt::TabFocusReason);
        }
        focused = list.hasFocus();
        return list.grab().toImage();
    };
    const QImage ours = picture(true);
    QCOMPARE(ours, picture(false));
    QCOMPARE(focused, focus);
}

void TestLiveAnalysis::toolTips_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind"); // option, cell or criterion
    QTest::addColumn<int>("criterion");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("lines");

    const QString laptop = QStringLiteral("new-laptop.xml");
    const QString tie = QStringLiteral("tie-and-dominated.xml");
    const QString howSure =
            QStringLiteral(" of the tables where each rating and importance may be one step off.");
    QTest::newRow("best option") << laptop << "option" << -1 << 0
                                 << QStringList {QStringLiteral("\u2068Model A\u2069: score 18, rank 1 of 2"),
                                                 QStringLiteral("Best; leads the next option by 18."),
                                                 QStringLiteral("\u2068Model A\u2069 is best in 98 %") +
                                                         howSure};
    QTest::newRow("option behind")
            << laptop << "option" << -1 << 1
            << QStringList {QStringLiteral("\u2068Model B\u2069: score 0, rank 2 of 2"),
                            QStringLiteral("18 behind the best option (\u2068Model A\u2069)."),
                            QStringLiteral("\u2068Model B\u2069 is best in 2 %") + howSure};
    QTest::newRow("tied option") << tie << "option" << -1 << 1
                                 << QStringList {QStringLiteral("\u2068Beta\u2069: score 8, rank 1 of 3"),
                                                 QStringLiteral("Tied for best with \u2068Alpha\u2069."),
                                                 QStringLiteral("\u2068Beta\u2069 is best in 45 %") +
                                                         howSure};
    QTest::newRow("dominated option")
            << tie << "option" << -1 << 2
            << QStringList {
                       QStringLiteral("\u2068Gamma\u2069: score 5, rank 3 of 3"),
                       QStringLiteral("3 behind the best option (\u2068Alpha\u2069, \u2068Beta\u2069)."),
                       QStringLiteral(
                               "Dominated by \u2068Alpha\u2069: rated at least as high on every criterion "
                               "and higher on one."),
                       QStringLiteral("\u2068Gamma\u2069 is best in 12 %") + howSure};
    QTest::newRow("cell that turns it")
            << laptop << "cell" << 0 << 1
            << QStringList {QStringLiteral("Contribution: 5 × -2 = -10"),
                            QStringLiteral("At 2, the best option would be \u2068Model B\u2069.")};
    QTest::newRow("cell that ties") << tie << "cell" << 0 << 2
                                    << QStringList {
                                               QStringLiteral("Contribution: 3 × 1 = 3"),
                                               QStringLiteral("At 2, \u2068Alpha\u2069, \u2068Beta\u2069, "
                                                              "\u2068Gamma\u2069 would tie for best.")};
    QTest::newRow("cell that cannot")
            << laptop << "cell" << 1 << 0
            << QStringList {QStringLiteral("Contribution: 2 × -1 = -2"),
                            QStringLiteral("No rating here changes the best option.")};
    QTest::newRow("importance") << laptop << "criterion" << 0 << -1
                                << QStringList {
                                           QStringLiteral("Importance 5 of 7 in total: 71% of the weight."),
                                           QStringLiteral("Importances from 3 to 5 keep the best option.")};
    // A single importance is said as one, and what a tie keeps is the tie.
    QTest::newRow("importance in a tie")
            << tie << "criterion" << 1 << -1
            << QStringList {QStringLiteral("Importance 2 of 5 in total: 40% of the weight."),
                            QStringLiteral("Only an importance of 2 keeps this tie.")};
    QTest::newRow("importance with no room")
            << QStringLiteral("narrow-lead.xml") << "criterion" << 0 << -1
            << QStringList {QStringLiteral("Importance 3 of 6 in total: 50% of the weight."),
                            QStringLiteral("Only an importance of 3 keeps the best option.")};
}

void TestLiveAnalysis::toolTips()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(int, criterion);
    QFETCH(int, option);
    QFETCH(QStringList, lines);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    openFile(window, fixturePath(file));
    TabElement *decision = window.currentDecision();
    QWidget *target = nullptr;
    if (kind == QLatin1String("option")) {
        target = decision->options().at(option)->findChild<QLabel *>(QStringLiteral("title_label"));
    } else if (kind == QLatin1String("criterion")) {
        target = sliderOf(decision->criteria().at(criterion));
    } else {
        // Cells of an option are listed criterion by criterion.
        target = sliderOf(decision->options().at(option)->ratings().at(criterion));
    }
    QVERIFY(target);
    // An option's confidence comes from another thread, a moment later.
    QTRY_COMPARE(toolTipOf(target), lines.join(QLatin1Char('\n')));
    // Up to date at once after an edit, before the event loop runs.
    sliderOf(decision->criteria().at(0))->setValue(1);
    QVERIFY(toolTipOf(target) != lines.join(QLatin1Char('\n')));
}

void TestLiveAnalysis::toolTipsFollowRemovals_data()
{
    QTest::addColumn<QString>("removals"); // "-cN" / "-oN" / "undo", in order

    QTest::newRow("middle option removed") << "-o1";
    QTest::newRow("first criterion removed") << "-c0";
    QTest::newRow("both, then one undone") << "-o1 -c0 undo";
    QTest::newRow("first option removed twice") << "-o0 -o0";
}

void TestLiveAnalysis::toolTipsFollowRemovals()
{
    QFETCH(QString, removals);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    addDecision(window, QStringLiteral("Removals"));
    TabElement *decision = window.currentDecision();
    auto *addCriterion = decision->findChild<QToolButton *>(QStringLiteral("add_crit_button"));
    auto *addOption = decision->findChild<QToolButton *>(QStringLiteral("add_hed_button"));
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(addCriterion, Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(addOption, Qt::LeftButton);
    // Importance c + 1 and rating o - c make every cell's contribution its own.
    for (int c = 0; c < 3; ++c) {
        sliderOf(decision->criteria().at(c))->setValue(c + 1);
        for (int o = 0; o < 4; ++o)
            sliderOf(decision->criteria().at(c)->ratings().at(o))->setValue(o - c);
    }

    for (const QString &step : removals.split(QLatin1Char(' '))) {
        if (step == QLatin1String("undo"))
            decision->undoStack()->undo();
        else if (step.startsWith(QLatin1String("-c")))
            QTest::mouseClick(decision->criteria()
                                      .at(step.mid(2).toInt())
                                      ->findChild<QToolButton *>(QStringLiteral("toolButton")),
                              Qt::LeftButton);
        else
            QTest::mouseClick(decision->options()
                                      .at(step.mid(2).toInt())
                                      ->findChild<QToolButton *>(QStringLiteral("toolButton")),
                              Qt::LeftButton);
        runDeferredDeletes();
    }

    // Each tip is the one of the criterion and the option the control
    // belongs to, wherever they now stand in the table.
    const QList<CriteriaElement *> criteria = decision->criteria();
    const QList<HeadElement *> options = decision->options();
    for (int c = 0; c < criteria.size(); ++c) {
        const int importance = criteria.at(c)->value();
        QVERIFY(toolTipOf(sliderOf(criteria.at(c)))
                        .startsWith(QStringLiteral("Importance %1 of").arg(importance)));
        for (int o = 0; o < options.size(); ++o) {
            RatingElement *cell = criteria.at(c)->ratings().at(o);
            const int rating = cell->value();
            QCOMPARE(rating, options.at(o)->tableId() - criteria.at(c)->tableId());
            QCOMPARE(toolTipOf(sliderOf(cell)).section(QLatin1Char('\n'), 0, 0),
                     QStringLiteral("Contribution: %1 × %2 = %3")
                             .arg(importance)
                             .arg(rating)
                             .arg(importance * rating));
        }
    }
    for (int o = 0; o < options.size(); ++o) {
        QLabel *title = options.at(o)->findChild<QLabel *>(QStringLiteral("title_label"));
        QVERIFY(toolTipOf(title).startsWith(
                QStringLiteral("\u2068%1\u2069: score").arg(options.at(o)->title())));
    }
}

// A slider drag on a large decision: every step shows "…" at once and the
// figures of the latest step come later, from another thread, while the
// window's event loop keeps turning.
void TestLiveAnalysis::confidenceComesWithoutBlocking()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("large.xml"));
    bool written = false;
    const QString xml = DecisionWriter::write(sizedDecision(50, 50), &written);
    QVERIFY(written);
    QVERIFY(writeBytes(path, xml.toUtf8()));

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    dock(window)->show();
    openFile(window, path);
    auto *ranking = dock(window)->findChild<QTreeWidget *>(QStringLiteral("analysis_ranking"));
    QTRY_COMPARE(ranking->topLevelItemCount(), 50);
    QTRY_VERIFY(live(window)->confidence().has_value());

    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, &ticker, [&ticks] { ++ticks; });
    ticker.start(1);

    CriteriaElement *criterion = window.currentDecision()->criteria().at(0);
    QSlider *slider = sliderOf(criterion);
    const int start = slider->value();
    sendMouse(slider, QEvent::MouseButtonPress, sliderHandleCentre(slider, start), Qt::LeftButton);
    QVERIFY(slider->isSliderDown());
    for (int value : {start + 1 > 5 ? start - 1 : start + 1, start, 5, 3, 1, 2}) {
        sendMouse(slider, QEvent::MouseMove, sliderHandleCentre(slider, value), Qt::LeftButton);
        QCOMPARE(slider->value(), value);
        // The analysis of this step, without a turn of the event loop: the
        // figures cannot be there yet unless the window computed them.
        live(window)->refresh();
        QVERIFY(!live(window)->confidence());
        for (int i = 0; i < ranking->topLevelItemCount(); ++i)
            QCOMPARE(ranking->topLevelItem(i)->text(3), QStringLiteral("\u2026"));
        QCoreApplication::processEvents();
    }
    sendMouse(slider, QEvent::MouseButtonRelease, sliderHandleCentre(slider, 2), Qt::NoButton);
    ticks = 0;
    live(window)->refresh();
    QTRY_VERIFY_WITH_TIMEOUT(live(window)->confidence().has_value(), 20000);
    QVERIFY(ticks > 0);

    // The figures of the table as it is now, worked out as the report tool
    // works them out, in every row.
    DecisionSnapshot now = sizedDecision(50, 50);
    now.criteria[0].importance = 2;
    const DecisionConfidence expected = *decisionConfidence(now);
    QCOMPARE(live(window)->confidence()->confidence, expected.confidence);
    double shown = 0;
    for (int i = 0; i < ranking->topLevelItemCount(); ++i) {
        const QString text = ranking->topLevelItem(i)->text(3);
        QVERIFY2(text.endsWith(QLatin1String(" %")), qPrintable(text));
        int o = 0;
        while (o < 50 &&
               !ranking->topLevelItem(i)->text(0).endsWith(
                       QStringLiteral("\u2068Option %1\u2069").arg(o + 1)))
            ++o;
        QVERIFY(o < 50);
        QCOMPARE(text, AnalysisReport::percentage(expected.confidence.at(o)));
        shown += expected.confidence.at(o);
    }
    QVERIFY(qAbs(shown - 1) < 1e-9);
}

void TestLiveAnalysis::verdictTipSaysHowSure_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("sentences");
    QTest::newRow("one best") << QStringLiteral("new-laptop.xml")
                              << QStringList {QStringLiteral(
                                         "\u2068Model A\u2069 is best in 98 % of the tables "
                                         "where each rating and importance may be one step off.")};
    QTest::newRow("tie") << QStringLiteral("tie-and-dominated.xml")
                         << QStringList {
                                    QStringLiteral("\u2068Alpha\u2069 is best in 43 % of the tables where "
                                                   "each rating and importance may be one step off."),
                                    QStringLiteral("\u2068Beta\u2069 is best in 45 % of the tables where "
                                                   "each rating and importance may be one step off.")};
}

// The verdict's own text stays as it is; its tooltip says how sure it is
// once the figures are in, and that they are on their way until then.
void TestLiveAnalysis::verdictTipSaysHowSure()
{
    QFETCH(QString, file);
    QFETCH(QStringList, sentences);
    MainWindow window;
    window.show();
    openFile(window, fixturePath(file));
    const QString general = QStringLiteral(
            "The best option of this decision and its lead. Click to show or hide the analysis (F9).");
    const QString tip = (QStringList {general} + sentences).join(QLatin1Char('\n'));
    QTRY_COMPARE(verdict(window)->toolTip(), tip);
    const QString text = verdict(window)->text();
    QVERIFY(text.startsWith(QLatin1String("Best: ")) || text.startsWith(QLatin1String("Tie: ")));

    QSlider *slider = sliderOf(window.currentDecision()->criteria().at(0));
    const int value = slider->value();
    slider->setValue(value == 1 ? 2 : 1);
    live(window)->refresh();
    QCOMPARE(verdict(window)->toolTip(),
             general + QStringLiteral("\nHow sure this is: still being worked out."));
    slider->setValue(value);
    QTRY_COMPARE(verdict(window)->toolTip(), tip);
    QCOMPARE(verdict(window)->text(), text);
}

QTEST_MAIN(TestLiveAnalysis)
#include "tst_liveanalysis.moc"

void TestLiveAnalysis::verdictUsesTheRoomItHas_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("whole");

    // The test screen is 800 wide; the notice takes about half of it.
    const QStringList tie = {QStringLiteral("Illertissen"), QStringLiteral("Lilienthal"),
                             QStringLiteral("Ilfeld"), QStringLiteral("Lillestrøm")};
    QTest::newRow("wide window, short names: whole") << 790 << QStringList {"Ilk", "Lil"} << true;
    QTest::newRow("wide window, four names: what fits") << 790 << tie << false;
    QTest::newRow("narrow window: what fits") << 560 << tie << false;
}

// The verdict is shortened only when the status bar has no room for it
// beside the notice, never to a fixed number of characters; the notice
// keeps its room.
void TestLiveAnalysis::verdictUsesTheRoomItHas()
{
    QFETCH(int, width);
    QFETCH(QStringList, names);
    QFETCH(bool, whole);

    MainWindow window;
    window.resize(width, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TabElement *decision = addDecision(window, QStringLiteral("Flat"));
    addCriterion(decision);
    // Options tied at 0.
    for (const QString &name : names) {
        addOption(decision);
        decision->options().constLast()->setTitle(name);
    }
    const DecisionSnapshot snapshot = decision->snapshot();
    const QString text = AnalysisReport::verdict(snapshot, analyseDecision(snapshot));
    QTRY_VERIFY(verdict(window)->text().startsWith(QLatin1String("Tie")));
    QCoreApplication::processEvents();
    if (whole) {
        QCOMPARE(verdict(window)->text(), text);
    } else if (verdict(window)->text() != text || QT_VERSION < QT_VERSION_CHECK(6, 0, 0)) {
        // Qt 6 lays the status bar out with a little more room, where the
        // same names may fit whole.
        QVERIFY(verdict(window)->text().contains(QChar(0x2026)));
        QVERIFY(verdict(window)->toolTip().contains(text));
    }
    // Beside the notice, which keeps its room, and inside the window.
    const QWidget *notice = window.statusBar()->findChild<QLabel *>(QStringLiteral("notice_label"));
    QTRY_VERIFY(notice->width() >= notice->sizeHint().width());
    QVERIFY(verdict(window)->geometry().left() > notice->geometry().right());
    QVERIFY(verdict(window)->geometry().right() < window.statusBar()->width());
    QVERIFY(verdict(window)->fontMetrics().horizontalAdvance(verdict(window)->text()) <=
            verdict(window)->contentsRect().width());
    // Shortened only as far as it must: little room is left unused.
    if (verdict(window)->text() != text) {
        const int unused = window.statusBar()->width() - notice->width() - verdict(window)->width();
        QVERIFY2(unused < 12 * verdict(window)->fontMetrics().averageCharWidth(),
                 qPrintable(QString::number(unused)));
    }
}

void TestLiveAnalysis::dockOpensWideEnoughForNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("whole");

    // The test screen is 800 wide.
    QTest::newRow("names that fit: whole")
            << QStringList {QStringLiteral("Südfeld"), QStringLiteral("Altbau")} << true;
    QTest::newRow("long names: a share of the window")
            << QStringList {QStringLiteral("Neubaugebiet Südfeld mit Garten und Garage am Stadtrand"),
                            QStringLiteral("Gleichstand am Stadtpark (Berlin)")}
            << false;
}

// The first time it shows a ranking, the dock is as wide as its names need,
// as far as the window allows; each name is elided once, in the middle, to
// the column's width. A width the person gives the dock afterwards stays.
void TestLiveAnalysis::dockOpensWideEnoughForNames()
{
    QFETCH(QStringList, names);
    QFETCH(bool, whole);

    MainWindow window;
    window.resize(790, 580);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TabElement *decision = addDecision(window, QStringLiteral("Wohnung"));
    addCriterion(decision);
    addOption(decision);
    addOption(decision);
    decision->options().at(0)->setTitle(names.at(0));
    decision->options().at(1)->setTitle(names.at(1));
    decision->options().at(0)->ratings().at(0)->setValue(2);
    QTest::keyClick(&window, Qt::Key_F9);
    auto *ranking = dock(window)->findChild<QTreeWidget *>(QStringLiteral("analysis_ranking"));
    QTRY_COMPARE(ranking->topLevelItemCount(), 2);
    QCoreApplication::processEvents();
    QTRY_VERIFY(ranking->viewport()->width() > 0);
    const QAbstractItemView *view = ranking;
    // The items hold the whole names; the column shows them whole, or
    // elided once to its real width.
    QCOMPARE(ranking->topLevelItem(0)->text(0), QStringLiteral("1. \u2068%1\u2069").arg(names.at(0)));
    // As wide as the names need within a share of the window, or as the
    // dock opens anyway.
    const int wanted = qMin(live(window)->dock()->rankingWidth(), window.width() * 45 / 100);
    QTRY_VERIFY(dock(window)->width() >= wanted);
    QVERIFY(dock(window)->width() <= qMax(wanted, dock(window)->sizeHint().width()));
    if (whole) {
        QTRY_VERIFY2(ranking->columnWidth(0) >= view->sizeHintForColumn(0),
                     qPrintable(QStringLiteral("%1 < %2")
                                        .arg(ranking->columnWidth(0))
                                        .arg(view->sizeHintForColumn(0))));
    } else {
        // Elided once, in the middle: the rank and the end of the name show.
        const QString shown = ranking->fontMetrics().elidedText(ranking->topLevelItem(0)->text(0),
                                                                Qt::ElideMiddle, ranking->columnWidth(0) - 8);
        QVERIFY(shown.startsWith(QLatin1String("1. ")));
        QVERIFY(shown.count(QChar(0x2026)) == 1);
        QVERIFY(ranking->columnWidth(0) < view->sizeHintForColumn(0));
        QVERIFY(ranking->columnWidth(0) > ranking->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 12);
    }
    // The winner keeps its place in the list's picture: rank first, the
    // end of its name last.
    QVERIFY(!ranking->topLevelItem(0)->text(0).contains(QChar(0x2026)));

    // Narrowed by the person, hidden and shown again: it stays narrow.
    const int narrow = dock(window)->minimumSizeHint().width() + 4;
    window.resizeDocks({dock(window)}, {narrow}, Qt::Horizontal);
    QTRY_VERIFY(qAbs(dock(window)->width() - narrow) < 10);
    const int narrowed = dock(window)->width();
    QTest::keyClick(&window, Qt::Key_F9);
    QTest::keyClick(&window, Qt::Key_F9);
    decision->options().at(1)->ratings().at(0)->setValue(3);
    QTRY_COMPARE(ranking->topLevelItem(0)->text(0), QStringLiteral("1. \u2068%1\u2069").arg(names.at(1)));
    QCoreApplication::processEvents();
    QCOMPARE(dock(window)->width(), narrowed);
}

// The best option's title is written bold; it is measured so, and shown
// whole where a regular title of its length would be.
void TestLiveAnalysis::chartFitsTheBoldWinner()
{
    ContributionChart chart;
    const QString winner = QStringLiteral("Entwicklungsmöglichkeiten");
    chart.setData({QStringLiteral("Rest"), winner}, {QStringLiteral("Price")}, {{1, 3}}, {1, 3}, {1}, {0});
    chart.resize(chart.sizeHint());
    QFont bold = chart.font();
    bold.setBold(true);
    const int advance = QFontMetrics(bold).horizontalAdvance(winner);
    QVERIFY(chart.sizeHint().width() > advance);
    const QImage image = chart.grab().toImage();
    // The winner's row: the second of the bars, each a line of text plus 8
    // high, below the margin.
    const int rowHeight = chart.fontMetrics().height() + 8;
    const QRgb text = chart.palette().color(QPalette::WindowText).rgb();
    // The zero line runs through both rows in the text's colour.
    int zeroX = -1;
    for (int x = 0; x < image.width() && zeroX < 0; ++x) {
        bool line = true;
        for (int y = 6 + 2; y < 6 + 2 * rowHeight - 2 && line; ++y)
            line = (image.pixel(x, y) & 0xFFFFFF) == (text & 0xFFFFFF);
        if (line)
            zeroX = x;
    }
    QVERIFY(zeroX > 0);
    int first = -1;
    int last = -1;
    for (int y = 6 + rowHeight; y < 6 + 2 * rowHeight; ++y) {
        for (int x = 0; x < zeroX - 1; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                first = first < 0 ? x : qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    QVERIFY(first >= 0);
    // Whole, not elided: as wide as the bold title, give or take the
    // glyphs' own edges.
    QVERIFY2(last - first + 1 >= advance - 4,
             qPrintable(QStringLiteral("%1 of %2").arg(last - first + 1).arg(advance)));
}

void TestLiveAnalysis::chartKeepsMarkersApart_data()
{
    QTest::addColumn<QVector<int>>("scores");

    QTest::newRow("all zero") << QVector<int> {0, 0};
    QTest::newRow("the longest bar's score") << QVector<int> {6, 2};
}

// Each score's marker stands clear of the titles and of the numbers beside
// it, also when every score is 0 and all markers stand on the axis.
void TestLiveAnalysis::chartKeepsMarkersApart()
{
    QFETCH(QVector<int>, scores);

    ContributionChart chart;
    chart.setData({QStringLiteral("Wohnung"), QStringLiteral("Haus")}, {QStringLiteral("Miete")}, {scores},
                  scores, {0}, {0});
    chart.resize(chart.sizeHint());
    const QImage image = chart.grab().toImage();
    const int rowHeight = chart.fontMetrics().height() + 8;
    // Text and markers: dark and grey, unlike the bars' colours.
    const auto dark = [](QRgb pixel) {
        const QColor colour(pixel);
        return colour.value() < 140 && colour.saturation() < 60;
    };
    // The first row's text, column by column: the middle of the row, below
    // the marker's triangle at its top.
    QVector<bool> ink(image.width());
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 6 + rowHeight / 2 - 3; y < 6 + rowHeight / 2 + 3 && !ink[x]; ++y)
            ink[x] = dark(image.pixel(x, y));
    }
    // The marker: the ink of the triangle at the top edge of the row.
    int markerLeft = -1;
    int markerRight = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 6 + 1; y < 6 + 4; ++y) {
            if (dark(image.pixel(x, y))) {
                markerLeft = markerLeft < 0 ? x : markerLeft;
                markerRight = x;
            }
        }
    }
    QVERIFY(markerLeft > 0);
    // Blank columns on either side of it before the title and the number.
    const auto blankRun = [&](int from, int step) {
        int run = 0;
        for (int x = from; x >= 0 && x < image.width() && !ink[x]; x += step)
            ++run;
        return run;
    };
    const int beforeNumber = blankRun(markerRight + 1, 1);
    QVERIFY2(beforeNumber >= 2 && markerRight + 1 + beforeNumber < image.width(),
             qPrintable(QString::number(beforeNumber)));
    if (scores.first() == 0)
        QVERIFY2(blankRun(markerLeft - 1, -1) >= 2,
                 qPrintable(QString::number(blankRun(markerLeft - 1, -1))));
}
