/*
 * Qt widget tests for the undo history of a decision page: removals, cell and importance edits,
 * description typing, saving and the window's Undo and Redo keys. Most tests read one fixed XML
 * decision into a TabElement. They then drive it with simulated clicks and keys, through the
 * play() step language or direct QTest calls. Each state is compared through stateOf(), which
 * holds element order, ids and decision content. Tests that use the undo keys, the status bar,
 * closing or recovery copies build a full MainWindow. The others use a bare TabElement, shown
 * inside a QScrollArea when the steps need visible widgets.
 */
#include "criteriaelement.h"
#include "headelement.h"
#include "invariants.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "ratingelement.h"
#include "recoverykeeper.h"
#include "tabelement.h"
#include "testsupport.h"
#include "windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace {

// Three criteria and three options, each cell with a value of its own and
// some with descriptions. Scores: Model A 26, Model B 4, Model C -5.
const char Fixture[] = R"(<?xml version="1.0"?>
<DECISION TITLE="Laptop">
    <CRITERIA TITLE="Price" DESCRIPTION="Below budget" VALUE="5"/>
    <CRITERIA TITLE="Weight" DESCRIPTION="Light" VALUE="2"/>
    <CRITERIA TITLE="Battery" DESCRIPTION="" VALUE="4"/>
    <OPTION TITLE="Model A" DESCRIPTION="Online" DESCRIPTIONS="Cheapest;;Long" VALUES="4;-1;2"/>
    <OPTION TITLE="Model B" DESCRIPTION="" DESCRIPTIONS=";Very light;" VALUES="-2;5;1"/>
    <OPTION TITLE="Model C" DESCRIPTION="Shop" DESCRIPTIONS="x;y;z" VALUES="1;1;-3"/>
</DECISION>
)";

// Loads Fixture into an empty page; readingIsNoStep checks that this leaves an empty, clean undo
// stack, so every later step count starts at zero.
void readFixture(TabElement *tab)
{
    tab->setTitle(QStringLiteral("Loading..."));
    tab->fromXML(QString::fromUtf8(Fixture));
}

// Any kind other than "criterion" selects an option; QList::value returns nullptr for an index
// outside the list instead of asserting.
QWidget *elementAt(TabElement *tab, const QString &kind, int index)
{
    if (kind == QLatin1String("criterion"))
        return tab->criteria().value(index);
    return tab->options().value(index);
}

// Returns nullptr when the element has no child with that object name.
QLineEdit *descriptionEditOf(QWidget *element)
{
    return element->findChild<QLineEdit *>(QStringLiteral("description_edit"));
}

// Titles with table ids, top to bottom and left to right: an element that
// comes back must come back in its place with its id.
QString layoutOf(TabElement *tab)
{
    // Criteria and options are separated by a lone "|" entry, so removing a criterion can never be
    // mistaken for removing an option with the same title.
    QStringList parts;
    for (const CriteriaElement *criterion : tab->criteria())
        parts << QStringLiteral("%1#%2").arg(criterion->title(), QString::number(criterion->tableId()));
    parts << QStringLiteral("|");
    for (const HeadElement *option : tab->options())
        parts << QStringLiteral("%1#%2").arg(option->title(), QString::number(option->tableId()));
    return parts.join(QLatin1Char(' '));
}

// What the user sees of a decision, after checking that the table is whole.
QString stateOf(TabElement *tab)
{
    // A non-empty problem short-circuits the comparison text; historyWalksBackAndForth looks for
    // the "broken" prefix to stop at the first step that breaks the table.
    const QString problem = decisionProblem(tab);
    if (!problem.isEmpty())
        return QStringLiteral("broken table: ") + problem;
    return layoutOf(tab) + QLatin1Char('\n') + decisionContent(tab);
}

