/*
 * Reads the program's accessibility tree the way a screen reader does. Each test builds a decision
 * page, a dialog or a bare TabElement. It then walks the tree from a root widget, collects every
 * shown, focusable node as a Control, and checks the names those nodes give. A two-by-two decision
 * read from XML supplies known titles to expect in those names. initTestCase switches
 * accessibility on for the whole run. The last test switches it off and on again, to check that
 * names are filled in at that moment, and leaves it active.
 */
#include "aboutdialog.h"
#include "criteriaelement.h"
#include "descriptiondialog.h"
#include "headelement.h"
#include "mainwindow.h"
#include "newdialog.h"
#include "ratingelement.h"
#include "startup.h"
#include "tabelement.h"
#include "testsupport.h"
#include "windowdriver.h"

#include <QAccessible>
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// Reads the program the way a screen reader does: through the accessibility
// tree, where every control that takes focus must say what it is.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decisionPageNamesEveryControl();
    void namesFollowRenames_data();
    void namesFollowRenames();
    void dialogsNameEveryControl_data();
    void dialogsNameEveryControl();
    void iconButtonsSayWhatTheyDo();
    void namesArriveWhenAccessibilityStarts();
};

namespace {

// Two criteria, Price then Weight, and two options. Each option's VALUES holds one rating per
// criterion in criterion order, so Model B is rated -2 for Price and 5 for Weight.
const char TwoByTwo[] = R"(<?xml version="1.0"?>
<DECISION TITLE="New laptop">
    <CRITERIA TITLE="Price" DESCRIPTION="" VALUE="5"/>
    <CRITERIA TITLE="Weight" DESCRIPTION="" VALUE="2"/>
    <OPTION TITLE="Model A" DESCRIPTION="" DESCRIPTIONS=";" VALUES="4;-1"/>
    <OPTION TITLE="Model B" DESCRIPTION="" DESCRIPTIONS=";" VALUES="-2;5"/>
</DECISION>
)";

// One focusable node as the tree presents it. object is the widget behind the node: it names the
// class of an unnamed control in failure messages, and it leads back to the node's value
// interface.
struct Control
{
    QString name;
    QAccessible::Role role;
    QObject *object;
};

// Every shown control below root that takes keyboard focus, as the
// accessibility tree presents it.
void collectFocusable(QAccessibleInterface *node, QList<Control> &found, int depth = 0)
{
    // Caps the recursion at 64 levels. A failing QVERIFY returns from this call only, but the test
    // is still marked failed.
    QVERIFY(depth < 64);
    // An invisible node is dropped together with its whole subtree, so hidden widgets never count.
    if (!node || node->state().invisible)
        return;
    // A focusable node is recorded and still descended into, so focusable children inside it are
    // found too.
    if (node->state().focusable)
        found.append({node->text(QAccessible::Name), node->role(), node->object()});
    for (int i = 0; i < node->childCount(); ++i)
        collectFocusable(node->child(i), found, depth + 1);
}

// Starts the walk at the accessible interface of root itself, so root can count if it takes focus.
QList<Control> focusableControls(QWidget *root)
{
    QList<Control> found;
    collectFocusable(QAccessible::queryAccessibleInterface(root), found);
    return found;
}

// Reports controls whose name is empty or only whitespace, as class name and numeric role, so a
// failure message points at the culprit.
QStringList unnamed(const QList<Control> &controls)
{
    QStringList list;
    for (const Control &control : controls) {
        if (control.name.trimmed().isEmpty())
            list << QStringLiteral("%1 (role %2)")
                            .arg(QLatin1String(control.object->metaObject()->className()))
                            .arg(int(control.role));
    }
    return list;
}

QStringList names(const QList<Control> &controls)
{
    QStringList list;
    for (const Control &control : controls)
        list << control.name;
    return list;
}

} // namespace

void tst_Accessibility::initTestCase()
{
    // Resources and throwaway settings are set up before any window exists. Activating
    // accessibility here means every test starts with the tree present.
    Q_INIT_RESOURCE(palvenor);
    useThrowawaySettings();
    setApplicationIdentity(QStringLiteral("1.0.0.0"));
    QAccessible::setActive(true);
}

