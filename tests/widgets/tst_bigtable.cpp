#include "clipboardtable.h"
#include "criteriaelement.h"
#include "csvwriter.h"
#include "decisionsnapshot.h"
#include "decisionwriter.h"
#include "elementdriver.h"
#include "floatingtitles.h"
#include "headelement.h"
#include "ratingelement.h"
#include "tabelement.h"
#include "testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>

namespace {

// A decision of the given size with values, descriptions and importances
// that vary, as written by the program.
QString decisionText(int criteria, int options)
{
    DecisionSnapshot decision;
    decision.title = QStringLiteral("Suppliers");
    for (int c = 0; c < criteria; ++c)
        decision.criteria.append({QStringLiteral("Criterion %1").arg(c + 1), QString(), 1 + c % 5});
    for (int o = 0; o < options; ++o)
        decision.options.append({QStringLiteral("Supplier %1").arg(o + 1), QString()});
    for (int c = 0; c < criteria; ++c) {
        QVector<int> ratings;
        QVector<QString> descriptions;
        for (int o = 0; o < options; ++o) {
            ratings.append((c * 7 + o * 3) % 11 - 5);
            descriptions.append((c + o) % 3 ? QStringLiteral("Note %1/%2").arg(c + 1).arg(o + 1) : QString());
        }
        decision.ratings.append(ratings);
        decision.cellDescriptions.append(descriptions);
    }
    return DecisionWriter::write(decision);
}

// A decision on a page of its own, as the main window shows it.
struct Page
{
    explicit Page(const QSize &size = QSize(640, 420))
    {
        area.setWidget(decision);
        area.resize(size);
        area.show();
        area.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&area));
    }
    void open(const QString &text)
    {
        decision->fromXML(text);
        QApplication::processEvents();
    }
    QScrollArea area;
    TabElement *decision = new TabElement;
};

QList<RatingElement *> cellsOf(TabElement *decision)
{
    return decision->findChildren<RatingElement *>();
}

int unbuilt(TabElement *decision)
{
    int count = 0;
    for (const RatingElement *cell : cellsOf(decision))
        count += cell->isBuilt() ? 0 : 1;
    return count;
}

// Everything a user can take out of a decision: its file, its copy as a
// table, its CSV export and the verdict.
QStringList outputs(TabElement *decision)
{
    const DecisionSnapshot snapshot = decision->snapshot();
    return {decision->xmlText(), ClipboardTable::toTsv(snapshot),
            QString::fromUtf8(CsvWriter::toCsv(snapshot)), decision->decisionReport()};
}

// What has the focus, named by its element and its own name: "C2:slider",
// "R1,3:title_button", or the name of a control of the page's corner.
QString focusName(TabElement *decision)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !decision->isAncestorOf(focus))
        return QStringLiteral("outside");
    QWidget *element = focus->parentWidget();
    if (auto *option = qobject_cast<HeadElement *>(element))
        return QStringLiteral("O%1:%2").arg(decision->options().indexOf(option) + 1).arg(focus->objectName());
    if (auto *criterion = qobject_cast<CriteriaElement *>(element))
        return QStringLiteral("C%1:%2")
                .arg(decision->criteria().indexOf(criterion) + 1)
                .arg(focus->objectName());
    if (auto *cell = qobject_cast<RatingElement *>(element)) {
        for (int c = 0; c < decision->criteria().size(); ++c) {
            const int o = decision->criteria().at(c)->ratings().indexOf(cell);
            if (o >= 0)
                return QStringLiteral("R%1,%2:%3").arg(c + 1).arg(o + 1).arg(focus->objectName());
        }
    }
    return focus->objectName();
}

// The table's controls in reading order, named as focusName() names them.
QStringList readingOrder(int criteria, int options)
{
    QStringList order {QStringLiteral("add_hed_button"), QStringLiteral("add_crit_button")};
    for (int o = 1; o <= options; ++o)
        order << QStringLiteral("O%1:toolButton").arg(o) << QStringLiteral("O%1:description_edit").arg(o);
    for (int c = 1; c <= criteria; ++c) {
        order << QStringLiteral("C%1:toolButton").arg(c) << QStringLiteral("C%1:description_edit").arg(c)
              << QStringLiteral("C%1:slider").arg(c);
        for (int o = 1; o <= options; ++o)
            order << QStringLiteral("R%1,%2:title_button").arg(c).arg(o)
                  << QStringLiteral("R%1,%2:slider").arg(c).arg(o);
    }
    return order;
}