// Plays user actions, one undo step each: "c" / "o" add a criterion / an
// option, "-cN" / "-oN" remove the one at position N, "rN,M" presses Left on
// the cell of criterion N and option M, "iN" presses Right on the importance
// of criterion N, "tN" / "uN" type into the description of criterion /
// option N and press Return.
void play(TabElement *tab, const QString &step)
{
    // Adding goes through the real toolbar buttons, so the step enters the undo stack exactly as a
    // user click would.
    if (step == QLatin1String("c")) {
        QTest::mouseClick(tab->findChild<QToolButton *>(QStringLiteral("add_crit_button")), Qt::LeftButton);
    } else if (step == QLatin1String("o")) {
        QTest::mouseClick(tab->findChild<QToolButton *>(QStringLiteral("add_hed_button")), Qt::LeftButton);
    } else if (step.startsWith(QLatin1String("-c"))) {
        // Positions are counted in the current lists, so after "-c0" the old second criterion is
        // "-c0" again; at() asserts on an index that is out of range.
        click(tab->criteria().at(step.mid(2).toInt()), "toolButton");
    } else if (step.startsWith(QLatin1String("-o"))) {
        click(tab->options().at(step.mid(2).toInt()), "toolButton");
    } else if (step.startsWith(QLatin1Char('r'))) {
        // "r1,2" splits into criterion 1 and option 2; with Fixture that is the Weight cell of
        // Model C.
        const QStringList at = step.mid(1).split(QLatin1Char(','));
        RatingElement *cell = tab->criteria().at(at.at(0).toInt())->ratings().at(at.at(1).toInt());
        QTest::keyClick(sliderOf(cell), Qt::Key_Left);
    } else if (step.startsWith(QLatin1Char('i'))) {
        QTest::keyClick(sliderOf(tab->criteria().at(step.mid(1).toInt())), Qt::Key_Right);
    } else if (step.startsWith(QLatin1Char('t')) || step.startsWith(QLatin1Char('u'))) {
        // The cast gives both branches of the conditional one type, QWidget, since criteria and
        // options are different classes.
        QWidget *element = step.startsWith(QLatin1Char('t'))
                ? static_cast<QWidget *>(tab->criteria().at(step.mid(1).toInt()))
                : tab->options().at(step.mid(1).toInt());
        QLineEdit *edit = descriptionEditOf(element);
        // Return after the typed text ends the typing run, so each "t" or "u" step stays a single
        // undo entry.
        QTest::keyClicks(edit, QStringLiteral(" & more"));
        QTest::keyClick(edit, Qt::Key_Return);
    } else {
        // QFAIL marks the test as failed and returns only from play(); the caller goes on with its
        // next statement.
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

} // namespace

// Each test runs on its own decision or window, so no undo history carries over from one test
// function to the next.
class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void removalIsSeenAtOnce_data();
    void removalIsSeenAtOnce();
    void undoBringsRemovedElementBack_data();
    void undoBringsRemovedElementBack();
    void historyWalksBackAndForth_data();
    void historyWalksBackAndForth();
    void oneStepPerRun_data();
    void oneStepPerRun();
    void typingBackLeavesNoStep();
    void changedFlagFollowsTheHistory();
    void editRunBackToTheSavedStateIsNoChange_data();
    void editRunBackToTheSavedStateIsNoChange();
    void readingIsNoStep();
    void elementsNoLongerReachableAreDeleted();

    void windowKeysActOnTheCurrentPage_data();
    void windowKeysActOnTheCurrentPage();
    void undoKeysInATextFieldReachTheDecision();
    void cursorStaysWhereTheUndoneTypingWas_data();
    void cursorStaysWhereTheUndoneTypingWas();
    void removalNotice_data();
    void removalNotice();
    void stepsNameCriterionAndOption_data();
    void stepsNameCriterionAndOption();
};

void TestUndo::initTestCase()
{
    // Loads the compiled-in resources the widgets need, then switches the application to settings
    // that are thrown away, so no test reads or writes the user's own settings.
    Q_INIT_RESOURCE(palvenor);
    useThrowawaySettings();
}

// Each row removes the element at position 1 and gives the exact report and XML expected right
// after the removal.
void TestUndo::removalIsSeenAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("saved");

    // Removing Weight (importance 2) leaves Price 5 and Battery 4: Model A 5*4 + 4*2 = 28, Model B
    // 5*-2 + 4*1 = -6, Model C 5*1 + 4*-3 = -7.
    QTest::newRow("criterion")
            << "criterion"
            << QStringLiteral("\u2068Model A\u2069 has value of 28\r\n\u2068Model B\u2069 has value of -6\r\n"
                              "\u2068Model C\u2069 has value of -7\r\n"
                              "\r\nThe best variant is \u2068Model A\u2069 with value of 28")
            << R"(<?xml version="1.0"?>
<DECISION TITLE="Laptop">
    <CRITERIA TITLE="Price" DESCRIPTION="Below budget" VALUE="5"/>
    <CRITERIA TITLE="Battery" DESCRIPTION="" VALUE="4"/>
    <OPTION TITLE="Model A" DESCRIPTION="Online" DESCRIPTIONS="Cheapest;Long" VALUES="4;2"/>
    <OPTION TITLE="Model B" DESCRIPTION="" DESCRIPTIONS=";" VALUES="-2;1"/>
    <OPTION TITLE="Model C" DESCRIPTION="Shop" DESCRIPTIONS="x;z" VALUES="1;-3"/>
</DECISION>
)";
    // Removing Model B leaves the other two options' scores as in Fixture, 26 and -5, and all
    // three criteria untouched.
    QTest::newRow("option") << "option"
                            << QStringLiteral("\u2068Model A\u2069 has value of 26\r\n"
                                              "\u2068Model C\u2069 has value of -5\r\n"
                                              "\r\nThe best variant is \u2068Model A\u2069 with value of 26")
                            << R"(<?xml version="1.0"?>
