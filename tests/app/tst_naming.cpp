#include "criteriaelement.h"
#include "decisionsnapshot.h"
#include "headelement.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "ratingelement.h"
#include "startup.h"
#include "tabelement.h"
#include "testsupport.h"
#include "windowdriver.h"

#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>

namespace {

QLabel *verdict(MainWindow &window)
{
    return window.statusBar()->findChild<QLabel *>(QStringLiteral("verdict_label"));
}

QTreeWidget *ranking(MainWindow &window)
{
    return window.findChild<QDockWidget *>(QStringLiteral("analysisDock"))
            ->findChild<QTreeWidget *>(QStringLiteral("analysis_ranking"));
}

void type(QWidget *element, const QString &text)
{
    auto *edit = element->findChild<QLineEdit *>(QStringLiteral("description_edit"));
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The open edit field over a page's tab, if any.
QLineEdit *tabTitleEdit(MainWindow &window)
{
    for (QLineEdit *edit :
         tabsOf(window)->tabBar()->findChildren<QLineEdit *>(QStringLiteral("title_edit"))) {
        if (edit->isVisible())
            return edit;
    }
    return nullptr;
}

// Opens the edit field of page index's title: "double-click" on its tab or
// "menu" for the page menu's entry.
void startRenamingPage(MainWindow &window, int index, const QString &way)
{
    QTabBar *bar = tabsOf(window)->tabBar();
    if (way == QLatin1String("double-click")) {
        QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    } else {
        MenuPicker picker(QStringLiteral("Rename decision..."));
        rightClick(bar, bar->tabRect(index).center());
        QVERIFY(picker.answered());
        QVERIFY(picker.enabled(QStringLiteral("Rename decision...")));
    }
}

void renameTo(QWidget *element, const QString &title)
{
    QTest::mouseDClick(element->findChild<QLabel *>(QStringLiteral("title_label")), Qt::LeftButton);
    QLineEdit *field = nullptr;
    for (QLineEdit *edit : element->findChildren<QLineEdit *>(QStringLiteral("title_edit"))) {
        if (edit->isVisible())
            field = edit;
    }
    QVERIFY(field);
    QTest::keyClicks(field, title);
    QTest::keyClick(field, Qt::Key_Return);
    runDeferredDeletes();
}

} // namespace

// What the window's additions call criteria and options, before and after
// the person names them.
class TestNaming : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void viewsFollowNames();
    void renameTheDecision_data();
    void renameTheDecision();
    void renamingTheDecisionKeepsItsTitle_data();
    void renamingTheDecisionKeepsItsTitle();
    void closingThePageWhileRenamingIt();
};

void TestNaming::initTestCase()
{
    Q_INIT_RESOURCE(palvenor);
    useThrowawaySettings();
    setApplicationIdentity(QStringLiteral("1.0.0.0"));
    QSettings(QStringLiteral("Korvell"), QStringLiteral("Palvenor")).clear();
}

