/*
 * Checks the recovery copies that the window keeps of decisions with unsaved changes, and what a
 * later start does with the copies a dead instance left. A RecoveryKeeper found among the window's
 * children writes each changed decision's text to a .xml file with a .json side-car of title,
 * file, position and file stamp in a per-instance folder, using delays that the tests shorten with
 * setDelays. Saving, closing, discarding or a normal quit removes copies, while a crash, simulated
 * in a child process, leaves them. On show, a new window asks to restore or discard copies whose
 * instance is gone, sets aside unreadable or special files in a "damaged" folder, and leaves live
 * instances' copies alone. init clears the recovery folder so that every test starts with none.
 */
#include "criteriaelement.h"
#include "decisionfile.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "recoverycopy.h"
#include "recoveryfixture.h"
#include "recoverykeeper.h"
#include "recoverystore.h"
#include "startup.h"
#include "tabelement.h"
#include "testsupport.h"
#include "windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Reads the JSON side-car next to a copy's text file: the ".xml" suffix is swapped for ".json", so
// "a/b.xml" reads "a/b.json"; a missing or unreadable file yields an empty object.
QJsonObject infoOf(const QString &textFile)
{
    QString base = textFile;
    base.chop(4);
    return QJsonDocument::fromJson(readBytes(base + QStringLiteral(".json"))).object();
}

// The window's first RecoveryKeeper child, or null if it has none.
RecoveryKeeper *keeper(MainWindow &window)
{
    return window.findChild<RecoveryKeeper *>();
}

// Runs the event loop for a while and tells whether a modal widget came up.
bool modalAppears(int ms = 300)
{
    // Polls in steps of at most 20 ms and returns as soon as any modal widget is active; false
    // means none came up within ms milliseconds.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (QApplication::activeModalWidget())
            return true;
    }
    return false;
}

// The question for count decisions, in English as the program shows it.
QString question(int count)
{
    // Singular only for exactly one: 1 gives "Restore 1 decision", 4 gives "Restore 4 decisions".
    return QStringLiteral("Palvenor was not closed properly. Restore %1 %2 with unsaved changes?")
            .arg(count)
            .arg(count == 1 ? QStringLiteral("decision") : QStringLiteral("decisions"));
}

// A copy big enough that reading it lets the event loop run several times.
RecoveryCopy tallCopy(const QString &title, int position)
{
    // 600 criteria and 3 options with empty values; restoring this takes long enough for a test to
    // catch the page while it is still loading.
    QString text = QStringLiteral("<DECISION TITLE=\"%1\">\n").arg(title);
    for (int c = 0; c < 600; ++c)
        text += QStringLiteral("<CRITERIA TITLE=\"C%1\" DESCRIPTION=\"\" VALUE=\"3\"/>\n").arg(c);
    for (int o = 0; o < 3; ++o)
        text += QStringLiteral("<OPTION TITLE=\"O%1\" DESCRIPTION=\"\" DESCRIPTIONS=\"\" VALUES=\"\"/>\n")
                        .arg(o);
    text += QStringLiteral("</DECISION>\n");
    RecoveryCopy copy;
    copy.text = text;
    copy.title = title;
    copy.position = position;
    return copy;
}

} // namespace

// Slots cover writing copies, offering them at start-up, setting damaged ones aside, and crashes
// that run in child processes.
class TestRecovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void copyFollowsUnsavedChanges();
    void closingThePageRemovesItsCopy_data();
    void closingThePageRemovesItsCopy();
    void noCopyAfterANormalQuit();
    void copiesWaitForAPause();
    void failedCopiesAreLoggedAndRetried_data();
    void failedCopiesAreLoggedAndRetried();

    void startUpWithoutCopiesAsksNothing_data();
    void startUpWithoutCopiesAsksNothing();
    void restoreOrDiscard_data();
    void restoreOrDiscard();
    void damagedCopyIsReportedAndSetAside();
    void specialFilesAreSetAside_data();
    void specialFilesAreSetAside();

    void closingWhileRestoring_data();
    void closingWhileRestoring();

    void restoreAfterAKilledSession_data();
    void restoreAfterAKilledSession();
    void savingARestoredDecisionChecksItsFile_data();
    void savingARestoredDecisionChecksItsFile();
    void twoInstancesAtOnce();
    void questionIsCentredOnTheWindow_data();
    void questionIsCentredOnTheWindow();
    void windowComesBackAsItWasAfterACrash_data();
    void windowComesBackAsItWasAfterACrash();
};

void TestRecovery::initTestCase()
{
    Q_INIT_RESOURCE(palvenor);
    useThrowawaySettings();
    setApplicationIdentity(QStringLiteral("1.0.0.0"));
    installTranslations();
    catchRecoveryWarnings();
}

// Removes every copy, lock and set-aside file left by the previous test, and resets the warning
// counter that catchRecoveryWarnings fills.
void TestRecovery::init()
{
    QDir(recoveryFolder()).removeRecursively();
    clearRecoveryWarnings();
}

