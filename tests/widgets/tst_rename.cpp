/*
 * Tests renaming criteria and options in place on a decision page. Each test builds a Page from
 * the fixture, opens the title's edit field with startRenaming(), types or inserts text, and
 * closes the field with finishRenaming(). It then checks the title, the label, the undo stack, the
 * written XML, accessible names, focus or painting. The helpers take the first criterion or option
 * and find controls by object name (title_label, title_edit, description_edit, slider,
 * toolButton), so these names must match the widgets. finishRenaming() waits for the field to
 * close and runs deferred deletes, so the next titleEditOf() sees the closed state.
 */
#include "criteriaelement.h"
#include "decisionreader.h"
#include "decisionsnapshot.h"
#include "elementdriver.h"
#include "headelement.h"
#include "ratingelement.h"
#include "tabelement.h"
#include "testsupport.h"
#include "titleeditor.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Two criteria and two options, each option with two entries in DESCRIPTIONS and VALUES. The tests
// rely on these titles: the first criterion is "Rent" (so "New title of Rent") and the first
// option is "Riverside", which twoElementsMayShareATitle reuses for the second option.
const char Fixture[] = R"(<?xml version="1.0"?>
<DECISION TITLE="Flat">
    <CRITERIA TITLE="Rent" DESCRIPTION="per month" VALUE="5"/>
    <CRITERIA TITLE="Light" DESCRIPTION="" VALUE="2"/>
    <OPTION TITLE="Riverside" DESCRIPTION="by the water" DESCRIPTIONS="cheap;dark" VALUES="3;-2"/>
    <OPTION TITLE="Old town" DESCRIPTION="" DESCRIPTIONS=";" VALUES="-1;4"/>
</DECISION>
)";

// A page with the fixture read, shown in an active window so that the keys
// reach the focused control as they would from a keyboard. As in the main
// window, the page is not a window of its own.
struct Page
{
    // The window is shown and activated here, but each test must still wait with
    // qWaitForWindowActive() before sending keys or clicks.
    Page()
    {
        // The tab is a child of window, so destroying the Page's window member also deletes the
        // tab; the tab pointer must not outlive the Page.
        tab = new TabElement(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(tab);
        tab->setTitle(QStringLiteral("Loading..."));
        tab->fromXML(QString::fromUtf8(Fixture));
        // Cleared after reading, so tests that check isChanged() or the undo count start from an
        // unchanged page.
        tab->setChanged(false);
        // The 700 pixel width decides which titles in longTitlesAreElided count as too long for
        // their label.
        window.resize(700, 300);
        window.show();
        window.activateWindow();
    }
    QWidget window;
    TabElement *tab;
};

// "criterion" gives the first criterion; any other string, such as "option", gives the first
// option.
QWidget *elementOf(TabElement *tab, const QString &kind)
{
    if (kind == QLatin1String("criterion"))
        return tab->criteria().at(0);
    return tab->options().at(0);
}

// Anything that is not a CriteriaElement is cast to HeadElement unchecked, so only criteria or
// options may be passed.
QString titleOf(QWidget *element)
{
    if (auto *criterion = qobject_cast<CriteriaElement *>(element))
        return criterion->title();
    return static_cast<HeadElement *>(element)->title();
}

// Returns null if the element has no child with that object name.
QLabel *titleLabelOf(QWidget *element)
{
    return element->findChild<QLabel *>(QStringLiteral("title_label"));
}

// The open edit field over the title, if any.
QLineEdit *titleEditOf(QWidget *element)
{
    // Only a visible field counts as open, so a field that is hidden but not yet deleted is
    // skipped; null means no field is open.
    for (QLineEdit *edit : element->findChildren<QLineEdit *>(QStringLiteral("title_edit"))) {
        if (edit->isVisible())
            return edit;
    }
    return nullptr;
}

// Opens the edit field the given way: "double-click" on the title, F2 in
// one of the element's controls, or the title's context menu.
void startRenaming(QWidget *element, const QString &way)
{
    // Any way other than the two names is taken as the object name of a control, e.g. "slider" or
    // "toolButton", which gets the focus and then F2.
    if (way == QLatin1String("double-click")) {
        QTest::mouseDClick(titleLabelOf(element), Qt::LeftButton);
    } else if (way == QLatin1String("context menu")) {
        // The picker is created before the right-click so that it is in place when the title's
        // context menu opens.
        MenuPicker picker(QStringLiteral("Rename..."));
        QLabel *label = titleLabelOf(element);
        rightClick(label, label->rect().center());
        QVERIFY(picker.answered());
        QVERIFY(picker.enabled(QStringLiteral("Rename...")));
    } else {
        QWidget *control = element->findChild<QWidget *>(way);
        QVERIFY2(control, qPrintable(way));
        // The focus may arrive only after events are processed, hence the wait before F2 is sent
        // to the control.
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        QTest::keyClick(control, Qt::Key_F2);
    }
}

// Ends the editing the given way: Return, Escape, or a click in the
// element's description, which takes the focus away.
void finishRenaming(QWidget *element, QLineEdit *field, const QString &how)
{
    // Any how other than "return" or "escape", such as "focus out", takes the else branch below.
    if (how == QLatin1String("return")) {
        QTest::keyClick(field, Qt::Key_Return);
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(field, Qt::Key_Escape);
    } else {
        // A click in the element's own description moves the focus away from the field, which must
        // then close on its own.
        auto *other = element->findChild<QLineEdit *>(QStringLiteral("description_edit"));
        QTest::mouseClick(other, Qt::LeftButton);
        QTRY_VERIFY(other->hasFocus());
    }
    // The field may be deleted once editing ends, so it is watched through a QPointer: the wait
    // ends when it is gone or hidden.
    const QPointer<QLineEdit> open = field;
    QTRY_VERIFY(!open || !open->isVisible());
    // Run before the caller looks for an open field again, so a closed field does not linger as a
    // child.
    runDeferredDeletes();
}

} // namespace

