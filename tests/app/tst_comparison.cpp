/*
 * Tests comparing an open decision page with other people's copies of the same decision inside
 * MainWindow. Helpers write small decision XML files into one temporary folder, open the page,
 * then reach "Compare with others' copies..." through the tab's context menu and a scripted file
 * dialog. The checks read what the window shows back from it: the dock's People list, the
 * differences list, the group ranking, the not-compared label, the slider tooltips and the cell
 * marks. Most tests use the same three files: flat.xml as the page, and anna.xml and ben.xml as
 * the copies.
 */
#include "cellmarks.h"
#include "criteriaelement.h"
#include "exportfixture.h"
#include "headelement.h"
#include "liveanalysis.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "ratingelement.h"
#include "startup.h"
#include "tabelement.h"
#include "testsupport.h"
#include "windowdriver.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// One criterion or option for decisionText: a title plus its values. The values are written into
// the XML attribute as given.
struct Element
{
    QString title;
    QString values; // importance, or the option's ratings "1;2"
};

// A decision file's text: criteria with their importances, options with
// one rating per criterion.
QByteArray decisionText(const QString &title, const QVector<Element> &criteria,
                        const QVector<Element> &options)
{
    // Titles and values are inserted without XML escaping, so callers pass text with no quotes,
    // ampersands or angle brackets.
    QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<DECISION TITLE=\"%1\">\n").arg(title);
    for (const Element &criterion : criteria)
        text += QStringLiteral("    <CRITERIA TITLE=\"%1\" DESCRIPTION=\"\" VALUE=\"%2\"/>\n")
                        .arg(criterion.title, criterion.values);
    for (const Element &option : options) {
        text += QStringLiteral(
                        "    <OPTION TITLE=\"%1\" DESCRIPTION=\"\" DESCRIPTIONS=\"%2\" VALUES=\"%3\"/>\n")
                        .arg(option.title, QString(criteria.size() - 1, QLatin1Char(';')), option.values);
    }
    text += QStringLiteral("</DECISION>\n");
    return text.toUtf8();
}

// The page: Flat A and Flat B on Price (4) and Light (3).
QByteArray flat(const QString &priceA = QStringLiteral("1"))
{
    // With importances 4 and 3, the default Price rating of 1 gives Flat A 4*1+3*2 = 10 and Flat B
    // 4*0+3*1 = 3.
    return decisionText(QStringLiteral("Flat"), {{"Price", "4"}, {"Light", "3"}},
                        {{"Flat A", priceA + QStringLiteral(";2")}, {"Flat B", "0;1"}});
}

// Anna's copy differs from the page only in Flat A's Price: 4*4+3*2 = 22 for Flat A, and Flat B
// stays at 3.
QByteArray anna()
{
    return decisionText(QStringLiteral("Flat"), {{"Price", "4"}, {"Light", "3"}},
                        {{"Flat A", "4;2"}, {"Flat B", "0;1"}});
}

// Ben thinks little of Flat A's price: alone, his view would turn the
// group to Flat B.
QByteArray ben(const QString &priceA = QStringLiteral("-2"))
{
    // With the default Price rating of -2 for Flat A, Ben's totals are Flat A -8+6 = -2 and Flat B
    // 12+3 = 15, the opposite order to the page and Anna.
    return decisionText(QStringLiteral("Flat"), {{"Price", "4"}, {"Light", "3"}},
                        {{"Flat A", priceA + QStringLiteral(";2")}, {"Flat B", "3;1"}});
}

QTreeWidget *list(MainWindow &window, const char *name)
{
    // Returns null when no tree has that object name; rows accepts null, so QTRY checks keep
    // polling instead of crashing while the dock is still being built.
    return window.findChild<QTreeWidget *>(QLatin1String(name));
}

// Gives one string per top-level item, with its cells joined by " | ". A negative columns value
// takes every column, and a null list gives an empty result.
QStringList rows(QTreeWidget *list, int columns = -1)
{
    QStringList texts;
    if (!list)
        return texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < (columns < 0 ? list->columnCount() : columns); ++c)
            cells << list->topLevelItem(i)->text(c);
        texts << cells.join(QStringLiteral(" | "));
    }
    return texts;
}