void TestRecovery::copyFollowsUnsavedChanges()
{
    MainWindow window;
    // Short delays so that a copy appears within a QTRY's time instead of after the keeper's
    // normal delay.
    keeper(window)->setDelays(20, 100);
    TabElement *decision = addDecision(window, QStringLiteral("Trip"));
    QTest::qWait(100);
    QVERIFY(copyFiles().isEmpty()); // unchanged: no copy

    // The first change creates exactly one copy, holding the same bytes as the decision's XML.
    addCriterion(decision);
    QTRY_COMPARE(copyFiles().size(), 1);
    const QString copy = copyFiles().at(0);
    QTRY_COMPARE(readBytes(copy), decision->xmlText().toUtf8());
    QCOMPARE(infoOf(copy).value(QStringLiteral("title")).toString(), QStringLiteral("Trip"));
    QCOMPARE(infoOf(copy).value(QStringLiteral("file")).toString(), QString());
    QCOMPARE(infoOf(copy).value(QStringLiteral("position")).toInt(), 0);
    // Copying is not saving: the decision still has unsaved changes.
    QVERIFY(decision->isChanged());
    QCOMPARE(tabsOf(window)->tabText(0), QStringLiteral("Trip*"));
    // Writing a copy must not bring up any dialog.
    QVERIFY(modalAppears(50) == false);

    // Later edits reach the copy, and so does the page's new position.
    addDecision(window, QStringLiteral("Other"));
    // Moving the page from position 0 to 1 has to reach the side-car with the next write.
    tabsOf(window)->tabBar()->moveTab(0, 1);
    addCriterion(decision);
    QTRY_COMPARE(readBytes(copy), decision->xmlText().toUtf8());
    QTRY_COMPARE(infoOf(copy).value(QStringLiteral("position")).toInt(), 1);

    // Saving removes it at once.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trip.xml"));
    tabsOf(window)->setCurrentIndex(1);
    ModalScript script;
    script.chooseFile(path);
    // The page has no file yet, so Save asks for one, which the script chooses.
    window.findChild<QAction *>(QStringLiteral("actionSave"))->trigger();
    QVERIFY(script.finished());
    QVERIFY(!decision->isChanged());
    // Waits for anything the store still has to write before the folder is listed.
    keeper(window)->store()->waitForWrites();
    QVERIFY(copyFiles().isEmpty());

    // The next change of the saved decision records its file.
    addCriterion(decision);
    QTRY_COMPARE(copyFiles().size(), 1);
    QTRY_COMPARE(infoOf(copyFiles().at(0)).value(QStringLiteral("file")).toString(), path);

    // A decision that loses its changes some other way loses its copy too.
    decision->toXML();
    QTRY_VERIFY(copyFiles().isEmpty());
}

// Yes saves to the page's file and No drops the changes, both removing the copy; Cancel keeps the
// page and its copy.
void TestRecovery::closingThePageRemovesItsCopy_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("kept");

    QTest::newRow("save") << int(QMessageBox::Yes) << false;
    QTest::newRow("do not save") << int(QMessageBox::No) << false;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << true;
}

void TestRecovery::closingThePageRemovesItsCopy()
{
    QFETCH(int, answer);
    QFETCH(bool, kept);

    QTemporaryDir dir;
    MainWindow window;
    keeper(window)->setDelays(20, 100);
    TabElement *decision = addDecision(window, QStringLiteral("Trip"));
    // With a file name set, Yes saves without a file dialog, so the script's single answer is
    // enough.
    decision->setFileName(dir.filePath(QStringLiteral("trip.xml")));
    addCriterion(decision);
    QTRY_COMPARE(copyFiles().size(), 1);

    ModalScript script;
    script.press(QMessageBox::StandardButton(answer));
    // Closes through the window's own slot, the same path a tab's close button takes.
    QVERIFY(invokeOrFail(&window, "closeTab", Q_ARG(int, 0)));
    QVERIFY(script.finished());
    // The closed page is deleted later, so deferred deletes are run before tabs and copies are
    // counted.
    runDeferredDeletes();
    keeper(window)->store()->waitForWrites();
    QCOMPARE(tabsOf(window)->count(), kept ? 1 : 0);
    QCOMPARE(copyFiles().size(), kept ? 1 : 0);
}