// Criteria and options renamed in place, and what follows the new title.
class TestRename : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachWayRenames_data();
    void eachWayRenames();
    void renamingThatKeepsTheTitle_data();
    void renamingThatKeepsTheTitle();
    void titlesAsTyped_data();
    void titlesAsTyped();
    void undoAndRedo();
    void twoElementsMayShareATitle();
    void pageClosedWhileRenaming();
    void accessibleNamesFollow();
    void editFieldLooksRight();
    void focusGoesBackWhereItWas_data();
    void focusGoesBackWhereItWas();
    void longTitlesAreElided_data();
    void longTitlesAreElided();
};

void TestRename::initTestCase()
{
    useThrowawaySettings();
}

// The way column holds either "double-click", "context menu" or a control's object name for F2.
// The how column holds "return", "escape" or "focus out".
void TestRename::eachWayRenames_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("how");

    QTest::newRow("criterion, double-click, Return") << "criterion"
                                                     << "double-click"
                                                     << "return";
    QTest::newRow("option, double-click, focus out") << "option"
                                                     << "double-click"
                                                     << "focus out";
    QTest::newRow("criterion, F2 in the description") << "criterion"
                                                      << "description_edit"
                                                      << "return";
    QTest::newRow("criterion, F2 on the importance") << "criterion"
                                                     << "slider"
                                                     << "focus out";
    QTest::newRow("option, F2 in the description") << "option"
                                                   << "description_edit"
                                                   << "return";
    QTest::newRow("option, F2 on the remove button") << "option"
                                                     << "toolButton"
                                                     << "return";
    QTest::newRow("criterion, context menu") << "criterion"
                                             << "context menu"
                                             << "return";
    QTest::newRow("option, context menu, focus out") << "option"
                                                     << "context menu"
                                                     << "focus out";
}