QString withoutIsolates(QString text)
{
    // Strips the Unicode first-strong isolate and pop-directional-isolate marks, so the shown
    // texts can be compared with plain literals.
    return text.remove(QChar(0x2068)).remove(QChar(0x2069));
}

QStringList people(MainWindow &window)
{
    // Takes only the first column, so the test sees the names alone.
    return rows(list(window, "people_list"), 1);
}

QStringList differences(MainWindow &window)
{
    QStringList lines;
    // When the list is absent the result is empty, which QTRY_VERIFY on isEmpty keeps waiting
    // through.
    if (auto *list = window.findChild<QListWidget *>(QStringLiteral("group_differences"))) {
        for (int i = 0; i < list->count(); ++i)
            lines << withoutIsolates(list->item(i)->text());
    }
    return lines;
}

QString notCompared(MainWindow &window)
{
    auto *label = window.findChild<QLabel *>(QStringLiteral("group_not_compared"));
    // A hidden or absent label reads as an empty string, so tests compare with QString() to mean
    // that nothing is left out.
    return label && !label->isHidden() ? withoutIsolates(label->text()) : QString();
}

bool peopleShown(MainWindow &window)
{
    auto *pane = window.findChild<QWidget *>(QStringLiteral("analysis_people"));
    // isVisible is false while the pane, its dock or the window is hidden, so this reports what a
    // user could actually see.
    return pane && pane->isVisible();
}

RatingElement *cellOf(TabElement *decision, int criterion, int option)
{
    // The cell is reached through the criterion's ratings, indexed by option: cellOf(d, 0, 0) is
    // Price for Flat A.
    return decision->criteria().at(criterion)->ratings().at(option);
}

// Picks the files in the next file dialog.
void chooseCopies(ModalScript *script, const QStringList &paths)
{
    // Anything other than a file dialog is closed here, so an unexpected box cannot stall the
    // test.
    script->then([paths](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (!dialog) {
            widget->close();
            return;
        }
        QStringList names;
        for (const QString &path : paths)
            names << QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"');
        dialog->setDirectory(QFileInfo(paths.first()).absolutePath());
        selectFileIn(dialog, names.join(QLatin1Char(' ')));
        // Accepting is posted to the event loop, so the dialog closes only after this callback and
        // the selection have returned.
        QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog *>(dialog)->accept(); });
    });
}

// Picks "Compare with others' copies..." in the menu of the page at index.
void openCompareMenu(MainWindow &window, int index)
{
    // The picker is created before the right-click so that it is already waiting when the menu
    // opens.
    MenuPicker picker(QStringLiteral("Compare with others' copies..."));
    QTabBar *bar = tabsOf(window)->tabBar();
    rightClick(bar, bar->tabRect(index).center());
    // QVERIFY in a void helper returns only from the helper. The calling test goes on, and the
    // failure is still recorded.
    QVERIFY(picker.answered());
}

// Compares the page at index with the files, through its menu and the file
// dialog; script answers what follows.
void compareWith(MainWindow &window, int index, const QStringList &paths, ModalScript *script)
{
    // The dialog's answer is queued before the menu is used, because picking the menu entry is
    // what opens the file dialog.
    chooseCopies(script, paths);
    closeStrays(*script);
    openCompareMenu(window, index);
}

// Replaces a file as editors do: a new file renamed over the old one.
bool replaceFile(const QString &path, const QByteArray &bytes)
{
    // The new content goes to a sibling file first and then replaces the path, so the original
    // file is removed and a different file takes its name.
    const QString temporary = path + QStringLiteral(".new");
    // The && chain stops at the first failure: a failed write leaves the original untouched, and a
    // failed remove leaves the .new file behind.
    return writeBytes(temporary, bytes) && QFile::remove(path) && QFile::rename(temporary, path);
}

} // namespace