void tst_Accessibility::decisionPageNamesEveryControl()
{
    MainWindow window;
    QVERIFY(addDecision(window, QStringLiteral("Trip")));
    TabElement *decision = window.currentDecision();
    decision->fromXML(QString::fromUtf8(TwoByTwo));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Only the decision page is walked here, so the window's own controls stay out of the count
    // below: 2 + 4 + 6 + 8 = 20 for this table.
    const QList<Control> page = focusableControls(decision);
    QVERIFY2(unnamed(page).isEmpty(), qPrintable(unnamed(page).join(QStringLiteral(", "))));
    // Two add buttons; per option a remove button and a description; per
    // criterion those and an importance; per cell a description button and a
    // rating.
    QCOMPARE(page.size(), 2 + 2 * 2 + 2 * 3 + 4 * 2);

    const QStringList found = names(page);
    // A sample of the twenty names. The check that no two names are alike covers all of them.
    const QStringList expected {
            QStringLiteral("Add criterion"),
            QStringLiteral("Add option"),
            QStringLiteral("Remove option Model A"),
            QStringLiteral("Description of Model A"),
            QStringLiteral("Remove criterion Price"),
            QStringLiteral("Description of Price"),
            QStringLiteral("Importance of Price"),
            QStringLiteral("Rating of Model A for Price"),
            QStringLiteral("Description of the rating of Model A for Price"),
            QStringLiteral("Rating of Model B for Weight"),
            QStringLiteral("Description of the rating of Model B for Weight"),
    };
    for (const QString &name : expected)
        QVERIFY2(found.contains(name), qPrintable(name));
    // A name says which control it is: no two alike.
    QCOMPARE(QSet<QString>(found.begin(), found.end()).size(), found.size());

    // The sliders give their value themselves, as the current value.
    for (const Control &control : page) {
        // Model B's rating for Price is -2, the first entry of VALUES="-2;5". The slider's value
        // interface must report that number.
        if (control.name == QLatin1String("Rating of Model B for Price")) {
            QAccessibleValueInterface *value =
                    QAccessible::queryAccessibleInterface(control.object)->valueInterface();
            QVERIFY(value);
            QCOMPARE(value->currentValue().toInt(), -2);
        }
    }

    // The rest of the window too, with the page in it.
    const QList<Control> everything = focusableControls(&window);
    QVERIFY2(unnamed(everything).isEmpty(), qPrintable(unnamed(everything).join(QStringLiteral(", "))));
}

void tst_Accessibility::namesFollowRenames_data()
{
    QTest::addColumn<bool>("renameCriterion");
    QTest::addColumn<QStringList>("renamed");
    QTest::addColumn<QStringList>("untouched");

    // Price is renamed Cost, then an option is added. The new third option's cells must already
    // use Cost, while Model A's names stay as they were.
    QTest::newRow("criterion")
            << true << QStringList {QStringLiteral("Remove criterion Cost"),
                                    QStringLiteral("Description of Cost"),
                                    QStringLiteral("Importance of Cost"),
                                    QStringLiteral("Rating of Model A for Cost"),
                                    QStringLiteral("Rating of Model B for Cost"),
                                    QStringLiteral("Description of the rating of Model B for Cost"),
                                    QStringLiteral("Rating of Option 3 for Cost")}
            << QStringList {QStringLiteral("Rating of Model A for Weight"),
                            QStringLiteral("Remove option Model A")};
    // Model A is renamed Model Z, then a criterion is added. The new criterion's cell for Z must
    // carry the new title, and Model B's and Price's names must stay untouched.
    QTest::newRow("option") << false
                            << QStringList {QStringLiteral("Remove option Model Z"),
                                            QStringLiteral("Description of Model Z"),
                                            QStringLiteral("Rating of Model Z for Price"),
                                            QStringLiteral("Rating of Model Z for Weight"),
                                            QStringLiteral("Description of the rating of Model Z for Weight"),
                                            QStringLiteral("Rating of Model Z for Criateria 3")}
                            << QStringList {QStringLiteral("Rating of Model B for Price"),
                                            QStringLiteral("Importance of Price")};
}

void tst_Accessibility::namesFollowRenames()
{
    QFETCH(bool, renameCriterion);
    QFETCH(QStringList, renamed);
    QFETCH(QStringList, untouched);

    TabElement decision;
    decision.fromXML(QString::fromUtf8(TwoByTwo));
    // Only the first element is renamed, and this happens before the add buttons are clicked, so
    // both existing and newly created cells are checked.
    if (renameCriterion)
        decision.criteria().at(0)->setTitle(QStringLiteral("Cost"));
    else
        decision.options().at(0)->setTitle(QStringLiteral("Model Z"));
    // Elements added afterwards take the new title into their cells' names.
    QTest::mouseClick(decision.findChild<QToolButton *>(QStringLiteral("add_hed_button")), Qt::LeftButton);
    QTest::mouseClick(decision.findChild<QToolButton *>(QStringLiteral("add_crit_button")), Qt::LeftButton);
    decision.show();
    QVERIFY(QTest::qWaitForWindowExposed(&decision));

    const QStringList found = names(focusableControls(&decision));
    for (const QString &name : renamed)
        QVERIFY2(found.contains(name), qPrintable(name));
    for (const QString &name : untouched)
        QVERIFY2(found.contains(name), qPrintable(name));
    // The old title may not appear in any name at all, not only in the listed ones.
    const QString old = renameCriterion ? QStringLiteral("Price") : QStringLiteral("Model A");
    for (const QString &name : found)
        QVERIFY2(!name.contains(old), qPrintable(name));
}

void tst_Accessibility::dialogsNameEveryControl_data()
{
    // which picks the dialog: 0 is the new-decision dialog, 1 the about dialog, anything else the
    // description dialog.
    QTest::addColumn<int>("which");
    QTest::newRow("new decision") << 0;
    QTest::newRow("about") << 1;
    QTest::newRow("description") << 2;
}

