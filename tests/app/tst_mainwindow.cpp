/*
 * Drives the application's main window through Qt Test to check its fixed layout, its actions,
 * settings persistence and the flow of opening, naming, relabeling and closing decision pages.
 * Each slot builds its own MainWindow, and init() wipes the settings store first, so a geometry
 * saved by one test never shapes the next. The anonymous helpers answer the New dialog and flatten
 * action lists into names. Each _data slot feeds table rows to the test of the same name. Modal
 * message boxes are answered through ModalScript objects that are set up before the action that
 * raises them.
 */
#include "aboutdialog.h"
#include "criteriaelement.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "newdialog.h"
#include "startup.h"
#include "tabelement.h"
#include "testsupport.h"
#include "windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// "New..." and the dialog it opens, answered with name (null: as it stands).
void newDecision(MainWindow &window, const QString &name = QString())
{
    // Triggers the action directly, so no menu has to be opened; the dialog it opens must then be
    // findable as a child of the window.
    actionOf(window, "actionNew")->trigger();
    const QList<NewDialog *> dialogs = window.findChildren<NewDialog *>();
    QVERIFY(!dialogs.isEmpty());
    // constLast picks the most recently added NewDialog when more than one child of that type
    // exists.
    NewDialog *dialog = dialogs.constLast();
    // A dialog run through exec() would not let trigger() return here, so the dialog must be shown
    // without modality.
    QVERIFY(!dialog->isModal());
    // A null name keeps the dialog's own suggestion, while an empty but non-null string clears the
    // field; newDecisionNames relies on this to tell the two cases apart.
    if (!name.isNull())
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(name);
    // Return in the line edit accepts the dialog, the same path a user pressing Enter takes.
    QTest::keyClick(dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit")), Qt::Key_Return);
    // Runs after accepting, so callers can check that no NewDialog remains.
    runDeferredDeletes();
}

// Flattens an action list into names for comparison: a separator becomes "|", a submenu entry
// becomes its menu's objectName, and any other action gives its own objectName. For example, a
// menu of New, a separator and Exit gives {"actionNew", "|", "actionExit"}.
QStringList entries(const QList<QAction *> &actions)
{
    QStringList list;
    for (const QAction *a : actions) {
        if (a->isSeparator())
            list << QStringLiteral("|");
        else if (a->menu())
            list << a->menu()->objectName();
        else
            list << a->objectName();
    }
    return list;
}

} // namespace

// Qt Test fixture in which each private slot runs as a test; initTestCase runs once before all of
// them and init runs before each.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void identity();
    void menusAndToolBar();
    void iconsShowTheirFiles();
    void actions_data();
    void actions();
    void statusBarNotice();
    void settingsRoundTrip();
    void badSettingsAreIgnored_data();
    void badSettingsAreIgnored();
    void windowOpensOnTheScreen_data();
    void windowOpensOnTheScreen();
    void aboutDialog();

    void newDecisionNames_data();
    void newDecisionNames();
    void cancelledNewDialogAddsNothing();
    void defaultNamesCanRepeat();
    void typedNameReplacesTheSuggestion();
    void longTitlesGetShortLabels();
    void emptyWindowHint();
    void labelsFollowTheirDecision();
    void makeDecisionWithoutPage();
    void makeDecisionUsesTheCurrentPage();
};

void TestMainWindow::initTestCase()
{
    // Registers the compiled-in resource set, so the ":/images/..." paths and the action icons can
    // load in the test binary.
    Q_INIT_RESOURCE(palvenor);
    useThrowawaySettings();
    // identity() and the About box expect to read this version string back.
    setApplicationIdentity(QStringLiteral("1.0.0.0"));
}

void TestMainWindow::init()
{
    // A default-constructed QSettings opens the store for the application's organization and name,
    // so clearing it gives every test a first-run window.
    QSettings settings;
    settings.clear();
}

