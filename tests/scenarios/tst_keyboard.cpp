/*
 * Drives a decision page with the keyboard only. Each test builds a page in a shown MainWindow
 * through Window, filling it by clicks or from XML. walkWithTab then sets focus on the Add option
 * button, presses Tab, and records where focus lands. readingOrder derives the expected sequence
 * of accessible names from the page's current options and criteria, so one comparison fits every
 * way the table was built. Focus is identified by accessible name, which is why initTestCase
 * switches accessibility on.
 */
#include "criteriaelement.h"
#include "headelement.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "ratingelement.h"
#include "startup.h"
#include "tabelement.h"
#include "testsupport.h"
#include "windowdriver.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// Drives a decision with the keyboard alone: Tab goes through the table in
// reading order however it was built, focus shows, and every edit can be
// made without the mouse.
class tst_Keyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();
    void focusIsVisible();
    void everythingWorksWithoutMouse();
};

// The ways a table can be built before Tab is tested. Q_DECLARE_METATYPE lets the enum serve as a
// QTest data column.
enum class Build { Clicked, Read, ReadThenRemoved, RemovedThenAdded, ReadBehindAnotherPage };
Q_DECLARE_METATYPE(Build)

namespace {

// Three criteria (Rent, Light, Noise) and three options, giving nine cells.
const char ThreeByThree[] = R"(<?xml version="1.0"?>
<DECISION TITLE="Flat">
    <CRITERIA TITLE="Rent" DESCRIPTION="" VALUE="5"/>
    <CRITERIA TITLE="Light" DESCRIPTION="" VALUE="2"/>
    <CRITERIA TITLE="Noise" DESCRIPTION="" VALUE="3"/>
    <OPTION TITLE="North" DESCRIPTION="" DESCRIPTIONS=";;" VALUES="1;2;3"/>
    <OPTION TITLE="Centre" DESCRIPTION="" DESCRIPTIONS=";;" VALUES="0;0;0"/>
    <OPTION TITLE="South" DESCRIPTION="" DESCRIPTIONS=";;" VALUES="-1;-2;-3"/>
</DECISION>
)";

// Searches all descendants by objectName. findChild gives null when nothing matches.
QToolButton *button(QWidget *parent, const char *name)
{
    return parent->findChild<QToolButton *>(QLatin1String(name));
}

// Clicks the element's own remove button. The tests read criteria() and options() again only after
// runDeferredDeletes.
void removeCriterion(TabElement *decision, int position)
{
    click(decision->criteria().at(position), "toolButton");
    runDeferredDeletes();
}

void removeOption(TabElement *decision, int position)
{
    click(decision->options().at(position), "toolButton");
    runDeferredDeletes();
}

// When nothing holds focus, the step appears in the compared list as "(no focus)", so the failure
// shows where focus was lost.
QString nameOf(QWidget *widget)
{
    return widget ? accessibleName(widget) : QStringLiteral("(no focus)");
}

// What Tab must reach, in order: the corner's buttons, the options from left
// to right, then each criterion followed by its cells from left to right.
QStringList readingOrder(const TabElement *decision)
{
    // Add option comes before Add criterion, matching walkWithTab's start. A 3×3 table yields 2 +
    // 3·2 + 3·(3 + 3·2) = 35 names.
    QStringList order {QStringLiteral("Add option"), QStringLiteral("Add criterion")};
    const QList<HeadElement *> options = decision->options();
    for (const HeadElement *option : options)
        order << QStringLiteral("Remove option %1").arg(option->title())
              << QStringLiteral("Description of %1").arg(option->title());
    for (const CriteriaElement *criterion : decision->criteria()) {
        order << QStringLiteral("Remove criterion %1").arg(criterion->title())
              << QStringLiteral("Description of %1").arg(criterion->title())
              << QStringLiteral("Importance of %1").arg(criterion->title());
        // Inside a criterion, cells follow the options' order, and each cell's description button
        // comes before its slider.
        for (const HeadElement *option : options) {
            const QString subject = QStringLiteral("%1 for %2").arg(option->title(), criterion->title());
            order << QStringLiteral("Description of the rating of %1").arg(subject)
                  << QStringLiteral("Rating of %1").arg(subject);
        }
    }
    return order;
}

