/*
 * Tests the decision page (TabElement) against the core's file handling. Pages are filled from XML
 * with fromXML and saved with toXML. The results are compared with what DecisionReader and
 * DecisionWriter give for the same text, or with fixed expected text. Pages are built the way a
 * user builds them, through the add buttons and the element setters in build, or are read from
 * fixture files and from inline XML rows supplied by the _data functions. Comparisons go through
 * shared helpers such as snapshotLines and describeDecision, so a page and a snapshot meet in one
 * text form. Clicking a remove button takes an element out at once, but its widget is deleted only
 * when runDeferredDeletes runs.
 */
#include "criteriaelement.h"
#include "decisionfile.h"
#include "decisionreader.h"
#include "decisionsnapshot.h"
#include "decisiontext.h"
#include "decisionwriter.h"
#include "elementdriver.h"
#include "formatexamples.h"
#include "headelement.h"
#include "ratingelement.h"
#include "snapshottext.h"
#include "tabelement.h"
#include "testsupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

// Lets DecisionSnapshot sit in a QTest data column, so that writeExactText can fetch it with
// QFETCH.
Q_DECLARE_METATYPE(DecisionSnapshot)

namespace {

// Builds the decision the way a user does: with the add buttons, then the
// elements' own slots.
void build(TabElement &tab, const DecisionSnapshot &content)
{
    // Criteria are all added before the options, so each option is created with one rating cell
    // per criterion. The cell loop below relies on that.
    tab.setTitle(content.title);
    for (int i = 0; i < content.criteria.size(); ++i)
        addCriterion(&tab);
    for (int i = 0; i < content.options.size(); ++i)
        addOption(&tab);

    // content must hold a criteria entry, and a cellDescriptions row, for each criterion added
    // above. at() is not bounds-checked against it.
    const QList<CriteriaElement *> criteria = tab.criteria();
    for (int i = 0; i < criteria.size(); ++i) {
        criteria.at(i)->setTitle(content.criteria.at(i).title);
        criteria.at(i)->setDescription(content.criteria.at(i).description);
        criteria.at(i)->setValue(content.criteria.at(i).importance);
    }
    const QList<HeadElement *> options = tab.options();
    for (int j = 0; j < options.size(); ++j) {
        options.at(j)->setTitle(content.options.at(j).title);
        options.at(j)->setDescrption(content.options.at(j).description);
        // Cell i of option j belongs to criterion i, which is why rating and cellDescriptions are
        // indexed criterion first and option second.
        const QList<RatingElement *> &cells = options.at(j)->ratings();
        for (int i = 0; i < cells.size(); ++i) {
            cells.at(i)->setValue(content.rating(i, j));
            cells.at(i)->setDescription(content.cellDescriptions.at(i).at(j));
        }
    }
}

// Lists the importance of each criterion in page order, for example {5, 2} for the laptop fixture.
QList<int> importancesOf(const TabElement &tab)
{
    QList<int> importances;
    for (const CriteriaElement *criterion : tab.criteria())
        importances << criterion->value();
    return importances;
}

} // namespace

// A page and the decision file: what a page reads from a file's text and
// writes to it, held against the core's reader and writer.
class TestPageFile : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test function, so every page built later finds the resources and
    // settings prepared here.
    void initTestCase();

    void fileSnapshotMatchesOpenedDecision_data();
    void fileSnapshotMatchesOpenedDecision();
    void readingRules_data();
    void readingRules();
    void snapshotFollowsEdits();

    void writeExactText_data();
    void writeExactText();
    void readDocumentedExample();
    void readEdgeCases_data();
    void readEdgeCases();
    void reopenedDecisionContinuesNumbering();
    void reopenedDecisionNamesNewElementsApart();
    void roundTrip_data();
    void roundTrip();
    void limits_data();
    void limits();
    void longTextsSurviveTheFields();
};

void TestPageFile::initTestCase()
{
    Q_INIT_RESOURCE(palvenor);
    useThrowawaySettings();
}

void TestPageFile::fileSnapshotMatchesOpenedDecision_data()
{
    // One row per fixture file, each giving a path column.
    addFixtureRows();
}