void TestRename::eachWayRenames()
{
    QFETCH(QString, kind);
    QFETCH(QString, way);
    QFETCH(QString, how);

    Page page;
    QVERIFY(QTest::qWaitForWindowActive(&page.window));
    QWidget *element = elementOf(page.tab, kind);
    // Kept to check that the field opens holding it and that the undo text names it.
    const QString old = titleOf(element);
    startRenaming(element, way);
    QLineEdit *field = titleEditOf(element);
    QVERIFY(field);
    // In the label's place, holding the whole title selected, with the focus.
    const QRect label = titleLabelOf(element)->geometry();
    // The field takes the label's place: same left edge and width, covering the label's centre and
    // at least as tall.
    QCOMPARE(field->x(), label.x());
    QCOMPARE(field->width(), label.width());
    QVERIFY(field->geometry().contains(label.center()));
    QVERIFY(field->height() >= label.height());
    QCOMPARE(field->text(), old);
    QCOMPARE(field->selectedText(), old);
    QTRY_VERIFY(field->hasFocus());
    // Opening the field alone records nothing.
    QVERIFY(!page.tab->isChanged());

    // The whole old title is selected, so the typed text replaces it rather than adding to it.
    QTest::keyClicks(field, QStringLiteral("Rent per month"));
    finishRenaming(element, field, how);
    QVERIFY(!titleEditOf(element));
    QCOMPARE(titleOf(element), QStringLiteral("Rent per month"));
    QCOMPARE(titleLabelOf(element)->text(), QStringLiteral("Rent per month"));
    QVERIFY(page.tab->isChanged());
    // One rename is one undo step, named after the old title, e.g. "Rename Rent" for the
    // criterion.
    QCOMPARE(page.tab->undoStack()->count(), 1);
    QCOMPARE(page.tab->undoStack()->undoText(), QStringLiteral("Rename %1").arg(old));

    // Saved as the element's title, which reading the file gives back.
    DecisionSnapshot saved;
    // The written XML is read back into a snapshot, so the check covers what a file would hold,
    // not just the widget.
    QVERIFY(DecisionReader::snapshot(page.tab->toXML(), &saved));
    const QString savedTitle =
            kind == QLatin1String("criterion") ? saved.criteria.at(0).title : saved.options.at(0).title;
    QCOMPARE(savedTitle, QStringLiteral("Rent per month"));
}

// Each row ends editing without a new title: Escape discards the text, an empty or blank-only
// title is refused, and the same title records nothing.
void TestRename::renamingThatKeepsTheTitle_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");

    QTest::newRow("Escape") << "criterion"
                            << "Something else"
                            << "escape";
    QTest::newRow("Escape, option") << "option"
                                    << "Something else"
                                    << "escape";
    QTest::newRow("empty, Return") << "criterion"
                                   << ""
                                   << "return";
    QTest::newRow("empty, focus out") << "option"
                                      << ""
                                      << "focus out";
    QTest::newRow("only blanks") << "criterion"
                                 << "   "
                                 << "return";
    QTest::newRow("the same title") << "option"
                                    << "Riverside"
                                    << "return";
}

void TestRename::renamingThatKeepsTheTitle()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, how);

    Page page;
    QVERIFY(QTest::qWaitForWindowActive(&page.window));
    QWidget *element = elementOf(page.tab, kind);
    const QString old = titleOf(element);
    // Compared at the end to show that the page's text is unchanged, not just the title.
    const QString before = page.tab->xmlText();
    startRenaming(element, QStringLiteral("double-click"));
    QLineEdit *field = titleEditOf(element);
    QVERIFY(field);
    // Typing over the selection; Backspace leaves nothing.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, typed);
    finishRenaming(element, field, how);

    QVERIFY(!titleEditOf(element));
    QCOMPARE(titleOf(element), old);
    QVERIFY(!page.tab->isChanged());
    QCOMPARE(page.tab->undoStack()->count(), 0);
    QCOMPARE(page.tab->xmlText(), before);
}

