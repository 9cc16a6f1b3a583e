#include "paintrequestsink.h"
#include "tabelement.h"
#include "testsupport.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Counts the paint requests (UpdateLater) delivered to widgets inside an area
// and elsewhere while it is installed on the application.
class RequestCounter : public QObject
{
public:
    explicit RequestCounter(QWidget *area)
        : m_area(area)
    {
        qApp->installEventFilter(this);
    }
    ~RequestCounter() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateLater && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget == m_area || m_area->isAncestorOf(widget))
                ++inside;
            else
                ++outside;
        }
        return false;
    }

    int inside = 0;
    int outside = 0;

private:
    QWidget *m_area;
};

// The paint requests still pending for widgets inside area (and elsewhere),
// which are delivered and so used up by counting them.
QPair<int, int> pendingRequests(QWidget *area)
{
    RequestCounter counter(area);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    return {counter.inside, counter.outside};
}

// Counts the paint events of one widget.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

} // namespace

class TestPaintRequestSink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shownWidgetsAskToBePainted_data();
    void shownWidgetsAskToBePainted();
    void hiddenAreaIsLeftAlone();
    void newCellsOfADecisionLeaveNoRequests_data();
    void newCellsOfADecisionLeaveNoRequests();
};

void TestPaintRequestSink::initTestCase()
{
    useThrowawaySettings();
}

void TestPaintRequestSink::shownWidgetsAskToBePainted_data()
{
    QTest::addColumn<bool>("atOnce");
    QTest::addColumn<int>("pendingInside");
    // Without the sink, every widget that was shown asks on its own, and each
    // request makes Qt walk over all of the widget's siblings.
    QTest::newRow("one request per shown widget") << false << 50;
    QTest::newRow("painted at once") << true << 0;
}

void TestPaintRequestSink::shownWidgetsAskToBePainted()
{
    QFETCH(bool, atOnce);
    QFETCH(int, pendingInside);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *area = new QWidget(&window);
    area->setMinimumSize(100, 100);
    auto *elsewhere = new QWidget(&window);
    layout->addWidget(area);
    layout->addWidget(elsewhere);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    pendingRequests(area);

    for (int i = 0; i < 50; ++i) {
        auto *child = new QWidget(area);
        child->setGeometry(i, i, 10, 10);
        child->show();
    }
    auto *sibling = new QWidget(elsewhere);
    sibling->show();

    auto *areaPaints = new PaintCounter;
    area->installEventFilter(areaPaints);
    if (atOnce)
        PaintRequestSink::paintAtOnce(area);
    const QPair<int, int> pending = pendingRequests(area);
    QCOMPARE(pending.first, pendingInside);
    // Widgets elsewhere are painted as usual: their request was delivered
    // already, or is still there.
    if (!atOnce)
        QCOMPARE(pending.second, 1);
    // The area is painted all the same, in one pass.
    QTRY_VERIFY(areaPaints->paints > 0);
    area->removeEventFilter(areaPaints);
    delete areaPaints;
}

void TestPaintRequestSink::hiddenAreaIsLeftAlone()
{
    QWidget window;
    auto *area = new QWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *elsewhere = new QWidget(&window);
    elsewhere->show();
    area->hide();
    // A hidden area has no requests to drop, and the others stay pending.
    PaintRequestSink::paintAtOnce(area);
    QCOMPARE(pendingRequests(area).second, 1);
}

void TestPaintRequestSink::newCellsOfADecisionLeaveNoRequests_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("manyOf");
    QTest::newRow("option added to many criteria") << "add_hed_button"
                                                   << "add_crit_button";
    QTest::newRow("criterion added to many options") << "add_crit_button"
                                                     << "add_hed_button";
}

void TestPaintRequestSink::newCellsOfADecisionLeaveNoRequests()
{
    QFETCH(QString, button);
    QFETCH(QString, manyOf);

    TabElement decision;
    decision.show();
    QVERIFY(QTest::qWaitForWindowExposed(&decision));
    for (int i = 0; i < 40; ++i)
        QTest::mouseClick(decision.findChild<QToolButton *>(manyOf), Qt::LeftButton);
    QWidget *grid = decision.findChild<QWidget *>(QStringLiteral("rating_widget"));
    pendingRequests(grid);

    QTest::mouseClick(decision.findChild<QToolButton *>(button), Qt::LeftButton);
    QCOMPARE(grid->findChildren<QWidget *>().isEmpty(), false);
    QCOMPARE(pendingRequests(grid).first, 0);
}

QTEST_MAIN(TestPaintRequestSink)
#include "tst_paintrequestsink.moc"