// Comparing a page with other people's copies in the window: the page menu,
// the files, the dock's People section, the tooltips and the marks.
class TestComparison : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void comparesThroughThePageMenu();
    void followsEditsOnThePage();
    void readsCopiesChangedOnDisk();
    void remembersCopiesForTheFile();
    void refusesWhatCannotBeCompared_data();
    void refusesWhatCannotBeCompared();
    void matchesByTitle_data();
    void matchesByTitle();
    void marksCellsOnlyWhileComparing();
    void listsTheLargestDifferences_data();
    void listsTheLargestDifferences();
    void pdfReportHasTheGroupWhileComparing();

private:
    // Returns the full path inside m_dir, or an empty string when writing fails.
    QString write(const QString &name, const QByteArray &bytes);
    // One folder serves every test. Each test rewrites flat.xml, anna.xml and ben.xml by name, so
    // earlier contents never carry over.
    QTemporaryDir m_dir;
};

void TestComparison::initTestCase()
{
    Q_INIT_RESOURCE(palvenor);
    useThrowawaySettings();
    setApplicationIdentity(QStringLiteral("1.0.0.0"));
    // Closing one test's window must not quit the application before the next test runs.
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(m_dir.isValid());
}

void TestComparison::init()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                       QCoreApplication::applicationName());
    // Comparisons are remembered per file, and every test reuses the same flat.xml path. Without
    // this removal, a test could open the page already compared because of an earlier test.
    settings.remove(QStringLiteral("Palvenor/comparisons"));
}

QString TestComparison::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    if (!writeBytes(path, bytes))
        return QString();
    return path;
}