// title is what the element must hold and show; attribute is the exact text expected in the
// written XML. For example "&Rent & more" must be written as &amp;Rent &amp; more, and the
// characters U+0001 and U+001F are dropped from "Ri?ver?side", leaving "Riverside".
void TestRename::titlesAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("attribute"); // as written in the file

    QTest::newRow("semicolon") << "Rent; heating"
                               << "Rent; heating" << QByteArray("TITLE=\"Rent; heating\"");
    QTest::newRow("placeholder") << "%1 and %2"
                                 << "%1 and %2" << QByteArray("TITLE=\"%1 and %2\"");
    QTest::newRow("ampersand") << "&Rent & more"
                               << "&Rent & more" << QByteArray("TITLE=\"&amp;Rent &amp; more\"");
    QTest::newRow("markup") << "<b>bold</b> \"quoted\""
                            << "<b>bold</b> \"quoted\""
                            << QByteArray("TITLE=\"&lt;b&gt;bold&lt;/b&gt; &quot;quoted&quot;\"");
    QTest::newRow("right-to-left") << "שכר דירה"
                                   << "שכר דירה" << QString::fromUtf8("TITLE=\"שכר דירה\"").toUtf8();
    QTest::newRow("Chinese") << "河边公寓"
                             << "河边公寓" << QString::fromUtf8("TITLE=\"河边公寓\"").toUtf8();
    // What a file cannot carry is dropped, as from a title read from a file.
    QTest::newRow("control characters")
            << QStringLiteral("Ri\u0001ver\u001Fside") << "Riverside" << QByteArray("TITLE=\"Riverside\"");
    QTest::newRow("noncharacter") << QStringLiteral("Flat\uFFFE") << "Flat" << QByteArray("TITLE=\"Flat\"");
}

void TestRename::titlesAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QByteArray, attribute);

    Page page;
    QVERIFY(QTest::qWaitForWindowActive(&page.window));
    // Both the first criterion and the first option get the same title in one page, so the report
    // and both XML attributes can be checked against a single value.
    for (const QString &kind : {QStringLiteral("criterion"), QStringLiteral("option")}) {
        QWidget *element = elementOf(page.tab, kind);
        startRenaming(element, QStringLiteral("double-click"));
        QLineEdit *field = titleEditOf(element);
        QVERIFY(field);
        // Pasted, so that characters no key gives arrive too.
        field->insert(typed);
        finishRenaming(element, field, QStringLiteral("return"));
        QCOMPARE(titleOf(element), title);
        QCOMPARE(titleLabelOf(element)->text(), title);
        // Shown as typed, never as markup or a mnemonic.
        QCOMPARE(titleLabelOf(element)->textFormat(), Qt::PlainText);
    }
    // The cells of the row and the column carry the new titles.
    const QString report = page.tab->decisionReport();
    // Both elements carry the title here, so the report's opening, which undoAndRedo shows to be
    // the first option's title, matches either.
    QVERIFY2(report.startsWith(isolated(title) + QStringLiteral(" has value of ")), qPrintable(report));

    // Saved and opened again: the same bytes, the same titles.
    const QString xml = page.tab->toXML();
    // Matching "<CRITERIA " directly followed by the attribute also requires TITLE to be written
    // first.
    QVERIFY2(xml.toUtf8().contains("<CRITERIA " + attribute), qPrintable(xml));
    QVERIFY2(xml.toUtf8().contains("<OPTION " + attribute), qPrintable(xml));
    TabElement reopened;
    // A second page reads the written text; writing it again must give the same text, so escaping
    // survives the round trip.
    reopened.fromXML(xml);
    QCOMPARE(reopened.criteria().at(0)->title(), title);
    QCOMPARE(reopened.options().at(0)->title(), title);
    QCOMPARE(reopened.xmlText(), xml);
}