void TestNaming::viewsFollowNames()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.findChild<QDockWidget *>(QStringLiteral("analysisDock"))->show();
    QVERIFY(QMetaObject::invokeMethod(&window, "createNewDecision", Q_ARG(QString, QStringLiteral("Flat"))));
    TabElement *decision = window.currentDecision();
    click(decision, "add_crit_button");
    click(decision, "add_hed_button");
    click(decision, "add_hed_button");
    type(decision->options().at(0), QStringLiteral("Riverside flat"));
    type(decision->criteria().at(0), QStringLiteral("Rent"));
    decision->options().at(0)->ratings().at(0)->findChild<QSlider *>(QStringLiteral("slider"))->setValue(2);

    // Until it is named the description stands beside the default title.
    const QString flat = QStringLiteral("Option 1 (Riverside flat)");
    QTRY_COMPARE(verdict(window)->text(), QStringLiteral("Best: %1 by 6").arg(isolated(flat)));
    QTreeWidgetItem *first = ranking(window)->topLevelItem(0);
    QVERIFY(first);
    QCOMPARE(first->toolTip(0), QStringLiteral("1. %1").arg(isolated(flat)));
    // Elided in the middle when long, the title's number and the end kept.
    QVERIFY2(first->text(0).startsWith(QStringLiteral("1. \u2068Option 1")), qPrintable(first->text(0)));
    QVERIFY(first->text(0).endsWith(QStringLiteral("flat)\u2069")));
    QLabel *title = decision->options().at(0)->findChild<QLabel *>(QStringLiteral("title_label"));
    QVERIFY(toolTipOf(title).startsWith(isolated(flat) + QStringLiteral(": score 6")));
    QVERIFY(toolTipOf(decision->options().at(1)->findChild<QLabel *>(QStringLiteral("title_label")))
                    .contains(QStringLiteral("behind the best option (%1)").arg(isolated(flat))));
    // How sure the call is, once worked out, names the option as the rest does.
    const QString sure = QStringLiteral("%1 is best in ").arg(isolated(flat));
    QTRY_VERIFY2(toolTipOf(title).contains(sure), qPrintable(toolTipOf(title)));
    QVERIFY2(verdict(window)->toolTip().contains(sure), qPrintable(verdict(window)->toolTip()));
    QTRY_VERIFY(ranking(window)->topLevelItem(0)->toolTip(3).startsWith(sure));
    // The designed report keeps the titles as they are.
    QVERIFY(decision->decisionReport().startsWith(isolated(QStringLiteral("Option 1")) +
                                                  QStringLiteral(" has value of 6")));

    // Named: the name alone, everywhere at once.
    renameTo(decision->options().at(0), QStringLiteral("Riverside"));
    renameTo(decision->criteria().at(0), QStringLiteral("Rent per month"));
    QTRY_COMPARE(verdict(window)->text(),
                 QStringLiteral("Best: %1 by 6").arg(isolated(QStringLiteral("Riverside"))));
    QTRY_COMPARE(ranking(window)->topLevelItem(0)->text(0),
                 QStringLiteral("1. %1").arg(isolated(QStringLiteral("Riverside"))));
    QVERIFY(toolTipOf(title).startsWith(isolated(QStringLiteral("Riverside")) + QStringLiteral(": score 6")));
    {
        MenuPicker picker(QStringLiteral("Copy table"));
        rightClick(decision->findChild<QWidget *>(QStringLiteral("top_left_widget")), QPoint(4, 4));
        QVERIFY(picker.answered());
        QVERIFY(picker.enabled(QStringLiteral("Copy table")));
    }
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->text().section(QLatin1Char('\n'), 0, 1),
             QStringLiteral("\tImportance\tRiverside\tOption 2\nRent per month\t3\t2\t0"));

    // Undone, the description comes back beside the title.
    decision->undoStack()->undo();
    decision->undoStack()->undo();
    QTRY_COMPARE(verdict(window)->text(), QStringLiteral("Best: %1 by 6").arg(isolated(flat)));

    // A long description loses its middle in the status bar, not the lead;
    // the tooltip has it whole.
    const QString longer =
            QStringLiteral(" on the third floor with a balcony facing the old harbour and the hills");
    type(decision->options().at(0), longer);
    const QString whole = QStringLiteral("Best: %1 by 6")
                                  .arg(isolated(QStringLiteral("Option 1 (Riverside flat%1)").arg(longer)));
    QTRY_VERIFY(verdict(window)->text().contains(QChar(0x2026)));
    QVERIFY2(verdict(window)->text().startsWith(QStringLiteral("Best: \u2068Option 1 (Riv")),
             qPrintable(verdict(window)->text()));
    QVERIFY(verdict(window)->text().endsWith(QStringLiteral("hills)\u2069 by 6")));
    QVERIFY(verdict(window)->toolTip().startsWith(whole + QLatin1Char('\n')));
    // What the notice leaves: a narrow window shortens it more, a wider one
    // shows more of it; never over the notice, never cut.
    const auto besideTheNotice = [&] {
        const QWidget *notice = window.statusBar()->findChild<QLabel *>(QStringLiteral("notice_label"));
        return verdict(window)->geometry().left() > notice->x() + notice->sizeHint().width() - 1 &&
                verdict(window)->fontMetrics().horizontalAdvance(verdict(window)->text()) <=
                verdict(window)->contentsRect().width();
    };
    QTRY_VERIFY(besideTheNotice());
    window.findChild<QDockWidget *>(QStringLiteral("analysisDock"))->hide();
    window.resize(window.minimumSizeHint().width(), window.height());
    QTRY_VERIFY(besideTheNotice());
    const int before = verdict(window)->text().size();
    window.resize(window.width() + 400, window.height());
    QTRY_VERIFY(verdict(window)->text().size() > before);
    QTRY_VERIFY(besideTheNotice());
    window.findChild<QDockWidget *>(QStringLiteral("analysisDock"))->show();
    // To look at: PALVENOR_SHOTS names a folder for a picture of the window.
    const QString shots = qEnvironmentVariable("PALVENOR_SHOTS");
    if (!shots.isEmpty()) {
        window.grab().save(
                QStringLiteral("%1/naming-%2x.png").arg(shots, QString::number(window.devicePixelRatioF())));
    }
    decision->setChanged(false);
}