FloatingTitles *floatingTitles(QScrollArea &area, Qt::Orientation orientation)
{
    const QList<FloatingTitles *> bars = area.viewport()->findChildren<FloatingTitles *>();
    for (FloatingTitles *bar : bars) {
        if (bar->orientation() == orientation && bar->isVisible())
            return bar;
    }
    return nullptr;
}

QStringList textsOf(const FloatingTitles *bar)
{
    QStringList texts;
    if (bar) {
        for (const FloatingTitles::Title &title : bar->titles())
            texts << title.text;
    }
    return texts;
}

// The titles of the options whose columns are in the page's view, in table
// order, beside the criteria's floating titles when they show.
QStringList optionsInView(Page &page)
{
    QStringList titles;
    QWidget *view = page.area.viewport();
    QRect free = view->rect();
    if (const FloatingTitles *side = floatingTitles(page.area, Qt::Vertical))
        free = side->x() == 0 ? free.adjusted(side->width(), 0, 0, 0)
                              : free.adjusted(0, 0, -side->width(), 0);
    for (HeadElement *option : page.decision->options()) {
        const QRect column(option->mapTo(view, QPoint()), option->size());
        if (!option->isHidden() && column.left() <= free.right() && column.right() >= free.left())
            titles << option->title();
    }
    return titles;
}

// Each option's title stands above its column, where the column shows.
void checkAboveColumns(Page &page)
{
    const FloatingTitles *top = floatingTitles(page.area, Qt::Horizontal);
    QVERIFY(top);
    for (const FloatingTitles::Title &title : top->titles()) {
        const QRect column(title.element->mapTo(page.area.viewport(), QPoint()), title.element->size());
        QVERIFY(title.start >= column.left() && title.start + title.length - 1 <= column.right());
        QVERIFY(title.start == column.left() || title.start + title.length == column.right() + 1);
    }
}

} // namespace

class TestBigTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void smallTablesAreBuiltWhole();
    void bigTableBehavesAsSmall();
    void tabOrderIsReadingOrder_data();
    void tabOrderIsReadingOrder();
    void lateCellsLookTheSame_data();
    void lateCellsLookTheSame();
    void screenReaderGetsEveryCell_data();
    void screenReaderGetsEveryCell();
    void floatingTitlesOnlyWhenScrolled();
    void floatingTitlesFollowEdits();
    void floatingTitlesFollowTextDirection();
    void floatingTitleClickBringsElementIntoView_data();
    void floatingTitleClickBringsElementIntoView();
};

void TestBigTable::initTestCase()
{
    useThrowawaySettings();
}

void TestBigTable::smallTablesAreBuiltWhole()
{
    // Up to the limit a table has every designed child, also when it grows
    // there one element at a time; beyond, new cells wait until they are seen.
    Page page(QSize(300, 200));
    page.open(decisionText(10, 10));
    QCOMPARE(cellsOf(page.decision).size(), TabElement::CellsBuiltAtOnce);
    QCOMPARE(unbuilt(page.decision), 0);
    QCOMPARE(page.decision->findChildren<QSlider *>(QStringLiteral("slider")).size(), 100 + 10);
    addCriterion(page.decision);
    QCOMPARE(cellsOf(page.decision).size(), 110);
    QVERIFY(unbuilt(page.decision) > 0);
}