void TestRename::undoAndRedo()
{
    Page page;
    QVERIFY(QTest::qWaitForWindowActive(&page.window));
    const QString saved = page.tab->xmlText();
    // The option is renamed first and the criterion second, so the first undo reverts the
    // criterion and leaves the option renamed.
    HeadElement *option = page.tab->options().at(0);
    CriteriaElement *criterion = page.tab->criteria().at(0);
    startRenaming(option, QStringLiteral("double-click"));
    QTest::keyClicks(titleEditOf(option), QStringLiteral("Flat by the river"));
    finishRenaming(option, titleEditOf(option), QStringLiteral("return"));
    startRenaming(criterion, QStringLiteral("double-click"));
    QTest::keyClicks(titleEditOf(criterion), QStringLiteral("Rent per month"));
    finishRenaming(criterion, titleEditOf(criterion), QStringLiteral("return"));
    // Two renamings are two steps, never merged.
    QCOMPARE(page.tab->undoStack()->count(), 2);
    // Kept to check that two redos give back exactly this text.
    const QString renamed = page.tab->xmlText();

    int notices = 0;
    // Connected after both renames, so notices counts only the changes that undo reports.
    connect(page.tab, &TabElement::contentChanged, this, [&notices] { ++notices; });
    page.tab->undoStack()->undo();
    QCOMPARE(criterion->title(), QStringLiteral("Rent"));
    QCOMPARE(option->title(), QStringLiteral("Flat by the river"));
    QVERIFY(notices > 0);
    page.tab->undoStack()->undo();
    QCOMPARE(option->title(), QStringLiteral("Riverside"));
    // Back at what was read: unchanged, the same text.
    QVERIFY(!page.tab->isChanged());
    QCOMPARE(page.tab->xmlText(), saved);
    QVERIFY(page.tab->decisionReport().startsWith(isolated(QStringLiteral("Riverside")) +
                                                  QStringLiteral(" has value of")));

    // Redo reapplies the steps in their order: the option first, then the criterion.
    page.tab->undoStack()->redo();
    page.tab->undoStack()->redo();
    QCOMPARE(option->title(), QStringLiteral("Flat by the river"));
    QCOMPARE(criterion->title(), QStringLiteral("Rent per month"));
    QVERIFY(page.tab->isChanged());
    QCOMPARE(page.tab->xmlText(), renamed);
}

// Renaming the second option to the first one's title is accepted, and the page still holds two
// options, none merged or dropped.
void TestRename::twoElementsMayShareATitle()
{
    Page page;
    QVERIFY(QTest::qWaitForWindowActive(&page.window));
    HeadElement *second = page.tab->options().at(1);
    startRenaming(second, QStringLiteral("double-click"));
    QTest::keyClicks(titleEditOf(second), QStringLiteral("Riverside"));
    finishRenaming(second, titleEditOf(second), QStringLiteral("return"));
    QCOMPARE(second->title(), QStringLiteral("Riverside"));
    QCOMPARE(page.tab->options().at(0)->title(), QStringLiteral("Riverside"));
    QCOMPARE(page.tab->snapshot().options.size(), 2);
}

// A page that goes away with the field open takes the field with it and
// records nothing on its way out.
void TestRename::pageClosedWhileRenaming()
{
    // Declared outside the block so that it can check, after the tab is destroyed, that the field
    // went with it.
    QPointer<QLineEdit> field;
    {
        // A page that is a window of its own: hiding it on its way out takes
        // the focus from the field while the page is half destroyed.
        TabElement tab;
        tab.fromXML(QString::fromUtf8(Fixture));
        tab.show();
        tab.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tab));
        startRenaming(tab.criteria().at(0), QStringLiteral("double-click"));
        field = titleEditOf(tab.criteria().at(0));
        QVERIFY(field);
        QTest::keyClicks(field, QStringLiteral("Half typed"));
    }
    // Pending events are handled before deferred deletes are run, so anything the destruction
    // posted is delivered first.
    QCoreApplication::processEvents();
    runDeferredDeletes();
    QVERIFY(field.isNull());
}