<DECISION TITLE="Laptop">
    <CRITERIA TITLE="Price" DESCRIPTION="Below budget" VALUE="5"/>
    <CRITERIA TITLE="Weight" DESCRIPTION="Light" VALUE="2"/>
    <CRITERIA TITLE="Battery" DESCRIPTION="" VALUE="4"/>
    <OPTION TITLE="Model A" DESCRIPTION="Online" DESCRIPTIONS="Cheapest;;Long" VALUES="4;-1;2"/>
    <OPTION TITLE="Model C" DESCRIPTION="Shop" DESCRIPTIONS="x;y;z" VALUES="1;1;-3"/>
</DECISION>
)";
}

void TestUndo::removalIsSeenAtOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, report);
    QFETCH(QString, saved);

    // No event loop runs between the removal and what reads the table, as
    // when input arrives while another file is read, or in a script.
    TabElement tab;
    readFixture(&tab);
    // No runDeferredDeletes() follows the click, so the removed element may still exist as an
    // object while the report and the XML are taken.
    click(elementAt(&tab, kind, 1), "toolButton");
    // Every cell left is registered with both sides, and only those.
    QCOMPARE(decisionProblem(&tab), QString());
    QCOMPARE(tab.decisionReport(), report);
    // The removed criterion's entries must also be gone from every option's DESCRIPTIONS and
    // VALUES lists, not only its CRITERIA line.
    QCOMPARE(tab.toXML(), saved);

    // Reading the saved text back and saving again must give the same text, which proves the
    // removal left a table that round-trips.
    TabElement reopened;
    reopened.fromXML(saved);
    QCOMPARE(reopened.toXML(), saved);
    QCOMPARE(reopened.decisionReport(), report);
}

void TestUndo::undoBringsRemovedElementBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("index");
    // Six rows: each of the three criteria and each of the three options removed in turn, so
    // first, middle and last positions are all covered.
    for (const char *kind : {"criterion", "option"}) {
        for (int index = 0; index < 3; ++index)
            QTest::addRow("%s %d", kind, index + 1) << QString::fromLatin1(kind) << index;
    }
}

void TestUndo::undoBringsRemovedElementBack()
{
    QFETCH(QString, kind);
    QFETCH(int, index);

    QScrollArea page;
    auto *tab = new TabElement;
    page.setWidget(tab);
    page.show();
    readFixture(tab);
    const QString original = stateOf(tab);
    // A QPointer turns null if the removed element is deleted, so the later comparison shows
    // whether undo put back the same object or a new one.
    QPointer<QWidget> element = elementAt(tab, kind, index);

    click(element, "toolButton");
    // Lets any deferred deletion run before the state is read, so an element kept alive only for
    // redo has to survive it.
    runDeferredDeletes();
    const QString removed = stateOf(tab);
    QVERIFY(removed != original);
    QVERIFY(tab->isChanged());

    tab->undoStack()->undo();
    runDeferredDeletes();
    QCOMPARE(element.data(), elementAt(tab, kind, index)); // the very element, in its place
    QCOMPARE(stateOf(tab), original);
    // Undo back to the start must also make the page clean again, not merely restore the same
    // content.
    QVERIFY(!tab->isChanged()); // back where the file was read

    tab->undoStack()->redo();
    QCOMPARE(stateOf(tab), removed);
    QVERIFY(tab->isChanged());

    // Added afterwards, an element gets a new id and a cell for everything
    // present; the history still unwinds to the start.
    QTest::mouseClick(tab->findChild<QToolButton *>(QStringLiteral("add_crit_button")), Qt::LeftButton);
    QTest::mouseClick(tab->findChild<QToolButton *>(QStringLiteral("add_hed_button")), Qt::LeftButton);
    // Fixture holds three of each kind, so the new elements are numbered 4 even with one of the
    // originals removed, because redo restored the removal.
    QCOMPARE(tab->criteria().constLast()->title(), QStringLiteral("Criateria 4"));
    QCOMPARE(tab->options().constLast()->title(), QStringLiteral("Option 4"));
    QCOMPARE(decisionProblem(tab), QString());
    // Five steps lie on the stack here: the removal, its redo, and the two additions, so unwinding
    // goes all the way back past the removal.
    while (tab->undoStack()->canUndo())
        tab->undoStack()->undo();
    QCOMPARE(stateOf(tab), original);
}

// Scripts use the play() step language; positions are read after the steps before them, so "-c0"
// repeated removes a different criterion each time.
void TestUndo::historyWalksBackAndForth_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("removals, then additions") << "-o1 -c0 o c";
    QTest::newRow("everything removed") << "-c0 -o0 -c0 -o0 -c0 -o0";
    QTest::newRow("edits around removals") << "r1,1 -c0 i0 u2 -o0 t1 r0,0 c r2,1";
    QTest::newRow("edits of what comes back") << "t1 -c1 o u3 -o3 r1,2";
    // "c o r3,3" rates the cell of the new criterion 3 and new option 3, so the new cell must be
    // present for every existing pairing.
    QTest::newRow("built from nothing further") << "c o r3,3 -o1 c -c4 o";
}