void TestMainWindow::identity()
{
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Palvenor"));
    QCOMPARE(QApplication::organizationName(), QStringLiteral("Korvell"));
    QVERIFY(!QApplication::organizationDomain().isEmpty());
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.0.0.0"));
    QVERIFY(!QApplication::windowIcon().isNull());

    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("MainWindow")); // until start-up names it
    // 922 by 617 is the form's default size; badSettingsAreIgnored expects the same size when the
    // stored geometry is unusable.
    QCOMPARE(window.size(), QSize(922, 617));
    QCOMPARE(window.iconSize(), QSize(32, 32));
    QTabWidget *tabWidget = tabsOf(window);
    // The tab widget is the central widget itself and is not nested inside another widget.
    QCOMPARE(window.centralWidget(), static_cast<QWidget *>(tabWidget));
    QVERIFY(tabWidget->documentMode());
    QVERIFY(tabWidget->tabsClosable());
    QVERIFY(tabWidget->isMovable());
    // A new window starts with no pages, so currentIndex is -1, the value QTabWidget reports when
    // it is empty.
    QCOMPARE(tabWidget->count(), 0);
    QCOMPARE(tabWidget->currentIndex(), -1);
}

void TestMainWindow::menusAndToolBar()
{
    MainWindow window;
    // The menu bar holds File, Decision and Help in that order, each named through entries() by
    // its menu's objectName.
    QCOMPARE(entries(window.menuBar()->actions()), QStringList({"menu_File", "menuD_ecision", "menu_Help"}));
    QCOMPARE(window.findChild<QMenu *>(QStringLiteral("menu_File"))->title(), QStringLiteral("&File"));
    QCOMPARE(window.findChild<QMenu *>(QStringLiteral("menuD_ecision"))->title(),
             QStringLiteral("&Decision"));
    QCOMPARE(window.findChild<QMenu *>(QStringLiteral("menu_Help"))->title(), QStringLiteral("&Help"));
    QCOMPARE(entries(window.findChild<QMenu *>(QStringLiteral("menu_File"))->actions()),
             QStringList({"actionNew", "actionOpen", "actionSave", "actionSave_as", "|", "actionExit"}));
    QCOMPARE(entries(window.findChild<QMenu *>(QStringLiteral("menuD_ecision"))->actions()),
             QStringList({"actionMake_decision"}));
    QCOMPARE(entries(window.findChild<QMenu *>(QStringLiteral("menu_Help"))->actions()),
             QStringList({"actionAbout"}));
    auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QCOMPARE(window.toolBarArea(toolBar), Qt::TopToolBarArea);
    // The tool bar repeats the File actions except Exit, then Make decision, then About, with "|"
    // marking each separator.
    QCOMPARE(entries(toolBar->actions()),
             QStringList({"actionNew", "actionOpen", "actionSave", "actionSave_as", "|",
                          "actionMake_decision", "|", "actionAbout"}));
    // The window's context menu lists the analysis dock and the tool bar by
    // their titles.
    QScopedPointer<QMenu> popup(window.createPopupMenu());
    // createPopupMenu returns a new menu that the caller owns, so QScopedPointer deletes it at the
    // end of the scope; it can also return null, hence the check.
    QVERIFY(popup);
    QStringList listed;
    for (const QAction *action : popup->actions()) {
        if (!action->isSeparator())
            listed << action->text();
    }
    QCOMPARE(listed, QStringList({"Analysis", "Tool bar"}));
}

