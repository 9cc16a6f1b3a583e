/*
 * Drives a decision page through its add and remove buttons, its reading and writing of decision
 * text, its report and its message box, and checks what a user would see. The helpers in the
 * unnamed namespace build a decision in one of two ways: play runs a short script of clicks, and
 * build takes lists of importances and ratings. checkGrid restates the invariant that ties
 * criteria, options and their rating cells into one grid. Tests that watch signals attach a
 * QSignalSpy before acting, because a spy records only what comes after it. Tests that need
 * geometry, focus or painting first show the page inside a QScrollArea.
 */
#include "criteriaelement.h"
#include "decisionfile.h"
#include "elementdriver.h"
#include "headelement.h"
#include "modalscript.h"
#include "ratingelement.h"
#include "tabelement.h"
#include "testsupport.h"

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <QWheelEvent>

namespace {

// Plays a little script of user actions on a decision: "c" adds a criterion,
// "o" an option, "-cN" / "-oN" removes the criterion / option at position N.
void play(TabElement *tab, const QString &script)
{
    // SkipEmptyParts lets scripts carry extra spaces without producing empty steps that would fall
    // through to the unknown-step failure.
    const QStringList steps = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &step : steps) {
        if (step == QLatin1String("c")) {
            click(tab, "add_crit_button");
        } else if (step == QLatin1String("o")) {
            click(tab, "add_hed_button");
        } else if (step.startsWith(QLatin1String("-c"))) {
            // N is a position in the current list, not a table id, so positions shift after each
            // removal: "-c0 -c0" removes the first criterion and then the one that took its place.
            click(tab->criteria().at(step.mid(2).toInt()), "toolButton");
        } else if (step.startsWith(QLatin1String("-o"))) {
            click(tab->options().at(step.mid(2).toInt()), "toolButton");
        } else {
            // QFAIL returns only from play, so the calling test goes on; callers that must stop
            // check QTest::currentTestFailed themselves.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        // Deferred deletions run after every step, so the next step and the checks read lists and
        // children without elements already on their way out.
        runDeferredDeletes();
    }
}

// The rating cells sit in this one layout, found by its object name.
QGridLayout *grid(TabElement *tab)
{
    return tab->findChild<QGridLayout *>(QStringLiteral("gridLayout_2"));
}

// "title@row,column" for each cell of a criterion's row, in list order.
QStringList cellsOf(TabElement *tab, const CriteriaElement *criterion)
{
    // Each entry reads like "C2 O1@1,0": the cell titled C2 O1 sits at grid row 1, column 0.
    QStringList cells;
    QGridLayout *layout = grid(tab);
    for (RatingElement *rating : criterion->ratings()) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        // The position is read from the layout itself, so a cell that was shifted or left behind
        // shows up as a wrong row or column.
        layout->getItemPosition(layout->indexOf(rating), &row, &column, &rowSpan, &columnSpan);
        cells << QStringLiteral("%1@%2,%3").arg(rating->title()).arg(row).arg(column);
    }
    return cells;
}

QStringList titles(const QList<CriteriaElement *> &elements)
{
    QStringList list;
    // "title#id" pairs the shown title with the table id, for example "Criateria 3#2", so one
    // comparison covers both numbering schemes.
    for (const CriteriaElement *element : elements)
        list << QStringLiteral("%1#%2").arg(element->title()).arg(element->tableId());
    return list;
}

QStringList titles(const QList<HeadElement *> &elements)
{
    QStringList list;
    for (const HeadElement *element : elements)
        list << QStringLiteral("%1#%2").arg(element->title()).arg(element->tableId());
    return list;
}

int visibleCells(TabElement *tab)
{
    int count = 0;
    // All rating children are counted, including the hidden ones of removed rows, which is why
    // visibility matters here.
    const QList<RatingElement *> ratings = tab->findChildren<RatingElement *>();
    for (const RatingElement *rating : ratings)
        count += rating->isHidden() ? 0 : 1;
    return count;
}