// Starts at the first add button and presses Tab steps times.
QList<QWidget *> walkWithTab(TabElement *decision, int steps)
{
    // The first focus is set directly, not by Tab, so the result holds steps + 1 widgets with the
    // start included.
    QWidget *first = button(decision, "add_hed_button");
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget *> visited {QApplication::focusWidget()};
    for (int i = 0; i < steps; ++i) {
        // Each press goes to whatever widget holds focus at that moment, as a user's key would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    return visited;
}

struct Window
{
    // The window is shown and activated before any page is added, so pages are built inside a live
    // window.
    Window()
    {
        window.show();
        window.activateWindow();
    }
    TabElement *newPage(const QString &title) { return addDecision(window, title); }
    MainWindow window;
};

} // namespace

void tst_Keyboard::initTestCase()
{
    Q_INIT_RESOURCE(palvenor);
    useThrowawaySettings();
    setApplicationIdentity(QStringLiteral("1.0.0.0"));
    QAccessible::setActive(true);
}

void tst_Keyboard::tabFollowsReadingOrder_data()
{
    QTest::addColumn<Build>("build");
    QTest::newRow("options and criteria added in turns") << Build::Clicked;
    QTest::newRow("read from a file") << Build::Read;
    QTest::newRow("read, then a criterion and an option removed") << Build::ReadThenRemoved;
    QTest::newRow("removed, then a criterion and an option added") << Build::RemovedThenAdded;
    QTest::newRow("read while another page came later") << Build::ReadBehindAnotherPage;
}

void tst_Keyboard::tabFollowsReadingOrder()
{
    QFETCH(Build, build);
    Window w;
    TabElement *decision = w.newPage(QStringLiteral("Trip"));
    // Each case ends with the page in a different shape. readingOrder reads that shape afterwards,
    // so no case lists its own expected order.
    switch (build) {
    case Build::Clicked:
        // Each new element's controls are created after all the cells so far.
        click(decision, "add_hed_button");
        click(decision, "add_crit_button");
        click(decision, "add_hed_button");
        click(decision, "add_crit_button");
        click(decision, "add_hed_button");
        click(decision, "add_crit_button");
        break;
    case Build::Read:
        decision->fromXML(QString::fromUtf8(ThreeByThree));
        break;
    case Build::ReadThenRemoved:
        decision->fromXML(QString::fromUtf8(ThreeByThree));
        // Removing Light and North leaves a 2×2 table with gaps where their widgets used to be.
        removeCriterion(decision, 1);
        removeOption(decision, 0);
        break;
    case Build::RemovedThenAdded:
        decision->fromXML(QString::fromUtf8(ThreeByThree));
        // Noise and Centre go first, then a new criterion and a new option are appended after the
        // remaining ones.
        removeCriterion(decision, 2);
        removeOption(decision, 1);
        click(decision, "add_crit_button");
        click(decision, "add_hed_button");
        break;
    case Build::ReadBehindAnotherPage: {
        // A second page with its own controls is built first. The view then returns to the first
        // page before that page is filled, so these widgets are created after the later page's.
        TabElement *later = w.newPage(QStringLiteral("Later"));
        click(later, "add_crit_button");
        click(later, "add_hed_button");
        w.window.findChild<QTabWidget *>()->setCurrentIndex(0);
        decision->fromXML(QString::fromUtf8(ThreeByThree));
        click(decision, "add_hed_button");
        break;
    }
    }
    // Key clicks need the window to be active.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));

    const QStringList expected = readingOrder(decision);
    QStringList visited;
    // expected.size() - 1 presses visit exactly expected.size() widgets, the start included.
    for (QWidget *widget : walkWithTab(decision, expected.size() - 1))
        visited << nameOf(widget);
    QCOMPARE(visited, expected);
}