void TestComparison::comparesThroughThePageMenu()
{
    const QString page = write(QStringLiteral("flat.xml"), flat());
    const QString a = write(QStringLiteral("anna.xml"), anna());
    const QString b = write(QStringLiteral("ben.xml"), ben());
    MainWindow window;
    window.resize(1200, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(openFile(window, page));

    {
        MenuPicker picker {QString()};
        QTabBar *bar = tabsOf(window)->tabBar();
        rightClick(bar, bar->tabRect(0).center());
        QVERIFY(picker.answered());
        // Before any comparison, the page menu offers to compare but not to stop.
        QVERIFY(picker.entries().contains(QStringLiteral("Compare with others' copies...")));
        QVERIFY(!picker.entries().contains(QStringLiteral("Stop comparing")));
    }
    ModalScript script;
    compareWith(window, 0, {a, b}, &script);
    // The only box answered is the file dialog; a successful comparison raises no message box.
    QCOMPARE(script.answered(), 1);

    // The dock shows itself with the people: the page first, then the
    // copies in the order they were added.
    QTRY_VERIFY(peopleShown(window));
    QTRY_COMPARE(people(window), (QStringList {"flat", "anna", "ben"}));
    QTRY_VERIFY(!differences(window).isEmpty());
    const QStringList lines = differences(window);
    // Price for Flat A has the widest spread, from -2 to +4. Ben's copy alone ranks Flat B first
    // (15 against -2).
    QCOMPARE(lines.first(),
             QStringLiteral("Price for Flat A: flat +1, anna +4, ben -2 — ben's view makes Flat B the "
                            "group's choice"));
    auto *agreement = window.findChild<QLabel *>(QStringLiteral("group_agreement"));
    QVERIFY(agreement->text().startsWith(QStringLiteral("Agreement: ")));
    QVERIFY(agreement->toolTip().contains(QStringLiteral("Kendall")));
    QTRY_VERIFY(!rows(list(window, "group_ranking")).isEmpty());
    // A trailing ellipsis would mean the figure was elided for lack of width.
    QTRY_VERIFY(!rows(list(window, "group_ranking")).first().endsWith(QStringLiteral("\u2026")));
    // The page, Anna and Ben give Flat A 10, 22 and -2, whose mean is 10. Flat B's mean is
    // (3+3+15)/3 = 7.
    QCOMPARE(withoutIsolates(rows(list(window, "group_ranking"), 2).first()), QStringLiteral("Flat A | 10"));

    // The tooltips name every person's value.
    TabElement *decision = window.currentDecision();
    // Only the tooltip's last line is checked; the lines above it belong to the slider's own text.
    QCOMPARE(toolTipOf(sliderOf(cellOf(decision, 0, 0))).split(QLatin1Char('\n')).last(),
             QStringLiteral("Rating by person: flat +1, anna +4, ben -2"));
    // Light's importance is 3 in all three files, so this line lists the same value for each
    // person.
    QCOMPARE(toolTipOf(sliderOf(decision->criteria().at(1))).split(QLatin1Char('\n')).last(),
             QStringLiteral("Importance by person: flat 3, anna 3, ben 3"));

    // Stopping leaves the page and the dock as they are without a comparison.
    {
        MenuPicker picker(QStringLiteral("Stop comparing"));
        QTabBar *bar = tabsOf(window)->tabBar();
        rightClick(bar, bar->tabRect(0).center());
        QVERIFY(picker.answered());
    }
    QTRY_VERIFY(!peopleShown(window));
    // After stopping, the per-person line is gone from the tooltip.
    QVERIFY(!toolTipOf(sliderOf(cellOf(decision, 0, 0))).contains(QStringLiteral("by person")));
}

void TestComparison::followsEditsOnThePage()
{
    const QString page = write(QStringLiteral("flat.xml"), flat());
    const QString a = write(QStringLiteral("anna.xml"), anna());
    const QString b = write(QStringLiteral("ben.xml"), ben());
    MainWindow window;
    window.resize(1200, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(openFile(window, page));
    ModalScript script;
    compareWith(window, 0, {a, b}, &script);
    QTRY_COMPARE(people(window).size(), 3);

    // The page's unsaved values count, as they are edited.
    TabElement *decision = window.currentDecision();
    // Flat A's page total drops to -20+6 = -14. The mean over the three copies becomes
    // (-14+22-2)/3 = 2, below Flat B's 7, which is why Flat B leads.
    sliderOf(cellOf(decision, 0, 0))->setValue(-5);
    QCOMPARE(toolTipOf(sliderOf(cellOf(decision, 0, 0))).split(QLatin1Char('\n')).last(),
             QStringLiteral("Rating by person: flat -5, anna +4, ben -2"));
    QTRY_VERIFY(differences(window).first().startsWith(
            QStringLiteral("Price for Flat A: flat -5, anna +4, ben -2")));
    // Flat B is now the group's choice.
    QTRY_VERIFY(withoutIsolates(rows(list(window, "group_ranking"), 1).first()) == QLatin1String("Flat B"));
    // The file name is kept and the page is marked changed: the comparison used the unsaved value,
    // not the saved file.
    QVERIFY(!decision->fileName().isEmpty());
    QVERIFY(decision->isChanged());
}

void TestComparison::readsCopiesChangedOnDisk()
{
    const QString page = write(QStringLiteral("flat.xml"), flat());
    const QString a = write(QStringLiteral("anna.xml"), anna());
    const QString b = write(QStringLiteral("ben.xml"), ben());
    MainWindow window;
    window.resize(1200, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(openFile(window, page));
    ModalScript script;
    compareWith(window, 0, {a, b}, &script);
    QTRY_COMPARE(people(window).size(), 3);
    TabElement *decision = window.currentDecision();

    // Ben saves a new version, written in place and then by renaming.
    QVERIFY(writeBytes(b, ben(QStringLiteral("5"))));
    QTRY_COMPARE(toolTipOf(sliderOf(cellOf(decision, 0, 0))).split(QLatin1Char('\n')).last(),
                 QStringLiteral("Rating by person: flat +1, anna +4, ben +5"));
    QVERIFY(replaceFile(b, ben(QStringLiteral("-4"))));
    QTRY_COMPARE(toolTipOf(sliderOf(cellOf(decision, 0, 0))).split(QLatin1Char('\n')).last(),
                 QStringLiteral("Rating by person: flat +1, anna +4, ben -4"));
    QTRY_VERIFY(differences(window).first().startsWith(
            QStringLiteral("Price for Flat A: flat +1, anna +4, ben -4")));
    // and again, to see the watch survived the rename
    QVERIFY(replaceFile(b, ben(QStringLiteral("-3"))));
    QTRY_VERIFY(differences(window).first().startsWith(
            QStringLiteral("Price for Flat A: flat +1, anna +4, ben -3")));

    // A copy that goes is named in the dock, and comes back when it does.
    QVERIFY(QFile::remove(a));
    QTRY_VERIFY(notCompared(window).startsWith(QStringLiteral("anna: ")));
    QTRY_COMPARE(people(window), (QStringList {"flat", "ben"}));
    QVERIFY(writeBytes(a, anna()));
    QTRY_COMPARE(people(window), (QStringList {"flat", "anna", "ben"}));
    QCOMPARE(notCompared(window), QString());
    // A damaged copy says why, as "Open..." would.
    QVERIFY(replaceFile(b, QByteArray("<DECISION TITLE=\"Flat\"><CRITERIA")));
    QTRY_VERIFY(notCompared(window).startsWith(QStringLiteral("ben: ")));
    QCOMPARE(script.answered(), 1);
}

void TestComparison::remembersCopiesForTheFile()
{
    const QString page = write(QStringLiteral("flat.xml"), flat());
    const QString a = write(QStringLiteral("anna.xml"), anna());
    const QString b = write(QStringLiteral("ben.xml"), ben());
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(openFile(window, page));
        ModalScript script;
        compareWith(window, 0, {a, b}, &script);
        QTRY_COMPARE(people(window).size(), 3);
    }
    QVERIFY(QFile::remove(b));
    {
        // Reopened, the decision is compared again; the copy that is gone
        // is named in the dock, and no box asks about it.
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ModalScript script;
        closeStrays(script);
        QVERIFY(openFile(window, page));
        // The dock is shown by hand here, unlike the earlier tests, where starting a comparison
        // showed it.
        window.findChild<QDockWidget *>(QStringLiteral("analysisDock"))->show();
        QTRY_COMPARE(people(window), (QStringList {"flat", "anna"}));
        QTRY_COMPARE(notCompared(window), QStringLiteral("ben: The file is missing."));
        // No box asks about the missing copy when the remembered comparison is restored.
        QCOMPARE(script.answered(), 0);
        // Stopping forgets them.
        MenuPicker picker(QStringLiteral("Stop comparing"));
        QTabBar *bar = tabsOf(window)->tabBar();
        rightClick(bar, bar->tabRect(0).center());
        QVERIFY(picker.answered());
    }
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(openFile(window, page));
        window.findChild<QDockWidget *>(QStringLiteral("analysisDock"))->show();
        // A fixed wait replaces QTRY, since nothing is expected to appear that could be waited
        // for.
        QTest::qWait(50);
        QVERIFY(!peopleShown(window));
    }
}

void TestComparison::refusesWhatCannotBeCompared_data()
{
    QTest::addColumn<QByteArray>("copy");
    QTest::addColumn<QString>("reason");
    // The rows are copies sharing no criterion, copies sharing no option, truncated XML and plain
    // bytes. reason is a word the box's informative text must contain, and an empty reason matches
    // any text.
    QTest::newRow("no shared criterion")
            << decisionText(QStringLiteral("Flat"), {{"Size", "3"}}, {{"Flat A", "1"}}) << "criterion";
    QTest::newRow("no shared option")
            << decisionText(QStringLiteral("Flat"), {{"Price", "3"}}, {{"Flat C", "1"}}) << "option";
    QTest::newRow("damaged") << QByteArray("<DECISION TITLE=\"Flat\"><CRITERIA") << "line";
    // The explicit length keeps the leading zero byte, which the const char* constructor alone
    // would stop at.
    QTest::newRow("not a decision") << QByteArray("\x00\x01\x02", 3) << "";
}

void TestComparison::refusesWhatCannotBeCompared()
{
    QFETCH(QByteArray, copy);
    QFETCH(QString, reason);
    const QString page = write(QStringLiteral("flat.xml"), flat());
    const QString other = write(QStringLiteral("other.xml"), copy);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(openFile(window, page));
    ModalScript script;
    chooseCopies(&script, {other});
    QString why;
    script.then([&why](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box)
            why = box->informativeText();
        widget->close();
    });
    closeStrays(script);
    openCompareMenu(window, 0);
    // Two answers come in order: the file dialog first, then the box that refuses the copy.
    QTRY_COMPARE(script.answered(), 2);
    // The second text is the refusal box's main text; the file's own reason is in its informative
    // text, captured above.
    QCOMPARE(script.texts().value(1), QStringLiteral("These files can not be compared with Flat:"));
    QVERIFY2(why.startsWith(QStringLiteral("other.xml: ")), qPrintable(why));
    QVERIFY2(why.contains(reason), qPrintable(why));
    // Nothing to compare: the page stays as it was.
    MenuPicker picker {QString()};
    QTabBar *bar = tabsOf(window)->tabBar();
    rightClick(bar, bar->tabRect(0).center());
    QVERIFY(picker.answered());
    // With nothing comparable, no comparison starts, so the menu still offers no way to stop one.
    QVERIFY(!picker.entries().contains(QStringLiteral("Stop comparing")));
}