// The grid invariant, told in plain terms so a failure says what broke.
void checkGrid(TabElement *tab)
{
    const QList<CriteriaElement *> criteria = tab->criteria();
    const QList<HeadElement *> options = tab->options();
    QGridLayout *layout = grid(tab);
    for (int c = 0; c < criteria.size(); ++c) {
        // Every criterion holds exactly one cell per option, in option order.
        QCOMPARE(criteria.at(c)->ratings().size(), options.size());
        for (int o = 0; o < options.size(); ++o) {
            RatingElement *rating = criteria.at(c)->ratings().at(o);
            QCOMPARE(options.at(o)->ratings().size(), criteria.size());
            // The option's list and the criterion's list share the same cell object, not copies.
            QCOMPARE(options.at(o)->ratings().at(c), rating);
            // The grid is addressed by table ids, not list positions, so after removals the row
            // and column numbers can have gaps.
            QCOMPARE(layout->itemAtPosition(criteria.at(c)->tableId(), options.at(o)->tableId())->widget(),
                     static_cast<QWidget *>(rating));
            // Cell titles come from the ids plus one: criterion id 2 and option id 1 give "C3 O2".
            QCOMPARE(rating->title(),
                     QStringLiteral("C%1 O%2")
                             .arg(criteria.at(c)->tableId() + 1)
                             .arg(options.at(o)->tableId() + 1));
            // Each cell carries its criterion's importance, which keeps the two in step.
            QCOMPARE(rating->importance(), criteria.at(c)->value());
        }
    }
    // Cells of removed rows or columns stay as hidden children, so only the visible ones must
    // equal criteria times options.
    QCOMPARE(visibleCells(tab), criteria.size() * options.size());
}

// Builds a decision with the given importances and, per option, the ratings
// in criteria order, titling the options A, B, C, ...
void build(TabElement *tab, const QList<int> &importances, const QList<QList<int>> &ratings)
{
    // All criteria come first, so that each option added afterwards already gets one cell for each
    // criterion.
    for (int i = 0; i < importances.size(); ++i)
        click(tab, "add_crit_button");
    for (int i = 0; i < ratings.size(); ++i)
        click(tab, "add_hed_button");
    const QList<CriteriaElement *> criteria = tab->criteria();
    for (int i = 0; i < importances.size(); ++i)
        criteria.at(i)->setValue(importances.at(i));
    const QList<HeadElement *> options = tab->options();
    for (int o = 0; o < ratings.size(); ++o) {
        // 'A' + o titles the options A, B, C in order; the report tables below rely on these
        // names.
        options.at(o)->setTitle(QString(QLatin1Char('A' + o)));
        QList<int> values = ratings.at(o);
        // Each inner list gives one option's ratings in criteria order; an empty list leaves the
        // option with no ratings.
        options.at(o)->setValues(values);
    }
}

// The report box's text as written in the tables below: each name in
// brackets stands between the invisible first-strong isolates of the box.
QString boxText(QString text)
{
    // U+2068 and U+2069 are the Unicode first strong isolate and pop directional isolate, so "[A]"
    // in a table stands for A wrapped in the pair.
    text.replace(QLatin1Char('['), QChar(0x2068));
    text.replace(QLatin1Char(']'), QChar(0x2069));
    return text;
}

} // namespace

class TestTabElement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void newTabShowsOnlyTheCorner();
    void idsTitlesAndCells_data();
    void idsTitlesAndCells();
    void removalsKeepTheGridWhole_data();
    void removalsKeepTheGridWhole();
    void emptyGridLineTakesNoRoom();
    void captionFollowsChanges();
    void loadingFinishedAndSaved_data();
    void loadingFinishedAndSaved();
    void removalWithoutCellsMarksChanged();
    void wheelTakesSliderOnlyWithFocus_data();
    void wheelTakesSliderOnlyWithFocus();

    void report_data();
    void report();
    void reportKeepsTitlesAsWritten_data();
    void reportKeepsTitlesAsWritten();
    void reportKeepsLinesLeftToRight();
    void makeDecisionShowsTheReport();

    void deletingAFullDecisionIsSafe();

    void addingStopsAtTheLimits_data();
    void addingStopsAtTheLimits();
};

void TestTabElement::initTestCase()
{
    // The resources are compiled into the program and have to be registered before any page loads
    // its icons.
    Q_INIT_RESOURCE(palvenor);
}

void TestTabElement::newTabShowsOnlyTheCorner()
{
    TabElement tab;
    QVERIFY(tab.criteria().isEmpty());
    QVERIFY(tab.options().isEmpty());
    QVERIFY(!tab.isChanged());
    QVERIFY(tab.title().isEmpty());
    QVERIFY(tab.fileName().isEmpty());
    auto *corner = tab.findChild<QWidget *>(QStringLiteral("top_left_widget"));
    // The corner has a fixed size: equal minimum and maximum pin it at 200 by 96.
    QCOMPARE(corner->minimumSize(), QSize(200, 96));
    QCOMPARE(corner->maximumSize(), QSize(200, 96));
    // The add buttons have fixed places inside the corner, and click finds them by these names.
    QCOMPARE(tab.findChild<QToolButton *>(QStringLiteral("add_crit_button"))->geometry(),
             QRect(80, 70, 26, 26));
    QCOMPARE(tab.findChild<QToolButton *>(QStringLiteral("add_hed_button"))->geometry(),
             QRect(170, 30, 26, 26));
}