void TestUndo::historyWalksBackAndForth()
{
    QFETCH(QString, script);

    QScrollArea page;
    auto *tab = new TabElement;
    page.setWidget(tab);
    page.show();
    readFixture(tab);
    // States are recorded after every step; states.at(0) is the fixture as read, and states.at(i)
    // is the page after steps 0 to i-1.
    const QStringList steps = script.split(QLatin1Char(' '));
    QStringList states {stateOf(tab)};
    for (const QString &step : steps) {
        play(tab, step);
        runDeferredDeletes();
        states << stateOf(tab);
        QVERIFY2(!states.constLast().startsWith(QLatin1String("broken")),
                 qPrintable(step + QLatin1String(": ") + states.constLast()));
    }
    // Each scripted action must give exactly one undo entry, none merged and none split.
    QCOMPARE(tab->undoStack()->count(), steps.size());

    // Undoing step i must restore states.at(i), the state recorded just before that step was
    // played.
    for (int i = steps.size() - 1; i >= 0; --i) {
        tab->undoStack()->undo();
        runDeferredDeletes();
        QVERIFY2(stateOf(tab) == states.at(i), qPrintable(QStringLiteral("undoing ") + steps.at(i)));
    }
    QVERIFY(!tab->isChanged());
    // Redo must walk the same states forward, ending where the script ended, so the page counts as
    // changed again.
    for (int i = 0; i < steps.size(); ++i) {
        tab->undoStack()->redo();
        runDeferredDeletes();
        QVERIFY2(stateOf(tab) == states.at(i + 1), qPrintable(QStringLiteral("redoing ") + steps.at(i)));
    }
    QVERIFY(tab->isChanged());
}

// Each row edits one thing in two runs with a focus change in between; the test expects two undo
// entries, one per run.
void TestUndo::oneStepPerRun_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("way");
    QTest::newRow("rating, dragged") << "rating"
                                     << "drag";
    QTest::newRow("rating, keys") << "rating"
                                  << "keys";
    QTest::newRow("importance, dragged") << "importance"
                                         << "drag";
    QTest::newRow("importance, keys") << "importance"
                                      << "keys";
    QTest::newRow("criterion description") << "criterion"
                                           << "typing";
    QTest::newRow("option description") << "option"
                                        << "typing";
}

// The window holds the page and a second line edit well below it, so focus can be moved off the
// page between runs.
void TestUndo::oneStepPerRun()
{
    QFETCH(QString, what);
    QFETCH(QString, way);

    // Focus moves between runs, as when the user clicks elsewhere.
    QWidget window;
    auto *tab = new TabElement(&window);
    auto *elsewhere = new QLineEdit(&window);
    elsewhere->move(0, 600);
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    readFixture(tab);

    QWidget *element = what == QLatin1String("rating")
            ? static_cast<QWidget *>(tab->criteria().at(2)->ratings().at(0))
            : what == QLatin1String("option") ? static_cast<QWidget *>(tab->options().at(0))
                                              : tab->criteria().at(2);
    // Typing rows have no slider, and slider rows have no edit; read() picks whichever one is set.
    QSlider *slider = way == QLatin1String("typing") ? nullptr : sliderOf(element);
    QLineEdit *edit = slider ? nullptr : descriptionEditOf(element);
    // Reads the visible value: the slider position as a number, or the description text.
    const auto read = [&]() { return slider ? QString::number(slider->value()) : edit->text(); };
    const QString start = read();

    // Two runs of three moves or keys each.
    const auto run = [&](int direction) {
        // setSliderDown(true) marks the handle as held, so the three position changes form one
        // drag that ends with setSliderDown(false).
        if (way == QLatin1String("drag")) {
            // What the slider does when its handle is dragged.
            slider->setSliderDown(true);
            for (int i = 1; i <= 3; ++i)
                slider->setSliderPosition(slider->value() + direction);
            slider->setSliderDown(false);
        } else if (way == QLatin1String("keys")) {
            slider->setFocus();
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(slider, direction > 0 ? Qt::Key_Right : Qt::Key_Left);
        } else {
            edit->setFocus();
            QTest::keyClicks(edit, direction > 0 ? QStringLiteral("abc") : QStringLiteral("xyz"));
        }
        elsewhere->setFocus();
    };
    // The importance starts at 4 and the rating at 2: room for three steps
    // down and three back up.
    run(-1);
    const QString middle = read();
    run(1);
    const QString end = read();
    // Each run must change the value; for typing, the second run adds "abc" after "xyz", so start,
    // middle and end all differ.
    QVERIFY(start != middle && middle != end);
    // Slider runs go three down and three up and end at the starting value; typed text only grows,
    // so it never comes back to the start.
    if (slider)
        QCOMPARE(end, start);

    QUndoStack *stack = tab->undoStack();
    // Two entries, not six or fewer than two: each run of moves or keystrokes merges into one
    // step, and a focus change ends the run.
    QCOMPARE(stack->count(), 2);
    stack->undo();
    QCOMPARE(read(), middle);
    stack->undo();
    QCOMPARE(read(), start);
    QVERIFY(!tab->isChanged());
    stack->redo();
    QCOMPARE(read(), middle);
    stack->redo();
    QCOMPARE(read(), end);
    QVERIFY(tab->isChanged());
    QCOMPARE(decisionProblem(tab), QString());
}