void TestRename::accessibleNamesFollow()
{
    // Accessibility is switched on so that accessibleName() returns the names the page sets.
    QAccessible::setActive(true);
    Page page;
    QVERIFY(QTest::qWaitForWindowActive(&page.window));
    CriteriaElement *criterion = page.tab->criteria().at(0);
    HeadElement *option = page.tab->options().at(0);
    // Started with F2 on the slider, so the focus is expected back on the slider once the field
    // closes.
    startRenaming(criterion, QStringLiteral("slider"));
    QLineEdit *field = titleEditOf(criterion);
    QVERIFY(field);
    QCOMPARE(accessibleName(field), QStringLiteral("New title of Rent"));
    QTest::keyClicks(field, QStringLiteral("Monthly rent"));
    finishRenaming(criterion, field, QStringLiteral("return"));
    // The focus is back where F2 was pressed.
    QTRY_VERIFY(criterion->findChild<QSlider *>(QStringLiteral("slider"))->hasFocus());
    // The option is renamed from its remove button, the control whose accessible name is checked
    // below.
    startRenaming(option, QStringLiteral("toolButton"));
    QTest::keyClicks(titleEditOf(option), QStringLiteral("Flat by the river"));
    finishRenaming(option, titleEditOf(option), QStringLiteral("return"));

    QCOMPARE(accessibleName(criterion->findChild<QSlider *>(QStringLiteral("slider"))),
             QStringLiteral("Importance of Monthly rent"));
    QCOMPARE(accessibleName(criterion->findChild<QLineEdit *>(QStringLiteral("description_edit"))),
             QStringLiteral("Description of Monthly rent"));
    QCOMPARE(accessibleName(option->findChild<QToolButton *>(QStringLiteral("toolButton"))),
             QStringLiteral("Remove option Flat by the river"));
    // The cell of both says whose rating it is.
    RatingElement *cell = option->ratings().at(0);
    QCOMPARE(accessibleName(cell->findChild<QSlider *>(QStringLiteral("slider"))),
             QStringLiteral("Rating of Flat by the river for Monthly rent"));
    // And so after undo.
    page.tab->undoStack()->undo();
    QCOMPARE(accessibleName(cell->findChild<QSlider *>(QStringLiteral("slider"))),
             QStringLiteral("Rating of Riverside for Monthly rent"));
    QAccessible::setActive(false);
}