void TestBigTable::bigTableBehavesAsSmall()
{
    // The same decision twice: once as it opens, with most cells waiting for
    // their controls, and once with every cell built. The same edits, undone
    // and redone in part, leave both with the same file, copy, export and
    // verdict, however many of the cells have their controls.
    const QString text = decisionText(12, 11);
    Page lazy;
    lazy.open(text);
    Page whole;
    whole.open(text);
    whole.decision->buildAllCells();
    QVERIFY(unbuilt(lazy.decision) > 100);
    QCOMPARE(unbuilt(whole.decision), 0);
    QCOMPARE(lazy.decision->xmlText(), text);
    QCOMPARE(outputs(lazy.decision), outputs(whole.decision));

    const auto edit = [](TabElement *decision) {
        const QList<CriteriaElement *> criteria = decision->criteria();
        criteria.at(11)->ratings().at(10)->setValue(5);
        decision->undoStack()->undo();
        criteria.at(11)->ratings().at(10)->setValue(-4);
        criteria.at(9)->ratings().at(8)->setDescription(QStringLiteral("Late, but cheap"));
        criteria.at(10)->ratings().at(2)->setValue(99);
        criteria.at(4)->setValue(1);
        click(criteria.at(7), "toolButton");
        runDeferredDeletes();
        click(decision->options().at(9), "toolButton");
        runDeferredDeletes();
        decision->undoStack()->undo();
        return decision->undoStack()->text(decision->undoStack()->index() - 1);
    };
    QCOMPARE(edit(lazy.decision), edit(whole.decision));
    QVERIFY(unbuilt(lazy.decision) > 0);
    QCOMPARE(outputs(lazy.decision), outputs(whole.decision));
    const QList<CriteriaElement *> criteria = lazy.decision->criteria();
    QCOMPARE(criteria.at(10)->ratings().at(10)->value(), -4);
    QCOMPARE(criteria.at(9)->ratings().at(2)->value(), 5);
    QCOMPARE(criteria.at(8)->ratings().at(8)->description(), QStringLiteral("Late, but cheap"));
    for (int i = 0; i < 5; ++i) {
        lazy.decision->undoStack()->undo();
        whole.decision->undoStack()->undo();
    }
    QCOMPARE(lazy.decision->undoStack()->index(), 0);
    QCOMPARE(lazy.decision->xmlText(), text);
    QCOMPARE(lazy.decision->isChanged(), false);
    lazy.decision->undoStack()->redo();
    whole.decision->undoStack()->redo();
    QCOMPARE(outputs(lazy.decision), outputs(whole.decision));

    // A cell that took its value while it had no controls shows it once built.
    RatingElement *cell = lazy.decision->criteria().at(11)->ratings().at(10);
    QVERIFY(!cell->isBuilt());
    cell->setValue(3);
    cell->ensureBuilt();
    QCOMPARE(sliderOf(cell)->value(), 3);
    QCOMPARE(cell->findChild<QLabel *>(QStringLiteral("label_2"))->text(), QStringLiteral("3"));
    QCOMPARE(cell->findChild<QLabel *>(QStringLiteral("title_label"))->text(), QStringLiteral("C12 O11"));
}

void TestBigTable::tabOrderIsReadingOrder_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

void TestBigTable::tabOrderIsReadingOrder()
{
    // The keyboard reaches cells that have no controls yet, and their
    // controls take their place: the whole table in reading order either way.
    QFETCH(bool, backwards);
    const int criteria = 11;
    const int options = 10;
    Page page(QSize(500, 360));
    page.open(decisionText(criteria, options));
    QVERIFY(unbuilt(page.decision) > 0);
    QStringList expected = readingOrder(criteria, options);
    if (backwards)
        std::reverse(expected.begin(), expected.end());

    // From the first control on, all the way round.
    page.decision->findChild<QWidget *>(QStringLiteral("add_hed_button"))->setFocus(Qt::TabFocusReason);
    const Qt::KeyboardModifier modifier = backwards ? Qt::ShiftModifier : Qt::NoModifier;
    QStringList reached;
    while (reached.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifier);
        // The page itself takes the focus between the table's end and its start.
        if (focusName(page.decision) != QLatin1String("outside"))
            reached << focusName(page.decision);
    }
    if (!backwards)
        expected.move(0, expected.size() - 1);
    QCOMPARE(reached, expected);
    QCOMPARE(unbuilt(page.decision), 0);
}

void TestBigTable::lateCellsLookTheSame_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("scrolled into view") << QStringLiteral("scroll");
    QTest::newRow("reached by the keyboard") << QStringLiteral("focus");
    QTest::newRow("painted") << QStringLiteral("paint");
}