// Typing "ab" and then erasing both characters leaves the text as it was, so no typing step may
// remain on the stack.
void TestUndo::typingBackLeavesNoStep()
{
    TabElement tab;
    readFixture(&tab);
    QTest::mouseClick(tab.findChild<QToolButton *>(QStringLiteral("add_hed_button")), Qt::LeftButton);
    QLineEdit *edit = descriptionEditOf(tab.options().at(1));
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Only the added option is left to undo.
    QCOMPARE(tab.undoStack()->count(), 1);
    tab.undoStack()->undo();
    // Fixture's three options plus the added one gives four; undoing the only step must leave
    // three.
    QCOMPARE(tab.options().size(), 3);
}

// Captions are read from the titleLoaded signal, so the "*" checks follow what the page announces
// for its tab.
void TestUndo::changedFlagFollowsTheHistory()
{
    TabElement tab;
    tab.setTitle(QStringLiteral("Trip"));
    tab.setTabIndex(0);
    // The spy records every titleLoaded emission; caption() reads the newest one, so each check
    // sees the latest title.
    QSignalSpy captions(&tab, &TabElement::titleLoaded);
    const auto caption = [&captions] { return captions.constLast().at(0).toString(); };
    QUndoStack *stack = tab.undoStack();

    QTest::mouseClick(tab.findChild<QToolButton *>(QStringLiteral("add_crit_button")), Qt::LeftButton);
    QTest::keyClick(sliderOf(tab.criteria().at(0)), Qt::Key_Right);
    QCOMPARE(caption(), QStringLiteral("Trip*"));
    // Taking the XML counts as a save here, so the page becomes clean and the caption loses its
    // "*".
    tab.toXML(); // saved
    QCOMPARE(caption(), QStringLiteral("Trip"));

    stack->undo();
    QCOMPARE(caption(), QStringLiteral("Trip*"));
    QVERIFY(tab.isChanged());
    stack->redo(); // back at what was saved
    QCOMPARE(caption(), QStringLiteral("Trip"));
    QVERIFY(!tab.isChanged());

    // A new edit after the save is a step of its own, not merged into the
    // saved one, so undo finds the saved state again.
    QTest::keyClick(sliderOf(tab.criteria().at(0)), Qt::Key_Right);
    // The add and the first Right key, then this key pressed after the save; had it merged with
    // the saved step, the count would be 2.
    QCOMPARE(stack->count(), 3);
    stack->undo();
    QCOMPARE(caption(), QStringLiteral("Trip"));

    // A save that failed after the text was taken: the file does not hold
    // this state, so no way through the history may claim it does.
    tab.toXML();
    // Marking the page changed after toXML() simulates a save whose writing failed, so the clean
    // point set by toXML() must no longer count.
    tab.setChanged(true);
    stack->undo();
    stack->redo();
    QCOMPARE(caption(), QStringLiteral("Trip*"));
    QVERIFY(tab.isChanged());
}

// Each row makes an edit and then takes it back by hand, not by undo, to test the state reached
// against the saved one.
void TestUndo::editRunBackToTheSavedStateIsNoChange_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("rating, up and down") << "rating";
    // Every cell of the row hears of the importance too.
    QTest::newRow("importance, up and down") << "importance";
    QTest::newRow("description, typed and erased") << "description";
}