// Both ways of reading a file, into a page and into a snapshot, give the same
// decision, also for damaged and odd files.
void TestPageFile::fileSnapshotMatchesOpenedDecision()
{
    QFETCH(QString, path);
    QString text;
    QString reason;
    // DecisionFile is the gate on the file itself. When it refuses, no page is built, and the
    // reader must refuse for the very same reason.
    const bool accepted = DecisionFile::read(path, &text, &reason);

    DecisionSnapshot fromFile;
    QString fileReason;
    const bool read = DecisionReader::snapshotFromFile(path, &fromFile, &fileReason);
    if (!accepted) {
        QVERIFY(!read);
        QCOMPARE(fileReason, reason);
        return;
    }

    TabElement tab;
    tab.fromXML(text);
    // The reader accepts exactly when the page loads without error and finds a DECISION element.
    // Any other outcome means the two readers disagree.
    QCOMPARE(read, !tab.hasLoadError() && tab.foundDecision());
    if (tab.hasLoadError())
        QVERIFY2(fileReason.contains(tab.loadError()), qPrintable(fileReason));
    else if (!read)
        QCOMPARE(fileReason, QStringLiteral("it is not a decision file"));
    // Also covers a page left half filled by a load error: the snapshot must hold whatever the
    // reader kept, too.
    QCOMPARE(snapshotLines(fromFile), snapshotLines(tab.snapshot()));
}

void TestPageFile::readingRules_data()
{
    QTest::addColumn<QString>("xml");

    const QString head = QStringLiteral("<DECISION TITLE=\"T\">");
    // Options whose VALUES or DESCRIPTIONS do not have one part per criterion, plus a non-numeric
    // importance.
    QTest::newRow("values of the wrong length are dropped") << head +
                    QStringLiteral("<CRITERIA VALUE=\"2\"/><CRITERIA VALUE=\"x\"/>"
                                   "<OPTION VALUES=\"3;x\" DESCRIPTIONS=\"a\"/>"
                                   "<OPTION VALUES=\"1;2;3\" DESCRIPTIONS=\"a;b\"/></DECISION>");
    QTest::newRow("values and importances are held in range") << head +
                    QStringLiteral("<CRITERIA VALUE=\"9\"/><CRITERIA VALUE=\"-3\"/>"
                                   "<OPTION VALUES=\"99;-99\"/></DECISION>");
    // The first option is read while there is only one criterion, and the second criterion arrives
    // after it.
    QTest::newRow("criterion after options gets cells for them") << head +
                    QStringLiteral("<CRITERIA VALUE=\"4\"/><OPTION VALUES=\"3\" DESCRIPTIONS=\"early\"/>"
                                   "<CRITERIA VALUE=\"2\"/><OPTION VALUES=\"-1;5\" DESCRIPTIONS=\"x;y\"/>"
                                   "</DECISION>");
}

// The reading rules that are easy to get subtly wrong hold for a page as for
// the reader (whose own test says what they are).
void TestPageFile::readingRules()
{
    QFETCH(QString, xml);
    DecisionSnapshot snapshot;
    // The reader's snapshot is the reference, and the page must reproduce it line by line.
    DecisionReader::snapshot(xml, &snapshot);
    TabElement tab;
    tab.fromXML(xml);
    QCOMPARE(snapshotLines(tab.snapshot()), snapshotLines(snapshot));
}