void TestComparison::matchesByTitle_data()
{
    QTest::addColumn<QByteArray>("copy");
    QTest::addColumn<QString>("priceForA");
    QTest::addColumn<QString>("leftOut");
    // Criteria and options are in a different order, yet Ben's Price for Flat A is still found as
    // -2: matching goes by title.
    QTest::newRow("reordered") << decisionText(QStringLiteral("Flat"), {{"Light", "3"}, {"Price", "4"}},
                                               {{"Flat B", "1;3"}, {"Flat A", "2;-2"}})
                               << "ben -2"
                               << "";
    QTest::newRow("criterion missing")
            << decisionText(QStringLiteral("Flat"), {{"Price", "4"}}, {{"Flat A", "-2"}, {"Flat B", "3"}})
            << "ben -2"
            << "Light: not in ben's copy";
    // After a rename, Ben has no value for Flat A, and his renamed option is listed as missing
    // from the other two copies.
    QTest::newRow("option renamed")
            << decisionText(QStringLiteral("Flat"), {{"Price", "4"}, {"Light", "3"}},
                            {{"Flat A (top floor)", "-2;2"}, {"Flat B", "3;1"}})
            << "ben none"
            << "Flat A: not in ben's copy\nFlat A (top floor): not in the copies of flat, anna";
    // The first Price lines up with the page's Price, so -2 is used, and the extra Price is
    // reported as absent elsewhere.
    QTest::newRow("duplicated title, matched in order")
            << decisionText(QStringLiteral("Flat"), {{"Price", "4"}, {"Light", "3"}, {"Price", "1"}},
                            {{"Flat A", "-2;2;5"}, {"Flat B", "3;1;5"}})
            << "ben -2"
            << "Price: not in the copies of flat, anna";
}