// A decision that an edit run takes back to what was saved holds nothing
// unsaved: no "*", no question on closing, no recovery copy.
void TestUndo::editRunBackToTheSavedStateIsNoChange()
{
    QFETCH(QString, what);

    // Short recovery delays let the test wait past them in 200 ms instead of waiting for the
    // default timing.
    MainWindow window;
    RecoveryKeeper *keeper = window.findChild<RecoveryKeeper *>();
    keeper->setDelays(20, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(addDecision(window, QStringLiteral("Trip")));
    TabElement *tab = window.currentDecision();
    QTest::mouseClick(tab->findChild<QToolButton *>(QStringLiteral("add_crit_button")), Qt::LeftButton);
    QTest::mouseClick(tab->findChild<QToolButton *>(QStringLiteral("add_hed_button")), Qt::LeftButton);
    QTemporaryDir dir;
    // Saving to a real file in a temporary folder sets the saved state that the edit run must come
    // back to.
    QVERIFY(saveToFile(window, dir.filePath(QStringLiteral("trip.xml"))));
    QVERIFY(!tab->isChanged());

    CriteriaElement *criterion = tab->criteria().at(0);
    if (what == QLatin1String("description")) {
        QLineEdit *edit = descriptionEditOf(criterion);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("a"));
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
        QSlider *slider =
                sliderOf(what == QLatin1String("rating") ? static_cast<QWidget *>(criterion->ratings().at(0))
                                                         : criterion);
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QVERIFY(tab->isChanged());
        QTest::keyClick(slider, Qt::Key_Left);
    }

    // An edit run that returns to the saved value must leave the stack clean, not hold a step that
    // does nothing.
    QVERIFY(tab->undoStack()->isClean());
    QVERIFY(!tab->isChanged());
    QCOMPARE(window.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->tabText(0), QStringLiteral("Trip"));
    // Past the copies' delays.
    QTest::qWait(200);
    keeper->store()->waitForWrites();
    const QString copies = keeper->store()->instanceFolder();
    // A missing folder, or one with no files, both mean no recovery copy was written for the
    // unchanged page.
    QVERIFY(copies.isEmpty() || QDir(copies).entryList(QDir::Files).isEmpty());

    ModalScript script;
    script.press(QMessageBox::Discard);
    bool closed = false;
    // Closes tab 0 through the meta-object so its bool result can be read; the Discard answer
    // would only be used if a question came up.
    QVERIFY(invokeOrFail(&window, "closeTab", Q_RETURN_ARG(bool, closed), Q_ARG(int, 0)));
    QVERIFY(closed);
    // No box was answered, so closing asked nothing, as the page held no unsaved change.
    QCOMPARE(script.answered(), 0);
}

// Reading a file must not enter the history: nothing to undo and the page clean, so the first edit
// is the first step.
void TestUndo::readingIsNoStep()
{
    TabElement tab;
    readFixture(&tab);
    QCOMPARE(tab.undoStack()->count(), 0);
    QVERIFY(tab.undoStack()->isClean());
    QVERIFY(!tab.isChanged());

    // setText bypasses keystrokes but must still register as one undoable step on the page.
    descriptionEditOf(tab.options().at(1))->setText(QStringLiteral("Fast"));
    QVERIFY(tab.isChanged());
    tab.undoStack()->undo();
    // Undo must bring Model B's description back to empty, as it is in Fixture.
    QCOMPARE(tab.options().at(1)->description(), QString());
    QVERIFY(!tab.isChanged());
    QVERIFY(!tab.undoStack()->canUndo());
}

// Guards the lifetime of elements kept alive only for redo: they must survive while redo can reach
// them and be deleted once a new edit discards redo.
void TestUndo::elementsNoLongerReachableAreDeleted()
{
    TabElement tab;
    tab.setTitle(QStringLiteral("T"));
    readFixture(&tab);
    QPointer<HeadElement> added;
    QTest::mouseClick(tab.findChild<QToolButton *>(QStringLiteral("add_hed_button")), Qt::LeftButton);
    added = tab.options().constLast();
    QList<QPointer<RatingElement>> cells;
    for (RatingElement *cell : added->ratings())
        cells << cell;
    tab.undoStack()->undo();
    runDeferredDeletes();
    // After the undo and a run of deferred deletes, the option still exists because the redo step
    // can still put it back.
    QVERIFY(added); // redo can still bring it back

    // A new edit drops the way back to it.
    QTest::keyClick(sliderOf(tab.criteria().at(0)), Qt::Key_Left);
    // Saving here must leave the page clean even though deleting the option and its cells happens
    // after the save.
    tab.toXML(); // saved before the event loop runs
    runDeferredDeletes();
    QVERIFY(!added);
    for (const QPointer<RatingElement> &cell : qAsConst(cells))
        QVERIFY(!cell);
    QVERIFY(!tab.isChanged()); // the cells' end is no edit
    // The table must hold no cell that still points at the deleted option.
    QCOMPARE(decisionProblem(&tab), QString());

    // Its id is never handed out again.
    QTest::mouseClick(tab.findChild<QToolButton *>(QStringLiteral("add_hed_button")), Qt::LeftButton);
    // Option 4 was used by the discarded addition, so the next added option is numbered 5.
    QCOMPARE(tab.options().constLast()->title(), QStringLiteral("Option 5"));
}

// Both common redo shortcuts must work, with Ctrl+Z as undo in every row.
void TestUndo::windowKeysActOnTheCurrentPage_data()
{
    QTest::addColumn<QKeySequence>("redoKey");
    QTest::newRow("Ctrl+Shift+Z") << QKeySequence(QStringLiteral("Ctrl+Shift+Z"));
    QTest::newRow("Ctrl+Y") << QKeySequence(QStringLiteral("Ctrl+Y"));
}