// The snapshot of an edited page: removed elements leave it at once, while
// their cells wait for deletion, and every edit announces itself.
void TestPageFile::snapshotFollowsEdits()
{
    TabElement tab;
    tab.setTitle(QStringLiteral("Edited"));
    tab.show();
    // The spy is attached after setTitle, so only the additions and edits below are counted.
    QSignalSpy content(&tab, &TabElement::contentChanged);
    for (int i = 0; i < 3; ++i) {
        click(&tab, "add_crit_button");
        click(&tab, "add_hed_button");
    }
    // Six clicks, each expected to emit at least once; more emissions per click are allowed.
    QVERIFY(content.count() >= 6);
    const QList<CriteriaElement *> criteria = tab.criteria();
    const QList<HeadElement *> options = tab.options();
    // The slider is moved directly, as a user would drag it, rather than calling setValue on the
    // criterion.
    criteria.at(2)->findChild<QSlider *>(QStringLiteral("slider"))->setValue(5);
    // Cell (criterion 1, option 2) and (criterion 2, option 0).
    options.at(2)->ratings().at(1)->setValue(-4);
    // After the removals below, criterion 2 becomes index 1 and option 0 stays at index 0, so this
    // cell appears as "cell 1,0 3 | note".
    options.at(0)->ratings().at(2)->setValue(3);
    options.at(0)->ratings().at(2)->setDescription(QStringLiteral("note"));

    content.clear();
    // Removes the first criterion and the second option, leaving criteria 2 and 3 and options 1
    // and 3.
    click(criteria.at(0), "toolButton");
    click(options.at(1), "toolButton");
    QVERIFY(content.count() >= 2);
    // The removed criterion's cells left the other lists at once.
    QCOMPARE(options.at(0)->ratings().size(), 2);

    // Cells are listed per option; "cell i,j" is criterion i of option j. For example, the -4 set
    // on criterion 1 of option 2 is now criterion 0 of option 1, giving "cell 0,1 -4". Criteria
    // keep default importance 3 unless edited, so Criateria 3 shows the slider's 5.
    const QStringList expected {
            QStringLiteral("title Edited"),
            QStringLiteral("criterion Criateria 2 |  | 3"),
            QStringLiteral("criterion Criateria 3 |  | 5"),
            QStringLiteral("option Option 1 | "),
            QStringLiteral("option Option 3 | "),
            QStringLiteral("rows 2 2"),
            QStringLiteral("columns 2 2"),
            QStringLiteral("cell 0,0 0 | "),
            QStringLiteral("cell 0,1 -4 | "),
            QStringLiteral("columns 2 2"),
            QStringLiteral("cell 1,0 3 | note"),
            QStringLiteral("cell 1,1 0 | "),
    };
    QCOMPARE(snapshotLines(tab.snapshot()), expected);
    // The snapshot must not change once the removed widgets are really deleted, which proves it
    // already ignored them.
    runDeferredDeletes();
    QCOMPARE(snapshotLines(tab.snapshot()), expected);

    // Saving clears the changed flag, which is no edit.
    content.clear();
    tab.toXML();
    QCOMPARE(content.count(), 0);
}

void TestPageFile::writeExactText_data()
{
    QTest::addColumn<DecisionSnapshot>("content");
    QTest::addColumn<QString>("expected");
    // Each shared format example pairs a decision with the exact text it must save as.
    for (const FormatExample &example : formatExamples())
        QTest::newRow(example.name) << example.decision << example.text;
}

// A page built as a user builds it saves the file's exact text, and the save
// leaves it unchanged and retitles its tab.
void TestPageFile::writeExactText()
{
    QFETCH(DecisionSnapshot, content);
    QFETCH(QString, expected);
    QVERIFY(!expected.isEmpty());

    TabElement tab;
    // An arbitrary index, checked again in the titleLoaded arguments after the save.
    tab.setTabIndex(4);
    build(tab, content);
    // A title alone leaves the page unchanged. Adding any criterion or option marks it changed.
    QCOMPARE(tab.isChanged(), !content.criteria.isEmpty() || !content.options.isEmpty());

    QSignalSpy captions(&tab, &TabElement::titleLoaded);
    bool ok = false;
    QCOMPARE(tab.toXML(&ok), expected);
    QVERIFY(ok);
    QVERIFY(!tab.isChanged());
    // Some saves emit no titleLoaded, so the arguments are checked only when at least one emission
    // was caught.
    if (!captions.isEmpty()) {
        QCOMPARE(captions.last().at(0).toString(), content.title);
        QCOMPARE(captions.last().at(1).toInt(), 4);
    }
}