void TestTabElement::idsTitlesAndCells_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("criteria");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("lastRowCells");

    // Default titles keep the spelling "Criateria" used by the page; "#0" is the first table id.
    QTest::newRow("first criterion, no options")
            << "c" << QStringList {"Criateria 1#0"} << QStringList {} << QStringList {};
    // Adding the option after two criteria gives the last row one cell, at row 1 (the id of
    // Criateria 2) and column 0.
    QTest::newRow("two criteria, then an option") << "c c o" << QStringList {"Criateria 1#0", "Criateria 2#1"}
                                                  << QStringList {"Option 1#0"} << QStringList {"C2 O1@1,0"};
    // Removing position 1 takes Criateria 2 with id 1; the new criterion gets the next unused id,
    // 3, and the title "Criateria 4", and its cells sit in grid row 3.
    QTest::newRow("remove the second of three criteria, then add one")
            << "c c c o o -c1 c" << QStringList {"Criateria 1#0", "Criateria 3#2", "Criateria 4#3"}
            << QStringList {"Option 1#0", "Option 2#1"} << QStringList {"C4 O1@3,0", "C4 O2@3,1"};
    // Option ids stay 0 and 2 after the removal, so the new criterion's cells land in columns 0
    // and 2 and leave column 1 empty.
    QTest::newRow("remove the second of three options, then add a criterion")
            << "o o o -o1 c" << QStringList {"Criateria 1#0"} << QStringList {"Option 1#0", "Option 3#2"}
            << QStringList {"C1 O1@0,0", "C1 O3@0,2"};
    QTest::newRow("remove the second of three options, then add an option")
            << "c o o o -o1 o" << QStringList {"Criateria 1#0"}
            << QStringList {"Option 1#0", "Option 3#2", "Option 4#3"}
            << QStringList {"C1 O1@0,0", "C1 O3@0,2", "C1 O4@0,3"};
    // Titles and ids count every addition ever made: the third criterion added is "Criateria 3"
    // with id 2, even though it is the only one left.
    QTest::newRow("default numbers never repeat") << "c -c0 c -c0 c o -o0 o" << QStringList {"Criateria 3#2"}
                                                  << QStringList {"Option 2#1"} << QStringList {"C3 O2@2,1"};
}

void TestTabElement::idsTitlesAndCells()
{
    QFETCH(QString, script);
    QFETCH(QStringList, criteria);
    QFETCH(QStringList, options);
    QFETCH(QStringList, lastRowCells);

    TabElement tab;
    play(&tab, script);
    QCOMPARE(titles(tab.criteria()), criteria);
    QCOMPARE(titles(tab.options()), options);
    // A decision without criteria has no last row to inspect, and the grid check alone covers it.
    if (!tab.criteria().isEmpty())
        QCOMPARE(cellsOf(&tab, tab.criteria().constLast()), lastRowCells);
    checkGrid(&tab);
}

void TestTabElement::removalsKeepTheGridWhole_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("only option removed") << "c c o -o0";
    QTest::newRow("only criterion removed") << "c o o -c0";
    QTest::newRow("interleaved") << "c o c o c o -c1 o -o0 c -c0 o c -o2";
    QTest::newRow("everything removed, then rebuilt") << "c c o o -c0 -c0 -o0 -o0 o c c o";
}

void TestTabElement::removalsKeepTheGridWhole()
{
    QFETCH(QString, script);
    TabElement tab;
    tab.show();
    // Each step is played and checked on its own, so a failure can name the step that broke the
    // grid.
    const QStringList steps = script.split(QLatin1Char(' '));
    for (const QString &step : steps) {
        play(&tab, step);
        checkGrid(&tab);
        // The QCOMPARE calls inside checkGrid return only from checkGrid, so the failure is caught
        // here and ends the test with the step added.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("after step ") + step));
    }
    // No script sets a rating, so each remaining option's value must stay 0 through all the
    // removals.
    for (const HeadElement *option : tab.options())
        QCOMPARE(option->value(), 0);
}