// Two pages each have their own history; the keys must act only on the page that is shown.
void TestUndo::windowKeysActOnTheCurrentPage()
{
    QFETCH(QKeySequence, redoKey);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // Two pages, each with one option added.
    for (int page = 0; page < 2; ++page) {
        QVERIFY(addDecision(window, QStringLiteral("Page %1").arg(page + 1)));
        QTest::mouseClick(
                window.currentDecision()->findChild<QToolButton *>(QStringLiteral("add_hed_button")),
                Qt::LeftButton);
    }
    TabElement *first = window.decisionAt(0);
    TabElement *second = window.decisionAt(1);
    QCOMPARE(tabs->currentIndex(), 1);

    const auto press = [&window](const QKeySequence &key) {
        // Keys go to the focused widget when there is one, as real typing would; otherwise they go
        // to the window itself.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keySequence(target, key);
    };
    press(QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(second->options().size(), 0);
    QCOMPARE(first->options().size(), 1);
    press(redoKey);
    QCOMPARE(second->options().size(), 1);

    tabs->setCurrentIndex(0);
    press(QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(first->options().size(), 0);
    QCOMPARE(second->options().size(), 1);
    // Page 1 has been undone back to its start and shows no "*"; page 2 still holds its added
    // option and does.
    QCOMPARE(tabs->tabText(0), QStringLiteral("Page 1"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Page 2*"));

    // Nothing left to undo on this page: the keys do nothing.
    press(QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(first->options().size(), 0);
    // The window's Undo action is disabled once the shown page has nothing left to undo.
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("actionUndo"))->isEnabled());
}

void TestUndo::undoKeysInATextFieldReachTheDecision()
{
    // Typing in an option's description, then Tab and Space on the next
    // option's delete button: Ctrl+Z in the text field brings the option
    // back, and only then undoes the typing.
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(addDecision(window, QStringLiteral("Trip")));
    TabElement *tab = window.currentDecision();
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(tab->findChild<QToolButton *>(QStringLiteral("add_hed_button")), Qt::LeftButton);
    QLineEdit *edit = descriptionEditOf(tab->options().at(0));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("by train"));
    // Removing the second option is the newest step, so it is the first one undone.
    click(tab->options().at(1), "toolButton");
    QCOMPARE(tab->options().size(), 1);

    edit->setFocus();
    // The key goes straight to the line edit, so the decision's history, not the line edit's own
    // undo, must take Ctrl+Z.
    QTest::keySequence(edit, QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(tab->options().size(), 2);
    QCOMPARE(edit->text(), QStringLiteral("by train"));
    QTest::keySequence(edit, QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(edit->text(), QString());
    // Each redo key replays one step in order: first the typing, then the removal again.
    QTest::keySequence(edit, QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    QCOMPARE(edit->text(), QStringLiteral("by train"));
    QTest::keySequence(edit, QKeySequence(QStringLiteral("Ctrl+Y")));
    QCOMPARE(tab->options().size(), 1);
}

// A cursor of -1 leaves the cursor at the end after the first text; "erased" counts Backspace
// presses made before the typed text.
void TestUndo::cursorStaysWhereTheUndoneTypingWas_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("erased");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("typing undone") << "criterion" << -1 << 0 << " incl heating" << QStringList {"Ctrl+Z"}
                                   << "Rent per monthX";
    QTest::newRow("typing undone and redone")
            << "option" << -1 << 0 << " incl heating" << QStringList {"Ctrl+Z", "Ctrl+Shift+Z"}
            << "Rent per month incl heatingX";
    // The cursor at 4 lies after "Rent"; four Backspaces erase "Rent", undo puts it back, and X
    // lands at 4, giving "RentX per month".
    QTest::newRow("erasing undone") << "criterion" << 4 << 4 << "" << QStringList {"Ctrl+Z"}
                                    << "RentX per month";
    // Typing "al" at 4 gives "Rental per month"; undo removes it and leaves the cursor at 4, so X
    // again gives "RentX per month".
    QTest::newRow("typing in the middle undone")
            << "option" << 4 << 0 << "al" << QStringList {"Ctrl+Z"} << "RentX per month";
}

// Typing on after an undo or redo in a description field goes on where the
// undone or redone typing was.
void TestUndo::cursorStaysWhereTheUndoneTypingWas()
{
    QFETCH(QString, kind);
    QFETCH(int, cursor);
    QFETCH(int, erased);
    QFETCH(QString, typed);
    QFETCH(QStringList, keys);
    QFETCH(QString, expected);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(addDecision(window, QStringLiteral("Flat")));
    TabElement *tab = window.currentDecision();
    QTest::mouseClick(tab->findChild<QToolButton *>(QStringLiteral("add_crit_button")), Qt::LeftButton);
    QTest::mouseClick(tab->findChild<QToolButton *>(QStringLiteral("add_hed_button")), Qt::LeftButton);
    QLineEdit *edit = descriptionEditOf(elementAt(tab, kind, 0));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("Rent per month"));
    QTest::keyClick(edit, Qt::Key_Return); // the next typing is a step of its own

    if (cursor >= 0)
        edit->setCursorPosition(cursor);
    for (int i = 0; i < erased; ++i)
        QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    for (const QString &key : qAsConst(keys))
        QTest::keySequence(edit, QKeySequence(key));
    // X is typed at the cursor that the undo or redo left, so the expected text shows where that
    // cursor was.
    QTest::keyClicks(edit, QStringLiteral("X"));
    QCOMPARE(edit->text(), expected);
}

// Each row gives a title and the status bar notice expected after that element is removed.
void TestUndo::removalNotice_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("notice");
    // The title stands between isolates, so that a right-to-left one leaves
    // the sentence in order.
    QTest::newRow("option") << "option"
                            << "Model A"
                            << "Removed option \u2068Model A\u2069. Ctrl+Z brings it back.";
    QTest::newRow("criterion") << "criterion"
                               << "Price"
                               << "Removed criterion \u2068Price\u2069. Ctrl+Z brings it back.";
    // "%1" and "%2" in a title must appear literally, so the title must not be run through a
    // second placeholder substitution.
    QTest::newRow("title with placeholders")
            << "option"
            << "50% %1 %2"
            << "Removed option \u206850% %1 %2\u2069. Ctrl+Z brings it back.";
}

void TestUndo::removalNotice()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, notice);

    MainWindow window;
    window.show();
    QVERIFY(addDecision(window, QStringLiteral("Laptop")));
    TabElement *tab = window.currentDecision();
    QTest::mouseClick(tab->findChild<QToolButton *>(QStringLiteral("add_crit_button")), Qt::LeftButton);
    QTest::mouseClick(tab->findChild<QToolButton *>(QStringLiteral("add_hed_button")), Qt::LeftButton);
    QWidget *element = elementAt(tab, kind, 0);
    if (auto *option = qobject_cast<HeadElement *>(element))
        option->setTitle(title);
    else
        static_cast<CriteriaElement *>(element)->setTitle(title);

    click(element, "toolButton");
    // The notice is read at once from the status bar, right after the click.
    QCOMPARE(window.statusBar()->currentMessage(), notice);
    tab->undoStack()->undo();
    // After undo, the same object is back at position 0.
    QCOMPARE(elementAt(tab, kind, 0), element);
}