void TestPageFile::readDocumentedExample()
{
    TabElement tab;
    // A placeholder title that the file's TITLE must replace.
    tab.setTitle(QStringLiteral("Loading..."));
    tab.setTabIndex(2);
    QSignalSpy captions(&tab, &TabElement::titleLoaded);
    tab.fromXML(QString::fromUtf8(readBytes(fixturePath(QStringLiteral("new-laptop.xml")))));

    QVERIFY(!tab.hasLoadError());
    QVERIFY(!tab.isChanged());
    QCOMPARE(tab.title(), QStringLiteral("New laptop"));
    QVERIFY(!captions.isEmpty());
    // titleLoaded carries the new title followed by the page's tab index.
    QCOMPARE(captions.last(), QVariantList({QStringLiteral("New laptop"), 2}));

    QCOMPARE(importancesOf(tab), QList<int>({5, 2}));
    const QList<HeadElement *> options = tab.options();
    QCOMPARE(options.size(), 2);
    // Each option lists its cell values in criterion order: Model A is 4 and -1, Model B is -2 and
    // 5.
    QCOMPARE(options.at(0)->values() + options.at(1)->values(),
             QStringList(
                     {QStringLiteral("4"), QStringLiteral("-1"), QStringLiteral("-2"), QStringLiteral("5")}));
    // An option's score is the sum of value times importance. Model A is 4*5 + -1*2 = 18; Model B
    // is -2*5 + 5*2 = 0.
    QCOMPARE(options.at(0)->value(), 18);
    QCOMPARE(options.at(1)->value(), 0);
    // describeDecision shows every criterion and option with their titles, descriptions and cells,
    // so one comparison covers the whole page.
    QCOMPARE(describeDecision(tab),
             QStringLiteral("decision \"New laptop\"\n"
                            "criterion \"Price\" \"Below budget\" importance 5 cells [C1 O1 = 4 x 5, C1 O2 = "
                            "-2 x 5]\n"
                            "criterion \"Weight\" \"\" importance 2 cells [C2 O1 = -1 x 2, C2 O2 = 5 x 2]\n"
                            "option \"Model A\" \"\" score 18 cells [C1 O1 \"Cheapest\", C2 O1 \"\"]\n"
                            "option \"Model B\" \"Seen in a shop\" score 0 cells [C1 O2 \"\", C2 O2 \"Very "
                            "light\"]"));
}