void TestTabElement::emptyGridLineTakesNoRoom()
{
    QScrollArea page;
    auto *tab = new TabElement;
    page.setWidget(tab);
    page.resize(900, 700);
    page.show();
    // This leaves a hidden row 1 and a hidden column 0 in the grid, which must take no height or
    // width.
    play(tab, "c c c o o -c1 -o0");
    // Pending layout and show events are handled, so the positions below are the final ones.
    QCoreApplication::processEvents();

    // The remaining cells stay level with their criteria and options.
    for (const CriteriaElement *criterion : tab->criteria()) {
        for (int o = 0; o < tab->options().size(); ++o) {
            const RatingElement *rating = criterion->ratings().at(o);
            const HeadElement *option = tab->options().at(o);
            // Cells share their criterion's top edge and their option's left edge, so the empty
            // grid line has not pushed them apart.
            QCOMPARE(rating->mapTo(tab, QPoint()).y(), criterion->mapTo(tab, QPoint()).y());
            QCOMPARE(rating->mapTo(tab, QPoint()).x(), option->mapTo(tab, QPoint()).x());
        }
    }
    // The decision grows with its table, so the page can scroll to all of it.
    QVERIFY(tab->width() >= tab->options().constLast()->mapTo(tab, QPoint()).x() + 200);
}

void TestTabElement::captionFollowsChanges()
{
    TabElement tab;
    tab.setTitle(QStringLiteral("Trip"));
    // The tab index travels with every caption, so a listener can tell which tab to relabel.
    tab.setTabIndex(4);
    QSignalSpy captions(&tab, &TabElement::titleLoaded);

    click(&tab, "add_crit_button");
    QVERIFY(tab.isChanged());
    // A trailing star marks an unsaved edit; the signal carries the caption and the tab index.
    QCOMPARE(captions.constLast(), (QList<QVariant> {QStringLiteral("Trip*"), 4}));

    tab.criteria().at(0)->setTitle(QStringLiteral("renamed")); // titles are no edits
    bool ok = false;
    // Taking the text for saving clears the changed flag and sends the caption again without the
    // star.
    tab.toXML(&ok);
    QVERIFY(ok);
    QVERIFY(!tab.isChanged());
    QCOMPARE(captions.constLast(), (QList<QVariant> {QStringLiteral("Trip"), 4}));

    tab.criteria().at(0)->setDescription(QStringLiteral("cheap"));
    // A description change is an edit, unlike the rename above, so the star comes back.
    QCOMPARE(captions.constLast().at(0).toString(), QStringLiteral("Trip*"));
}

void TestTabElement::loadingFinishedAndSaved_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("loadError");

    const QString good = QStringLiteral("<DECISION TITLE=\"Trip\"><CRITERIA TITLE=\"Cost\" VALUE=\"3\"/>"
                                        "<OPTION TITLE=\"Rail\" VALUES=\"2\"/></DECISION>");
    QTest::newRow("good file") << good << false;
    // Cutting the last 11 characters removes exactly "</DECISION>", leaving a file with no closing
    // tag.
    QTest::newRow("damaged file") << good.left(good.size() - 11) << true;
    // A decision with a title and nothing else must load without error.
    QTest::newRow("title only") << QStringLiteral("<DECISION TITLE=\"Trip\"/>") << false;
}

void TestTabElement::loadingFinishedAndSaved()
{
    QFETCH(QString, xml);
    QFETCH(bool, loadError);

    TabElement tab;
    // This placeholder title must be replaced by the one read, and must never itself be sent as a
    // caption.
    tab.setTitle(QStringLiteral("Loading..."));
    tab.setTabIndex(2);
    QSignalSpy titles(&tab, &TabElement::titleLoaded);
    QSignalSpy finished(&tab, &TabElement::loadingFinished);
    QSignalSpy saved(&tab, &TabElement::saved);
    // A listener of the end of reading finds the decision complete.
    QStringList seen;
    // The listener records the page's state at the moment the signal arrives, not after fromXML
    // returns.
    connect(&tab, &TabElement::loadingFinished, &tab, [&tab, &seen] {
        seen << QStringLiteral("%1 loading=%2 changed=%3 steps=%4")
                        .arg(tab.title())
                        .arg(tab.isLoading())
                        .arg(tab.isChanged())
                        .arg(tab.undoStack()->count());
    });

    tab.fromXML(xml);
    QCOMPARE(tab.hasLoadError(), loadError);
    QCOMPARE(finished.count(), 1);
    // Even the damaged file yields its title, and a load leaves the page unchanged with an empty
    // undo stack, so loading is no edit.
    QCOMPARE(seen, QStringList {QStringLiteral("Trip loading=0 changed=0 steps=0")});
    QStringList sent;
    for (const QList<QVariant> &caption : qAsConst(titles)) {
        sent << caption.at(0).toString();
        // Every caption carries the tab index set before loading.
        QCOMPARE(caption.at(1).toInt(), 2);
    }
    // Reading sends the title read once, at its end; clearing the changed
    // flag then sends nothing more.
    QCOMPARE(sent, QStringList {QStringLiteral("Trip")});

    // Edits, renames and a text taken for saving change the caption only.
    titles.clear();
    click(&tab, "add_crit_button");
    tab.rename(QStringLiteral("Journey"));
    bool ok = false;
    const QString text = tab.toXML(&ok);
    QVERIFY(ok);
    sent.clear();
    for (const QList<QVariant> &caption : qAsConst(titles))
        sent << caption.at(0).toString();
    // The adding click gives "Trip*", the rename "Journey*", and taking the text drops the star:
    // three captions in that order.
    QCOMPARE(sent,
             (QStringList {QStringLiteral("Trip*"), QStringLiteral("Journey*"), QStringLiteral("Journey")}));
    QCOMPARE(finished.count(), 1);
    // Neither taking the text nor editing counts as a save.
    QCOMPARE(saved.count(), 0);

    // Stored: the name and the stamp are kept, and saved() follows once,
    // with no caption of its own.
    titles.clear();
    DecisionFile::Stamp stamp;
    stamp.path = QStringLiteral("/saved/here.xml");
    stamp.size = 12;
    // Only markSaved records the path and the stamp; toXML above changed neither.
    tab.markSaved(QStringLiteral("/saved/here.xml"), stamp);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(tab.fileName(), QStringLiteral("/saved/here.xml"));
    QVERIFY(tab.fileStamp() == stamp);
    // Saving sends no caption, because toXML already cleared the star.
    QCOMPARE(titles.count(), 0);
    QCOMPARE(finished.count(), 1);

    // Reading the saved text into a page of its own ends once more.
    TabElement again;
    QSignalSpy againFinished(&again, &TabElement::loadingFinished);
    QSignalSpy againSaved(&again, &TabElement::saved);
    // The rename went into the text, so a fresh page reads "Journey" and, as before, ends loading
    // once without a save.
    again.fromXML(text);
    QCOMPARE(againFinished.count(), 1);
    QCOMPARE(againSaved.count(), 0);
    QCOMPARE(again.title(), QStringLiteral("Journey"));
}