// Writes the open edit field at 1x (or whatever QT_SCALE_FACTOR says) in the
// style's palette and a dark one, to PALVENOR_SHOTS when that is set, and
// checks that the title is drawn inside the field whichever palette.
void TestRename::editFieldLooksRight()
{
    // The first pass uses the style's palette and the second sets a dark one on the tab, which its
    // child widgets take.
    Page page;
    QVERIFY(QTest::qWaitForWindowActive(&page.window));
    for (const bool dark : {false, true}) {
        if (dark) {
            QPalette palette;
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                // The same colours are set for the active, inactive and disabled groups, so the
                // look does not change with focus or window state.
                palette.setColor(group, QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
                palette.setColor(group, QPalette::WindowText, QColor(0xee, 0xee, 0xee));
                palette.setColor(group, QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
                palette.setColor(group, QPalette::Text, QColor(0xee, 0xee, 0xee));
                palette.setColor(group, QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
                palette.setColor(group, QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
                palette.setColor(group, QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
                palette.setColor(group, QPalette::HighlightedText, Qt::white);
            }
            page.tab->setPalette(palette);
        }
        HeadElement *option = page.tab->options().at(0);
        startRenaming(option, QStringLiteral("double-click"));
        QLineEdit *field = titleEditOf(option);
        QVERIFY(field);
        // End moves the cursor past the selection, so " gy" is appended, giving "Riverside gy"; g
        // and y have descenders.
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, QStringLiteral(" gy"));
        // The text fits the field, descenders and all.
        QVERIFY(field->fontMetrics().horizontalAdvance(field->text()) <= field->contentsRect().width());
        QVERIFY(field->height() >= field->sizeHint().height());
        const QImage image = option->grab().toImage();
        const QByteArray folder = qgetenv("PALVENOR_SHOTS");
        // The picture is written only when PALVENOR_SHOTS is set, e.g. rename-dark-2x.png when the
        // option's pixel ratio is 2.
        if (!folder.isEmpty()) {
            image.save(QString::fromLocal8Bit(folder) +
                       QStringLiteral("/rename-%1-%2x.png")
                               .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))
                               .arg(option->devicePixelRatioF()));
        }
        // Escape discards the text, so the option keeps "Riverside" for the next pass.
        QTest::keyClick(field, Qt::Key_Escape);
        runDeferredDeletes();
    }
}

QTEST_MAIN(TestRename)
#include "tst_rename.moc"

void TestRename::focusGoesBackWhereItWas_data()
{
    // focusBefore and focusAfter name a widget through widgetNamed() below; "nothing" matches no
    // name and means no focus.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("focusBefore");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("focusAfter");

    // A double-click leaves the focus where it was: on another element's
    // control, or nowhere; then the renamed element's description takes it,
    // so that typing goes somewhere.
    QTest::newRow("criterion, Return, focus on the other option") << "criterion"
                                                                  << "other option"
                                                                  << "return"
                                                                  << "other option";
    QTest::newRow("option, Escape, focus on the other option") << "option"
                                                               << "other option"
                                                               << "escape"
                                                               << "other option";
    QTest::newRow("criterion, Return, focus on its own slider") << "criterion"
                                                                << "own slider"
                                                                << "return"
                                                                << "own slider";
    QTest::newRow("criterion, Return, nothing focused") << "criterion"
                                                        << "nothing"
                                                        << "return"
                                                        << "own description";
    QTest::newRow("option, Escape, nothing focused") << "option"
                                                     << "nothing"
                                                     << "escape"
                                                     << "own description";
}

// A double-click does not move the focus. After editing, the focus returns to where it was, or
// goes to the element's own description if nothing had it.
void TestRename::focusGoesBackWhereItWas()
{
    QFETCH(QString, kind);
    QFETCH(QString, focusBefore);
    QFETCH(QString, how);
    QFETCH(QString, focusAfter);

    Page page;
    // The page's neighbour in the window, next in the focus chain after the
    // field: where Qt would pass a lost focus on to.
    auto *neighbour = new QLineEdit(&page.window);
    neighbour->setObjectName(QStringLiteral("neighbour"));
    page.window.layout()->addWidget(neighbour);
    QVERIFY(QTest::qWaitForWindowActive(&page.window));
    QWidget *element = elementOf(page.tab, kind);
    const QString old = titleOf(element);
    // Any name it does not know, such as "nothing", gives null.
    const auto widgetNamed = [&](const QString &name) -> QWidget * {
        if (name == QLatin1String("other option"))
            return page.tab->options().at(1)->findChild<QLineEdit *>(QStringLiteral("description_edit"));
        if (name == QLatin1String("own slider"))
            return element->findChild<QSlider *>(QStringLiteral("slider"));
        if (name == QLatin1String("own description"))
            return element->findChild<QLineEdit *>(QStringLiteral("description_edit"));
        return nullptr;
    };
    if (QWidget *before = widgetNamed(focusBefore)) {
        before->setFocus();
        QTRY_VERIFY(before->hasFocus());
    } else {
        // With nothing to focus, any current focus is cleared so the rename starts with no focus
        // widget.
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        QVERIFY(!QApplication::focusWidget());
    }

    // Done directly rather than through startRenaming(), which would move the focus for the F2
    // ways.
    QTest::mouseDClick(titleLabelOf(element), Qt::LeftButton);
    QLineEdit *field = titleEditOf(element);
    QVERIFY(field);
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("Renamed"));
    finishRenaming(element, field, how);
    // For "own description" this is the renamed element's description, which only gets the focus
    // when nothing had it before.
    QWidget *expected = widgetNamed(focusAfter);
    QTRY_COMPARE(QApplication::focusWidget(), expected);
    // The next keys go there.
    if (auto *edit = qobject_cast<QLineEdit *>(expected)) {
        QTest::keyClicks(edit, QStringLiteral("xyz"));
        QVERIFY(edit->text().contains(QLatin1String("xyz")));
    }
    // Escape keeps the old title; Return stores "Renamed".
    QCOMPARE(titleOf(element), how == QLatin1String("escape") ? old : QStringLiteral("Renamed"));
    QVERIFY(!neighbour->hasFocus());
}

