#include "decisionreader.h"
#include "decisionsnapshot.h"
#include "snapshottext.h"
#include "testsupport.h"

#include <QTest>

class TestDecisionReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readingRules_data();
    void readingRules();
    void whatTheTextHolds_data();
    void whatTheTextHolds();
};

void TestDecisionReader::initTestCase()
{
    useThrowawaySettings();
}

// The reading rules that are easy to get subtly wrong, on small texts.
void TestDecisionReader::readingRules_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("expected");

    const QString head = QStringLiteral("<DECISION TITLE=\"T\">");
    QTest::newRow("values of the wrong length are dropped")
            << head +
                    QStringLiteral("<CRITERIA VALUE=\"2\"/><CRITERIA VALUE=\"x\"/>"
                                   "<OPTION VALUES=\"3;x\" DESCRIPTIONS=\"a\"/>"
                                   "<OPTION VALUES=\"1;2;3\" DESCRIPTIONS=\"a;b\"/></DECISION>")
            << QStringList {QStringLiteral("importance 2 1"), QStringLiteral("cell 0,0 3 | "),
                            QStringLiteral("cell 0,1 0 | a"), QStringLiteral("cell 1,0 0 | "),
                            QStringLiteral("cell 1,1 0 | b")};
    QTest::newRow("values and importances are held in range")
            << head +
                    QStringLiteral("<CRITERIA VALUE=\"9\"/><CRITERIA VALUE=\"-3\"/>"
                                   "<OPTION VALUES=\"99;-99\"/></DECISION>")
            << QStringList {QStringLiteral("importance 5 1"), QStringLiteral("cell 0,0 5 | "),
                            QStringLiteral("cell 1,0 -5 | ")};
    QTest::newRow("criterion after options gets cells for them")
            << head +
                    QStringLiteral("<CRITERIA VALUE=\"4\"/><OPTION VALUES=\"3\" DESCRIPTIONS=\"early\"/>"
                                   "<CRITERIA VALUE=\"2\"/><OPTION VALUES=\"-1;5\" DESCRIPTIONS=\"x;y\"/>"
                                   "</DECISION>")
            << QStringList {QStringLiteral("importance 4 2"), QStringLiteral("cell 0,0 3 | early"),
                            QStringLiteral("cell 0,1 -1 | x"), QStringLiteral("cell 1,0 0 | "),
                            QStringLiteral("cell 1,1 5 | y")};
}

void TestDecisionReader::readingRules()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, expected);
    DecisionSnapshot snapshot;
    DecisionReader::snapshot(xml, &snapshot);

    QStringList lines = snapshotLines(snapshot);
    QString importances = QStringLiteral("importance");
    for (const DecisionSnapshot::Criterion &criterion : snapshot.criteria)
        importances += QLatin1Char(' ') + QString::number(criterion.importance);
    lines << importances;
    for (const QString &line : expected)
        QVERIFY2(lines.contains(line),
                 qPrintable(line + QLatin1String(" not in:\n") + lines.join(QLatin1Char('\n'))));
}

void TestDecisionReader::whatTheTextHolds_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("found"); // any element of a decision
    QTest::addColumn<int>("root"); // DecisionReader::Root
    QTest::addColumn<int>("items"); // handed out
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("refusal"); // the snapshot's reason

    const int none = int(DecisionReader::Root::None);
    const int decision = int(DecisionReader::Root::Decision);
    const int other = int(DecisionReader::Root::Other);
    QTest::newRow("picture") << QStringLiteral("<?xml version=\"1.0\"?>\n<svg><title>Bild</title></svg>")
                             << false << other << 0 << false << QStringLiteral("it is not a decision file");
    QTest::newRow("empty decision") << QStringLiteral("<DECISION TITLE=\"Empty\"/>") << true << decision << 1
                                    << false << QString();
    QTest::newRow("criterion inside another root")
            << QStringLiteral("<notes><CRITERIA TITLE=\"Price\"/></notes>") << true << other << 1 << false
            << QString();
    QTest::newRow("other case") << QStringLiteral("<decision><criteria/></decision>") << false << other << 0
                                << false << QStringLiteral("it is not a decision file");
    QTest::newRow("damaged before any element")
            << QStringLiteral("not XML") << false << none << 0 << true
            << QStringLiteral("it is damaged or not a decision file (line 1, column ");
    QTest::newRow("damaged after a criterion")
            << QStringLiteral("<DECISION><CRITERIA/><OPT") << true << decision << 2 << true
            << QStringLiteral("it is damaged or not a decision file (line 1, column ");
    // Past a bound nothing is handed out; the rest is still read for errors.
    QTest::newRow("past a bound, damaged after it")
            << QStringLiteral("<DECISION>") + QStringLiteral("<OPTION/>").repeated(1001) + QStringLiteral("<")
            << true << decision << 0 << true << QStringLiteral("it has more than 1000 options");
}

// What the reader tells of a text besides its items: whether it holds a
// decision at all, how it begins, where it is damaged and which bound it is
// past; and why a snapshot of it is refused.
void TestDecisionReader::whatTheTextHolds()
{
    QFETCH(QString, xml);
    QFETCH(bool, found);
    QFETCH(int, root);
    QFETCH(int, items);
    QFETCH(bool, error);
    QFETCH(QString, refusal);

    DecisionReader reader(xml);
    int handedOut = 0;
    while (!reader.atEnd()) {
        QVERIFY(reader.readNext() != DecisionReader::Other);
        ++handedOut;
    }
    QCOMPARE(reader.readNext(), DecisionReader::Other);
    QCOMPARE(handedOut, items);
    QCOMPARE(reader.foundDecision(), found);
    QCOMPARE(int(reader.root()), root);
    QCOMPARE(reader.hasError(), error);

    DecisionSnapshot snapshot;
    QString reason;
    QCOMPARE(DecisionReader::snapshot(xml, &snapshot, &reason), refusal.isEmpty());
    QVERIFY2(reason.startsWith(refusal), qPrintable(reason));
    QCOMPARE(reason.isEmpty(), refusal.isEmpty());
}

QTEST_MAIN(TestDecisionReader)
#include "tst_decisionreader.moc"