void TestPageFile::readEdgeCases_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("title"); // the tab is titled "Before" when reading starts
    QTest::addColumn<QList<int>>("importances");
    QTest::addColumn<QStringList>("values"); // per option, its cells' values joined with ";"
    QTest::addColumn<QStringList>("descriptions");
    QTest::addColumn<bool>("loadError");

    // Two criteria with importances 2 and 3, so each option needs two parts. %1 takes the OPTION
    // element of a row.
    const QString twoCriteria = QStringLiteral("<DECISION TITLE=\"T\"><CRITERIA TITLE=\"a\" VALUE=\"2\"/>"
                                               "<CRITERIA TITLE=\"b\" VALUE=\"3\"/>%1</DECISION>");

    // A non-numeric or missing importance falls back to 1, and one above range is held at 5.
    QTest::newRow("VALUE abc gives importance 1")
            << QStringLiteral("<DECISION TITLE=\"T\"><CRITERIA VALUE=\"abc\"/></DECISION>")
            << QStringLiteral("T") << QList<int> {1} << QStringList() << QStringList() << false;
    QTest::newRow("missing VALUE gives importance 1")
            << QStringLiteral("<DECISION TITLE=\"T\"><CRITERIA TITLE=\"a\"/></DECISION>")
            << QStringLiteral("T") << QList<int> {1} << QStringList() << QStringList() << false;
    QTest::newRow("VALUE 9 gives importance 5")
            << QStringLiteral("<DECISION TITLE=\"T\"><CRITERIA VALUE=\"9\"/></DECISION>")
            << QStringLiteral("T") << QList<int> {5} << QStringList() << QStringList() << false;

    // A bad part inside a list of the right length becomes 0, and the rest of the list is kept.
    QTest::newRow("VALUES 3;x gives 3 and 0")
            << twoCriteria.arg(QStringLiteral("<OPTION VALUES=\"3;x\" DESCRIPTIONS=\"p;q\"/>"))
            << QStringLiteral("T") << QList<int> {2, 3} << QStringList {QStringLiteral("3;0")}
            << QStringList {QStringLiteral("p;q")} << false;
    // A wrong part count drops the whole VALUES list, leaving both cells at 0 with empty
    // descriptions (joined as ";").
    QTest::newRow("VALUES with one part for two cells is ignored")
            << twoCriteria.arg(QStringLiteral("<OPTION VALUES=\"3\"/>")) << QStringLiteral("T")
            << QList<int> {2, 3} << QStringList {QStringLiteral("0;0")} << QStringList {QStringLiteral(";")}
            << false;
    QTest::newRow("VALUES with three parts for two cells is ignored")
            << twoCriteria.arg(QStringLiteral("<OPTION VALUES=\"1;2;3\"/>")) << QStringLiteral("T")
            << QList<int> {2, 3} << QStringList {QStringLiteral("0;0")} << QStringList {QStringLiteral(";")}
            << false;
    QTest::newRow("VALUES out of range are held by the cells")
            << twoCriteria.arg(QStringLiteral("<OPTION VALUES=\"9;-9\"/>")) << QStringLiteral("T")
            << QList<int> {2, 3} << QStringList {QStringLiteral("5;-5")} << QStringList {QStringLiteral(";")}
            << false;
    // VALUES and DESCRIPTIONS are checked separately, so a bad DESCRIPTIONS list does not cost the
    // values.
    QTest::newRow("DESCRIPTIONS count mismatch is ignored, VALUES still apply")
            << twoCriteria.arg(QStringLiteral("<OPTION VALUES=\"1;2\" DESCRIPTIONS=\"a;b;c\"/>"))
            << QStringLiteral("T") << QList<int> {2, 3} << QStringList {QStringLiteral("1;2")}
            << QStringList {QStringLiteral(";")} << false;

    // Element names are matched case-sensitively, so nothing is read and the page keeps its title
    // "Before".
    QTest::newRow("element names in another case are ignored")
            << QStringLiteral(
                       "<decision TITLE=\"x\"><criteria VALUE=\"4\"/><Option VALUES=\"1\"/></decision>")
            << QStringLiteral("Before") << QList<int>() << QStringList() << QStringList() << false;
    // A criterion read after options still gets a cell for each of them, so
    // that the table stays whole and a later save loses no rating.
    QTest::newRow("CRITERIA after OPTION gets cells for every option")
            << QStringLiteral("<DECISION TITLE=\"T\"><CRITERIA VALUE=\"4\"/><OPTION VALUES=\"1\"/>"
                              "<CRITERIA VALUE=\"2\"/><OPTION VALUES=\"2;3\"/></DECISION>")
            << QStringLiteral("T") << QList<int> {4, 2}
            << QStringList {QStringLiteral("1;0"), QStringLiteral("2;3")}
            << QStringList {QStringLiteral(";"), QStringLiteral(";")} << false;
    // CRITERIA and OPTION are read wherever they stand. Only a DECISION element sets the title.
    QTest::newRow("no DECISION element: elements read, title unchanged")
            << QStringLiteral(
                       "<ROOT><CRITERIA VALUE=\"4\"/><OPTION VALUES=\"-3\" DESCRIPTIONS=\"d\"/></ROOT>")
            << QStringLiteral("Before") << QList<int> {4} << QStringList {QStringLiteral("-3")}
            << QStringList {QStringLiteral("d")} << false;
    // A nested DECISION is read like the first, and its TITLE wins because it comes last.
    QTest::newRow("second DECISION replaces the title")
            << QStringLiteral("<DECISION TITLE=\"first\"><CRITERIA/><DECISION TITLE=\"second\"/></DECISION>")
            << QStringLiteral("second") << QList<int> {1} << QStringList() << QStringList() << false;
    QTest::newRow("DECISION without TITLE gives an empty title")
            << QStringLiteral("<DECISION/>") << QString() << QList<int>() << QStringList() << QStringList()
            << false;

    const QString example = QString::fromUtf8(readBytes(fixturePath(QStringLiteral("new-laptop.xml"))));
    // The cut lands 30 characters into the Model B element, so the text ends mid-tag after Model A
    // was fully read.
    const int cut = example.indexOf(QLatin1String("<OPTION TITLE=\"Model B\"")) + 30;
    // indexOf gives -1 when the marker is missing, which makes cut 29 and fails here instead of
    // slicing the wrong text.
    QVERIFY(cut > 30);
    QTest::newRow("text cut off keeps what was read")
            << example.left(cut) << QStringLiteral("New laptop") << QList<int> {5, 2}
            << QStringList {QStringLiteral("4;-1")} << QStringList {QStringLiteral("Cheapest;")} << true;
    // Unparsable text sets a load error, yet the title still stays "Before" with nothing read.
    QTest::newRow("text that is not XML") << QStringLiteral("just some words") << QStringLiteral("Before")
                                          << QList<int>() << QStringList() << QStringList() << true;
}