void tst_Accessibility::dialogsNameEveryControl()
{
    QFETCH(int, which);
    // The parent on the stack owns the dialog through Qt's object tree, so the dialog is deleted
    // with it when the test returns.
    QWidget parent;
    QDialog *dialog = nullptr;
    if (which == 0)
        dialog = new NewDialog(&parent);
    else if (which == 1)
        dialog = new AboutDialog(&parent);
    else
        dialog = new DescriptionDialog(QStringLiteral("C1 O2"), QStringLiteral("Cheap"), &parent);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    const QList<Control> controls = focusableControls(dialog);
    QVERIFY(!controls.isEmpty());
    QVERIFY2(unnamed(controls).isEmpty(), qPrintable(unnamed(controls).join(QStringLiteral(", "))));
    // Pictures carry a name too, though they take no focus.
    if (which == 1) {
        QCOMPARE(accessibleName(dialog->findChild<QWidget *>(QStringLiteral("icon_label"))),
                 QStringLiteral("Palvenor"));
        QVERIFY(!accessibleName(dialog->findChild<QWidget *>(QStringLiteral("date_label"))).isEmpty());
    }
    if (which == 2) {
        // The field's name is built from the first constructor argument, "C1 O2".
        QCOMPARE(accessibleName(dialog->findChild<QWidget *>(QStringLiteral("lineEdit"))),
                 QStringLiteral("Description of C1 O2"));
    }
}

void tst_Accessibility::iconButtonsSayWhatTheyDo()
{
    TabElement decision;
    decision.fromXML(QString::fromUtf8(TwoByTwo));
    auto *addCriterion = decision.findChild<QToolButton *>(QStringLiteral("add_crit_button"));
    auto *addOption = decision.findChild<QToolButton *>(QStringLiteral("add_hed_button"));
    // Index 1 is the second element read from the XML: Weight among the criteria, Model B among
    // the options.
    auto *removeCriterion = decision.criteria().at(1)->findChild<QToolButton *>(QStringLiteral("toolButton"));
    auto *removeOption = decision.options().at(1)->findChild<QToolButton *>(QStringLiteral("toolButton"));

    QCOMPARE(addCriterion->toolTip(), QStringLiteral("Add criterion"));
    QCOMPARE(addOption->toolTip(), QStringLiteral("Add option"));
    // The title sits between U+2068 and U+2069, the first-strong isolate and pop directional
    // isolate marks. They keep a title written in another direction from reordering the words
    // around it.
    QCOMPARE(removeCriterion->toolTip(), QStringLiteral("Remove criterion \u2068Weight\u2069"));
    QCOMPARE(removeOption->toolTip(), QStringLiteral("Remove option \u2068Model B\u2069"));
    // The buttons keep their designed look: icons without text.
    for (QToolButton *button : {addCriterion, addOption, removeCriterion, removeOption}) {
        QVERIFY(button->text().isEmpty());
        // The buttons show no text, so the accessible description must carry their purpose
        // instead.
        QVERIFY(!QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description).isEmpty());
    }
    // A rename after construction must reach the tooltip as well.
    decision.criteria().at(1)->setTitle(QStringLiteral("Mass"));
    QCOMPARE(removeCriterion->toolTip(), QStringLiteral("Remove criterion \u2068Mass\u2069"));
}

// Without a screen reader the table's controls go unnamed, which keeps big
// tables fast; once one starts listening, every control is named at once.
void tst_Accessibility::namesArriveWhenAccessibilityStarts()
{
    // Switched off before the page is built, so every cell is created with no listener present.
    QAccessible::setActive(false);
    TabElement decision;
    decision.fromXML(QString::fromUtf8(TwoByTwo));
    // The second criterion's first rating, that is Weight's cell for Model A.
    auto *rating = decision.criteria().at(1)->ratings().at(0)->findChild<QWidget *>(QStringLiteral("slider"));
    auto *importance = decision.criteria().at(0)->findChild<QWidget *>(QStringLiteral("slider"));
    QVERIFY(rating->accessibleName().isEmpty());
    // Tooltips are for everyone.
    QCOMPARE(decision.options().at(0)->findChild<QWidget *>(QStringLiteral("toolButton"))->toolTip(),
             QStringLiteral("Remove option \u2068Model A\u2069"));

    // Activation alone must name widgets that already exist, importance sliders as well as
    // ratings.
    QAccessible::setActive(true);
    QCOMPARE(rating->accessibleName(), QStringLiteral("Rating of Model A for Weight"));
    QCOMPARE(importance->accessibleName(), QStringLiteral("Importance of Price"));
    QVERIFY(!rating->accessibleDescription().isEmpty());
    // While accessibility is active, renames keep updating names. The test ends with it still on.
    decision.criteria().at(1)->setTitle(QStringLiteral("Mass"));
    QCOMPARE(rating->accessibleName(), QStringLiteral("Rating of Model A for Mass"));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
