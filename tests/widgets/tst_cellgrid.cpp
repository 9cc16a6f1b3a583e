#include "cellgrid.h"
#include "criteriaelement.h"
#include "headelement.h"
#include "ratingelement.h"
#include "testsupport.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QTest>

namespace {

// A table built the way a decision builds its own: the column, the row and
// the grid on a widget, with the id lists beside them.
class Table
{
public:
    Table()
        : column(new QVBoxLayout)
        , row(new QHBoxLayout)
        , grid(new QGridLayout)
        , cells(column, row, grid, usedCriteriaIds, removedCriteriaIds, usedOptionIds, removedOptionIds)
    {
        auto *layout = new QVBoxLayout(&widget);
        layout->addLayout(row);
        layout->addLayout(column);
        layout->addLayout(grid);
    }

    void addCriterion()
    {
        auto *criterion = new CriteriaElement(&widget);
        cells.append(criterion);
        for (HeadElement *option : cells.options())
            cells.join(placeCell(criterion->tableId(), option->tableId()), criterion, option);
    }

    void addOption()
    {
        auto *option = new HeadElement(&widget);
        cells.append(option);
        for (CriteriaElement *criterion : cells.criteria())
            cells.join(placeCell(criterion->tableId(), option->tableId()), criterion, option);
    }

    // "c" adds a criterion, "o" an option; "-cN" / "-oN" takes out the
    // criterion / option at position N; "+c" / "+o" puts back the one taken
    // out last, as undo does.
    void play(const QString &script)
    {
        for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("c")) {
                addCriterion();
            } else if (step == QLatin1String("o")) {
                addOption();
            } else if (step.startsWith(QLatin1String("-c"))) {
                CriteriaElement *criterion = cells.criteria().at(step.mid(2).toInt());
                cells.takeOut(criterion);
                takenCriteria.append(criterion);
            } else if (step.startsWith(QLatin1String("-o"))) {
                HeadElement *option = cells.options().at(step.mid(2).toInt());
                cells.takeOut(option);
                takenOptions.append(option);
            } else if (step == QLatin1String("+c")) {
                cells.putBack(takenCriteria.takeLast());
            } else if (step == QLatin1String("+o")) {
                cells.putBack(takenOptions.takeLast());
            } else {
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            }
        }
    }

    QWidget widget;
    QList<int> usedCriteriaIds;
    QList<int> removedCriteriaIds;
    QList<int> usedOptionIds;
    QList<int> removedOptionIds;
    QBoxLayout *column;
    QBoxLayout *row;
    QGridLayout *grid;
    CellGrid cells;
    QList<CriteriaElement *> takenCriteria;
    QList<HeadElement *> takenOptions;

private:
    RatingElement *placeCell(int criterionId, int optionId)
    {
        auto *cell = new RatingElement(&widget);
        cell->setTitle(QStringLiteral("C%1 O%2").arg(criterionId + 1).arg(optionId + 1));
        cells.place(cell, criterionId, optionId);
        return cell;
    }
};

QStringList ids(const QList<CriteriaElement *> &elements)
{
    QStringList list;
    for (const CriteriaElement *element : elements)
        list << QString::number(element->tableId());
    return list;
}

QStringList ids(const QList<HeadElement *> &elements)
{
    QStringList list;
    for (const HeadElement *element : elements)
        list << QString::number(element->tableId());
    return list;
}

} // namespace

class TestCellGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void threeWaysToACellAgree_data();
    void threeWaysToACellAgree();
};

void TestCellGrid::initTestCase()
{
    useThrowawaySettings();
}

void TestCellGrid::threeWaysToACellAgree_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("criteriaIds");
    QTest::addColumn<QString>("optionIds");

    QTest::newRow("criteria first") << "c c o o o"
                                    << "0 1"
                                    << "0 1 2";
    QTest::newRow("interleaved") << "c o c o o c"
                                 << "0 1 2"
                                 << "0 1 2";
    QTest::newRow("middle criterion out") << "c c c o o -c1"
                                          << "0 2"
                                          << "0 1";
    QTest::newRow("middle option out, then a criterion") << "c o o o -o1 c"
                                                         << "0 1"
                                                         << "0 2";
    QTest::newRow("taken out, then added after") << "c c o -c0 o c"
                                                 << "1 2"
                                                 << "0 1";
    QTest::newRow("put back into its place") << "c c c o o -c1 +c"
                                             << "0 1 2"
                                             << "0 1";
    QTest::newRow("put back after others left") << "c c c o o o -o1 -c0 +c +o"
                                                << "0 1 2"
                                                << "0 1 2";
    QTest::newRow("everything out, some back") << "c c o o -c0 -c0 -o0 +o +c o"
                                               << "1"
                                               << "0 1 2";
}

void TestCellGrid::threeWaysToACellAgree()
{
    QFETCH(QString, script);
    QFETCH(QString, criteriaIds);
    QFETCH(QString, optionIds);

    Table table;
    table.play(script);
    const QList<CriteriaElement *> column = table.cells.criteria();
    const QList<HeadElement *> row = table.cells.options();
    QCOMPARE(ids(column).join(QLatin1Char(' ')), criteriaIds);
    QCOMPARE(ids(row).join(QLatin1Char(' ')), optionIds);

    const QVector<QVector<const RatingElement *>> cells = table.cells.cells(column, row);
    QCOMPARE(cells.size(), column.size());
    for (int c = 0; c < column.size(); ++c) {
        QCOMPARE(column.at(c)->ratings().size(), row.size());
        for (int o = 0; o < row.size(); ++o) {
            const RatingElement *cell = cells.at(c).at(o);
            QVERIFY(cell);
            // The grid, the criterion's list and the option's list name the
            // same cell, which is the one made for this pair.
            QCOMPARE(column.at(c)->ratings().at(o), cell);
            QCOMPARE(row.at(o)->ratings().size(), column.size());
            QCOMPARE(row.at(o)->ratings().at(c), cell);
            QCOMPARE(
                    cell->title(),
                    QStringLiteral("C%1 O%2").arg(column.at(c)->tableId() + 1).arg(row.at(o)->tableId() + 1));
            int criterion = -1;
            int option = -1;
            QVERIFY(table.cells.positionOf(cell, &criterion, &option));
            QCOMPARE(criterion, c);
            QCOMPARE(option, o);
        }
    }

    // What is out of the table keeps its cells for the way back, and none
    // of them has a place in the table.
    for (const CriteriaElement *criterion : qAsConst(table.takenCriteria)) {
        QVERIFY(table.cells.isTakenOut(criterion));
        for (const RatingElement *cell : criterion->ratings()) {
            int c = -1, o = -1;
            QVERIFY(!table.cells.positionOf(cell, &c, &o));
        }
    }
    for (const HeadElement *option : qAsConst(table.takenOptions)) {
        QVERIFY(table.cells.isTakenOut(option));
        for (const RatingElement *cell : option->ratings()) {
            int c = -1, o = -1;
            QVERIFY(!table.cells.positionOf(cell, &c, &o));
        }
    }
}

QTEST_MAIN(TestCellGrid)
#include "tst_cellgrid.moc"