void TestRecovery::noCopyAfterANormalQuit()
{
    // On the heap so that it can be deleted the way start-up deletes it after close.
    auto *window = new MainWindow;
    keeper(*window)->setDelays(20, 100);
    window->show();
    addCriterion(addDecision(*window, QStringLiteral("Trip")));
    addCriterion(addDecision(*window, QStringLiteral("Other")));
    QTRY_COMPARE(copyFiles().size(), 2);

    // Quitting as start-up does: the window closes, asking about each page,
    // and is deleted.
    ModalScript script;
    // One "No" for each of the two pages with unsaved changes.
    script.press(QMessageBox::No).press(QMessageBox::No);
    QVERIFY(window->close());
    QVERIFY(script.finished());
    delete window;
    // Not only the copies but the instance's whole folder and anything else in the recovery folder
    // are gone.
    QCOMPARE(QDir(recoveryFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestRecovery::copiesWaitForAPause()
{
    MainWindow window;
    // A copy comes only after a pause in the changes, or at the latest
    // after the longer delay while they go on.
    keeper(window)->setDelays(60000, 300);
    TabElement *decision = addDecision(window, QStringLiteral("Trip"));
    addCriterion(decision);
    // Within 100 ms of a single change no copy exists yet under these delays.
    QTest::qWait(100);
    QVERIFY(copyFiles().isEmpty());

    QElapsedTimer editing;
    editing.start();
    // An edit every 20 ms for up to 5 s; the copy must still come, so continuous editing cannot
    // hold it back for ever.
    while (copyFiles().isEmpty() && editing.elapsed() < 5000) {
        decision->criteria().constFirst()->setDescription(QString::number(editing.elapsed()));
        QTest::qWait(20);
    }
    QCOMPARE(copyFiles().size(), 1);
}

void TestRecovery::failedCopiesAreLoggedAndRetried_data()
{
    QTest::addColumn<bool>("blockFolder");

    // Both also hold for root, who may write anywhere else.
    QTest::newRow("recovery folder is a file") << true;
    QTest::newRow("copy cannot replace a folder") << false;
}

// Makes the next write fail, checks that it is only logged, then removes the blocker and checks
// that a later change writes the copy again.
void TestRecovery::failedCopiesAreLoggedAndRetried()
{
    QFETCH(bool, blockFolder);

    MainWindow window;
    keeper(window)->setDelays(20, 100);
    window.show();
    TabElement *decision = addDecision(window, QStringLiteral("Trip"));
    QString blocker;
    // A plain file where the recovery folder should be stops the folder from being created.
    if (blockFolder) {
        blocker = recoveryFolder();
        QVERIFY(QDir().mkpath(QFileInfo(blocker).path()));
        QVERIFY(writeBytes(blocker, "not a folder"));
    } else {
        // A first copy is written and then replaced by an empty folder of the same name, which a
        // file cannot be written over.
        addCriterion(decision);
        QTRY_COMPARE(copyFiles().size(), 1);
        blocker = copyFiles().at(0);
        keeper(window)->store()->waitForWrites();
        QVERIFY(QFile::remove(blocker));
        QVERIFY(QDir().mkdir(blocker));
    }

    addCriterion(decision);
    // The failure is counted by the warning catcher installed in initTestCase.
    QTRY_VERIFY(warningCount() > 0);
    // Told nobody but the log.
    QVERIFY(!modalAppears(100));

    if (blockFolder)
        QVERIFY(QFile::remove(blocker));
    else
        QVERIFY(QDir().rmdir(blocker));
    // A new change after the blocker is gone must write a full, current copy.
    addCriterion(decision);
    QTRY_COMPARE(copyFiles().size(), 1);
    QTRY_COMPARE(readBytes(copyFiles().at(0)), decision->xmlText().toUtf8());
}

void TestRecovery::startUpWithoutCopiesAsksNothing_data()
{
    QTest::addColumn<QString>("leftOver");

    QTest::newRow("no recovery folder") << QString();
    QTest::newRow("empty folder of a dead instance") << QStringLiteral("20260101-000000-000-1");
    QTest::newRow("lock of a dead instance") << QStringLiteral("20260101-000000-000-1.lock");
}

// Each row leaves something of a dead instance that holds no copies: nothing, an empty instance
// folder, or a lock.
void TestRecovery::startUpWithoutCopiesAsksNothing()
{
    QFETCH(QString, leftOver);

    if (leftOver.endsWith(QLatin1String(".lock"))) {
        // Of a process that is no longer there.
        QVERIFY(QDir().mkpath(recoveryFolder()));
        // Lock lines in order: process id, program name, host name, machine id and boot id,
        // written so that they match this machine.
        const QByteArray lock = "999999999\nPalvenor\n" + QSysInfo::machineHostName().toUtf8() + '\n' +
                QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
        QVERIFY(writeBytes(QDir(recoveryFolder()).filePath(leftOver), lock));
    } else if (!leftOver.isEmpty()) {
        QVERIFY(QDir().mkpath(QDir(recoveryFolder()).filePath(leftOver)));
    }
    MainWindow window;
    window.show();
    // Nothing to restore, so no question and no page, and the leftovers are cleaned away.
    QVERIFY(!modalAppears());
    QCOMPARE(tabsOf(window)->count(), 0);
    QCOMPARE(QDir(recoveryFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestRecovery::restoreOrDiscard_data()
{
    QTest::addColumn<int>("answer");

    // The question's Restore and Discard buttons.
    QTest::newRow("restore") << int(QMessageBox::Yes);
    QTest::newRow("discard") << int(QMessageBox::Discard);
}

// Copies of two dead instances; the first holds three, given out of order, with Third tied to a
// file.
void TestRecovery::restoreOrDiscard()
{
    QFETCH(int, answer);

    // Two crashed sessions: pages come back in their old order, the older
    // session's first.
    leaveDeadInstance({copyOf(QStringLiteral("Third"), 2, QStringLiteral("/tmp/third.xml")),
                       copyOf(QStringLiteral("First"), 0), copyOf(QStringLiteral("Second"), 1)});
    // Waits 2 ms so that the second dead instance is made after the first.
    QTest::qWait(2);
    leaveDeadInstance({copyOf(QStringLiteral("Fourth"), 0)});

    MainWindow window;
    ModalScript script;
    QStringList buttons;
    QString details;
    // Collects the button texts, skipping the details button, which has ActionRole, then checks
    // that Escape and the close button leave the box open before clicking the row's answer.
    script.then([&](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        for (QAbstractButton *button : box->buttons()) {
            if (box->buttonRole(button) != QMessageBox::ActionRole) // the details button
                buttons << button->text();
        }
        details = box->detailedText();
        QCOMPARE(box->icon(), QMessageBox::Question);
        // Kept or dropped only on purpose: Escape and the close button do neither.
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        QVERIFY(box->isVisible());
        box->button(QMessageBox::StandardButton(answer))->click();
    });
    window.show();
    QTRY_VERIFY(script.finished());
    QCOMPARE(script.titles(), QStringList {QStringLiteral("Palvenor")});
    // One question counts the copies of both dead instances: 3 + 1 = 4.
    QCOMPARE(script.texts(), QStringList {question(4)});
    buttons.sort();
    QCOMPARE(buttons, QStringList({QStringLiteral("Discard"), QStringLiteral("Restore")}));
    // Named in the order their pages come back, with the file of the one that has one.
    QCOMPARE(details, QStringLiteral("First\nSecond\nThird (third.xml)\nFourth"));
    keeper(window)->store()->waitForWrites();

    if (answer == int(QMessageBox::Discard)) {
        QCOMPARE(tabsOf(window)->count(), 0);
        QVERIFY(copyFiles().isEmpty());
        return;
    }
    QStringList labels;
    for (int i = 0; i < tabsOf(window)->count(); ++i)
        labels << tabsOf(window)->tabText(i);
    // Restored pages come back with unsaved changes, so each label carries a star.
    QCOMPARE(labels, QStringList({"First*", "Second*", "Third*", "Fourth*"}));
    QCOMPARE(window.decisionAt(2)->fileName(), QStringLiteral("/tmp/third.xml"));
    QVERIFY(window.decisionAt(0)->fileName().isEmpty());
    QVERIFY(window.decisionAt(3)->isChanged());
    QCOMPARE(window.decisionAt(3)->criteria().size(), 1);
    // Now this instance's copies, and its pages' own.
    QCOMPARE(copyFiles(keeper(window)->store()->instanceFolder()).size(), 4);
    QCOMPARE(copyFiles().size(), 4);
    // Deferred deletes first so that no pending deletion interferes with closing tab 1.
    runDeferredDeletes();
    ModalScript closing;
    closing.press(QMessageBox::No);
    QVERIFY(invokeOrFail(&window, "closeTab", Q_ARG(int, 1)));
    runDeferredDeletes();
    keeper(window)->store()->waitForWrites();
    // Discarding the changes of one restored page removes its copy, leaving 3.
    QCOMPARE(copyFiles().size(), 3);
}

void TestRecovery::damagedCopyIsReportedAndSetAside()
{
    leaveDeadInstance({copyOf(QStringLiteral("Good"), 0), copyOf(QStringLiteral("Bad"), 1)});
    const QString bad = copyFiles().at(1);
    // Cuts Bad's text off in the middle of a tag, so it cannot be read as XML.
    QVERIFY(writeBytes(bad, "<?xml version=\"1.0\"?>\n<DECISION TITLE=\"Bad\">\n    <CRI"));

    MainWindow window;
    // The box looks exactly like the toolkit's own warning of its text.
    QList<QImage> looks;
    // Grabs each box as an image, then clicks OK, so the program's box can be compared with one
    // the toolkit builds.
    const auto grabAndClose = [&looks](QWidget *modal) {
        looks << modal->grab().toImage();
        qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Ok)->click();
    };
    ModalScript script;
    // Yes restores at the question; the second modal is the report of the damaged copy.
    script.press(QMessageBox::Yes).then(grabAndClose);
    window.show();
    QTRY_VERIFY(script.finished());
    QCOMPARE(script.texts().at(0), question(1));
    QCOMPARE(script.titles().at(1), QStringLiteral("Error"));
    QCOMPARE(script.icons().at(1), QMessageBox::Warning);
    script.then(grabAndClose);
    // The toolkit's own warning with the same title and text, grabbed the same way.
    QMessageBox::warning(&window, QStringLiteral("Error"), script.texts().at(1));
    QVERIFY(script.finished());
    QCOMPARE(looks.size(), 2);
    // The two grabs must be pixel for pixel the same.
    QCOMPARE(looks.constFirst(), looks.constLast());
    QCOMPARE(tabsOf(window)->count(), 1);
    QCOMPARE(window.decisionAt(0)->title(), QStringLiteral("Good"));

    // Exactly one text file ends up in the "damaged" folder, under the name the report gives.
    const QStringList aside = QDir(QDir(recoveryFolder()).filePath(QStringLiteral("damaged")))
                                      .entryList({QStringLiteral("*.xml")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    const QString moved = QDir(recoveryFolder()).filePath(QStringLiteral("damaged/") + aside.at(0));
    // The report names the folder in native separators and then the file, under a fixed heading.
    QCOMPARE(script.texts().at(1),
             QStringLiteral("These recovery copies could not be read and were set aside:\n\nIn %1:\n%2")
                     .arg(QDir::toNativeSeparators(QFileInfo(moved).path()), aside.at(0)));
    // The damaged file is moved as it was, the truncated tag included.
    QVERIFY(readBytes(moved).endsWith("<CRI"));
}

void TestRecovery::specialFilesAreSetAside_data()
{
    // The row's kind is a named pipe, a link target, or a word that picks a decision file or a
    // path that does not exist.
    QTest::addColumn<QString>("suffix"); // of the copy's file that is replaced
    QTest::addColumn<QString>("kind");

    QTest::newRow("text is a named pipe") << QStringLiteral(".xml") << QStringLiteral("fifo");
    QTest::newRow("description is a named pipe") << QStringLiteral(".json") << QStringLiteral("fifo");
    QTest::newRow("text links to a device") << QStringLiteral(".xml") << QStringLiteral("/dev/zero");
    // A link is not followed even to a good decision: it is not a copy.
    QTest::newRow("text links to a decision") << QStringLiteral(".xml") << QStringLiteral("decision");
    QTest::newRow("text is a broken link") << QStringLiteral(".xml") << QStringLiteral("nowhere");
}

// What a start finds in the folder of a dead instance must neither stall it
// nor be looked at again by every later start. The start runs in a process
// of its own, so that one that hangs fails here instead of stalling the tests.
void TestRecovery::specialFilesAreSetAside()
{
#ifndef Q_OS_UNIX
    QSKIP("no named pipes or links here");
#else
    QFETCH(QString, suffix);
    QFETCH(QString, kind);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    leaveDeadInstance({copyOf(QStringLiteral("Special"), 0)});
    // The text file of the one copy; its folder is the dead instance's folder.
    const QString text = copyFiles().at(0);
    const QString dead = QFileInfo(text).path();
    QString file = text;
    // ".xml" is four characters, so chopping them and adding the row's suffix picks the text or
    // the side-car.
    file.chop(4);
    file += suffix;
    QVERIFY(QFile::remove(file));
    // A named pipe in place of the file; reading it would block while no writer is present.
    if (kind == QLatin1String("fifo")) {
        QVERIFY(mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    } else {
        QString target = kind;
        if (kind == QLatin1String("decision")) {
            target = dir.filePath(QStringLiteral("decision.xml"));
            QVERIFY(writeBytes(target, Trip));
        } else if (kind == QLatin1String("nowhere")) {
            target = dir.filePath(QStringLiteral("nowhere.xml"));
        }
        // A symbolic link in place of the file; for "nowhere" the target does not exist, so the
        // link is broken.
        QVERIFY(QFile::link(target, file));
    }

    // The child process runs a start only; 90 s is the limit before the start counts as hung.
    QProcess start;
    start.start(QStringLiteral(PALVENOR_RECOVERY_CHILD), {QStringLiteral("start")});
    if (!start.waitForFinished(90000)) {
        start.kill();
        start.waitForFinished();
        QFAIL("the start hangs on what it finds in the recovery folder");
    }
    const QString said = QString::fromUtf8(start.readAllStandardOutput());
    const QString logged = QString::fromUtf8(start.readAllStandardError());
    QCOMPARE(start.exitStatus(), QProcess::NormalExit);
    QVERIFY2(start.exitCode() == 0, qPrintable(logged));
    QVERIFY2(said.startsWith(QLatin1String("These recovery copies could not be read and were set aside:")),
             qPrintable(said));
    QVERIFY2(logged.contains(QLatin1String("Cannot read the recovery copy")), qPrintable(logged));

    // Set aside as it was, never opened: the next start finds nothing.
    QVERIFY(!QFileInfo::exists(dead));
    const QString aside = QDir(recoveryFolder()).filePath(QStringLiteral("damaged"));
    // System is included so that pipes and broken links are listed as well.
    const QStringList moved = QDir(aside).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    // Both files of the copy are moved, the special one and its ordinary partner.
    QCOMPARE(moved.size(), 2);
    const QFileInfo special(QDir(aside).filePath(moved.filter(suffix).value(0)));
    // Moved as it was: links stay links and pipes stay pipes.
    QCOMPARE(special.isSymLink(), kind != QLatin1String("fifo"));
    QVERIFY(copyFiles().isEmpty());
    // A fresh store finds nothing to take over and nothing damaged, so the next start has nothing
    // to look at again.
    RecoveryStore next;
    QList<RecoveryStore::Damaged> damaged;
    QVERIFY(next.takeOver(&damaged).isEmpty());
    QVERIFY(damaged.isEmpty());
#endif
}

void TestRecovery::closingWhileRestoring_data()
{
    QTest::addColumn<bool>("wholeWindow");

    QTest::newRow("the page being restored") << false;
    QTest::newRow("the window") << true;
}

// Closing the page of a decision that is still being restored asks nothing,
// as nothing of it is on screen yet, so its copy must stay; closing the
// window also stops restoring, and the copies not restored yet stay too.
// The next start offers them again.
void TestRecovery::closingWhileRestoring()
{
    // Each row closes during restoring either the page still loading or the whole window.
    QFETCH(bool, wholeWindow);

    // Tall comes first, so it is still loading when the closer fires, while Small waits behind it.
    leaveDeadInstance({tallCopy(QStringLiteral("Tall"), 0), copyOf(QStringLiteral("Small"), 1)});
    {
        MainWindow window;
        // Guarded pointer, so the test can tell that the closed page has been deleted.
        QPointer<TabElement> closedWhileLoading;
        bool closed = false;
        QTimer closer;
        // Polls every 5 ms for a current page that is still loading, then acts once and stops.
        closer.setInterval(5);
        connect(&closer, &QTimer::timeout, &window, [&] {
            TabElement *decision = window.currentDecision();
            if (!decision || !decision->isLoading())
                return;
            closer.stop();
            closedWhileLoading = decision;
            closed = true;
            // Closing the window or asking to close the current tab, as the tab's close button
            // would.
            if (wholeWindow)
                window.close();
            else
                emit tabsOf(window)->tabCloseRequested(tabsOf(window)->currentIndex());
        });
        closer.start();
        ModalScript script;
        script.press(QMessageBox::Yes);
        window.show();
        QTRY_VERIFY(script.finished());
        QTRY_VERIFY(closed);
        // A closed window is hidden; closing only the page keeps the window shown.
        QCOMPARE(window.isVisible(), !wholeWindow);
        // Restoring stops with the window, and goes on after the page.
        QCOMPARE(labelsOf(window), wholeWindow ? QStringList() : QStringList {QStringLiteral("Small*")});
        runDeferredDeletes();
        // The page closed while loading is gone after deferred deletes, and only the restore
        // question was ever asked.
        QVERIFY(closedWhileLoading.isNull());
        QCOMPARE(script.answered(), 1);

        if (!wholeWindow) {
            // Answered about, the other decision's copy goes.
            ModalScript closing;
            closing.press(QMessageBox::No);
            QVERIFY(window.close());
            QCOMPARE(closing.texts(),
                     QStringList {QStringLiteral("Do you want to save changes in %1?")
                                          .arg(isolated(QStringLiteral("Small")))});
        }
    }
    // Closing the window keeps both copies; closing the page keeps Tall's, and Small's goes with
    // the "No" answer.
    QCOMPARE(copyFiles().size(), wholeWindow ? 2 : 1);

    MainWindow next;
    ModalScript script;
    QString details;
    script.then([&](QWidget *widget) {
        details = qobject_cast<QMessageBox *>(widget)->detailedText();
        qobject_cast<QMessageBox *>(widget)->button(QMessageBox::Yes)->click();
    });
    next.show();
    QTRY_VERIFY(script.finished());
    // The next start offers what is left: 2 copies, or only Tall.
    QCOMPARE(script.texts(), QStringList {question(wholeWindow ? 2 : 1)});
    QCOMPARE(details, wholeWindow ? QStringLiteral("Tall\nSmall") : QStringLiteral("Tall"));
    QTRY_COMPARE(labelsOf(next),
                 wholeWindow ? QStringList({QStringLiteral("Tall*"), QStringLiteral("Small*")})
                             : QStringList {QStringLiteral("Tall*")});
    // Tall comes back whole, with all its criteria and options.
    QCOMPARE(next.decisionAt(0)->criteria().size(), 600);
    QCOMPARE(next.decisionAt(0)->options().size(), 3);
}

void TestRecovery::restoreAfterAKilledSession_data()
{
    QTest::addColumn<bool>("fromFile");

    QTest::newRow("new decision") << false;
    QTest::newRow("decision opened from a file") << true;
}

void TestRecovery::restoreAfterAKilledSession()
{
    QFETCH(bool, fromFile);

    QTemporaryDir dir;
    const QString expectedPath = dir.filePath(QStringLiteral("expected.xml"));
    const QString original = dir.filePath(QStringLiteral("trip.xml"));
    // The child crashes after writing the decision's expected text to this path; with a file
    // argument it starts from that file.
    QStringList arguments {QStringLiteral("crash"), expectedPath};
    if (fromFile) {
        QVERIFY(writeBytes(original, Trip));
        arguments << original;
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QStringLiteral(PALVENOR_RECOVERY_CHILD), arguments);
    // A crash exit shows the child died without a normal quit, so its copy stays behind.
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QByteArray expected = readBytes(expectedPath);
    // The expected text holds the child's own change, which only the copy can bring back.
    QVERIFY(expected.contains("Seen in a shop"));
    QCOMPARE(copyFiles().size(), 1);

    MainWindow window;
    ModalScript script;
    script.press(QMessageBox::Yes);
    window.show();
    QTRY_VERIFY(script.finished());
    QCOMPARE(script.texts(), QStringList {question(1)});
    QCOMPARE(tabsOf(window)->count(), 1);
    TabElement *decision = window.currentDecision();
    QCOMPARE(tabsOf(window)->tabText(0), QStringLiteral("Trip*"));
    QVERIFY(decision->isChanged());
    // A restored decision keeps its file, or none if it had none.
    QCOMPARE(decision->fileName(), fromFile ? original : QString());
    if (fromFile)
        QCOMPARE(readBytes(original), QByteArray(Trip)); // untouched until saved

    // "Save" writes to the original file, or asks for a name.
    const QString saved = fromFile ? original : dir.filePath(QStringLiteral("saved.xml"));
    ModalScript saving;
    if (!fromFile)
        saving.chooseFile(saved);
    window.findChild<QAction *>(QStringLiteral("actionSave"))->trigger();
    QVERIFY(saving.finished());
    // Saving writes exactly the text the crashed session had.
    QCOMPARE(readBytes(saved), expected);
    QCOMPARE(tabsOf(window)->tabText(0), QStringLiteral("Trip"));
    keeper(window)->store()->waitForWrites();
    // Once saved, the decision has no copy left.
    QVERIFY(copyFiles().isEmpty());
}

void TestRecovery::twoInstancesAtOnce()
{
    QTemporaryDir dir;
    const QString expectedPath = dir.filePath(QStringLiteral("expected.xml"));
    QProcess other;
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    other.start(QStringLiteral(PALVENOR_RECOVERY_CHILD), {QStringLiteral("hold"), expectedPath});
    QByteArray said;
    // Reads the child's output until it says "ready", giving up after 120 s without output.
    while (!said.contains("ready") && other.waitForReadyRead(120000))
        said += other.readAllStandardOutput();
    QVERIFY(said.contains("ready"));
    const QStringList othersCopies = copyFiles();
    QCOMPARE(othersCopies.size(), 1);
    const QByteArray othersCopy = readBytes(othersCopies.at(0));

    // While the other instance runs, its copies are neither offered nor
    // touched; this one keeps its own beside them.
    {
        MainWindow window;
        keeper(window)->setDelays(20, 100);
        window.show();
        QVERIFY(!modalAppears());
        addCriterion(addDecision(window, QStringLiteral("Mine")));
        // This window's copy sits beside the other instance's, 2 in all.
        QTRY_COMPARE(copyFiles().size(), 2);
        // The living instance's copy is left byte for byte as it was.
        QCOMPARE(readBytes(othersCopies.at(0)), othersCopy);

        // Killed, the other instance leaves its copy to the next window,
        // while this one's stays this one's.
        other.kill();
        QVERIFY(other.waitForFinished());
        // Made only after the kill, so the other instance now counts as dead and its single copy
        // is offered.
        MainWindow next;
        ModalScript script;
        script.press(QMessageBox::Yes);
        next.show();
        QTRY_VERIFY(script.finished());
        QCOMPARE(script.texts(), QStringList {question(1)});
        QCOMPARE(tabsOf(next)->tabText(0), QStringLiteral("Trip*"));
        bool ok = false;
        QCOMPARE(next.currentDecision()->xmlText(&ok).toUtf8(), readBytes(expectedPath));
        // Each window keeps its own copy in its own instance folder.
        QCOMPARE(copyFiles(keeper(window)->store()->instanceFolder()).size(), 1);
        QCOMPARE(copyFiles(keeper(next)->store()->instanceFolder()).size(), 1);
    }
    // Both windows were destroyed normally, leaving no copies.
    QVERIFY(copyFiles().isEmpty());
}

// Rows set how the side-car's stamp is altered, what another program does to the file, and whether
// saving must ask before overwriting.
void TestRecovery::savingARestoredDecisionChecksItsFile_data()
{
    QTest::addColumn<QString>("sideCar"); // how the side-car was changed after the crash
    QTest::addColumn<QString>("otherProgram");
    QTest::addColumn<bool>("asked");

    QTest::newRow("file as it was") << QString() << QString() << false;
    QTest::newRow("file changed by another program") << QString() << QStringLiteral("write") << true;
    QTest::newRow("file removed by another program") << QString() << QStringLiteral("remove") << false;
    // A side-car of a version that did not keep the file's stamp: whether
    // the file changed since it was opened is unknown.
    QTest::newRow("older copy, file there") << QStringLiteral("no stamp") << QString() << true;
    QTest::newRow("older copy, file removed")
            << QStringLiteral("no stamp") << QStringLiteral("remove") << false;
    // A stamp that describes another, unchanged file says nothing about
    // this one.
    QTest::newRow("stamp of another file, file there")
            << QStringLiteral("stamp of another file") << QString() << true;
    QTest::newRow("stamp of another file, file changed")
            << QStringLiteral("stamp of another file") << QStringLiteral("write") << true;
}

// Restored after a crash, a decision still notices that another program
// wrote its file since it was opened, before "Save" overwrites it.
void TestRecovery::savingARestoredDecisionChecksItsFile()
{
    QFETCH(QString, sideCar);
    QFETCH(QString, otherProgram);
    QFETCH(bool, asked);

    QTemporaryDir dir;
    const QString expectedPath = dir.filePath(QStringLiteral("expected.xml"));
    const QString original = dir.filePath(QStringLiteral("trip.xml"));
    QVERIFY(writeBytes(original, Trip));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QStringLiteral(PALVENOR_RECOVERY_CHILD), {QStringLiteral("crash"), expectedPath, original});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QByteArray expected = readBytes(expectedPath);
    QCOMPARE(copyFiles().size(), 1);

    // Alters the side-car: either removes the stamp, or points it at another file with the same
    // content.
    if (!sideCar.isEmpty()) {
        QString infoFile = copyFiles().at(0);
        // The last four characters, ".xml", become ".json".
        infoFile.replace(infoFile.size() - 4, 4, QStringLiteral(".json"));
        QJsonObject info = QJsonDocument::fromJson(readBytes(infoFile)).object();
        if (sideCar == QLatin1String("no stamp")) {
            info.remove(QStringLiteral("stamp"));
        } else {
            const QString other = dir.filePath(QStringLiteral("other.xml"));
            QVERIFY(writeBytes(other, Trip));
            QJsonObject stamp = info.value(QStringLiteral("stamp")).toObject();
            // Canonical path of the other file, which holds the same text, so only the path can
            // differ.
            stamp.insert(QStringLiteral("path"), QFileInfo(other).canonicalFilePath());
            info.insert(QStringLiteral("stamp"), stamp);
        }
        QVERIFY(writeBytes(infoFile, QJsonDocument(info).toJson()));
    }
    // Another program writes the same size, possibly within the same clock
    // tick as the crash: only the content tells.
    const QByteArray others = QByteArray(Trip).replace("Rome", "Oslo");
    // "write" puts the other bytes over the original; "remove" deletes it, and a missing file
    // needs no question.
    if (otherProgram == QLatin1String("write"))
        QVERIFY(writeBytes(original, others));
    else if (otherProgram == QLatin1String("remove"))
        QVERIFY(QFile::remove(original));

    MainWindow window;
    ModalScript restoring;
    restoring.press(QMessageBox::Yes);
    window.show();
    QTRY_VERIFY(restoring.finished());
    QCOMPARE(labelsOf(window), QStringList {QStringLiteral("Trip*")});
    QAction *save = window.findChild<QAction *>(QStringLiteral("actionSave"));
    {
        ModalScript saving;
        saving.press(QMessageBox::No);
        save->trigger();
        // The first save is answered "No" if asked; asking is expected only where the file is
        // unknown or changed.
        QCOMPARE(saving.answered(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(saving.titles(), QStringList {QStringLiteral("Save file")});
            QCOMPARE(saving.texts(),
                     QStringList {QStringLiteral("The file %1 was changed since it was opened. Overwrite it?")
                                          .arg(original)});
            // Not overwritten, and still unsaved.
            QCOMPARE(readBytes(original), otherProgram.isEmpty() ? QByteArray(Trip) : others);
            QCOMPARE(labelsOf(window), QStringList {QStringLiteral("Trip*")});
        }
    }
    // Asked a second time, Yes overwrites.
    if (asked) {
        ModalScript saving;
        saving.press(QMessageBox::Yes);
        save->trigger();
        QVERIFY(saving.finished());
    }
    // Either way the file now holds the crashed session's text and the page is saved.
    QCOMPARE(readBytes(original), expected);
    QCOMPARE(labelsOf(window), QStringList {QStringLiteral("Trip")});

    // Saved, the decision knows its file again: the next save asks nothing.
    addCriterion(window.currentDecision());
    ModalScript again;
    again.press(QMessageBox::No);
    save->trigger();
    QCOMPARE(again.answered(), 0);
    QCOMPARE(readBytes(original), window.currentDecision()->xmlText().toUtf8());
}

// Declared after the runner, but the slot bodies below are still part of the same test class.
QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"

void TestRecovery::questionIsCentredOnTheWindow_data()
{
    // Rows give the window's first geometry and, for some, the geometry it gets after the question
    // came up.
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QRect>("placedLater");

    QTest::newRow("placed away from the corner") << QRect(300, 200, 900, 600) << QRect();
    // A window manager places or maximises the window only once it is up,
    // after the question may have come.
    QTest::newRow("maximised after the question came") << QRect(0, 0, 600, 400) << QRect(0, 0, 800, 600);
    QTest::newRow("moved after the question came") << QRect(0, 0, 700, 500) << QRect(100, 80, 700, 500);
}

// The question stands in the middle of the window, not over its top-left
// corner where a box that placed itself too early would.
void TestRecovery::questionIsCentredOnTheWindow()
{
    QFETCH(QRect, geometry);
    QFETCH(QRect, placedLater);

    leaveDeadInstance({copyOf(QStringLiteral("First"), 0)});
    MainWindow window;
    // Set before show, so the question may come while the window is still where this places it.
    window.setGeometry(geometry);
    ModalScript script;
    QPoint boxCentre;
    QPoint windowCentre;
    script.then([&](QWidget *box) {
        // The box is measured only once it is visible and pending events have run.
        QTRY_VERIFY(box->isVisible());
        QCoreApplication::processEvents();
        // Moving or resizing the window afterwards checks that the box follows it.
        if (placedLater.isValid()) {
            window.setGeometry(placedLater);
            QCoreApplication::processEvents();
        }
        boxCentre = box->frameGeometry().center();
        windowCentre = window.frameGeometry().center();
        static_cast<QMessageBox *>(box)->button(QMessageBox::Discard)->click();
    });
    window.show();
    QTRY_VERIFY(script.finished());
    // Box and window centres must agree to within 4 px, summed over x and y.
    QVERIFY2((boxCentre - windowCentre).manhattanLength() <= 4,
             qPrintable(QStringLiteral("box at %1,%2, window at %3,%4")
                                .arg(boxCentre.x())
                                .arg(boxCentre.y())
                                .arg(windowCentre.x())
                                .arg(windowCentre.y())));
}

// A row gives either x,y,width,height for the child's window or "maximised".
void TestRecovery::windowComesBackAsItWasAfterACrash_data()
{
    QTest::addColumn<QString>("placed");

    QTest::newRow("moved and resized") << "130,90,640,480";
    QTest::newRow("maximised") << "maximised";
}

// A session that crashed leaves the window's size, place and maximised
// state as they were for the next start; the keys a normal quit writes keep
// what the last normal quit wrote.
void TestRecovery::windowComesBackAsItWasAfterACrash()
{
    QFETCH(QString, placed);

    // Cleared so that only keys this test writes can be found.
    QSettings settings(QStringLiteral("Korvell"), QStringLiteral("Palvenor"));
    settings.clear();
    // Geometry of a window placed at 50,60 800x500, stored as a normal quit would store it.
    const QByteArray quitGeometry = [] {
        MainWindow window;
        window.setGeometry(50, 60, 800, 500);
        return window.saveGeometry();
    }();
    settings.setValue(QStringLiteral("Palvenor/mainwindow/geometry"), quitGeometry);
    settings.sync();

    QTemporaryDir dir;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child reads this variable to place its window before it crashes.
    environment.insert(QStringLiteral("PALVENOR_CHILD_GEOMETRY"), placed);
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(PALVENOR_RECOVERY_CHILD),
                {QStringLiteral("crash"), dir.filePath(QStringLiteral("expected.xml"))});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    settings.sync();
    // The crash must not overwrite the key that a normal quit writes.
    QCOMPARE(settings.value(QStringLiteral("Palvenor/mainwindow/geometry")).toByteArray(), quitGeometry);

    {
        MainWindow window;
        ModalScript script;
        script.press(QMessageBox::Discard);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(script.finished());
        // The new window takes the crashed session's place or maximised state, not the stored quit
        // geometry.
        if (placed == QLatin1String("maximised")) {
            QVERIFY(window.isMaximized());
        } else {
            QVERIFY(!window.isMaximized());
            QCOMPARE(window.geometry(), QRect(130, 90, 640, 480));
        }
        // A normal quit stores the window in the usual keys and leaves
        // nothing for a crashed start.
        QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));
        settings.sync();
        // After a normal quit the crash key is gone, and the usual key holds this window's
        // geometry.
        QVERIFY(!settings.contains(QStringLiteral("Palvenor/recovery/geometry")));
        QCOMPARE(settings.value(QStringLiteral("Palvenor/mainwindow/geometry")).toByteArray(),
                 window.saveGeometry());
    }
}