// "before" steps run first; "edit" is a play() step, or "dN,M", which sets the description of one
// cell directly.
void TestUndo::stepsNameCriterionAndOption_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");

    const QString weightForC = QStringLiteral("\u2068Weight\u2069 for \u2068Model C\u2069");
    // Criterion 1 is Weight and option 2 is Model C in Fixture, so "r1,2" names that pair.
    QTest::newRow("rating") << QStringList() << "r1,2"
                            << "Rate " + weightForC;
    QTest::newRow("rating description") << QStringList() << "d1,2"
                                        << "Describe " + weightForC;
    // After a removal the cell's own code ("C2 O3") no longer says where it
    // is; the names do.
    QTest::newRow("rating after a removal")
            << QStringList {QStringLiteral("-c0"), QStringLiteral("-o0")} << "r0,1"
            << "Rate " + weightForC;
    QTest::newRow("description after a removal") << QStringList {QStringLiteral("-c0")} << "d0,2"
                                                 << "Describe " + weightForC;
    // A title the program made is named with the description beside it, as
    // everywhere else.
    QTest::newRow("new option with a description")
            << QStringList {QStringLiteral("o"), QStringLiteral("u3")} << "r2,3"
            << "Rate \u2068Battery\u2069 for \u2068Option 4 ( & more)\u2069";
    // Importance and criterion description steps name only the criterion, with no isolate marks
    // around its title.
    QTest::newRow("importance") << QStringList() << "i1"
                                << "Importance of Weight";
    QTest::newRow("criterion description") << QStringList() << "t1"
                                           << "Describe Weight";
}

// The undo step's text names what was edited as it was named then: a later
// rename leaves it as it was.
void TestUndo::stepsNameCriterionAndOption()
{
    QFETCH(QStringList, before);
    QFETCH(QString, edit);
    QFETCH(QString, text);

    TabElement tab;
    readFixture(&tab);
    for (const QString &step : before)
        play(&tab, step);
    // "d" is not a play() step, so the description is set on the cell itself.
    if (edit.startsWith(QLatin1Char('d'))) {
        const QStringList at = edit.mid(1).split(QLatin1Char(','));
        tab.criteria()
                .at(at.at(0).toInt())
                ->ratings()
                .at(at.at(1).toInt())
                ->setDescription(QStringLiteral("noted"));
    } else {
        play(&tab, edit);
    }
    QCOMPARE(tab.undoStack()->undoText(), text);
    // Renames the last criterion and every option after the step was made; the step text must keep
    // the names it was made with.
    tab.criteria().last()->setTitle(QStringLiteral("Renamed"));
    for (HeadElement *option : tab.options())
        option->setTitle(QStringLiteral("Renamed"));
    QCOMPARE(tab.undoStack()->undoText(), text);
}

// Creates the application and runs every private slot of TestUndo in order, each data-driven test
// once per row.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