void TestBigTable::lateCellsLookTheSame()
{
    // A cell built when it is first needed looks exactly as the same cell
    // built with the table: a twin built at once, with the same title,
    // value, description and importance, beside it in the same grid.
    QFETCH(QString, how);
    Page page;
    page.open(decisionText(15, 15));
    RatingElement *cell = page.decision->criteria().at(13)->ratings().at(12);
    QVERIFY(!cell->isBuilt());
    if (how == QLatin1String("scroll")) {
        page.area.ensureWidgetVisible(cell);
        QVERIFY(cell->isBuilt());
    } else if (how == QLatin1String("focus")) {
        cell->setFocus(Qt::TabFocusReason);
        QVERIFY(cell->isBuilt());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("title_button"));
        QApplication::focusWidget()->clearFocus();
    } else {
        // Painted without having been seen by the table: once to build, once
        // more as the cell asks for.
        cell->grab();
        QVERIFY(cell->isBuilt());
    }
    auto *grid = page.decision->findChild<QWidget *>(QStringLiteral("rating_widget"));
    auto *twin = new RatingElement(grid);
    twin->setTitle(cell->title());
    twin->setValue(cell->value());
    twin->setDescription(cell->description());
    twin->setImportance(cell->importance());
    twin->setGeometry(QRect(QPoint(), cell->size()));
    twin->show();
    QApplication::processEvents();
    QCOMPARE(cell->grab().toImage(), twin->grab().toImage());
    QCOMPARE(cell->findChild<QToolButton *>()->toolTip(), twin->findChild<QToolButton *>()->toolTip());
}

void TestBigTable::screenReaderGetsEveryCell_data()
{
    QTest::addColumn<bool>("onBeforeOpening");
    QTest::newRow("screen reader on before opening") << true;
    QTest::newRow("screen reader comes on while open") << false;
}

void TestBigTable::screenReaderGetsEveryCell()
{
    // A screen reader reads the whole table: every cell has its controls,
    // named by its option and criterion, wherever the page is scrolled.
    QFETCH(bool, onBeforeOpening);
    Page page;
    if (onBeforeOpening)
        QAccessible::setActive(true);
    page.open(decisionText(12, 12));
    if (!onBeforeOpening) {
        QVERIFY(unbuilt(page.decision) > 0);
        QAccessible::setActive(true);
    }
    QCOMPARE(unbuilt(page.decision), 0);
    const QList<CriteriaElement *> criteria = page.decision->criteria();
    QCOMPARE(accessibleName(sliderOf(criteria.at(11)->ratings().at(10))),
             QStringLiteral("Rating of Supplier 11 for Criterion 12"));
    QCOMPARE(accessibleName(criteria.at(0)->ratings().at(0)->findChild<QToolButton *>()),
             QStringLiteral("Description of the rating of Supplier 1 for Criterion 1"));
    QAccessible::setActive(false);
}