// Whether a title counts as long depends on the label width that the 700 pixel page gives. Sixty
// 'W's form one word with no break, so the text can only be cut.
void TestRename::longTitlesAreElided_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("elided");

    const QString longGerman = QStringLiteral("Entwicklungsmöglichkeiten im Beruf (Berlin)");
    const QString longSpanish = QStringLiteral("Estudio con terraza en Madrid, cerca del Retiro");
    QTest::newRow("criterion, long") << "criterion" << longGerman << true;
    QTest::newRow("option, long") << "option" << longSpanish << true;
    QTest::newRow("criterion, short") << "criterion" << QStringLiteral("Rent") << false;
    QTest::newRow("option, short") << "option" << QStringLiteral("Old town") << false;
    QTest::newRow("option, one long word") << "option" << QString(60, QLatin1Char('W')) << true;
}

// What a person sees of a title: whole where it fits; elided in the middle
// with "…" where it does not, and then whole in the tooltip. Everything that
// reads the title still gets it whole. At 1x, and at 2x when the test runs
// with QT_SCALE_FACTOR=2.
void TestRename::longTitlesAreElided()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(bool, elided);

    Page page;
    QVERIFY(QTest::qWaitForWindowActive(&page.window));
    QWidget *element = elementOf(page.tab, kind);
    // Renamed as a person does it, and then as undo does it.
    startRenaming(element, QStringLiteral("double-click"));
    QLineEdit *field = titleEditOf(element);
    QVERIFY(field);
    // setText() replaces the whole field at once, as typing over the selection would.
    field->setText(title);
    finishRenaming(element, field, QStringLiteral("return"));
    // Pass 0 checks the title set by the edit; pass 1 undoes and redoes first, so the title comes
    // through undo and must be shown the same way.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            page.tab->undoStack()->undo();
            page.tab->undoStack()->redo();
        }
        QLabel *label = titleLabelOf(element);
        QCOMPARE(label->text(), title);
        QCOMPARE(titleOf(element), title);
        const QFontMetrics metrics = label->fontMetrics();
        // The expected text is elided in the middle to the label's contents width; for a short
        // title it is the title itself.
        const QString shown =
                elided ? metrics.elidedText(title, Qt::ElideMiddle, label->contentsRect().width()) : title;
        // This proves that each long row is really too wide and each short row really fits at this
        // size and scale.
        QCOMPARE(shown != title, elided);
        if (elided) {
            QVERIFY(shown.contains(QChar(0x2026)));
            // The first three characters must be the title's own, so the text is cut in the middle
            // and not at its start.
            QVERIFY(title.startsWith(shown.left(3)));
            QVERIFY(label->toolTip().contains(title));
        } else {
            QVERIFY(label->toolTip().isEmpty());
        }
        // Painted as a label showing that text, no more and no less.
        QLabel reference(&page.window);
        reference.setTextFormat(Qt::PlainText);
        reference.setFont(label->font());
        reference.setAlignment(label->alignment());
        reference.setText(shown);
        reference.setGeometry(QRect(QPoint(0, 0), label->size()));
        QCOMPARE(label->grab().toImage(), reference.grab().toImage());
        // The same as a tooltip says of it.
        QHelpEvent help(QEvent::ToolTip, label->rect().center(), label->mapToGlobal(label->rect().center()));
        QCoreApplication::sendEvent(label, &help);
        if (elided)
            QTRY_VERIFY(QToolTip::isVisible() && QToolTip::text().contains(title));
        QToolTip::hideText();
    }
}