void tst_Keyboard::focusIsVisible()
{
    Window w;
    TabElement *decision = w.newPage(QStringLiteral("Trip"));
    decision->fromXML(QString::fromUtf8(ThreeByThree));
    QVERIFY(QTest::qWaitForWindowActive(&w.window));

    // One of each kind of control: the corner, an option, a criterion, a cell.
    const QList<QWidget *> controls = walkWithTab(decision, readingOrder(decision).size() - 1);
    // 2 corner buttons, 6 option controls, 9 criterion controls and 18 cell controls, 35 in all.
    QCOMPARE(controls.size(), 2 + 3 * 2 + 3 * 3 + 9 * 2);
    // Focus goes to the tab widget, outside every checked control, so each control is grabbed in
    // its unfocused look.
    w.window.findChild<QTabWidget *>()->setFocus(Qt::OtherFocusReason);
    QList<QImage> unfocused;
    for (QWidget *control : controls) {
        QVERIFY(!control->hasFocus());
        unfocused << control->grab().toImage();
    }

    // The second walk must reach the same widgets in the same order, so index i pairs each control
    // with its own unfocused image.
    const QList<QWidget *> again = walkWithTab(decision, controls.size() - 1);
    QCOMPARE(again, controls);
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *control = controls.at(i);
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
        // Any pixel difference counts as a visible focus mark. A control that paints none fails
        // under its own name.
        QVERIFY2(control->grab().toImage() != unfocused.at(i), qPrintable(nameOf(control)));
    }
}

void tst_Keyboard::everythingWorksWithoutMouse()
{
    Window w;
    TabElement *decision = w.newPage(QStringLiteral("Trip"));
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    // Sends the key to the widget that holds focus now, like a physical keyboard would.
    auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    };
    auto focusName = [] { return nameOf(QApplication::focusWidget()); };

    button(decision, "add_hed_button")->setFocus(Qt::TabFocusReason);
    // Space activates the focused button just as a click would.
    press(Qt::Key_Space);
    QCOMPARE(decision->options().size(), 1);
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("Add criterion"));
    press(Qt::Key_Space);
    QCOMPARE(decision->criteria().size(), 1);

    press(Qt::Key_Tab);
    // After both adds, Tab leaves the corner for the new option's remove button. The next stop is
    // the option's description field, where typed text must reach the model at once.
    QCOMPARE(focusName(), QStringLiteral("Remove option Option 1"));
    press(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Fast"));
    QCOMPARE(decision->options().at(0)->description(), QStringLiteral("Fast"));

    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("Remove criterion Criateria 1"));
    press(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Cheap"));
    QCOMPARE(decision->criteria().at(0)->description(), QStringLiteral("Cheap"));
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("Importance of Criateria 1"));
    // End moves a slider to its maximum, which the test expects to be 5.
    press(Qt::Key_End);
    QCOMPARE(decision->criteria().at(0)->value(), 5);

    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("Description of the rating of Option 1 for Criateria 1"));
    // The step is registered before Space opens the dialog. finished() then confirms that it ran.
    ModalScript script;
    script.then([](QWidget *dialog) {
        // The text field is the dialog's first control; Return is OK.
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        QTest::keyClicks(field, QStringLiteral("Good value"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    press(Qt::Key_Space);
    QVERIFY(script.finished());
    RatingElement *cell = decision->criteria().at(0)->ratings().at(0);
    QCOMPARE(cell->description(), QStringLiteral("Good value"));
    // The window manager gives the window back its focus, on the button;
    // the offscreen platform has none, so do its part.
    w.window.activateWindow();
    QTRY_VERIFY(QApplication::focusWidget());
    QCOMPARE(focusName(), QStringLiteral("Description of the rating of Option 1 for Criateria 1"));

    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("Rating of Option 1 for Criateria 1"));
    press(Qt::Key_End);
    QCOMPARE(cell->value(), 5);

    // Back to the criterion's remove button, and remove it.
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    // Four Shift+Tab presses from the rating pass back over the cell's description button, the
    // importance and the criterion's description, ending on its remove button.
    QCOMPARE(focusName(), QStringLiteral("Remove criterion Criateria 1"));
    press(Qt::Key_Space);
    // The criteria list is read only after the deferred deletes have run.
    runDeferredDeletes();
    QVERIFY(decision->criteria().isEmpty());
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