void TestTabElement::removalWithoutCellsMarksChanged()
{
    TabElement tab;
    tab.setTitle(QStringLiteral("T"));
    // With no options the criterion has no cells, so its removal touches only the criteria list.
    play(&tab, "c");
    tab.toXML();
    QVERIFY(!tab.isChanged());
    // Removing a row without cells is still an edit and must set the flag.
    play(&tab, "-c0");
    QVERIFY(tab.isChanged());
}

void TestTabElement::wheelTakesSliderOnlyWithFocus_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<bool>("focused");
    QTest::newRow("rating, scrolled past") << "rating" << false;
    QTest::newRow("importance, scrolled past") << "importance" << false;
    QTest::newRow("rating, focused") << "rating" << true;
    QTest::newRow("importance, focused") << "importance" << true;
}

// Rolling the wheel over a long decision must scroll it, whatever slider
// passes under the pointer; a slider given the focus still takes the wheel.
void TestTabElement::wheelTakesSliderOnlyWithFocus()
{
    QFETCH(QString, slider);
    QFETCH(bool, focused);

    QScrollArea page;
    auto *tab = new TabElement;
    page.setWidget(tab);
    page.resize(500, 400);
    page.show();
    // Focus is only given inside the active window, so the focused rows need the page active
    // first.
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QList<int> importances;
    // Twelve criteria rated 3 by three options make the table taller than the 400-pixel page, so
    // the vertical bar has room to scroll.
    for (int i = 0; i < 12; ++i)
        importances << 3;
    build(tab, importances, {importances, importances, importances});
    tab->setTitle(QStringLiteral("Flat"));
    // Taking the text clears the changed flag, so any edit seen afterwards comes from the wheel
    // alone.
    tab->toXML();
    QScrollBar *bar = page.verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);

    // The second criterion lies near the top, inside the viewport, as the check below confirms.
    CriteriaElement *criterion = tab->criteria().at(1);
    // A rating cell and a criterion both name their slider "slider", so one lookup serves both
    // rows.
    QWidget *element = slider == QLatin1String("rating") ? static_cast<QWidget *>(criterion->ratings().at(0))
                                                         : criterion;
    auto *control = element->findChild<QSlider *>(QStringLiteral("slider"));
    const int before = control->value();
    if (focused) {
        control->setFocus();
        QVERIFY(control->hasFocus());
    }
    const QPoint centre = control->rect().center();
    QVERIFY(page.viewport()->rect().contains(control->mapTo(page.viewport(), centre)));
    // One notch towards the user, as the window system delivers it.
    QWheelEvent wheel(centre, control->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The event goes straight to the slider, as if the pointer were over it; an unfocused slider
    // must let it pass on so the page scrolls.
    QApplication::sendEvent(control, &wheel);

    if (focused) {
        QVERIFY(control->value() != before);
        QCOMPARE(bar->value(), 0);
        // A focused slider moves, the page stays put, and the new value counts as an edit.
        QVERIFY(tab->isChanged());
    } else {
        QCOMPARE(control->value(), before);
        QVERIFY(bar->value() > 0);
        QVERIFY(!tab->isChanged());
    }
}