void TestBigTable::floatingTitlesOnlyWhenScrolled()
{
    // A table that fits its page has no floating titles, scrolled or not;
    // a bigger one shows them only while its titles are out of view.
    Page fits(QSize(1100, 900));
    fits.open(decisionText(3, 3));
    QCOMPARE(fits.area.viewport()->findChildren<FloatingTitles *>().size(), 0);

    Page page;
    page.open(decisionText(12, 12));
    QVERIFY(!floatingTitles(page.area, Qt::Horizontal));
    QVERIFY(!floatingTitles(page.area, Qt::Vertical));

    page.area.verticalScrollBar()->setValue(300);
    FloatingTitles *top = floatingTitles(page.area, Qt::Horizontal);
    QVERIFY(top);
    QVERIFY(!floatingTitles(page.area, Qt::Vertical));
    QCOMPARE(top->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(top->width(), page.area.viewport()->width());
    QCOMPARE(textsOf(top), optionsInView(page));
    checkAboveColumns(page);
    for (const FloatingTitles::Title &title : top->titles())
        QCOMPARE(title.start, title.element->mapTo(page.area.viewport(), QPoint()).x());

    page.area.horizontalScrollBar()->setValue(500);
    top = floatingTitles(page.area, Qt::Horizontal);
    FloatingTitles *side = floatingTitles(page.area, Qt::Vertical);
    QVERIFY(top && side);
    QCOMPARE(textsOf(top), optionsInView(page));
    checkAboveColumns(page);
    QCOMPARE(side->x(), 0);
    QVERIFY(top->titles().first().start >= side->width());
    QCOMPARE(side->y(), top->height());
    QVERIFY(textsOf(side).contains(QStringLiteral("Criterion 4")));
    for (const FloatingTitles::Title &title : side->titles())
        QCOMPARE(title.start + side->y(), title.element->mapTo(page.area.viewport(), QPoint()).y());

    page.area.verticalScrollBar()->setValue(0);
    page.area.horizontalScrollBar()->setValue(0);
    QVERIFY(!floatingTitles(page.area, Qt::Horizontal));
    QVERIFY(!floatingTitles(page.area, Qt::Vertical));
}

void TestBigTable::floatingTitlesFollowEdits()
{
    Page page;
    page.open(decisionText(12, 12));
    page.area.verticalScrollBar()->setValue(400);
    page.area.horizontalScrollBar()->setValue(300);
    HeadElement *second = page.decision->options().at(1);
    QVERIFY(floatingTitles(page.area, Qt::Horizontal));
    QVERIFY(textsOf(floatingTitles(page.area, Qt::Horizontal)).contains(QStringLiteral("Supplier 2")));

    page.decision->applyEdit(EditCommand::OptionTitle, second, QStringLiteral("Riverside"));
    QTRY_VERIFY(textsOf(floatingTitles(page.area, Qt::Horizontal)).contains(QStringLiteral("Riverside")));
    page.decision->applyEdit(EditCommand::CriterionTitle, page.decision->criteria().at(4),
                             QStringLiteral("Delivery"));
    QTRY_VERIFY(textsOf(floatingTitles(page.area, Qt::Vertical)).contains(QStringLiteral("Delivery")));

    // Removed, the option's title goes and the next ones move into its
    // column; undone, it comes back.
    const QStringList before = textsOf(floatingTitles(page.area, Qt::Horizontal));
    click(second, "toolButton");
    runDeferredDeletes();
    QTRY_COMPARE(textsOf(floatingTitles(page.area, Qt::Horizontal)), optionsInView(page));
    QVERIFY(!textsOf(floatingTitles(page.area, Qt::Horizontal)).contains(QStringLiteral("Riverside")));
    page.decision->undoStack()->undo();
    QTRY_COMPARE(textsOf(floatingTitles(page.area, Qt::Horizontal)), before);

    click(page.decision->criteria().at(4), "toolButton");
    QTRY_VERIFY(!textsOf(floatingTitles(page.area, Qt::Vertical)).contains(QStringLiteral("Delivery")));
    page.decision->undoStack()->undo();
    QTRY_VERIFY(textsOf(floatingTitles(page.area, Qt::Vertical)).contains(QStringLiteral("Delivery")));

    // In the colours of the page.
    QPalette dark = page.area.palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    page.area.setPalette(dark);
    const QImage bar = floatingTitles(page.area, Qt::Horizontal)->grab().toImage();
    QCOMPARE(bar.pixelColor(bar.width() - 2, 1), QColor(30, 30, 40));
}

void TestBigTable::floatingTitlesFollowTextDirection()
{
    // Right to left the criteria's column is at the right: so are their titles.
    Page page;
    page.area.setLayoutDirection(Qt::RightToLeft);
    page.open(decisionText(12, 12));
    QVERIFY(!floatingTitles(page.area, Qt::Vertical));
    page.area.horizontalScrollBar()->setValue(page.area.horizontalScrollBar()->maximum() - 400);
    page.area.verticalScrollBar()->setValue(300);
    FloatingTitles *side = floatingTitles(page.area, Qt::Vertical);
    FloatingTitles *top = floatingTitles(page.area, Qt::Horizontal);
    QVERIFY(side && top);
    QCOMPARE(side->geometry().right(), page.area.viewport()->width() - 1);
    QVERIFY(side->isRightToLeft());
    QCOMPARE(textsOf(top), optionsInView(page));
    checkAboveColumns(page);
    QVERIFY(top->titles().last().start + top->titles().last().length <= side->x());
}

void TestBigTable::floatingTitleClickBringsElementIntoView_data()
{
    QTest::addColumn<bool>("option");
    QTest::newRow("option") << true;
    QTest::newRow("criterion") << false;
}

void TestBigTable::floatingTitleClickBringsElementIntoView()
{
    QFETCH(bool, option);
    Page page;
    page.open(decisionText(12, 12));
    page.area.verticalScrollBar()->setValue(700);
    page.area.horizontalScrollBar()->setValue(600);
    FloatingTitles *bar = floatingTitles(page.area, option ? Qt::Horizontal : Qt::Vertical);
    QVERIFY(bar);
    const FloatingTitles::Title title = bar->titles().at(1);
    const QPoint at = option ? QPoint(title.start + 5, bar->height() / 2) : QPoint(5, title.start + 5);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
    QWidget *view = page.area.viewport();
    const QRect shown(title.element->mapTo(view, QPoint()), title.element->size());
    QVERIFY2(view->rect().contains(shown), qPrintable(title.text));
    QVERIFY(!floatingTitles(page.area, option ? Qt::Horizontal : Qt::Vertical));
}

QTEST_MAIN(TestBigTable)
#include "tst_bigtable.moc"