// The form's icons come from Windows icon files of up to eight sizes each;
// every size of the file is there to draw, exactly as its picture.
void TestMainWindow::iconsShowTheirFiles()
{
    MainWindow window;
    int icons = 0;
    const QList<QAction *> actions = window.findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->icon().isNull())
            continue;
        ++icons;
        QVERIFY(!action->icon().pixmap(QSize(16, 16)).isNull());
    }
    // Seven actions carry icons, one for each row in actions_data, and each one must render at
    // 16x16.
    QCOMPARE(icons, 7);

    const QString file = QStringLiteral(":/images/roll.ico");
    const QIcon icon(file);
    // Reads the file through the ico plug-in directly, so every size it stores is seen
    // independently of QIcon.
    QImageReader reader(file, "ico");
    QVERIFY(reader.imageCount() > 1);
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage theirs = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(icon.availableSizes().contains(theirs.size()));
        // Both sides are converted to ARGB32, so the comparison checks pixels rather than storage
        // format.
        QCOMPARE(icon.pixmap(theirs.size()).toImage().convertToFormat(QImage::Format_ARGB32), theirs);
    }
}

// Each row holds an object name, the visible text and a shortcut; an empty QKeySequence means the
// action has no shortcut.
void TestMainWindow::actions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");

    QTest::newRow("new") << "actionNew"
                         << "New..." << QKeySequence(QStringLiteral("Ctrl+N"));
    QTest::newRow("open") << "actionOpen"
                          << "Open..." << QKeySequence(QStringLiteral("Ctrl+O"));
    QTest::newRow("save") << "actionSave"
                          << "Save" << QKeySequence(QStringLiteral("Ctrl+S"));
    QTest::newRow("save as") << "actionSave_as"
                             << "Save as..." << QKeySequence(QStringLiteral("Ctrl+Shift+S"));
    QTest::newRow("exit") << "actionExit"
                          << "Exit" << QKeySequence();
    QTest::newRow("make decision") << "actionMake_decision"
                                   << "Make decision" << QKeySequence(QStringLiteral("Ctrl+D"));
    QTest::newRow("about") << "actionAbout"
                           << "About..." << QKeySequence();
}

void TestMainWindow::actions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);

    MainWindow window;
    // qPrintable turns the row's QString into the char pointer the helper takes; the temporary
    // lives until the end of the statement.
    QAction *a = actionOf(window, qPrintable(name));
    QVERIFY(a);
    QCOMPARE(a->text(), text);
    QCOMPARE(a->shortcut(), shortcut);
    QVERIFY(!a->icon().isNull());
    // Every action starts enabled and non-checkable, Save included, even though no page is open.
    QVERIFY(a->isEnabled());
    QVERIFY(!a->isCheckable());
}

void TestMainWindow::statusBarNotice()
{
    MainWindow window;
    const QList<QLabel *> notices =
            window.statusBar()->findChildren<QLabel *>(QStringLiteral("notice_label"));
    // Exactly one label of that name must exist, so a second notice added elsewhere in the bar
    // makes this fail.
    QCOMPARE(notices.size(), 1);
    QLabel *notice = notices.first();
    QCOMPARE(notice->textFormat(), Qt::RichText);
    QVERIFY(notice->text().contains(QStringLiteral("<a href=\"https://")));
    QVERIFY(notice->text().contains(QStringLiteral("Korvell")));
    // Only mouse access to links is allowed, so the notice text cannot be selected or edited.
    QCOMPARE(notice->textInteractionFlags(), Qt::TextInteractionFlags(Qt::LinksAccessibleByMouse));
    // With openExternalLinks set, QLabel opens the https link itself instead of emitting
    // linkActivated.
    QVERIFY(notice->openExternalLinks());
}

void TestMainWindow::settingsRoundTrip()
{
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("mainToolBar"));
        // Moving the tool bar to the left and resizing produce a state unlike the defaults, so the
        // later checks prove that state was restored.
        window.addToolBar(Qt::LeftToolBarArea, toolBar);
        window.resize(700, 500);
        // Lets the move and the resize settle before the state is saved.
        QCoreApplication::processEvents();
        // The application announces the end of a run, as its event loop does.
        QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));
    }
    // Opened with explicit organization and application names; the keys sit under a mainwindow
    // group.
    QSettings settings(QStringLiteral("Korvell"), QStringLiteral("Palvenor"));
    QVERIFY(settings.contains(QStringLiteral("Palvenor/mainwindow/geometry")));
    QVERIFY(settings.contains(QStringLiteral("Palvenor/mainwindow/state")));

    // A second window built from the saved state; the tool bar area is checked right after
    // construction, while the size is checked only after show.
    MainWindow restored;
    QCOMPARE(restored.toolBarArea(restored.findChild<QToolBar *>(QStringLiteral("mainToolBar"))),
             Qt::LeftToolBarArea);
    restored.show();
    QVERIFY(QTest::qWaitForWindowExposed(&restored));
    QCOMPARE(restored.size(), QSize(700, 500));
}