void TestTabElement::report_data()
{
    QTest::addColumn<QList<int>>("importances");
    QTest::addColumn<QList<QList<int>>>("ratings");
    QTest::addColumn<QString>("expected");

    // Without options there is nothing to rank, even when criteria exist.
    QTest::newRow("nothing at all") << QList<int> {} << QList<QList<int>> {} << "Nothing to compare!";
    QTest::newRow("criteria but no options")
            << QList<int> {3} << QList<QList<int>> {} << "Nothing to compare!";
    // An option with no criteria scores 0 and is still named best. Lines end in CR LF, and a blank
    // line separates the scores from the verdict.
    QTest::newRow("one option, no criteria")
            << QList<int> {} << QList<QList<int>> {{}}
            << "[A] has value of 0\r\n\r\nThe best variant is [A] with value of 0";
    QTest::newRow("options without criteria all tie")
            << QList<int> {} << QList<QList<int>> {{}, {}}
            << "[A] has value of 0\r\n[B] has value of 0\r\n\r\nThere are few equal variants with value "
               "0:\r\n[A]\r\n[B]";
    // Scores are the importance-weighted sums of the ratings: A = 4*3 + 2*0 = 12, B = 4*5 = 20, C
    // = 4*4 + 2*2 = 20, so B and C tie.
    QTest::newRow("tie for best") << QList<int> {4, 2} << QList<QList<int>> {{3, 0}, {5, 0}, {4, 2}}
                                  << "[A] has value of 12\r\n[B] has value of 20\r\n[C] has value of 20\r\n"
                                     "\r\nThere are few equal variants with value 20:\r\n[B]\r\n[C]";
    QTest::newRow("single best") << QList<int> {4, 2} << QList<QList<int>> {{3, 0}, {5, 0}, {2, -1}}
                                 << "[A] has value of 12\r\n[B] has value of 20\r\n[C] has value of 6\r\n"
                                    "\r\nThe best variant is [B] with value of 20";
    QTest::newRow("negative scores print with a minus")
            << QList<int> {5} << QList<QList<int>> {{5}, {-3}}
            << "[A] has value of 25\r\n[B] has value of -15\r\n\r\nThe best variant is [A] with value of 25";
    // A and C tie at 3, but only a tie at the top score is reported.
    QTest::newRow("a lower tie does not count")
            << QList<int> {3} << QList<QList<int>> {{1}, {3}, {1}}
            << "[A] has value of 3\r\n[B] has value of 9\r\n[C] has value of 3\r\n"
               "\r\nThe best variant is [B] with value of 9";
    // Four criteria of importance 5 rated -5 give 4*(-25) = -100; a score this low is still named
    // best.
    QTest::newRow("scores of -100 still name the best")
            << QList<int> {5, 5, 5, 5} << QList<QList<int>> {{-5, -5, -5, -5}}
            << "[A] has value of -100\r\n\r\nThe best variant is [A] with value of -100";
    // A scores 5*(-25) = -125 and B scores 4*(-25) + 5*(-1) = -105; the two differ, so B wins
    // alone.
    QTest::newRow("unequal scores below -99 are not a tie")
            << QList<int> {5, 5, 5, 5, 5} << QList<QList<int>> {{-5, -5, -5, -5, -5}, {-5, -5, -5, -5, -1}}
            << "[A] has value of -125\r\n[B] has value of -105\r\n\r\nThe best variant is [B] with value of "
               "-105";
}

void TestTabElement::report()
{
    QFETCH(QList<int>, importances);
    QFETCH(QList<QList<int>>, ratings);
    QFETCH(QString, expected);

    TabElement tab;
    build(&tab, importances, ratings);
    // The expected text is written with brackets and turned into the isolates the box uses.
    QCOMPARE(tab.decisionReport(), boxText(expected));
}

void TestTabElement::reportKeepsTitlesAsWritten_data()
{
    QTest::addColumn<QList<QList<int>>>("ratings");
    QTest::addColumn<QString>("expected");

    // Titled "Plan %1", "%2" and "%L1", importance 3.
    QTest::newRow("best holds %1")
            << QList<QList<int>> {{5}, {-5}, {4}}
            << "[Plan %1] has value of 15\r\n[%2] has value of -15\r\n[%L1] has value of 12\r\n"
               "\r\nThe best variant is [Plan %1] with value of 15";
    QTest::newRow("best holds %L1")
            << QList<QList<int>> {{1}, {2}, {3}}
            << "[Plan %1] has value of 3\r\n[%2] has value of 6\r\n[%L1] has value of 9\r\n"
               "\r\nThe best variant is [%L1] with value of 9";
    QTest::newRow("tie") << QList<QList<int>> {{2}, {2}, {1}}
                         << "[Plan %1] has value of 6\r\n[%2] has value of 6\r\n[%L1] has value of 3\r\n"
                            "\r\nThere are few equal variants with value 6:\r\n[Plan %1]\r\n[%2]";
}