QTEST_MAIN(TestNaming)
#include "tst_naming.moc"

void TestNaming::renameTheDecision_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("saved");

    QTest::newRow("double-click on the tab, saved decision") << "double-click" << true;
    QTest::newRow("page menu, saved decision") << "menu" << true;
    QTest::newRow("double-click on the tab, new decision") << "double-click" << false;
}

// A decision's own title is renamed in place, as its criteria and options
// are: one undo step; the tab, its tooltip, the close question, the reports
// and the file follow; the focus goes back where it was.
void TestNaming::renameTheDecision()
{
    QFETCH(QString, way);
    QFETCH(bool, saved);

    QTemporaryDir dir;
    MainWindow window;
    window.resize(900, 600);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    addDecision(window, QStringLiteral("Other page"));
    TabElement *decision = addDecision(window, QStringLiteral("New decision 7"));
    QVERIFY(decision);
    addCriterion(decision);
    addOption(decision);
    const QString file = dir.filePath(QStringLiteral("seven.xml"));
    if (saved)
        QVERIFY(saveToFile(window, file));
    const int stepsBefore = decision->undoStack()->count();
    auto *description =
            decision->criteria().at(0)->findChild<QLineEdit *>(QStringLiteral("description_edit"));
    description->setFocus();
    QTRY_VERIFY(description->hasFocus());

    startRenamingPage(window, 1, way);
    QTRY_VERIFY(tabTitleEdit(window));
    QLineEdit *field = tabTitleEdit(window);
    // Over the page's tab, the whole title selected, with the focus.
    QVERIFY(field->geometry().intersects(tabsOf(window)->tabBar()->tabRect(1)));
    QCOMPARE(field->text(), QStringLiteral("New decision 7"));
    QCOMPARE(field->selectedText(), field->text());
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("Where to live"));
    QTest::keyClick(field, Qt::Key_Return);
    runDeferredDeletes();
    QVERIFY(!tabTitleEdit(window));

    QCOMPARE(decision->title(), QStringLiteral("Where to live"));
    QVERIFY(decision->isChanged());
    QCOMPARE(labelsOf(window), QStringList({"Other page", "Where to live*"}));
    QCOMPARE(tabsOf(window)->tabToolTip(1), QStringLiteral("Where to live"));
    QCOMPARE(accessibleName(tabsOf(window)->widget(1)), QStringLiteral("Where to live"));
    QCOMPARE(decision->undoStack()->count(), stepsBefore + 1);
    QCOMPARE(decision->undoStack()->undoText(), QStringLiteral("Rename New decision 7"));
    QVERIFY(decision->decisionReport().size() > 0);
    QCOMPARE(decision->snapshot().title, QStringLiteral("Where to live"));
    // Typing goes on where it was, not in the tab bar.
    QTRY_VERIFY(description->hasFocus());
    QTest::keyClicks(description, QStringLiteral("abc"));
    QCOMPARE(description->text(), QStringLiteral("abc"));

    // The close question names it by its new title; cancelled, nothing goes.
    ModalScript closing;
    closing.press(QMessageBox::Cancel);
    QVERIFY(invokeOrFail(&window, "closeTab", Q_ARG(int, 1)));
    QVERIFY(closing.finished());
    QCOMPARE(closing.texts(),
             QStringList {QStringLiteral("Do you want to save changes in %1?")
                                  .arg(isolated(QStringLiteral("Where to live")))});

    // Undo brings the old title back, unchanged when it was saved so.
    decision->undoStack()->undo(); // the description
    decision->undoStack()->undo(); // the title
    QCOMPARE(decision->title(), QStringLiteral("New decision 7"));
    QCOMPARE(labelsOf(window).at(1),
             saved ? QStringLiteral("New decision 7") : QStringLiteral("New decision 7*"));
    QCOMPARE(decision->isChanged(), !saved);
    decision->undoStack()->redo();
    QCOMPARE(labelsOf(window).at(1), QStringLiteral("Where to live*"));

    // Saved as the decision's TITLE.
    const QString renamedFile = dir.filePath(QStringLiteral("renamed.xml"));
    QVERIFY(saveToFile(window, renamedFile));
    QVERIFY(readBytes(renamedFile).contains("<DECISION TITLE=\"Where to live\">"));
    QCOMPARE(labelsOf(window).at(1), QStringLiteral("Where to live"));
}