void TestMainWindow::badSettingsAreIgnored_data()
{
    QTest::addColumn<QVariant>("value");
    // The missing row writes nothing: an invalid QVariant skips both writes, leaving the store as
    // init() cleared it.
    QTest::newRow("missing") << QVariant();
    QTest::newRow("garbage bytes") << QVariant(QByteArray("\x01\x02garbage"));
    QTest::newRow("a string") << QVariant(QStringLiteral("not a geometry"));
}

void TestMainWindow::badSettingsAreIgnored()
{
    QFETCH(QVariant, value);
    {
        QSettings settings(QStringLiteral("Korvell"), QStringLiteral("Palvenor"));
        // Both the geometry key and the state key get the same bad value. Closing the scope
        // destroys this QSettings, which writes the changes before the window reads them.
        if (value.isValid()) {
            settings.setValue(QStringLiteral("Palvenor/mainwindow/geometry"), value);
            settings.setValue(QStringLiteral("Palvenor/mainwindow/state"), value);
        }
    }
    MainWindow window;
    // Unusable stored data leaves the window at the form's default size with the tool bar at the
    // top.
    QCOMPARE(window.size(), QSize(922, 617));
    QCOMPARE(window.toolBarArea(window.findChild<QToolBar *>(QStringLiteral("mainToolBar"))),
             Qt::TopToolBarArea);
}

void TestMainWindow::windowOpensOnTheScreen_data()
{
    QTest::addColumn<QRect>("saved");
    // Every saved rectangle below is built from the primary screen's free area.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The test screen is smaller than the form's own size.
    QVERIFY(available.width() < 922 || available.height() < 617);
    // An invalid QRect means no saved geometry, so the test writes nothing for this row.
    QTest::newRow("first run") << QRect();
    // 600 wider and 400 taller than the free area, as if it had been saved on a larger screen.
    QTest::newRow("saved on a bigger screen")
            << QRect(available.topLeft(), available.size() + QSize(600, 400));
    // x lies 560 left of the free area and the width is 600, so 40 pixels remain on screen while
    // the centre, 260 left of the edge, is off it.
    QTest::newRow("saved left of the screen, a strip still on it")
            << QRect(available.left() - 560, available.top() + 100, 600, 400);
    // Starts 1000 pixels beyond the right edge, entirely right of the primary screen.
    QTest::newRow("saved on a screen that is gone")
            << QRect(available.right() + 1000, available.top() + 100, 600, 400);
}

// Whatever size and place were saved, the window opens on a screen and no
// larger than the screen's free area.
void TestMainWindow::windowOpensOnTheScreen()
{
    QFETCH(QRect, saved);
    if (saved.isValid()) {
        // A plain QWidget given the saved rectangle produces real saveGeometry data for it, rather
        // than hand-made bytes.
        QWidget model;
        model.setGeometry(saved);
        QSettings settings(QStringLiteral("Korvell"), QStringLiteral("Palvenor"));
        settings.setValue(QStringLiteral("Palvenor/mainwindow/geometry"), model.saveGeometry());
    }
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    // The failure message lists the frame and the free area, so a failing row shows both
    // rectangles.
    const QString where = QStringLiteral("window %1,%2 %3x%4 on %5,%6 %7x%8")
                                  .arg(frame.x())
                                  .arg(frame.y())
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(available.x())
                                  .arg(available.y())
                                  .arg(available.width())
                                  .arg(available.height());
    // The frame, title bar included, has to fit, not just the client area.
    QVERIFY2(frame.width() <= available.width() && frame.height() <= available.height(), qPrintable(where));
    // The frame's centre must lie inside the free area, so a window saved off screen has to be
    // moved back onto it.
    QVERIFY2(available.contains(frame.center()), qPrintable(where));
}