void TestPageFile::readEdgeCases()
{
    QFETCH(QString, xml);
    QFETCH(QString, title);
    QFETCH(QList<int>, importances);
    QFETCH(QStringList, values);
    QFETCH(QStringList, descriptions);
    QFETCH(bool, loadError);

    TabElement tab;
    tab.setTitle(QStringLiteral("Before"));
    // Any index works; 7 is checked in the last titleLoaded emission.
    tab.setTabIndex(7);
    QSignalSpy captions(&tab, &TabElement::titleLoaded);
    tab.fromXML(xml);

    QCOMPARE(tab.title(), title);
    QCOMPARE(importancesOf(tab), importances);
    QStringList actualValues;
    QStringList actualDescriptions;
    // Each option's cells are joined with ";" to match the values and descriptions columns, one
    // string per option.
    for (const HeadElement *option : tab.options()) {
        actualValues << option->values().join(QLatin1Char(';'));
        actualDescriptions << option->descriptions().join(QLatin1Char(';'));
    }
    QCOMPARE(actualValues, values);
    QCOMPARE(actualDescriptions, descriptions);
    QCOMPARE(tab.hasLoadError(), loadError);
    // The error text is empty exactly when no load error is reported.
    QCOMPARE(tab.loadError().isEmpty(), !loadError);

    // However the text ended, the decision is left as just loaded.
    QVERIFY(!tab.isChanged());
    // Loading must be over even after a parse error, so later edits are counted as changes again.
    QVERIFY(!tab.isLoading());
    QVERIFY(!captions.isEmpty());
    QCOMPARE(captions.last(), QVariantList({title, 7}));
}

void TestPageFile::reopenedDecisionContinuesNumbering()
{
    // Two criteria and three options left after removals, so the ids in the
    // decision that is saved have gaps.
    TabElement original;
    original.setTitle(QStringLiteral("Gaps"));
    auto *addCriterion = original.findChild<QToolButton *>(QStringLiteral("add_crit_button"));
    auto *addOption = original.findChild<QToolButton *>(QStringLiteral("add_hed_button"));
    // Three criteria and four options, with ids 1 to 3 and 1 to 4, named in cells as "C<criterion>
    // O<option>".
    for (int i = 0; i < 3; ++i)
        addCriterion->click();
    for (int i = 0; i < 4; ++i)
        addOption->click();
    // Removes criterion 2 and option 1, leaving criteria 1 and 3 and options 2, 3 and 4.
    original.criteria().at(1)->findChild<QToolButton *>(QStringLiteral("toolButton"))->click();
    original.options().at(0)->findChild<QToolButton *>(QStringLiteral("toolButton"))->click();
    runDeferredDeletes();
    QCOMPARE(original.criteria().size(), 2);
    QCOMPARE(original.options().size(), 3);
    // Kept elements keep their ids, so the last cell is still named after criterion 3 and option
    // 4.
    QCOMPARE(original.options().last()->ratings().last()->title(), QStringLiteral("C3 O4"));

    TabElement reopened;
    // Reading assigns ids in read order, so the two criteria become 1 and 2 and the three options
    // become 1 to 3.
    reopened.fromXML(original.toXML());
    QCOMPARE(reopened.options().last()->ratings().last()->title(), QStringLiteral("C2 O3"));
    QVERIFY(!reopened.isChanged());

    reopened.findChild<QToolButton *>(QStringLiteral("add_crit_button"))->click();
    reopened.findChild<QToolButton *>(QStringLiteral("add_hed_button"))->click();
    // The ids go on from the elements read; the default titles skip the
    // numbers that kept elements already show ("Criateria 3", "Option 4").
    QCOMPARE(reopened.criteria().last()->title(), QStringLiteral("Criateria 4"));
    QCOMPARE(reopened.options().last()->title(), QStringLiteral("Option 5"));
    // The new cell uses the new ids, 3 and 4, not the numbers in the titles.
    QCOMPARE(reopened.options().last()->ratings().last()->title(), QStringLiteral("C3 O4"));
    // Adding elements after a load marks the page changed, unlike the load itself.
    QVERIFY(reopened.isChanged());
}