void TestNaming::renamingTheDecisionKeepsItsTitle_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("escape");

    QTest::newRow("Escape") << "Something else" << true;
    QTest::newRow("blanks") << "   " << false;
    QTest::newRow("the same title") << "Trip" << false;
}

void TestNaming::renamingTheDecisionKeepsItsTitle()
{
    QFETCH(QString, typed);
    QFETCH(bool, escape);

    MainWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TabElement *decision = addDecision(window, QStringLiteral("Trip"));
    QWidget *focusBefore = QApplication::focusWidget();
    startRenamingPage(window, 0, QStringLiteral("double-click"));
    QLineEdit *field = tabTitleEdit(window);
    QVERIFY(field);
    field->setText(typed);
    QTest::keyClick(field, escape ? Qt::Key_Escape : Qt::Key_Return);
    runDeferredDeletes();
    QVERIFY(!tabTitleEdit(window));
    QCOMPARE(decision->title(), QStringLiteral("Trip"));
    QVERIFY(!decision->isChanged());
    QCOMPARE(decision->undoStack()->count(), 0);
    QCOMPARE(labelsOf(window), QStringList {"Trip"});
    // The focus is back where it was.
    QTRY_COMPARE(QApplication::focusWidget(), focusBefore);
}

// The page whose title is being renamed closes: the field goes with it and
// no other decision takes the title.
void TestNaming::closingThePageWhileRenamingIt()
{
    MainWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    addDecision(window, QStringLiteral("Trip"));
    TabElement *other = addDecision(window, QStringLiteral("Car"));
    startRenamingPage(window, 0, QStringLiteral("double-click"));
    QLineEdit *field = tabTitleEdit(window);
    QVERIFY(field);
    field->setText(QStringLiteral("Holiday"));
    QVERIFY(invokeOrFail(&window, "closeTab", Q_ARG(int, 0)));
    runDeferredDeletes();
    QCoreApplication::processEvents();
    QTRY_VERIFY(!tabTitleEdit(window));
    QCOMPARE(labelsOf(window), QStringList {"Car"});
    QCOMPARE(other->title(), QStringLiteral("Car"));
    QCOMPARE(other->undoStack()->count(), 0);
}