void TestComparison::matchesByTitle()
{
    QFETCH(QByteArray, copy);
    QFETCH(QString, priceForA);
    QFETCH(QString, leftOut);
    const QString page = write(QStringLiteral("flat.xml"), flat());
    const QString a = write(QStringLiteral("anna.xml"), anna());
    const QString b = write(QStringLiteral("ben.xml"), copy);
    MainWindow window;
    window.resize(1200, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(openFile(window, page));
    ModalScript script;
    compareWith(window, 0, {a, b}, &script);
    QTRY_COMPARE(people(window), (QStringList {"flat", "anna", "ben"}));
    QCOMPARE(script.answered(), 1);
    TabElement *decision = window.currentDecision();
    QCOMPARE(toolTipOf(sliderOf(cellOf(decision, 0, 0))).split(QLatin1Char('\n')).last(),
             QStringLiteral("Rating by person: flat +1, anna +4, %1").arg(priceForA));
    QTRY_COMPARE(notCompared(window), leftOut);
}

void TestComparison::marksCellsOnlyWhileComparing()
{
    const QString page = write(QStringLiteral("flat.xml"), flat());
    const QString a = write(QStringLiteral("anna.xml"), anna());
    const QString b = write(QStringLiteral("ben.xml"), ben());
    MainWindow window;
    window.resize(1200, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(openFile(window, page));
    TabElement *decision = window.currentDecision();
    QTest::qWait(50);
    // The unmarked page is captured first, so that pixels can be compared with it later.
    const QImage designed = decision->grab().toImage();

    ModalScript script;
    compareWith(window, 0, {a, b}, &script);
    QTRY_COMPARE(people(window).size(), 3);
    auto *marks = decision->findChild<CellMarks *>();
    QVERIFY(marks);
    // Price for Flat A (+1, +4, -2) and for Flat B (0, 0, +3) lie three
    // steps or more apart; Light's ratings agree.
    QTRY_COMPARE(marks->marks().size(), 2);
    const RatingElement *cell = cellOf(decision, 0, 0);
    const QImage marked = decision->grab().toImage();
    // The point two pixels from the right edge and one from the top lies in the cell's top-right
    // corner, where the expected mark colour is checked.
    const QPoint corner = cell->mapTo(decision, QPoint(cell->width() - 2, 1));
    QCOMPARE(marked.pixelColor(corner), CellMarks::colour());
    const RatingElement *calm = cellOf(decision, 1, 0);
    const QPoint calmCorner = calm->mapTo(decision, QPoint(calm->width() - 2, 1));
    // Light for Flat A is 2 in every copy, so that corner keeps its unmarked colour.
    QCOMPARE(marked.pixelColor(calmCorner), designed.pixelColor(calmCorner));

    // An edit on the page that sets it three steps apart from the others
    // marks its cell, and one that brings it back takes the mark away.
    sliderOf(cellOf(decision, 1, 0))->setValue(-1);
    QTRY_COMPARE(marks->marks().size(), 3);
    sliderOf(cellOf(decision, 1, 0))->setValue(2);
    QTRY_COMPARE(marks->marks().size(), 2);

    MenuPicker picker(QStringLiteral("Stop comparing"));
    QTabBar *bar = tabsOf(window)->tabBar();
    rightClick(bar, bar->tabRect(0).center());
    QVERIFY(picker.answered());
    QTRY_VERIFY(marks->isHidden());
    QTest::qWait(50);
    // After stopping, the whole page must match the image taken before comparing, pixel for pixel.
    QCOMPARE(decision->grab().toImage(), designed);
}

void TestComparison::listsTheLargestDifferences_data()
{
    QTest::addColumn<bool>("closeCall");
    // Everyone rates O0 +5 throughout, far ahead of the rest: no one's view
    // alone changes the group's choice.
    QTest::newRow("a clear lead") << false;
    // Every option ties in the group: nearly every judgement is decisive.
    QTest::newRow("a close call") << true;
}

void TestComparison::listsTheLargestDifferences()
{
    QFETCH(bool, closeCall);
    // Six criteria by eight options: the page rates the cells 0, anna a
    // little or a lot either way, ben the opposite of anna.
    QVector<Element> criteria;
    for (int c = 0; c < 6; ++c)
        criteria.append({QStringLiteral("C%1").arg(c), QStringLiteral("3")});
    QVector<Element> pageOptions;
    QVector<Element> annaOptions;
    QVector<Element> benOptions;
    int differing = 0;
    for (int o = 0; o < 8; ++o) {
        QStringList zero;
        QStringList hers;
        QStringList his;
        for (int c = 0; c < criteria.size(); ++c) {
            // In the clear-lead case, row O0 is 5 for everyone; the other rows follow the formula
            // below.
            if (o == 0 && !closeCall) {
                zero << QStringLiteral("5");
                hers << QStringLiteral("5");
                his << QStringLiteral("5");
                continue;
            }
            // (c*3+o*5) % 11 lies in 0..10, so each value is in -5..5. For example, c=1 and o=1
            // give 8-5 = 3. Anna gets the value and Ben its negation, so every non-zero cell is a
            // difference.
            const int value = (c * 3 + o * 5) % 11 - 5;
            differing += value != 0;
            zero << QStringLiteral("0");
            hers << QString::number(value);
            his << QString::number(-value);
        }
        const QString title = QStringLiteral("O%1").arg(o);
        pageOptions.append({title, zero.join(QLatin1Char(';'))});
        annaOptions.append({title, hers.join(QLatin1Char(';'))});
        benOptions.append({title, his.join(QLatin1Char(';'))});
    }
    const QString page =
            write(QStringLiteral("big.xml"), decisionText(QStringLiteral("Big"), criteria, pageOptions));
    const QString a =
            write(QStringLiteral("anna.xml"), decisionText(QStringLiteral("Big"), criteria, annaOptions));
    const QString b =
            write(QStringLiteral("ben.xml"), decisionText(QStringLiteral("Big"), criteria, benOptions));
    MainWindow window;
    window.resize(1200, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(openFile(window, page));
    ModalScript script;
    compareWith(window, 0, {a, b}, &script);
    QTRY_COMPARE(people(window).size(), 3);

    // Twelve lines, decisive ones first, then the widest apart, and one
    // that counts the rest; the report has them all.
    QTRY_COMPARE(differences(window).size(), 13);
    const QStringList lines = differences(window);
    // With differing cells in all, the count line holds the number beyond the twelve shown.
    QCOMPARE(lines.last(), QStringLiteral("… %1 more").arg(differing - 12));
    // The page's 0 and the opposite signs of Anna and Ben sum to zero for every option, so every
    // option ties and every difference line is expected to be decisive.
    if (closeCall) {
        for (const QString &line : lines.mid(0, 12))
            QVERIFY2(line.contains(QStringLiteral("the group's choice")), qPrintable(line));
        return;
    }
    // The widest disagreement possible here is +5 against -5, which must come first.
    QVERIFY2(lines.first().contains(QStringLiteral("anna +5, ben -5")) ||
                     lines.first().contains(QStringLiteral("anna -5, ben +5")),
             qPrintable(lines.first()));
    // The twelfth line still disagrees by 4 each way, so the list runs in falling order of spread.
    QVERIFY2(lines.at(11).contains(QStringLiteral("anna +4, ben -4")) ||
                     lines.at(11).contains(QStringLiteral("anna -4, ben +4")),
             qPrintable(lines.at(11)));

    // The figures stand whole beside the names.
    QTreeWidget *ranking = list(window, "group_ranking");
    // Each score must fit its column with room to spare, so no figure is clipped.
    for (int i = 0; i < ranking->topLevelItemCount(); ++i) {
        const QString score = ranking->topLevelItem(i)->text(1);
        QVERIFY2(ranking->columnWidth(1) > ranking->fontMetrics().horizontalAdvance(score),
                 qPrintable(score));
    }
}

void TestComparison::pdfReportHasTheGroupWhileComparing()
{
    const QString page = write(QStringLiteral("flat.xml"), flat());
    const QString a = write(QStringLiteral("anna.xml"), anna());
    const QString b = write(QStringLiteral("ben.xml"), ben());
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(openFile(window, page));
    // The QVERIFY and QCOMPARE calls inside the lambda return from the lambda only; the test
    // continues after a failure.
    const auto exportPdf = [&window](const QString &path) {
        ModalScript script;
        script.chooseFile(path);
        closeStrays(script);
        MenuPicker picker(QStringLiteral("Export PDF report..."));
        QTabBar *bar = tabsOf(window)->tabBar();
        rightClick(bar, bar->tabRect(0).center());
        QVERIFY(picker.answered());
        QCOMPARE(script.answered(), 1);
    };
    const QString alone = m_dir.filePath(QStringLiteral("alone.pdf"));
    exportPdf(alone);
    // Without a comparison, the report has no group section.
    QVERIFY(!pdfText(alone).contains(QStringLiteral("Where you differ")));

    {
        // The script lives only for the comparison's dialog and is destroyed before the later
        // steps.
        ModalScript script;
        compareWith(window, 0, {a, b}, &script);
    }
    QTRY_COMPARE(people(window).size(), 3);
    // The page's unsaved value is the one in the report.
    sliderOf(cellOf(window.currentDecision(), 0, 0))->setValue(-5);
    const QString together = m_dir.filePath(QStringLiteral("together.pdf"));
    exportPdf(together);
    // simplified() joins the PDF's broken lines and spaces, so a phrase split across lines can
    // still be matched.
    const QString text = pdfText(together).simplified();
    QVERIFY2(text.contains(QStringLiteral("Where you differ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("flat -5, anna +4, ben -2")), qPrintable(text));
}

QTEST_MAIN(TestComparison)
#include "tst_comparison.moc"