void TestMainWindow::aboutDialog()
{
    MainWindow window;
    window.show();
    actionOf(window, "actionAbout")->trigger();
    actionOf(window, "actionAbout")->trigger();
    const QList<AboutDialog *> dialogs = window.findChildren<AboutDialog *>();
    QCOMPARE(dialogs.size(), 2); // each trigger opens its own box
    // The first box found is checked and later closed; the other box must stay open.
    AboutDialog *about = dialogs.first();
    QVERIFY(about->isVisible());
    QVERIFY(!about->isModal());
    QCOMPARE(about->windowTitle(), QStringLiteral("About..."));
    // Equal minimum and maximum sizes mean the box cannot be resized.
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QCOMPARE(about->findChild<QLabel *>(QStringLiteral("name_label"))->text(),
             QStringLiteral("<span style=\" font-size:24pt;\">Palvenor</span>"));
    QCOMPARE(about->findChild<QLabel *>(QStringLiteral("version_label"))->text(),
             QStringLiteral("<span style=\" font-size:18pt;\">1.0.0.0</span>"));
    // Qt::ReturnByValue selects the overload that returns the QPixmap itself rather than a
    // pointer.
    const QPixmap icon = about->findChild<QLabel *>(QStringLiteral("icon_label"))->pixmap(Qt::ReturnByValue);
    QCOMPARE(icon.size(), QSize(128, 128));
    // The 128x128 picture must equal the application's window icon at that size, pixel for pixel.
    QCOMPARE(icon.toImage(), QApplication::windowIcon().pixmap(128, 128).toImage());
    QVERIFY(!about->findChild<QLabel *>(QStringLiteral("date_label"))->pixmap(Qt::ReturnByValue).isNull());
    auto *notice = about->findChild<QLabel *>(QStringLiteral("label_2"));
    QVERIFY(notice->text().contains(QStringLiteral("<a href=")));
    QVERIFY(notice->openExternalLinks());

    // QPointer clears itself when the dialog is deleted, so deletion can be detected without
    // touching a freed pointer.
    QPointer<AboutDialog> guard(about);
    QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("close_button")), Qt::LeftButton);
    runDeferredDeletes();
    // Clicking close deletes the box rather than only hiding it.
    QVERIFY(guard.isNull());
    QCOMPARE(window.findChildren<AboutDialog *>().size(), 1);
}

void TestMainWindow::newDecisionNames_data()
{
    // pagesBefore named pages are opened first, so the number in the default suggestion can be
    // checked against the page count.
    QTest::addColumn<int>("pagesBefore");
    QTest::addColumn<QString>("typed"); // null: the dialog's own default
    QTest::addColumn<QString>("title");

    // The default name carries the number of the page it would become: with 0 pages open it is 1,
    // and with 2 pages open it is 3.
    QTest::newRow("default name, first page") << 0 << QString() << "New decision 1";
    QTest::newRow("default name with two pages open") << 2 << QString() << "New decision 3";
    // An empty entry falls back to the default, so with 1 page open it becomes "New decision 2".
    QTest::newRow("empty name") << 1 << QStringLiteral("") << "New decision 2";
    // Text that differs from the default only in case, or that is only spaces, is kept exactly as
    // typed.
    QTest::newRow("other case stays") << 0 << QStringLiteral("new decision") << "new decision";
    QTest::newRow("spaces stay") << 0 << QStringLiteral("   ") << "   ";
    QTest::newRow("own name") << 0 << QStringLiteral("Trip") << "Trip";
}