void TestTabElement::reportKeepsTitlesAsWritten()
{
    QFETCH(QList<QList<int>>, ratings);
    QFETCH(QString, expected);

    TabElement tab;
    build(&tab, {3}, ratings);
    // These titles look like QString::arg placeholders; the report must print them literally and
    // not fill them with scores or names.
    const QStringList titles {QStringLiteral("Plan %1"), QStringLiteral("%2"), QStringLiteral("%L1")};
    for (int i = 0; i < titles.size(); ++i)
        tab.options().at(i)->setTitle(titles.at(i));
    QCOMPARE(tab.decisionReport(), boxText(expected));
}

// A right-to-left title keeps its own direction and leaves the line's: in
// the box, the line that starts with it reads, and is aligned, left to right
// like the others.
void TestTabElement::reportKeepsLinesLeftToRight()
{
    TabElement tab;
    build(&tab, {3}, {{5}, {5}, {2}});
    // A right-to-left title whose first strong character sets the direction of any text it is not
    // isolated from.
    const QString arabic = QStringLiteral("شقة في دويتس");
    tab.options().at(0)->setTitle(arabic);
    tab.options().at(1)->setTitle(QStringLiteral("Loft 2"));
    // The report text wraps the right-to-left title like any other name.
    QCOMPARE(tab.decisionReport(),
             boxText(QStringLiteral(
                             "[%1] has value of 15\r\n[Loft 2] has value of 15\r\n[C] has value of 6\r\n"
                             "\r\nThere are few equal variants with value 15:\r\n[%1]\r\n[Loft 2]")
                             .arg(arabic)));

    QImage text;
    int lineHeight = 0;
    int charWidth = 0;
    // The script acts on the modal box that makeDecision opens, which would otherwise block the
    // test.
    ModalScript script;
    script.then([&](QWidget *modal) {
        // qt_msgbox_label is the label QMessageBox uses for its text.
        if (auto *label = modal->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            text = label->grab().toImage();
            // The grabbed image is in device pixels, so the font sizes are scaled by its device
            // pixel ratio before being used as image distances.
            lineHeight = qRound(label->fontMetrics().lineSpacing() * text.devicePixelRatio());
            charWidth = qRound(label->fontMetrics().averageCharWidth() * text.devicePixelRatio());
        }
        modal->close();
    });
    // The box opens here and the script above grabs and closes it.
    tab.makeDecision();
    QVERIFY(script.finished());
    // A null image or a zero line height means the label was never found.
    QVERIFY(!text.isNull() && lineHeight > 0);

    // The leftmost ink in the first two lines' bands of rows: both lines
    // start at the label's left edge.
    int top = 0;
    // Any pixel darker than mid grey counts as ink.
    const auto inked = [&text](int x, int y) { return qGray(text.pixel(x, y)) < 128; };
    const auto rowInked = [&](int y) {
        for (int x = 0; x < text.width(); ++x) {
            if (inked(x, y))
                return true;
        }
        return false;
    };
    // Blank rows above the text are skipped, so top is the first inked row of the first line.
    while (top < text.height() && !rowInked(top))
        ++top;
    // Both line bands must fit inside the image.
    QVERIFY(top + 2 * lineHeight <= text.height());
    const auto leftmost = [&](int from, int to) {
        int left = text.width();
        for (int y = from; y < to; ++y) {
            // The bound shrinks to the best column found so far, so each row only looks left of
            // it.
            for (int x = 0; x < left; ++x) {
                if (inked(x, y))
                    left = x;
            }
        }
        return left;
    };
    const int first = leftmost(top, top + lineHeight);
    const int second = leftmost(top + lineHeight, top + 2 * lineHeight);
    // Tolerance of one average character width allows for glyph side bearings; a line pushed to
    // the right edge would differ by far more.
    QVERIFY2(qAbs(first - second) <= charWidth,
             qPrintable(
                     QStringLiteral("the first line starts at %1, the second at %2").arg(first).arg(second)));
}