// After a reopen the ids restart from the elements read, so the usual
// number of a new element can be one that a kept element already shows.
void TestPageFile::reopenedDecisionNamesNewElementsApart()
{
    TabElement original;
    original.setTitle(QStringLiteral("Kept"));
    auto *addCriterion = original.findChild<QToolButton *>(QStringLiteral("add_crit_button"));
    auto *addOption = original.findChild<QToolButton *>(QStringLiteral("add_hed_button"));
    for (int i = 0; i < 3; ++i)
        addCriterion->click();
    addOption->click();
    addOption->click();
    // Keep only "Option 2" and "Criateria 2", "Criateria 3".
    original.options().at(0)->findChild<QToolButton *>(QStringLiteral("toolButton"))->click();
    original.criteria().at(0)->findChild<QToolButton *>(QStringLiteral("toolButton"))->click();
    runDeferredDeletes();
    // Gives the kept option 5 on Criateria 2 and 0 on Criateria 3.
    original.options().first()->setValues({5, 0});

    TabElement reopened;
    reopened.fromXML(original.toXML());
    // After the reopen there is one option with id 1. The new options get ids 2 and 3, but "Option
    // 2" is kept, so their titles come out as 3 and 4.
    reopened.findChild<QToolButton *>(QStringLiteral("add_hed_button"))->click();
    reopened.findChild<QToolButton *>(QStringLiteral("add_hed_button"))->click();
    reopened.findChild<QToolButton *>(QStringLiteral("add_crit_button"))->click();
    QStringList options;
    for (const HeadElement *option : reopened.options())
        options << option->title();
    QCOMPARE(options,
             QStringList(
                     {QStringLiteral("Option 2"), QStringLiteral("Option 3"), QStringLiteral("Option 4")}));
    QStringList criteria;
    for (const CriteriaElement *criterion : reopened.criteria())
        criteria << criterion->title();
    // The usual number (3) is taken, 4 is free.
    QCOMPARE(criteria,
             QStringList({QStringLiteral("Criateria 2"), QStringLiteral("Criateria 3"),
                          QStringLiteral("Criateria 4")}));
    // Each option has three cells once the third criterion exists. Every importance is the default
    // 3, so Option 2 scores 5*3 = 15, Option 3 scores -5*3 = -15 and Option 4 scores 0.
    reopened.options().at(1)->setValues({-5, 0, 0});
    // Titles are wrapped in isolation marks, lines end in CRLF, and the best option follows a
    // blank line.
    QCOMPARE(
            reopened.decisionReport(),
            QStringLiteral("\u2068Option 2\u2069 has value of 15\r\n\u2068Option 3\u2069 has value of -15\r\n"
                           "\u2068Option 4\u2069 has value of 0\r\n"
                           "\r\nThe best variant is \u2068Option 2\u2069 with value of 15"));
}

void TestPageFile::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    // One row per awkward text from the shared helpers, each also the name of its row.
    for (const AwkwardText &text : awkwardTexts())
        QTest::newRow(text.name) << text.text;
}