void TestMainWindow::newDecisionNames()
{
    QFETCH(int, pagesBefore);
    QFETCH(QString, typed);
    QFETCH(QString, title);

    MainWindow window;
    window.show();
    // Earlier pages get distinct names such as "page 0" and "page 1", so only the last name is
    // under test.
    for (int i = 0; i < pagesBefore; ++i)
        newDecision(window, QStringLiteral("page %1").arg(i));
    newDecision(window, typed);
    QCOMPARE(tabsOf(window)->count(), pagesBefore + 1);
    // The new page is added at the end, at index pagesBefore, and becomes the current page.
    QCOMPARE(tabsOf(window)->currentIndex(), pagesBefore);
    QCOMPARE(tabsOf(window)->tabText(pagesBefore), title);
    TabElement *decision = window.currentDecision();
    QVERIFY(decision);
    QCOMPARE(decision->title(), title);
    // A freshly made decision counts as unchanged.
    QVERIFY(!decision->isChanged());
    auto *page = qobject_cast<QScrollArea *>(tabsOf(window)->currentWidget());
    QVERIFY(page);
    // widgetResizable is false, so the page content keeps its own size inside the scroll area and
    // scrolls when it is larger.
    QVERIFY(!page->widgetResizable());
    QVERIFY(window.findChildren<NewDialog *>().isEmpty());
}

void TestMainWindow::cancelledNewDialogAddsNothing()
{
    MainWindow window;
    window.show();
    actionOf(window, "actionNew")->trigger();
    NewDialog *dialog = window.findChild<NewDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("New project"));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    // Escape rejects the dialog, the cancel path, where newDecision uses Return to accept it.
    QTest::keyClick(dialog, Qt::Key_Escape);
    runDeferredDeletes();
    QVERIFY(window.findChildren<NewDialog *>().isEmpty());
    // Rejecting the dialog deletes it and adds no tab.
    QCOMPARE(tabsOf(window)->count(), 0);
}

void TestMainWindow::defaultNamesCanRepeat()
{
    MainWindow window;
    window.show();
    newDecision(window);
    newDecision(window);
    emit tabsOf(window)->tabCloseRequested(0); // unchanged: closes without a question
    runDeferredDeletes();
    newDecision(window);
    // Trace: the two defaults give "New decision 1" and "New decision 2". Closing index 0 leaves
    // one page, so the next suggestion is again "New decision 2", which repeats the label that
    // remains.
    QCOMPARE(labelsOf(window), QStringList({"New decision 2", "New decision 2"}));
}

void TestMainWindow::typedNameReplacesTheSuggestion()
{
    MainWindow window;
    window.show();
    actionOf(window, "actionNew")->trigger();
    NewDialog *dialog = window.findChild<NewDialog *>();
    QVERIFY(dialog);
    // The selection is checked only after the dialog is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    // The selection is the bare "New decision". Accepted unchanged, it gets a page number, as
    // newDecisionNames shows; typing replaces the whole selection instead, so the result is
    // exactly "Holiday".
    QCOMPARE(edit->selectedText(), QStringLiteral("New decision"));
    QTest::keyClicks(edit, QStringLiteral("Holiday"));
    QTest::keyClick(edit, Qt::Key_Return);
    runDeferredDeletes();
    QCOMPARE(labelsOf(window), QStringList {"Holiday"});
}