void TestTabElement::makeDecisionShowsTheReport()
{
    TabElement tab;
    tab.setTitle(QStringLiteral("T"));
    build(&tab, {4, 2}, {{3, 0}, {5, 0}, {2, -1}});
    // The text is taken first, so the changed flag is clear before the decision is made.
    tab.toXML();
    ModalScript script;
    script.press(QMessageBox::Ok);
    tab.makeDecision();
    QVERIFY(script.finished());
    // One box appears, titled "Decision", showing exactly the report text with the information
    // icon.
    QCOMPARE(script.titles(), QStringList {QStringLiteral("Decision")});
    QCOMPARE(script.texts(), QStringList {tab.decisionReport()});
    QCOMPARE(script.icons(), QList<QMessageBox::Icon> {QMessageBox::Information});
    QVERIFY(!tab.isChanged()); // evaluating is no edit
}

void TestTabElement::deletingAFullDecisionIsSafe()
{
    // A receiver that dies with the page, as the main window would.
    auto *page = new QScrollArea;
    auto *tab = new TabElement;
    page->setWidget(tab);
    page->show();
    // Three criteria and three options make nine cells; the removed row's cells stay as hidden
    // children.
    play(tab, "c c c o o o -c1"); // removed rows stay, hidden, while undo can bring them back
    // The first option's removal is clicked directly, without playing it, so no deferred deletion
    // runs before the page dies.
    click(tab->options().at(0), "toolButton");

    int destroyed = 0;
    int captions = 0;
    // All nine cells, hidden ones included, are watched for their end.
    for (RatingElement *rating : tab->findChildren<RatingElement *>())
        connect(rating, &RatingElement::destroyedRating, this, [&destroyed] { ++destroyed; });
    // The page is the receiver's context, just as a main window would be, so this connection lives
    // exactly as long as the page.
    connect(tab, &TabElement::titleLoaded, page, [&captions] { ++captions; });

    delete page;
    // All nine cells, both the visible ones and the hidden ones kept for undo, signal their
    // destruction.
    QCOMPARE(destroyed, 9); // the cells still announce their end
    QCOMPARE(captions, 0); // but nothing leaves the dying decision
    // Anything still queued for deletion is removed before the test ends.
    runDeferredDeletes();
}

void TestTabElement::addingStopsAtTheLimits_data()
{
    QTest::addColumn<QString>("element"); // CRITERIA or OPTION
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("notice");

    // The limits come from the file format, so the window and the file agree on what a decision
    // may hold.
    QTest::newRow("criteria") << QStringLiteral("CRITERIA") << DecisionFile::MaxCriteria
                              << QStringLiteral("A decision holds at most 1000 criteria.");
    QTest::newRow("options") << QStringLiteral("OPTION") << DecisionFile::MaxOptions
                             << QStringLiteral("A decision holds at most 1000 options.");
}

// A decision that the window builds can always be saved and opened again:
// at a limit the add button adds nothing and says why.
void TestTabElement::addingStopsAtTheLimits()
{
    QFETCH(QString, element);
    QFETCH(int, limit);
    QFETCH(QString, notice);

    const bool criteria = element == QLatin1String("CRITERIA");
    TabElement tab;
    // One short of the limit, then the last one through the button.
    tab.fromXML(QStringLiteral("<DECISION TITLE=\"Full\">%1</DECISION>")
                        .arg(QStringLiteral("<%1/>").arg(element).repeated(limit - 1)));
    QSignalSpy notices(&tab, &TabElement::statusMessage);
    const char *button = criteria ? "add_crit_button" : "add_hed_button";
    auto count = [&] { return criteria ? tab.criteria().size() : tab.options().size(); };
    click(&tab, button);
    QCOMPARE(count(), limit);
    QVERIFY(notices.isEmpty());
    // The click that reaches the limit is allowed, silent and undoable.
    QCOMPARE(tab.undoStack()->count(), 1);

    // Past the limit the click is refused and sends one notice instead.
    click(&tab, button);
    QCOMPARE(count(), limit);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().first().toString(), notice);
    // Nothing happened that could be undone.
    QCOMPARE(tab.undoStack()->count(), 1);

    // What the window holds at the limit saves and opens again.
    bool ok = false;
    // The text at the limit must pass the file encoder, so what the window builds can always be
    // written.
    const QString text = tab.xmlText(&ok);
    QVERIFY(ok);
    QString reason;
    // A null second argument asks only whether the text can be encoded.
    QVERIFY2(DecisionFile::encode(text, nullptr, &reason), qPrintable(reason));

    // Room made again, by undoing the last addition, can be taken again.
    tab.undoStack()->undo();
    QCOMPARE(count(), limit - 1);
    click(&tab, button);
    QCOMPARE(count(), limit);
    QCOMPARE(notices.size(), 1);
}

QTEST_MAIN(TestTabElement)
#include "tst_tabelement.moc"