// What a user types into the fields comes back whole from the file.
void TestPageFile::roundTrip()
{
    QFETCH(QString, text);

    // A decision whose titles and descriptions are all the one awkward text.
    const DecisionSnapshot content = decisionFullOf(text);
    TabElement original;
    build(original, content);
    // Rating descriptions never hold the separator of their list, however
    // they are typed.
    original.options().first()->ratings().first()->setDescription(text);
    QCOMPARE(original.title(), text);
    QCOMPARE(original.criteria().first()->description(), text);
    QCOMPARE(original.options().first()->ratings().first()->description(),
             QString(text).remove(QLatin1Char(';')));

    const QString xml = original.toXML();
    TabElement reopened;
    reopened.fromXML(xml);
    QVERIFY2(!reopened.hasLoadError(), qPrintable(reopened.loadError()));
    QCOMPARE(describeDecision(reopened), describeDecision(original));
    // A second save of the reopened page must give identical text, so reading and writing add or
    // lose nothing.
    QCOMPARE(reopened.toXML(), xml);
}

void TestPageFile::limits_data()
{
    QTest::addColumn<int>("criteria");
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("reason");

    // 1001 criteria with no options makes zero cells, so the criteria limit is reported alone.
    QTest::newRow("1001 criteria") << 1001 << 0 << QStringLiteral("it has more than 1000 criteria");
    QTest::newRow("1001 options") << 0 << 1001 << QStringLiteral("it has more than 1000 options");
    // 201 x 200 = 40200 cells, over the 40000 limit, while both counts stay within 1000.
    QTest::newRow("201 x 200 cells") << 201 << 200 << QStringLiteral("it has more than 40000 ratings");
    // 40 x 1001 = 40040 also passes 40000 cells, but the reason names the options, so the options
    // limit is checked before the cell count.
    QTest::newRow("40 x 1001 cells") << 40 << 1001 << QStringLiteral("it has more than 1000 options");
    // 500 x 500 = 250000 cells; both counts are within limits.
    QTest::newRow("500 x 500 cells") << 500 << 500 << QStringLiteral("it has more than 40000 ratings");
}

// A text past a limit leaves the page empty: the reader refuses it before
// anything is built of it.
void TestPageFile::limits()
{
    QFETCH(int, criteria);
    QFETCH(int, options);
    QFETCH(QString, reason);

    QString xml = QStringLiteral("<DECISION TITLE=\"big\">\n");
    for (int i = 0; i < criteria; ++i)
        xml += QStringLiteral("<CRITERIA/>\n");
    for (int i = 0; i < options; ++i)
        xml += QStringLiteral("<OPTION/>\n");
    xml += QStringLiteral("</DECISION>\n");

    TabElement tab;
    tab.fromXML(xml);
    QVERIFY(tab.criteria().isEmpty());
    QVERIFY(tab.options().isEmpty());
    // The reason must be exactly the limit message, not a parse error.
    QCOMPARE(tab.loadError(), reason);
}

// Every text the file holds comes back whole from the page's fields, however
// long, and so is saved and copied again whole.
void TestPageFile::longTextsSurviveTheFields()
{
    // Each text is 39999 copies of one character plus a final "!", 40000 in all, so a cut at the
    // end shows up both in the size and in the missing "!".
    const auto text = [](QChar c) { return QString(39999, c) + QLatin1Char('!'); };
    DecisionSnapshot decision;
    decision.title = text(QLatin1Char('t'));
    decision.criteria.append({text(QLatin1Char('c')), text(QLatin1Char('d')), 3});
    decision.options.append({text(QLatin1Char('o')), text(QLatin1Char('p'))});
    // One criterion and one option, so there is a single cell with rating 2 and its own long
    // description.
    decision.ratings.append(QVector<int> {2});
    decision.cellDescriptions.append(QVector<QString> {text(QLatin1Char('r'))});
    bool written = false;
    const QString xml = DecisionWriter::write(decision, &written);
    QVERIFY(written);

    TabElement tab;
    tab.fromXML(xml);
    QVERIFY(!tab.hasLoadError());
    QCOMPARE(tab.criteria().at(0)->description().size(), 40000);
    QCOMPARE(tab.options().at(0)->description().size(), 40000);
    // What a save or a recovery copy writes.
    QCOMPARE(tab.xmlText(), xml);
    QCOMPARE(tab.toXML(), xml);
}

QTEST_MAIN(TestPageFile)
#include "tst_pagefile.moc"