// A tab shows its whole title where the tab bar has room; only tabs that
// do not fit side by side lose the middle of their titles. The tab's text
// and tooltip are the whole title either way.
void TestMainWindow::longTitlesGetShortLabels()
{
    MainWindow window;
    // A width of 1400 leaves the tab bar room to show the long title in full.
    window.resize(1400, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString title = QStringLiteral("Where to go on holiday next summer, with the whole family");
    newDecision(window, title);
    QTabBar *bar = tabsOf(window)->tabBar();
    // ElideMiddle shortens a title by cutting out its middle.
    QCOMPARE(bar->elideMode(), Qt::ElideMiddle);
    QCOMPARE(bar->tabText(0), title);
    QVERIFY(bar->tabToolTip(0).contains(title));
    // Room for the whole title: the tab is wider than its text.
    QTRY_VERIFY(bar->tabRect(0).width() > bar->fontMetrics().horizontalAdvance(title));

    // Narrow, with a second tab: both fit side by side, the long one shorter.
    // Qt 6's tab bar offers its scroll buttons here instead of shortening.
    newDecision(window, QStringLiteral("Car"));
    // Shrinking to 500 wide with two tabs open is what forces the long tab to narrow.
    window.resize(500, 400);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // QTRY retries until the relayout after the resize makes the tab narrower than its title.
    QTRY_VERIFY(bar->tabRect(0).width() < bar->fontMetrics().horizontalAdvance(title));
#endif
    QCOMPARE(bar->tabText(0), title);
    QCOMPARE(bar->tabText(1), QStringLiteral("Car"));
    QCOMPARE(bar->tabToolTip(1), QStringLiteral("Car"));
    QVERIFY(bar->tabRect(1).width() > bar->fontMetrics().horizontalAdvance(QStringLiteral("Car")));
    // On any Qt version the two tabs together must fit within the bar's width.
    QVERIFY(bar->tabRect(0).width() + bar->tabRect(1).width() <= bar->width());

    // The change marker stays at the end.
    QTest::mouseClick(window.decisionAt(0)->findChild<QToolButton *>(QStringLiteral("add_crit_button")),
                      Qt::LeftButton);
    // Adding a criterion marks the decision as changed; its text gains "*" at the end, while the
    // tooltip still holds the title.
    QCOMPARE(bar->tabText(0), title + QLatin1Char('*'));
    QVERIFY(bar->tabToolTip(0).contains(title));
}

// While no page is open the empty window says how to begin; a page hides it.
void TestMainWindow::emptyWindowHint()
{
    MainWindow window;
    window.resize(700, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *hint = tabsOf(window)->findChild<QLabel *>(QStringLiteral("empty_hint"));
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    // Each fragment of the hint is checked on its own and named in the failure message.
    for (const char *part :
         {"New", "Ctrl+N", "Open", "Ctrl+O", "Right-click a page", "export", "print", "undo"})
        QVERIFY2(hint->text().contains(QLatin1String(part)), part);
    // In the middle of the empty area, every line of it inside.
    QCOMPARE(hint->geometry(), tabsOf(window)->rect());
    // heightForWidth at the current width must not exceed the height, so the wrapped text fits
    // with no line cut off.
    QVERIFY(hint->heightForWidth(hint->width()) <= hint->height());
    // The attribute lets clicks pass through the hint to the tab widget beneath it.
    QVERIFY(hint->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Painted: the window's empty area is no longer one grey.
    const QImage picture = window.grab(tabsOf(window)->geometry()).toImage();
    // The background colour is sampled near the bottom-left corner; more than 100 pixels of any
    // other colour show that the hint was painted.
    const QRgb background = picture.pixel(2, picture.height() - 3);
    int written = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            written += picture.pixel(x, y) != background;
    }
    QVERIFY(written > 100);

    // Opening a page hides the hint, and closing the last page brings it back.
    newDecision(window, QStringLiteral("Trip"));
    QVERIFY(!hint->isVisible());
    ModalScript closing;
    // Calls closeTab by name through the meta-object, with index 0.
    QVERIFY(invokeOrFail(&window, "closeTab", Q_ARG(int, 0)));
    QVERIFY(hint->isVisible());
    // It follows the window's size.
    window.resize(900, 650);
    // QTRY_COMPARE waits for the resize to reach the tab widget before comparing.
    QTRY_COMPARE(hint->geometry(), tabsOf(window)->rect());
}

void TestMainWindow::labelsFollowTheirDecision()
{
    MainWindow window;
    window.show();
    newDecision(window, QStringLiteral("A"));
    newDecision(window, QStringLiteral("B"));
    newDecision(window, QStringLiteral("C"));
    // The decisions are held by pointer, so edits can be made through them after their tabs move.
    TabElement *a = window.decisionAt(0);
    TabElement *c = window.decisionAt(2);

    // The user drags A to the end: A's edits must relabel A's page.
    tabsOf(window)->tabBar()->moveTab(0, 2);
    QTest::mouseClick(a->findChild<QToolButton *>(QStringLiteral("add_crit_button")), Qt::LeftButton);
    QCOMPARE(labelsOf(window), QStringList({"B", "C", "A*"}));

    // Closing the first page moves the others up.
    emit tabsOf(window)->tabCloseRequested(0);
    runDeferredDeletes();
    QTest::mouseClick(c->findChild<QToolButton *>(QStringLiteral("add_hed_button")), Qt::LeftButton);
    QCOMPARE(labelsOf(window), QStringList({"C*", "A*"}));
    // Each decision's tabIndex follows its tab through both the move and the close.
    QCOMPARE(c->tabIndex(), 0);
    QCOMPARE(a->tabIndex(), 1);
}

void TestMainWindow::makeDecisionWithoutPage()
{
    MainWindow window;
    window.show();
    // The window is waited on until active, so Ctrl+D reaches it as a shortcut.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The box looks exactly like the toolkit's own warning of that text,
    // which the window's error boxes stand in for.
    QList<QImage> looks;
    // Each step checks that the modal is a message box with only an OK button, grabs its picture
    // and presses OK to close it.
    const auto grabAndClose = [&looks](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        looks << box->grab().toImage();
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().constFirst()), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    };
    ModalScript script;
    // Two steps: one for the box Ctrl+D raises while no page is open, and one for the reference
    // warning below.
    script.then(grabAndClose).then(grabAndClose);
    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    // After Ctrl+D only the first step has run, so the script is not yet finished.
    QVERIFY(!script.finished());
    // A standard warning with the same title and text, answered by the second step.
    QMessageBox::warning(&window, QStringLiteral("Error"), QStringLiteral("Please create new file first!"));
    QVERIFY(script.finished());
    QCOMPARE(script.titles().constFirst(), QStringLiteral("Error"));
    QCOMPARE(script.texts().constFirst(), QStringLiteral("Please create new file first!"));
    QCOMPARE(script.icons().constFirst(), QMessageBox::Warning);
    QCOMPARE(looks.size(), 2);
    QVERIFY(!looks.constFirst().isNull());
    // Equal pictures show that the window's box looks the same as the toolkit's own warning.
    QCOMPARE(looks.constFirst(), looks.constLast());
}

void TestMainWindow::makeDecisionUsesTheCurrentPage()
{
    MainWindow window;
    window.show();
    newDecision(window, QStringLiteral("first"));
    // The first page gets one entry through add_hed_button; a second page is then opened, and the
    // first is made current again.
    QTest::mouseClick(window.currentDecision()->findChild<QToolButton *>(QStringLiteral("add_hed_button")),
                      Qt::LeftButton);
    newDecision(window, QStringLiteral("second"));
    tabsOf(window)->setCurrentIndex(0);

    ModalScript script;
    // The script answers the result box with OK.
    script.press(QMessageBox::Ok);
    actionOf(window, "actionMake_decision")->trigger();
    QVERIFY(script.finished());
    QCOMPARE(script.titles(), QStringList {QStringLiteral("Decision")});
    // The result is computed for the current, first page: Option 1 has value 0 and is the best
    // variant. The name sits between the Unicode first-strong-isolate and pop-directional-isolate
    // marks, and lines are separated by CR LF.
    QCOMPARE(script.texts().constFirst(),
             QStringLiteral("\u2068Option 1\u2069 has value of 0\r\n\r\n"
                            "The best variant is \u2068Option 1\u2069 with value of 0"));
}

// QTEST_MAIN supplies main(), creating the application object and running every test slot; the moc
// include compiles the Q_OBJECT class defined in this file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
