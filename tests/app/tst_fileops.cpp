/*
 * Drives the main window through opening, saving, exporting and closing decision files, then
 * checks what reaches the disk, the message boxes and the tab labels. Each test builds its files
 * in a QTemporaryDir, sets the answers a ModalScript gives to the window's modal boxes, triggers a
 * window action or slot, and compares box titles, texts and informative texts with the labels, the
 * page's file name, its changed flag and the bytes on disk. Small scope-bound helpers take write
 * access away, mount a tiny tmpfs or lower the file-size limit and undo it when they go out of
 * scope, so the order they are declared in decides the order of cleanup. When built with a writer
 * child program, several tests run the writers in a separate process and pass it a setup word, the
 * writer and a target.
 */
#include "criteriaelement.h"
#include "decisionfile.h"
#include "decisiontext.h"
#include "headelement.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "ratingelement.h"
#include "recoverycopy.h"
#include "startup.h"
#include "tabelement.h"
#include "testsupport.h"
#include "windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace {

// Root is recognized by an effective user id of 0; on systems without that notion the answer is
// always false, so the permission-based routes are taken.
bool runningAsRoot()
{
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

// Runs a system tool quietly; true when it succeeded.
bool run(const QString &program, const QStringList &arguments)
{
    // Output and errors are merged into one channel that is never read, so whatever the tool
    // prints is dropped.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A tool still running after 10 seconds counts as failed; the QProcess destructor then kills
    // it on return.
    if (!process.waitForFinished(10000))
        return false;
    // A crash or any non-zero exit code is a failure, so a refusing chattr, mount or umount gives
    // false and the caller can skip the test.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Takes write access away from a file or folder and gives it back when it
// goes out of scope. Permissions do not stop root, the immutable attribute
// does.
class Unwritable
{
public:
    // Copying is forbidden, since two copies would each try to undo the same change in their
    // destructors.
    Unwritable() = default;
    Unwritable(const Unwritable &) = delete;
    Unwritable &operator=(const Unwritable &) = delete;
    // An empty path means apply never succeeded and there is nothing to undo; otherwise the route
    // apply took decides whether chattr clears the attribute or the saved permission bits are put
    // back whole.
    ~Unwritable()
    {
        if (m_path.isEmpty())
            return;
        if (m_immutable)
            run(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        else
            QFile::setPermissions(m_path, m_permissions);
    }

    // Returns false when the change could not be made, leaving the destructor nothing to do;
    // callers skip the test then. Root gets the immutable attribute because permission bits would
    // not stop it from writing.
    bool apply(const QString &path)
    {
        if (runningAsRoot()) {
            if (!run(QStringLiteral("chattr"), {QStringLiteral("+i"), path}))
                return false;
            m_immutable = true;
        } else {
            // The old bits are saved before clearing, so the destructor restores exactly them; for
            // example 0644 becomes 0444 here and 0644 again afterwards.
            m_permissions = QFileInfo(path).permissions();
            const QFileDevice::Permissions writeBits = QFileDevice::WriteOwner | QFileDevice::WriteUser |
                    QFileDevice::WriteGroup | QFileDevice::WriteOther;
            if (!QFile::setPermissions(path, m_permissions & ~writeBits))
                return false;
        }
        // The path is stored only after the change succeeded, so a failed apply leaves the
        // destructor idle.
        m_path = path;
        return true;
    }

private:
    // Empty until apply succeeds; the destructor's only sign that something must be restored.
    QString m_path;
    // True when the chattr route was taken, which selects chattr -i over setting permissions in
    // the destructor.
    bool m_immutable = false;
    // The permissions before apply; read only when m_immutable is false.
    QFileDevice::Permissions m_permissions;
};

// A tiny file system of its own, so that a disk can fill up during a save.
class SmallDisk
{
public:
    SmallDisk() = default;
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    // Unmounts only after a successful mount, so the folder is a plain directory again before the
    // QTemporaryDir that contains it is removed.
    ~SmallDisk()
    {
        if (!m_path.isEmpty())
            run(QStringLiteral("umount"), {m_path});
    }

    // Anyone but root gets false at once and the caller skips. The size string goes to tmpfs as
    // given, so "64k" caps the folder at 64 KiB and writes beyond that fail with "No space left on
    // device".
    bool mount(const QString &path, const QString &size)
    {
        if (!runningAsRoot())
            return false;
        // Mounting over path hides whatever the folder held until the unmount, so callers mount an
        // empty folder and only then write into it.
        if (!run(QStringLiteral("mount"),
                 {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                  QStringLiteral("size=") + size, QStringLiteral("tmpfs"), path}))
            return false;
        // Recorded only on success, so the destructor never unmounts a folder it did not mount.
        m_path = path;
        return true;
    }

private:
    QString m_path;
};

// Lowers this process's file-size limit until it goes out of scope. Writing
// past the limit then fails with "File too large" instead of the signal that
// would end the process.
class FileSizeLimit
{
public:
    FileSizeLimit() = default;
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    // Puts back both the soft and the hard limit read by apply, and only if apply changed them.
    ~FileSizeLimit()
    {
#ifdef Q_OS_UNIX
        if (m_applied)
            setrlimit(RLIMIT_FSIZE, &m_old);
#endif
    }

    // Lowers only the soft limit and keeps the hard one, so the destructor may raise the soft
    // limit back. With apply(16) a write that would take a file past 16 bytes fails with "File too
    // large".
    bool apply(qint64 bytes)
    {
#ifdef Q_OS_UNIX
        if (getrlimit(RLIMIT_FSIZE, &m_old) != 0)
            return false;
        // Ignoring SIGXFSZ turns an oversized write into an error return instead of a signal that
        // would end the test runner along with every remaining test.
        std::signal(SIGXFSZ, SIG_IGN);
        // Starts from the current limits so the hard limit is copied over unchanged.
        rlimit lower = m_old;
        lower.rlim_cur = rlim_t(bytes);
        // m_applied records whether the new limit took effect, so the destructor restores only a
        // limit it changed.
        m_applied = setrlimit(RLIMIT_FSIZE, &lower) == 0;
        return m_applied;
#else
        Q_UNUSED(bytes);
        return false;
#endif
    }

private:
#ifdef Q_OS_UNIX
    // The soft and hard limits in force before apply.
    rlimit m_old {};
#endif
    // False until setrlimit succeeds; the destructor's guard.
    bool m_applied = false;
};

// Presses a button of the next message box and keeps its informative text,
// where the system's reason for a failure is given.
ModalScript::Action pressKeeping(QMessageBox::StandardButton button, QStringList *informativeTexts)
{
    // Anything other than a message box is recorded as a marker and closed, so an unexpected
    // dialog shows up in the comparison of informative texts rather than blocking the test.
    return [button, informativeTexts](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box) {
            informativeTexts->append(QStringLiteral("(not a message box)"));
            widget->close();
            return;
        }
        // The text is taken before the click, while the box is certainly still alive.
        informativeTexts->append(box->informativeText());
        box->button(button)->click();
    };
}

// Presses a button of the next message box and keeps the format its text
// is shown in.
ModalScript::Action pressKeepingFormat(QMessageBox::StandardButton button, QList<Qt::TextFormat> *formats)
{
    // An unexpected widget is closed without being recorded, so the list of formats comes out
    // short and the comparison fails.
    return [button, formats](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box) {
            widget->close();
            return;
        }
        // The format is what decides whether a name such as "<b>x</b>" is shown as written or
        // rendered as markup.
        formats->append(box->textFormat());
        box->button(button)->click();
    };
}

// The close question exactly as the tests expect it, with the page title passed through isolated()
// first; used to compare whole texts rather than fragments.
QString questionFor(const QString &title)
{
    return QStringLiteral("Do you want to save changes in %1?").arg(isolated(title));
}

} // namespace

// A QtTest object: each private slot is one test, and a slot with a _data twin runs once per row
// that twin adds, reading its columns with QFETCH.
class TestFileOps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Opening: through the dialog, refused and damaged files, files of another kind, names that
    // look like markup and closing while a file is still being read.
    void openThroughDialog();
    void openedFileIsSavedInWrittenForm();
    void openRefused_data();
    void openRefused();
    void openDamagedFile();
    void openFileOfAnotherKind();
    void fileNamesShowAsWritten_data();
    void fileNamesShowAsWritten();
    void closeWhileLoading_data();
    void closeWhileLoading();

    // Saving and exporting: where the bytes go, what stays after a failure, and what a target
    // keeps besides its content.
    void saveAndSaveAs();
    void saveFails_data();
    void saveFails();
    void everyWriterKeepsTheOldFile_data();
    void everyWriterKeepsTheOldFile();
    void writersIntoPipesAndDevices_data();
    void writersIntoPipesAndDevices();
    void exportIntoAPipeClosedEarly();
    void writersKeepWhatTheFileIs_data();
    void writersKeepWhatTheFileIs();
    void saveThroughSymbolicLink();
    void saveAsAddsTheSuffix();
    void saveDialogSuggestsAName_data();
    void saveDialogSuggestsAName();
    void unwritableCharactersReadBackEqual();
    void placeholdersInNamesStayAsTheyAre();
    void openedWithoutTitle_data();
    void openedWithoutTitle();
    void fileChangedSinceRead_data();
    void fileChangedSinceRead();

    // Pages: labels, the close question and its answers, for one page and for the whole window.
    void labelsFollowTheirPages();
    void closePage_data();
    void closePage();
    void closeSavesThePageBeingClosed();
    void closeWindowAsksInPageOrder();
    void closeShowsThePageItAsksAbout();
    void closeWindowWithoutPages();
    void closePagesFullOfCells();
};

// Runs once before any test. The compiled-in resources are registered before a window is built,
// and settings and the application identity are set through the test support helpers.
void TestFileOps::initTestCase()
{
    Q_INIT_RESOURCE(palvenor);
    useThrowawaySettings();
    setApplicationIdentity(QStringLiteral("1.0.0.0"));
    // Closing the main window in a test must not post a quit that a later
    // modal box's event loop would pick up.
    QApplication::setQuitOnLastWindowClosed(false);
}

// Cancelling the open dialog opens nothing; choosing the example opens one clean page with its
// contents, and opening the same path again gives a separate second page.
void TestFileOps::openThroughDialog()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("laptop.xml"));
    QVERIFY(QFile::copy(fixturePath(QStringLiteral("new-laptop.xml")), path));

    MainWindow window;
    {
        ModalScript script;
        // An empty choice stands for a cancelled dialog, so no page may appear.
        script.chooseFile(QString());
        closeStrays(script);
        actionOf(window, "actionOpen")->trigger();
        QCOMPARE(script.answered(), 1);
        QCOMPARE(tabsOf(window)->count(), 0);
    }

    ModalScript script;
    script.chooseFile(path);
    closeStrays(script);
    actionOf(window, "actionOpen")->trigger();
    QCOMPARE(script.answered(), 1);
    // The label is the decision's title from the file, without "*" since nothing was edited.
    QCOMPARE(labelsOf(window), QStringList {QStringLiteral("New laptop")});
    TabElement *decision = window.currentDecision();
    QVERIFY(decision);
    QCOMPARE(decision->fileName(), path);
    QVERIFY(!decision->isChanged());
    QCOMPARE(decision->criteria().size(), 2);
    QCOMPARE(decision->options().size(), 2);
    // These agree with weighted sums of the example's ratings as written out in
    // openedFileIsSavedInWrittenForm: Price weighs 5 and Weight 2, so Model A's 4 and -1 give 5*4
    // + 2*(-1) = 18, and Model B's -2 and 5 give -10 + 10 = 0.
    QCOMPARE(decision->options().at(0)->value(), 18);
    QCOMPARE(decision->options().at(1)->value(), 0);

    // The same file again gives a second page of its own.
    openFile(window, path);
    QCOMPARE(tabsOf(window)->count(), 2);
    TabElement *second = window.currentDecision();
    QVERIFY(second != decision);
    QCOMPARE(second->fileName(), path);
    // Editing the second page marks only its own label, and the first still has two criteria, so
    // the two pages share no decision data.
    addCriterion(second);
    QCOMPARE(labelsOf(window), QStringList({QStringLiteral("New laptop"), QStringLiteral("New laptop*")}));
    QCOMPARE(decision->criteria().size(), 2);
    // The count is still 1: reopening posed no box of its own.
    QCOMPARE(script.answered(), 1);
}

// Reading accepts a byte-order mark, single quotes, attributes in any order and a zero byte with
// more after it; Save must then write the page back as exactly the fixture's bytes.
void TestFileOps::openedFileIsSavedInWrittenForm()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("laptop.xml"));
    // The documented example on one line, behind a byte-order mark, with
    // more after a zero byte that must not be read.
    QByteArray bytes(
            "\xEF\xBB\xBF<DECISION TITLE='New laptop'>"
            "<CRITERIA VALUE='5' TITLE='Price' DESCRIPTION='Below budget'/>"
            "<CRITERIA TITLE='Weight' VALUE='2'/>"
            "<OPTION TITLE='Model A' DESCRIPTIONS='Cheapest;' VALUES='4;-1'/>"
            "<OPTION TITLE='Model B' DESCRIPTION='Seen in a shop' DESCRIPTIONS=';Very light' VALUES='-2;5'/>"
            "</DECISION>");
    // The explicit length of 31 keeps the leading zero byte, at which a plain C string would stop;
    // the criterion after it must never be read.
    bytes += QByteArray("\0<CRITERIA TITLE='after zero'/>", 31);
    QVERIFY(writeBytes(path, bytes));

    MainWindow window;
    openFile(window, path);
    TabElement *decision = window.currentDecision();
    QVERIFY(decision);
    // Two criteria, not three: nothing after the zero byte was taken.
    QCOMPARE(decision->criteria().size(), 2);
    QCOMPARE(decision->fileName(), path);

    ModalScript unexpected;
    closeStrays(unexpected);
    // The page carries the file's name, so Save writes without any dialog; any box would raise the
    // count above zero.
    actionOf(window, "actionSave")->trigger();
    QCOMPARE(unexpected.answered(), 0);
    QCOMPARE(readBytes(path), readBytes(fixturePath(QStringLiteral("new-laptop.xml"))));
}

// Each row says what to place at the path and gives the exact reason expected as the warning's
// informative text.
void TestFileOps::openRefused_data()
{
    QTest::addColumn<QByteArray>("bytes"); // null: see "kind"
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason"); // the informative text of the warning

    const QString name = QStringLiteral("refused.xml");
    // Nothing is created for "missing", so the path does not exist when it is opened.
    QTest::newRow("missing file") << QByteArray() << QStringLiteral("missing") << name
                                  << QStringLiteral("No such file or directory.");
    QTest::newRow("folder") << QByteArray() << QStringLiteral("folder") << name
                            << QStringLiteral("It is not a regular file.");
    QTest::newRow("unreadable file") << QByteArray("<DECISION/>") << QStringLiteral("unreadable") << name
                                     << QStringLiteral("Permission denied.");
    // Neither may hang: a device that never ends, a pipe that nobody writes.
    QTest::newRow("device") << QByteArray() << QStringLiteral("/dev/zero") << QString()
                            << QStringLiteral("It is not a regular file.");
    QTest::newRow("named pipe") << QByteArray() << QStringLiteral("fifo") << name
                                << QStringLiteral("It is not a regular file.");

    // Every empty element counts as one criterion or one option; the rows probe limits of 1000 of
    // each and 40000 ratings, one rating per criterion and option.
    const QByteArray criterion("<CRITERIA/>\n");
    const QByteArray option("<OPTION/>\n");
    QTest::newRow("1001 criteria") << (QByteArray("<DECISION>\n") + criterion.repeated(1001) +
                                       "</DECISION>\n")
                                   << QStringLiteral("bytes") << name
                                   << QStringLiteral("It has more than 1000 criteria.");
    QTest::newRow("1001 options") << (QByteArray("<DECISION>\n") + option.repeated(1001) + "</DECISION>\n")
                                  << QStringLiteral("bytes") << name
                                  << QStringLiteral("It has more than 1000 options.");
    // 201 x 200 = 40200 ratings, over 40000 though each count stays within 1000.
    QTest::newRow("201 x 200 ratings")
            << (QByteArray("<DECISION>\n") + criterion.repeated(201) + option.repeated(200) + "</DECISION>\n")
            << QStringLiteral("bytes") << name << QStringLiteral("It has more than 40000 ratings.");
    // 500 x 500 = 250000 ratings in roughly 500 x 22 bytes, about 11 KB, so the rating limit is
    // hit long before any size limit.
    QTest::newRow("500 x 500 ratings in under 1 MB")
            << (QByteArray("<DECISION>\n") + criterion.repeated(500) + option.repeated(500) + "</DECISION>\n")
            << QStringLiteral("bytes") << name << QStringLiteral("It has more than 40000 ratings.");
    // The spaces bring the total to exactly 8 * 1024 * 1024 + 1 bytes: the header's own length is
    // subtracted from the padding.
    QByteArray large("<DECISION TITLE=\"large\"/>\n");
    large += QByteArray(8 * 1024 * 1024 + 1 - large.size(), ' ');
    // Placeholders in the name stay as they are in the warning.
    QTest::newRow("one byte over 8 MB")
            << large << QStringLiteral("bytes") << QStringLiteral("%1 large %L1.xml")
            << QStringLiteral("It is larger than 8 MB.");
}

// Builds the refused path, opens it beside an edited page and expects one warning with the
// system's reason, while the edited page stays current, changed and untouched.
void TestFileOps::openRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Rows without a name use kind as the path, as for /dev/zero.
    const QString path = name.isEmpty() ? kind : dir.filePath(name);
    if (kind == QLatin1String("fifo")) {
#ifdef Q_OS_UNIX
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
#else
        QSKIP("no named pipes here");
#endif
    } else if (kind == QLatin1String("folder")) {
        // The folder gets the very name the path ends in, so the path names a directory.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("refused.xml")));
    } else if (kind == QLatin1String("unreadable")) {
        if (runningAsRoot())
            QSKIP("root reads every file whatever its permissions");
        QVERIFY(writeBytes(path, bytes));
        // Only the owner's write bit remains, so a reader other than root gets "Permission
        // denied".
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else if (kind == QLatin1String("bytes")) {
        QVERIFY(writeBytes(path, bytes));
    }

    MainWindow window;
    // A changed page is open beforehand so the test can see that a refused open neither replaces
    // nor alters it.
    TabElement *other = addDecision(window, QStringLiteral("Other"));
    addCriterion(other);

    ModalScript script;
    QStringList informative;
    script.then(pressKeeping(QMessageBox::Ok, &informative));
    closeStrays(script);
    openFile(window, path);
    QCOMPARE(script.titles(), QStringList {QStringLiteral("Error")});
    QCOMPARE(script.icons(), QList<QMessageBox::Icon> {QMessageBox::Warning});
    // The main text names the path; the reason travels separately in the informative text.
    QCOMPARE(script.texts().value(0), QStringLiteral("Can not open file ") + path);
    QCOMPARE(informative, QStringList {reason});

    QCOMPARE(labelsOf(window), QStringList {QStringLiteral("Other*")});
    QCOMPARE(window.currentDecision(), other);
    QCOMPARE(other->criteria().size(), 1);
    QVERIFY(other->isChanged());
}

// A file cut off inside an element brings a warning with the path and a line number, keeps what
// was read, and detaches the page from the file so Save cannot overwrite it.
void TestFileOps::openDamagedFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("damaged.xml"));
    const QByteArray example = readBytes(fixturePath(QStringLiteral("new-laptop.xml")));
    const QByteArray damaged = example.left(example.indexOf("<OPTION TITLE=\"Model B\"") + 30);
    QVERIFY(writeBytes(path, damaged));

    MainWindow window;
    {
        ModalScript script;
        script.press(QMessageBox::Ok);
        closeStrays(script);
        openFile(window, path);
        QCOMPARE(script.titles(), QStringList {QStringLiteral("Error")});
        QCOMPARE(script.icons(), QList<QMessageBox::Icon> {QMessageBox::Warning});
        const QString text = script.texts().value(0);
        QVERIFY2(text.contains(path), qPrintable(text));
        // Only the line is fixed; the column depends on where the reader stopped.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("line 6, column \\d+"))), qPrintable(text));
    }

    // What could be read is kept, but not tied to the damaged file.
    TabElement *decision = window.currentDecision();
    QVERIFY(decision);
    QCOMPARE(labelsOf(window), QStringList {QStringLiteral("New laptop")});
    QCOMPARE(decision->criteria().size(), 2);
    QCOMPARE(decision->options().size(), 1);
    QVERIFY(!decision->isChanged());
    // An empty file name is what makes the next Save ask for a file.
    QCOMPARE(decision->fileName(), QString());

    ModalScript save;
    // The dialog is cancelled, so the damaged file must keep exactly its bytes.
    save.chooseFile(QString());
    closeStrays(save);
    actionOf(window, "actionSave")->trigger();
    QCOMPARE(save.titles(), QStringList {QStringLiteral("Save file")});
    QCOMPARE(readBytes(path), damaged);
}

// Well-formed XML in which no element of a decision occurs is no decision
// file: it opens as an empty page, but "Save" must not put a decision in its
// place.
void TestFileOps::openFileOfAnotherKind()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("bild.xml"));
    // Well-formed XML with no decision element at all.
    const QByteArray picture("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">\n"
                             "  <title>Bild</title>\n"
                             "  <circle cx=\"32\" cy=\"32\" r=\"30\" fill=\"#4a7\"/>\n"
                             "</svg>\n");
    QVERIFY(writeBytes(path, picture));

    MainWindow window;
    {
        ModalScript script;
        script.press(QMessageBox::Ok);
        closeStrays(script);
        openFile(window, path);
        QCOMPARE(script.titles(), QStringList {QStringLiteral("Error")});
        QCOMPARE(script.icons(), QList<QMessageBox::Icon> {QMessageBox::Warning});
        QCOMPARE(
                script.texts(),
                QStringList {QStringLiteral("The file %1 is not a decision file. An empty decision is shown; "
                                            "save it under a new name.")
                                     .arg(path)});
    }
    TabElement *decision = window.currentDecision();
    QVERIFY(decision);
    // With no title from the file, the label falls back to the file's base name.
    QCOMPARE(labelsOf(window), QStringList {QStringLiteral("bild")});
    QVERIFY(decision->criteria().isEmpty());
    QVERIFY(decision->options().isEmpty());
    QVERIFY(!decision->isChanged());
    QCOMPARE(decision->fileName(), QString());

    // "Save" asks for a name; the picture stays as it was.
    ModalScript save;
    save.chooseFile(QString());
    closeStrays(save);
    actionOf(window, "actionSave")->trigger();
    QCOMPARE(save.titles(), QStringList {QStringLiteral("Save file")});
    QCOMPARE(readBytes(path), picture);
}

// Three routes to a box that names the file: a damaged file, a file of another kind, and the
// overwrite question after another writer changed the file.
void TestFileOps::fileNamesShowAsWritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("changedAfterOpening");

    QTest::newRow("damaged") << QByteArray("<DECISION TITLE=\"x\"><CRITERIA") << false;
    QTest::newRow("not a decision") << QByteArray("<b>x</b>\n") << false;
    // Opened cleanly, then rewritten behind the page's back and edited, so saving asks before
    // overwriting.
    QTest::newRow("changed since it was opened")
            << readBytes(fixturePath(QStringLiteral("new-laptop.xml"))) << true;
}

// A file name that looks like markup is shown as it is in every box that
// names it, never as bold text.
void TestFileOps::fileNamesShowAsWritten()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, changedAfterOpening);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder "<b>x<" holding "b>.xml": the path ends in "<b>x</b>.xml".
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("<b>x<")));
    // The name joins a folder and a file into one markup-like path.
    const QString path = dir.filePath(QStringLiteral("<b>x</b>.xml"));
    QVERIFY(writeBytes(path, bytes));

    MainWindow window;
    QList<Qt::TextFormat> formats;
    ModalScript script;
    if (changedAfterOpening) {
        // The answer No to the overwrite question makes save return false and leaves the file
        // alone.
        QVERIFY(openFile(window, path));
        QVERIFY(writeBytes(path, "<DECISION TITLE=\"Edited elsewhere\"/>\n"));
        addCriterion(window.currentDecision());
        script.then(pressKeepingFormat(QMessageBox::No, &formats));
        closeStrays(script);
        QVERIFY(!callBool(window, "save"));
    } else {
        script.then(pressKeepingFormat(QMessageBox::Ok, &formats));
        closeStrays(script);
        openFile(window, path);
    }
    QCOMPARE(script.texts().size(), 1);
    QVERIFY2(script.texts().at(0).contains(path), qPrintable(script.texts().at(0)));
    // The text holds markup-like characters, so Qt::AutoText would render it; only an explicit
    // Qt::PlainText shows the name as written.
    QVERIFY(Qt::mightBeRichText(script.texts().at(0)));
    QCOMPARE(formats, QList<Qt::TextFormat> {Qt::PlainText});
}

// Follows one page through Save without and with a file name, a cancelled Save as and a completed
// one, counting the saved signal at each step.
void TestFileOps::saveAndSaveAs()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));

    MainWindow window;
    {
        ModalScript unexpected;
        closeStrays(unexpected);
        // With no page at all both slots return false and show nothing.
        QVERIFY(!callBool(window, "save"));
        QVERIFY(!callBool(window, "saveToNewFile"));
        QCOMPARE(unexpected.answered(), 0);
    }

    TabElement *decision = addDecision(window, QStringLiteral("Budget"));
    addCriterion(decision);
    QCOMPARE(labelsOf(window), QStringList {QStringLiteral("Budget*")});
    // Only a file written announces a save.
    QSignalSpy saved(decision, &TabElement::saved);

    {
        // Never saved: "Save" asks for the file.
        ModalScript script;
        script.chooseFile(first);
        closeStrays(script);
        actionOf(window, "actionSave")->trigger();
        QCOMPARE(script.titles(), QStringList {QStringLiteral("Save file")});
        QCOMPARE(decision->fileName(), first);
        QCOMPARE(labelsOf(window), QStringList {QStringLiteral("Budget")});
        QVERIFY(!decision->isChanged());
        // New criteria come out numbered, "Criateria 1" then 2 and 3, so the bytes in each file
        // show which edits it holds.
        QVERIFY(readBytes(first).contains("TITLE=\"Criateria 1\""));
        QCOMPARE(saved.count(), 1);
    }
    {
        // With a file name: straight to that file.
        addCriterion(decision);
        ModalScript unexpected;
        closeStrays(unexpected);
        actionOf(window, "actionSave")->trigger();
        QCOMPARE(unexpected.answered(), 0);
        QCOMPARE(labelsOf(window), QStringList {QStringLiteral("Budget")});
        QVERIFY(readBytes(first).contains("TITLE=\"Criateria 2\""));
        QCOMPARE(saved.count(), 2);
    }
    // A snapshot before the third edit, to prove the cancelled Save as and the later Save as leave
    // first.xml alone.
    const QByteArray firstBytes = readBytes(first);
    addCriterion(decision);
    {
        // "Save as..." always asks; cancelled, nothing changes.
        ModalScript script;
        script.chooseFile(QString());
        closeStrays(script);
        actionOf(window, "actionSave_as")->trigger();
        QCOMPARE(script.titles(), QStringList {QStringLiteral("Save file")});
        QCOMPARE(decision->fileName(), first);
        QCOMPARE(labelsOf(window), QStringList {QStringLiteral("Budget*")});
        // The cancelled dialog wrote nothing anywhere, so saved stays at 2.
        QCOMPARE(readBytes(first), firstBytes);
        QVERIFY(!QFileInfo::exists(second));
        QCOMPARE(saved.count(), 2);
    }
    {
        ModalScript script;
        script.chooseFile(second);
        closeStrays(script);
        actionOf(window, "actionSave_as")->trigger();
        QCOMPARE(script.titles(), QStringList {QStringLiteral("Save file")});
        // Save as moves the page to the new file and clears its "*".
        QCOMPARE(decision->fileName(), second);
        QCOMPARE(labelsOf(window), QStringList {QStringLiteral("Budget")});
        QCOMPARE(readBytes(first), firstBytes);
        QVERIFY(readBytes(second).contains("TITLE=\"Criateria 3\""));
        QCOMPARE(saved.count(), 3);
    }
}

// Each row names a fault, whether the save goes through the dialog or straight to the page's own
// file, whether the decision is small enough to stay in the write buffer, and the reason when it
// is known for sure.
void TestFileOps::saveFails_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("throughDialog"); // else the target is the decision's file already
    QTest::addColumn<bool>("small"); // a decision small enough to stay in the write buffer
    QTest::addColumn<QString>("reason"); // the informative text, when it is known for sure

    // An empty reason means only that some informative text is present is checked.
    QTest::newRow("read-only file") << QStringLiteral("read-only file") << true << false << QString();
    // The save dialog offers neither of these; a decision's own file can
    // still turn into them, when its folder was removed or the file was
    // replaced by a folder.
    QTest::newRow("folder does not exist") << QStringLiteral("missing folder") << false << false << QString();
    QTest::newRow("target is a folder") << QStringLiteral("folder") << false << false << QString();
    QTest::newRow("disk fills up") << QStringLiteral("disk full") << true << false
                                   << QStringLiteral("No space left on device.");
    // Errors that show only once the buffer is written out.
    QTest::newRow("small decision, full disk")
            << QStringLiteral("disk full") << false << true << QStringLiteral("No space left on device.");
    QTest::newRow("small decision, file-size limit")
            << QStringLiteral("size limit") << false << true << QStringLiteral("File too large.");
    // A file that "Open..." would refuse is not written at all.
    QTest::newRow("larger than a decision may be")
            << QStringLiteral("too large") << false << false << QStringLiteral("It is larger than 8 MB.");
}

// Sets up one fault, makes the page changed, saves once and expects a failed save with one
// warning, a page still changed and tied to its old file, and a target folder exactly as before.
void TestFileOps::saveFails()
{
    QFETCH(QString, fault);
    QFETCH(bool, throughDialog);
    QFETCH(bool, small);
    QFETCH(QString, reason);

    // Declared in this order so that the folder outlives the mount and the
    // attribute, which are undone when the test ends.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SmallDisk disk;
    Unwritable unwritable;
    FileSizeLimit sizeLimit;

    // good is a file the page is first saved to on the dialog route; the failed save must not
    // touch it.
    const QString good = dir.filePath(QStringLiteral("good.xml"));
    const QByteArray oldBytes("<?xml version=\"1.0\"?>\n<DECISION TITLE=\"old\"/>\n");
    QString folder = dir.filePath(QStringLiteral("target"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("target")));
    QString target = folder + QStringLiteral("/decision.xml");
    QString unwritablePath;

    if (fault == QLatin1String("read-only folder")) {
        QVERIFY(writeBytes(target, oldBytes));
        unwritablePath = folder;
    } else if (fault == QLatin1String("read-only file")) {
        QVERIFY(writeBytes(target, oldBytes));
        unwritablePath = target;
    } else if (fault == QLatin1String("missing folder")) {
        // The folder is switched to one never created, so the target's whole directory is missing.
        folder = dir.filePath(QStringLiteral("missing"));
        target = folder + QStringLiteral("/decision.xml");
    } else if (fault == QLatin1String("folder")) {
        // The target is the folder itself, with a file inside whose bytes are checked afterwards.
        target = folder;
        QVERIFY(writeBytes(folder + QStringLiteral("/inside.txt"), oldBytes));
    } else if (fault == QLatin1String("disk full")) {
        // The tmpfs is mounted first and the old file written after, so it lands on the small disk
        // and counts against its 64 KiB.
        if (!disk.mount(folder, QStringLiteral("64k")))
            QSKIP("needs root and tmpfs to fill a small disk");
        QVERIFY(writeBytes(target, oldBytes));
        // Leave less room than the new text needs, or none at all.
        const qint64 room = QStorageInfo(folder).bytesAvailable();
        QVERIFY(room > 8192);
        QVERIFY(writeBytes(folder + QStringLiteral("/filler"),
                           QByteArray(int(small ? room : room - 8192), 'f')));
    } else if (fault == QLatin1String("size limit") || fault == QLatin1String("too large")) {
        // Both start from an ordinary old file; the fault comes later, from the lowered limit or
        // from the content's size.
        QVERIFY(writeBytes(target, oldBytes));
    }

    MainWindow window;
    TabElement *decision = addDecision(window, QStringLiteral("Budget"));
    addCriterion(decision);
    // The file name the page must still have after the failure.
    const QString before = throughDialog ? good : target;
    if (throughDialog) {
        QVERIFY(saveToFile(window, good));
    } else {
        // Without the dialog the page is bound straight to target, as if it had been saved there
        // before.
        decision->setFileName(target);
    }
    const QByteArray goodBytes = readBytes(good);
    // The option makes the page changed again after the save to good.
    addOption(decision);
    // Text far larger than the room left on the small disk.
    if (!small)
        decision->criteria().first()->setDescription(QString(30000, QLatin1Char('x')));
    // Rating descriptions have no length limit of their own.
    if (fault == QLatin1String("too large"))
        decision->options().first()->ratings().first()->setDescription(
                QString(int(DecisionFile::MaxFileSize), QLatin1Char('x')));
    QVERIFY(decision->isChanged());

    // Listed before the save so that any temporary file left beside the target afterwards is
    // noticed.
    const QStringList entriesBefore =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Write access is removed only now, after every file the test needed in the folder was
    // written.
    if (!unwritablePath.isEmpty() && !unwritable.apply(unwritablePath))
        QSKIP("this system cannot take write access away");
    bool result = true;
    ModalScript script;
    QStringList expectedTitles;
    if (throughDialog) {
        expectedTitles << QStringLiteral("Save file");
        // An existing target brings the overwrite confirmation, which carries the same "Save file"
        // title, so a second title is expected.
        if (QFileInfo::exists(target)) {
            script.chooseFile(target);
            script.press(QMessageBox::Yes);
            expectedTitles << QStringLiteral("Save file");
        } else {
            script.chooseFile(target);
        }
    }
    QStringList informative;
    script.then(pressKeeping(QMessageBox::Ok, &informative));
    expectedTitles << QStringLiteral("Error");
    closeStrays(script);
    // Not a byte more than the few that the buffer would let through.
    if (fault == QLatin1String("size limit") && !sizeLimit.apply(16))
        QSKIP("this system has no file-size limit");
    QSignalSpy saved(decision, &TabElement::saved);
    result = callBool(window, throughDialog ? "saveToNewFile" : "save");

    // The save reported failure, announced no save and ended in one Warning naming the target.
    QVERIFY(!result);
    QCOMPARE(saved.count(), 0);
    QCOMPARE(script.titles(), expectedTitles);
    QCOMPARE(script.icons().last(), QMessageBox::Warning);
    QCOMPARE(script.texts().last(), QStringLiteral("Can not save to file %1").arg(target));
    // The system's reason comes with it.
    QCOMPARE(informative.size(), 1);
    if (reason.isEmpty())
        QVERIFY(!informative.first().isEmpty());
    else
        QCOMPARE(informative.first(), reason);

    // The decision is still unsaved and still belongs to its old file.
    QVERIFY(decision->isChanged());
    QCOMPARE(labelsOf(window), QStringList {QStringLiteral("Budget*")});
    QCOMPARE(decision->fileName(), before);
    QCOMPARE(readBytes(good), goodBytes);

    // Whatever stood at the target is as it was, with nothing left beside it.
    if (fault == QLatin1String("missing folder")) {
        QVERIFY(!QFileInfo::exists(folder));
    } else if (fault == QLatin1String("folder")) {
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(readBytes(folder + QStringLiteral("/inside.txt")), oldBytes);
    } else {
        QCOMPARE(readBytes(target), oldBytes);
    }
    // The same names as before the save: no temporary or partial file left behind.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entriesBefore);
}

#ifdef PALVENOR_WRITER_CHILD
namespace {

// The outcome of one writer child run; finished stays false when it had to be killed or did not
// exit normally, and status stays -1 then.
struct ChildRun
{
    bool finished = false;
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs writerchild; while it runs, reads what arrives at the pipe fd (if any).
ChildRun runWriterChild(const QStringList &arguments, int pipeFd = -1, QByteArray *received = nullptr)
{
    // The child is started with the given arguments; its standard output and error are collected
    // after it ends.
    QProcess child;
    child.start(QStringLiteral(PALVENOR_WRITER_CHILD), arguments);
    // Reads until the non-blocking pipe is empty or has no writer left; both make read return 0 or
    // less and end the loop. Without this, output larger than the pipe buffer would block the
    // child forever.
    auto drain = [&] {
        char chunk[64 * 1024];
        ssize_t count = 0;
        while (pipeFd >= 0 && (count = ::read(pipeFd, chunk, sizeof chunk)) > 0)
            received->append(chunk, int(count));
    };
    QElapsedTimer clock;
    clock.start();
    // Polls every 20 ms for up to 60 seconds, draining the pipe between polls so it never fills.
    while (child.state() != QProcess::NotRunning && clock.elapsed() < 60000) {
        child.waitForFinished(20);
        drain();
    }
    // A last drain takes what was written just before the child exited.
    drain();
    ChildRun run;
    // Still running after a minute: killed, and the default result with finished false is
    // returned.
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished();
        return run;
    }
    run.finished = child.exitStatus() == QProcess::NormalExit;
    run.status = child.exitCode();
    run.out = child.readAllStandardOutput();
    run.err = child.readAllStandardError();
    return run;
}

// The writers by name: "decision" and "recovery" (files the window keeps),
// "window csv" and "window pdf" (its exports), "report FORMAT" (the tool).
const QStringList allWriters {
        QStringLiteral("decision"),   QStringLiteral("recovery"),    QStringLiteral("window csv"),
        QStringLiteral("window pdf"), QStringLiteral("report text"), QStringLiteral("report json"),
        QStringLiteral("report csv"), QStringLiteral("report html"), QStringLiteral("report pdf")};

// The arguments that make writerchild write to target through writer.
QStringList writerArguments(const QString &writer, const QString &target)
{
    // The last word names the format: "report csv" gives "csv", and a one-word writer such as
    // "decision" gives itself.
    const QString kind = writer.section(QLatin1Char(' '), -1);
    // The report tool gets its path, the format, the shared example and the output path; the
    // window's writers get only their kind and the target, so "window csv" becomes {"csv",
    // target}.
    if (writer.startsWith(QLatin1String("report ")))
        return {QStringLiteral("report"), target, QStringLiteral(PALVENOR_REPORT),
                QStringLiteral("-f"),     kind,   QStringLiteral(PALVENOR_TEST_DATA "/new-laptop.xml"),
                QStringLiteral("-o"),     target};
    return {kind, target};
}

} // namespace
#endif

// Crosses both faults with all nine writers and adds hard-linked targets for two of them: 2 x (9 +
// 2) = 22 rows.
void TestFileOps::everyWriterKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reason");
    // A second name for the same file forces a write in place, where nothing may be replaced.
    QTest::addColumn<bool>("linked"); // a second name: written in place

    const QList<QPair<QString, QString>> faults {
            {QStringLiteral("size-limit"), QStringLiteral("File too large")},
            {QStringLiteral("disk-full"), QStringLiteral("No space left on device")}};
    for (const auto &fault : faults) {
        for (const QString &writer : allWriters)
            QTest::newRow(qPrintable(fault.first + QLatin1String(", ") + writer))
                    << fault.first << writer << fault.second << false;
        for (const QString &writer : {QStringLiteral("decision"), QStringLiteral("report csv")})
            QTest::newRow(
                    qPrintable(fault.first + QLatin1String(", ") + writer + QLatin1String(", hard link")))
                    << fault.first << writer << fault.second << true;
    }
}

// Outputs far smaller than a write buffer, so that a failure shows only when
// the buffer is written out.
void TestFileOps::everyWriterKeepsTheOldFile()
{
#ifndef PALVENOR_WRITER_CHILD
    QSKIP("needs the writer child process");
#else
    QFETCH(QString, fault);
    QFETCH(QString, writer);
    QFETCH(QString, reason);
    QFETCH(bool, linked);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SmallDisk disk;
    const QString folder = dir.filePath(QStringLiteral("target"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("target")));
    // 256 KiB here; without root and tmpfs the disk-full rows are skipped.
    if (fault == QLatin1String("disk-full") && !disk.mount(folder, QStringLiteral("256k")))
        QSKIP("needs root and tmpfs to fill a small disk");

    const QByteArray oldBytes("<?xml version=\"1.0\"?>\n<DECISION TITLE=\"old\"/>\n");
    // The fault word leads, then the writer's own arguments.
    QStringList arguments {fault};
    const bool recovery = writer == QLatin1String("recovery");
    QString target = folder + QStringLiteral("/old.out");
    // The recovery writer takes a folder as its target and is seeded from first.xml, whose bytes
    // and title the kept copy must still hold.
    if (recovery) {
        target = folder;
        const QString first = dir.filePath(QStringLiteral("first.xml"));
        QVERIFY(writeBytes(first, oldBytes));
        arguments << QStringLiteral("recovery") << folder << first;
    } else {
        QVERIFY(writeBytes(target, oldBytes));
        // After a failed write in place, both names must still show the old bytes.
        if (linked)
            QCOMPARE(::link(QFile::encodeName(target).constData(),
                            QFile::encodeName(folder + QStringLiteral("/other.out")).constData()),
                     0);
        arguments << writerArguments(writer, target);
    }

    const ChildRun run = runWriterChild(arguments);
    QVERIFY2(run.finished, run.err.constData());
    // The system's reason, such as "File too large", must reach standard error.
    QVERIFY2(run.err.contains(reason.toUtf8()), run.err.constData());
    if (recovery) {
        // The store logs its failures; the copy it kept is the old one, whole.
        const QStringList instances = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(instances.size(), 1);
        // The kept copy lives under the one instance folder, named by its number 1.
        const QString base = QDir(folder).filePath(instances.first() + QStringLiteral("/1"));
        RecoveryCopy copy;
        QString why;
        QVERIFY2(RecoveryCopy::read(base, &copy, &why), qPrintable(why));
        QCOMPARE(copy.text.toUtf8(), oldBytes);
        QCOMPARE(copy.title, QStringLiteral("old"));
        QCOMPARE(QDir(folder + QLatin1Char('/') + instances.first()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList {QStringLiteral("1.json"), QStringLiteral("1.xml")}));
    } else {
        // Exit code 1 is the writers' failure status throughout these tests.
        QCOMPARE(run.status, 1);
        QCOMPARE(readBytes(target), oldBytes);
        // Nothing half-written is left beside it.
        QStringList expected {QStringLiteral("old.out")};
        if (linked) {
            expected << QStringLiteral("other.out");
            QCOMPARE(readBytes(folder + QStringLiteral("/other.out")), oldBytes);
        }
        // A disk-full run leaves a file named filler in the folder; the listing is sorted by name,
        // so it comes before old.out.
        if (fault == QLatin1String("disk-full"))
            expected.prepend(QStringLiteral("filler"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), expected);
    }
#endif
}

// Every writer goes into a named pipe and into /dev/null; start is the prefix its output must
// begin with, and empty marks the decision writer, which must refuse.
void TestFileOps::writersIntoPipesAndDevices_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("target"); // "pipe" or a device (root writes to a copy of its node)
    QTest::addColumn<QByteArray>("start"); // of the bytes written; empty when it is refused

    const QList<QPair<QString, QByteArray>> writers {
            {QStringLiteral("decision"), QByteArray()},
            {QStringLiteral("window csv"), QByteArray("\xEF\xBB\xBF,Importance")},
            {QStringLiteral("window pdf"), QByteArray("%PDF-")},
            {QStringLiteral("report text"), QByteArray("Decision: New laptop\n")},
            {QStringLiteral("report json"), QByteArray("{")},
            {QStringLiteral("report csv"), QByteArray("\xEF\xBB\xBF,Importance")},
            {QStringLiteral("report html"), QByteArray("<!DOCTYPE")},
            {QStringLiteral("report pdf"), QByteArray("%PDF-")}};
    // Two targets for each of the eight writers give 16 rows.
    for (const auto &writer : writers) {
        for (const QString &target : {QStringLiteral("pipe"), QStringLiteral("/dev/null")})
            QTest::newRow(qPrintable(writer.first + QLatin1String(" into ") + target))
                    << writer.first << target << writer.second;
    }
}

// A pipe or a device is written into, never replaced; a decision file is
// never anything but a regular file.
void TestFileOps::writersIntoPipesAndDevices()
{
#ifndef PALVENOR_WRITER_CHILD
    QSKIP("needs the writer child process");
#else
    QFETCH(QString, writer);
    QFETCH(QString, target);
    QFETCH(QByteArray, start);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const bool pipe = target == QLatin1String("pipe");
    // What the temporary folder must hold afterwards: the pipe, or root's node, and nothing beside
    // it.
    QStringList entries;
    if (pipe) {
        target = dir.filePath(QStringLiteral("pipe.fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        entries << QStringLiteral("pipe.fifo");
    } else if (runningAsRoot()) {
        // A writer that renames over its target would replace the system's
        // own /dev/null for everyone: root gets a private node of the same
        // device.
        struct stat device;
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &device), 0);
        target = dir.filePath(QStringLiteral("null"));
        // The node has the same device numbers as /dev/null but sits in the temporary folder,
        // where a replaced node would be noticed; the trial open checks that the file system
        // permits device nodes.
        if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, device.st_rdev) != 0 ||
            !QFile(target).open(QIODevice::WriteOnly))
            QSKIP("cannot make a device node here");
        entries << QStringLiteral("null");
    }
    // Recorded before the run, to compare type, inode and device afterwards.
    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &before), 0);
    // Opened before the writer starts, so that the window's writers, which
    // do not wait for a reader, find one.
    const int fd =
            pipe ? ::open(QFile::encodeName(target).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    QVERIFY(!pipe || fd >= 0);
    QByteArray received;
    // The leading "none" asks the child for no special setup; the read end is drained while it
    // runs.
    const ChildRun run = runWriterChild(
            QStringList {QStringLiteral("none")} + writerArguments(writer, target), fd, &received);
    if (fd >= 0)
        ::close(fd);

    QVERIFY2(run.finished, run.err.constData());
    // Refused: exit 1 with the reason on standard error and not one byte through the pipe.
    if (start.isEmpty()) {
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("it is not a regular file"), run.err.constData());
        QVERIFY(received.isEmpty());
    } else {
        QVERIFY2(run.status == 0, run.err.constData());
        if (pipe) {
            // Only the start is checked, since the rest of the output varies with the writer.
            QVERIFY2(received.startsWith(start), received.left(40).constData());
            // The window's writers tell how much they wrote.
            if (!run.out.isEmpty())
                QCOMPARE(QByteArray::number(received.size()), run.out.trimmed());
        }
    }
    // Still what it was: the same kind of file, the same device.
    struct stat after;
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &after), 0);
    // Same file type, inode and device number: the target was written through, not renamed over or
    // recreated.
    QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_rdev, before.st_rdev);
    QCOMPARE(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            entries);
#endif
}

// A reader that goes away in the middle fails the export with a reason; it
// does not end the program with every unsaved decision in it.
void TestFileOps::exportIntoAPipeClosedEarly()
{
#ifndef PALVENOR_WRITER_CHILD
    QSKIP("needs the writer child process");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("pipe.fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    // The read end is opened non-blocking before the child starts, so the child's open for writing
    // finds a reader and the test's reads never hang.
    const int fd = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(fd >= 0);

    QProcess child;
    // The "large" writer produces far more than the pipe can hold.
    child.start(QStringLiteral(PALVENOR_WRITER_CHILD),
                {QStringLiteral("none"), QStringLiteral("large"), target});
    // Far more than the pipe holds: once the first byte arrives the writer
    // is stuck in the middle, and the reader leaves.
    char byte = 0;
    QElapsedTimer clock;
    clock.start();
    // Waits up to 30 seconds for the first byte, or stops once the child has exited.
    while (::read(fd, &byte, 1) != 1 && clock.elapsed() < 30000 && child.state() != QProcess::NotRunning)
        QTest::qWait(5);
    ::close(fd);
    // The output starts with 'x'; the initial zero means no byte ever arrived.
    QCOMPARE(byte, 'x');
    QVERIFY(child.waitForFinished(30000));
    const QByteArray err = child.readAllStandardError();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    QVERIFY2(err.contains("Broken pipe"), err.constData());
#endif
}

#ifdef PALVENOR_WRITER_CHILD
namespace {

// What a file is besides its content.
struct FileState
{
    uid_t owner = 0;
    gid_t group = 0;
    // Includes the file type bits and the set-group-id bit.
    mode_t mode = 0;
    // Tells a file written in place from one replaced by a new file.
    ino_t inode = 0;
    nlink_t links = 0;
    QMap<QByteArray, QByteArray> attributes; // the access control list among them
};

// Uses lstat and the l-variants of the attribute calls, so a symbolic link is described itself,
// not what it points at. Returns false for a missing file or an unreadable attribute; a file
// system without attribute support counts as having none.
bool stateOf(const QString &path, FileState *state)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::lstat(name.constData(), &status) != 0)
        return false;
    state->owner = status.st_uid;
    state->group = status.st_gid;
    state->mode = status.st_mode;
    state->inode = status.st_ino;
    state->links = status.st_nlink;
    state->attributes.clear();
    // A name list longer than 4096 bytes makes llistxattr fail with a different error, so stateOf
    // returns false.
    char names[4096];
    const ssize_t size = ::llistxattr(name.constData(), names, sizeof names);
    if (size < 0)
        return errno == ENOTSUP;
    // The list is zero-separated with a zero after the last name, so the split gives an empty
    // final piece, which is skipped.
    for (const QByteArray &attribute : QByteArray(names, int(size)).split('\0')) {
        if (attribute.isEmpty())
            continue;
        char value[4096];
        const ssize_t length = ::lgetxattr(name.constData(), attribute.constData(), value, sizeof value);
        if (length < 0)
            return false;
        state->attributes.insert(attribute, QByteArray(value, int(length)));
    }
    return true;
}

// Flattens a state into one string so QCOMPARE prints every difference at once; the mode is in
// octal, so a regular file with 02640 prints as 102640, and attribute values are in hex.
QString describe(const FileState &state)
{
    QStringList attributes;
    for (auto it = state.attributes.cbegin(); it != state.attributes.cend(); ++it)
        attributes << QString::fromLatin1(it.key() + '=' + it.value().toHex());
    return QStringLiteral("%1:%2 mode %3 inode %4 links %5 %6")
            .arg(state.owner)
            .arg(state.group)
            .arg(state.mode, 0, 8)
            .arg(state.inode)
            .arg(state.links)
            .arg(attributes.join(QLatin1Char(' ')));
}

} // namespace
#endif

// Seven kinds of target crossed with three writers give 21 rows.
void TestFileOps::writersKeepWhatTheFileIs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("writer");

    // The owner and group of another user's file, its set-group-id bit and
    // an extended attribute, written by root.
    const QStringList kinds {QStringLiteral("owner, set-group-id and attribute"),
                             QStringLiteral("access control list"), QStringLiteral("hard link"),
                             // Written by a user who may write the file but
                             // not give a new file its owner.
                             QStringLiteral("another user's file"),
                             // A user's own file in a folder that takes no new
                             // files, and root's in an immutable one.
                             QStringLiteral("read-only folder"), QStringLiteral("immutable folder"),
                             QStringLiteral("loop of links")};
    for (const QString &kind : kinds) {
        for (const QString &writer :
             {QStringLiteral("decision"), QStringLiteral("window csv"), QStringLiteral("report csv")})
            QTest::newRow(qPrintable(kind + QLatin1String(", ") + writer)) << kind << writer;
    }
}

// Saving or exporting over a file changes its content and nothing else
// about it: not its owner, mode, access control list or attributes, not
// its other names.
void TestFileOps::writersKeepWhatTheFileIs()
{
#ifndef PALVENOR_WRITER_CHILD
    QSKIP("needs the writer child process");
#else
    QFETCH(QString, kind);
    QFETCH(QString, writer);
    // Every kind needs root, either to set owners and attributes or to run the child as another
    // user.
    if (!runningAsRoot())
        QSKIP("needs root to make files of other users");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Declared after dir, so it is destroyed first and the attribute is cleared before the
    // temporary folder is removed.
    Unwritable immutable;
    // Other users reach the folder.
    QVERIFY(QFile::setPermissions(
            dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther | QFileDevice::ReadOther));
    const QString folder = dir.filePath(QStringLiteral("target"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("target")));
    const QString target = folder + QStringLiteral("/decision.out");
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray oldBytes("<?xml version=\"1.0\"?>\n<DECISION TITLE=\"old\"/>\n");
    // "none" leaves the child's user as it is; two kinds below replace it with a user=uid:gid
    // word.
    QString user = QStringLiteral("none");
    QStringList entries {QStringLiteral("decision.out")};

    if (kind == QLatin1String("loop of links")) {
        // Two relative links that point at each other, so resolving either never ends.
        QVERIFY(QFile::link(QStringLiteral("other.out"), target));
        QVERIFY(QFile::link(QStringLiteral("decision.out"), folder + QStringLiteral("/other.out")));
        entries << QStringLiteral("other.out");
    } else {
        QVERIFY(writeBytes(target, oldBytes));
    }
    if (kind == QLatin1String("owner, set-group-id and attribute")) {
        // Another owner, set-group-id with mode 02640, and a user attribute: a new file made by
        // root would have none of these unless they were copied over.
        QCOMPARE(::chown(targetName.constData(), 1000, 1000), 0);
        QCOMPARE(::chmod(targetName.constData(), 02640), 0);
        if (::setxattr(targetName.constData(), "user.tag", "kept", 4, 0) != 0)
            QSKIP("this file system keeps no extended attributes");
    } else if (kind == QLatin1String("access control list")) {
        // user::rw- user:1000:rw- group::r-- mask::rw- other::r--, as the
        // system stores it.
        const QByteArray acl = QByteArray::fromHex("02000000"
                                                   "01000600ffffffff"
                                                   "02000600e8030000"
                                                   "04000400ffffffff"
                                                   "10000600ffffffff"
                                                   "20000400ffffffff");
        // Set as the raw attribute, so stateOf compares it like any other attribute.
        if (::setxattr(targetName.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()),
                       0) != 0)
            QSKIP("this file system keeps no access control lists");
    } else if (kind == QLatin1String("hard link")) {
        QVERIFY(::link(targetName.constData(),
                       QFile::encodeName(folder + QStringLiteral("/other.out")).constData()) == 0);
        // The link's name is expected beside the target afterwards.
        entries << QStringLiteral("other.out");
    } else if (kind == QLatin1String("another user's file")) {
        // A folder shared with others, who may replace what is in it.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        QCOMPARE(::chown(targetName.constData(), 1000, 1000), 0);
        QCOMPARE(::chmod(targetName.constData(), 0664), 0);
        // The child runs as a different user than the file's owner, with the file's group.
        user = QStringLiteral("user=1001:1000");
    } else if (kind == QLatin1String("read-only folder")) {
        // The folder takes no new entries, so a writer that makes a new file and renames it over
        // the target cannot succeed; the file belongs to the user the child runs as.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        QCOMPARE(::chown(targetName.constData(), 1001, 1001), 0);
        user = QStringLiteral("user=1001:1001");
    } else if (kind == QLatin1String("immutable folder")) {
        // Root ignores the folder's permissions, so the immutable attribute is used instead.
        if (!immutable.apply(folder))
            QSKIP("this system cannot make a folder immutable");
    }
    FileState before;
    QVERIFY(stateOf(target, &before));

    const ChildRun run = runWriterChild(QStringList {user} + writerArguments(writer, target));
    QVERIFY2(run.finished, run.err.constData());
    // The same names afterwards: no temporary file left, no link turned into a regular file.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             entries);
    if (kind == QLatin1String("loop of links")) {
        // Refused with the system's reason; the links stay links.
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("Too many levels of symbolic links"), run.err.constData());
        QVERIFY(QFileInfo(target).isSymLink());
        QVERIFY(QFileInfo(folder + QStringLiteral("/other.out")).isSymLink());
        return;
    }
    QVERIFY2(run.status == 0, run.err.constData());
    const QByteArray written = readBytes(target);
    QVERIFY(written != oldBytes);
    // The decision writer writes the title "new", the CSV writers a header containing
    // "Importance".
    QVERIFY(written.contains(writer == QLatin1String("decision") ? QByteArray("TITLE=\"new\"")
                                                                 : QByteArray("Importance")));
    FileState after;
    QVERIFY(stateOf(target, &after));
    // Replaced or written in place, it is the same file but for its
    // content; a file with other names, or that its writer may not make
    // anew, stays the very same file.
    if (kind == QLatin1String("owner, set-group-id and attribute") ||
        kind == QLatin1String("access control list"))
        after.inode = before.inode;
    QCOMPARE(describe(after), describe(before));
    // The second name shows the new content too, which only a write in place gives.
    if (kind == QLatin1String("hard link"))
        QCOMPARE(readBytes(folder + QStringLiteral("/other.out")), written);
#endif
}

// Save as onto a relative symbolic link writes the file it points at and leaves the link as a
// link.
void TestFileOps::saveThroughSymbolicLink()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("links")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("files")));
    const QString real = dir.filePath(QStringLiteral("files/real.xml"));
    const QString link = dir.filePath(QStringLiteral("links/decision.xml"));
    QVERIFY(writeBytes(real, "<DECISION TITLE=\"old\"/>\n"));
    // A relative link, as people make them.
    if (!QFile::link(QStringLiteral("../files/real.xml"), link))
        QSKIP("this file system has no symbolic links");
    QVERIFY(QFileInfo(link).isSymLink());

    MainWindow window;
    TabElement *decision = addDecision(window, QStringLiteral("Linked"));
    addCriterion(decision);
    ModalScript script;
    // The toolkit asks before the file is replaced.
    script.chooseFile(link);
    script.press(QMessageBox::Yes);
    closeStrays(script);
    actionOf(window, "actionSave_as")->trigger();
    // The second "Save file" box is the overwrite confirmation, answered Yes.
    QCOMPARE(script.titles(), QStringList({QStringLiteral("Save file"), QStringLiteral("Save file")}));
    QVERIFY2(script.texts().last().contains(QLatin1String("already exists")),
             qPrintable(script.texts().last()));

    // The page keeps the link's path as its file name, not the resolved one.
    QCOMPARE(decision->fileName(), link);
    QVERIFY(!decision->isChanged());
    QVERIFY(QFileInfo(link).isSymLink());
    // The link still resolves to the real file's absolute path.
    QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(real).absoluteFilePath());
    const QByteArray bytes = readBytes(real);
    QVERIFY(bytes.contains("<DECISION TITLE=\"Linked\">"));
    QVERIFY(bytes.contains("TITLE=\"Criateria 1\""));
    const QDir links(dir.filePath(QStringLiteral("links")));
    // Only the link in its folder: no temporary file left and the link not replaced.
    QCOMPARE(links.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
             QStringList {QStringLiteral("decision.xml")});
}

// A name typed without a suffix gets ".xml"; a name with any suffix of its own is kept as typed.
void TestFileOps::saveAsAddsTheSuffix()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MainWindow window;
    TabElement *decision = addDecision(window, QStringLiteral("Car"));
    addCriterion(decision);

    {
        // Typed without a suffix, the name still shows in the "XML (*.xml)" filter.
        ModalScript script;
        script.chooseFile(dir.filePath(QStringLiteral("car")));
        closeStrays(script);
        actionOf(window, "actionSave_as")->trigger();
        QCOMPARE(script.titles(), QStringList {QStringLiteral("Save file")});
        const QString path = dir.filePath(QStringLiteral("car.xml"));
        QCOMPARE(decision->fileName(), path);
        QVERIFY(readBytes(path).contains("<DECISION TITLE=\"Car\">"));
        // Only car.xml exists; no file named plain "car" was written.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("car.xml")});
    }

    // A suffix of its own stays.
    ModalScript other;
    other.chooseFile(dir.filePath(QStringLiteral("car.backup")));
    closeStrays(other);
    actionOf(window, "actionSave_as")->trigger();
    QCOMPARE(other.titles(), QStringList {QStringLiteral("Save file")});
    QCOMPARE(decision->fileName(), dir.filePath(QStringLiteral("car.backup")));
}

void TestFileOps::saveDialogSuggestsAName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("savedAs"); // the decision's file in the folder, or none
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QString>("suggested");

    QTest::newRow("new decision, Save") << "Budget" << QString() << QByteArray("actionSave") << "Budget.xml";
    QTest::newRow("new decision, Save as")
            << "Budget" << QString() << QByteArray("actionSave_as") << "Budget.xml";
    // Slashes, colons and question marks are dropped and runs of spaces collapse, so "Trip / 2027:
    // plans?" becomes "Trip 2027 plans.xml".
    QTest::newRow("title unfit for a file name")
            << "Trip / 2027:  plans?" << QString() << QByteArray("actionSave_as") << "Trip 2027 plans.xml";
    // No character of "<?>" can stay in a file name, so the generic "decision.xml" is suggested.
    QTest::newRow("title of nothing a file name can hold")
            << "<?>" << QString() << QByteArray("actionSave") << "decision.xml";
    // Right-to-left text is kept and ".xml" is appended after it.
    QTest::newRow("right-to-left title")
            << "شقة في دويتس" << QString() << QByteArray("actionSave") << "شقة في دويتس.xml";
    // Once saved, Save as suggests the page's own file name and folder, not a name from the title.
    QTest::newRow("saved decision, Save as: its own file")
            << "Budget"
            << "old budget.xml" << QByteArray("actionSave_as") << "old budget.xml";
}

// The save dialog names the file after the decision, as the exports do.
void TestFileOps::saveDialogSuggestsAName()
{
    QFETCH(QString, title);
    QFETCH(QString, savedAs);
    QFETCH(QByteArray, action);
    QFETCH(QString, suggested);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MainWindow window;
    TabElement *decision = addDecision(window, title);
    addCriterion(decision);
    if (!savedAs.isEmpty())
        QVERIFY(saveToFile(window, dir.filePath(savedAs)));

    QString name;
    QString folder;
    ModalScript script;
    // Reads the suggested name from the dialog's "fileNameEdit" field and its folder, then closes
    // whatever modal came up, so the action ends like a cancel.
    script.then([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name = edit->text();
            folder = dialog->directory().absolutePath();
        }
        modal->close();
    });
    closeStrays(script);
    actionOf(window, action.constData())->trigger();
    QCOMPARE(script.titles(), QStringList {QStringLiteral("Save file")});
    QCOMPARE(name, suggested);
    // The folder is checked only when the page had a file; a new decision's starting folder is not
    // fixed here.
    if (!savedAs.isEmpty())
        QCOMPARE(folder, QDir(dir.path()).absolutePath());
    // Cancelled: nothing written, the decision as it was.
    QCOMPARE(decision->fileName(), savedAs.isEmpty() ? QString() : dir.filePath(savedAs));
}

// User text that holds "%1", "%2" or "%L1" must reach every message as it is.
void TestFileOps::placeholdersInNamesStayAsTheyAre()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A title holding "%1", "%2" and "%L1", which a chain of arg() calls would replace with other
    // text.
    const QString title = QStringLiteral("Plan %1 %2 %L1");

    MainWindow window;
    TabElement *decision = addDecision(window, title);
    addCriterion(decision);
    QCOMPARE(labelsOf(window), QStringList {title + QLatin1Char('*')});

    // A save that fails, to a folder that is not there.
    const QString missing = dir.filePath(QStringLiteral("%1 %L2/%2.xml"));
    decision->setFileName(missing);
    {
        ModalScript script;
        script.press(QMessageBox::Ok);
        closeStrays(script);
        QVERIFY(!callBool(window, "save"));
        QCOMPARE(script.texts(), QStringList {QStringLiteral("Can not save to file ") + missing});
    }
    // The close question, then a damaged file.
    {
        ModalScript script;
        script.press(QMessageBox::No);
        closeStrays(script);
        // Closing page 0 brings the save question with the title in it; No closes without saving.
        emit tabsOf(window)->tabCloseRequested(0);
        QCOMPARE(script.texts(),
                 QStringList {QStringLiteral("Do you want to save changes in ") + isolated(title) +
                              QLatin1Char('?')});
    }
    const QString damaged = dir.filePath(QStringLiteral("%1 %L1.xml"));
    // Damaged right after a title that is itself a placeholder.
    QVERIFY(writeBytes(damaged, "<DECISION TITLE=\"%2\"><CRITERIA"));
    ModalScript script;
    script.press(QMessageBox::Ok);
    closeStrays(script);
    openFile(window, damaged);
    QCOMPARE(script.answered(), 1);
    const QString text = script.texts().value(0);
    // The text's start and end are fixed; the line and column between them come from the reader.
    QVERIFY2(text.startsWith(QStringLiteral("The file %1 is damaged or not a decision file (line 1, column ")
                                     .arg(damaged)),
             qPrintable(text));
    QVERIFY2(text.endsWith(QLatin1String("What could be read is shown; save it under a new name.")),
             qPrintable(text));
    // The label is the title read before the damage, "%2", left as it is.
    QCOMPARE(labelsOf(window), QStringList {QStringLiteral("%2")});
}

void TestFileOps::openedWithoutTitle_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Warned rows have no readable decision, so the page is detached from the file; the others
    // open cleanly and stay tied to it.
    QTest::addColumn<bool>("warned"); // the damaged-file or not-a-decision warning

    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << true;
    QTest::newRow("not a decision") << QByteArray("<?xml version=\"1.0\"?>\n<NOTES/>\n") << true;
    QTest::newRow("a decision without anything") << QByteArray("<DECISION/>\n") << false;
    QTest::newRow("cut off before the title") << QByteArray("<?xml version=\"1.0\"?>\n<DECI") << true;
    QTest::newRow("a decision without a title")
            << QByteArray("<DECISION>\n    <CRITERIA TITLE=\"Price\" VALUE=\"4\"/>\n</DECISION>\n") << false;
}

// A file that names no title still gives its page a name: the file's.
void TestFileOps::openedWithoutTitle()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, warned);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Only the last suffix is dropped for the label: "holiday.plan.xml" gives "holiday.plan".
    const QString path = dir.filePath(QStringLiteral("holiday.plan.xml"));
    QVERIFY(writeBytes(path, bytes));

    MainWindow window;
    ModalScript script;
    if (warned)
        script.press(QMessageBox::Ok);
    closeStrays(script);
    openFile(window, path);
    QCOMPARE(script.answered(), warned ? 1 : 0);
    QCOMPARE(labelsOf(window), QStringList {QStringLiteral("holiday.plan")});
    TabElement *decision = window.currentDecision();
    QVERIFY(decision);
    QCOMPARE(decision->title(), QStringLiteral("holiday.plan"));
    QVERIFY(!decision->isChanged());
    // Only a cleanly read file stays the page's file.
    QCOMPARE(decision->fileName(), warned ? QString() : path);

    addCriterion(decision);
    QCOMPARE(labelsOf(window), QStringList {QStringLiteral("holiday.plan*")});
}

void TestFileOps::fileChangedSinceRead_data()
{
    QTest::addColumn<QString>("change"); // what happens to the file after it was opened
    // Whether the page's next save must first ask before overwriting.
    QTest::addColumn<bool>("asked");

    QTest::newRow("unchanged") << QStringLiteral("none") << false;
    QTest::newRow("saved by another page") << QStringLiteral("other page") << true;
    QTest::newRow("saved as by another page") << QStringLiteral("other page, save as") << true;
    QTest::newRow("written by another program") << QStringLiteral("program") << true;
    // "Model A" to "Model C" keeps the length, so a check on size alone would miss this change.
    QTest::newRow("same size, other content") << QStringLiteral("same size") << true;
    QTest::newRow("removed") << QStringLiteral("removed") << false;
}

// Opens the example, lets something change or remove the file, then edits the first page and saves
// it twice.
void TestFileOps::fileChangedSinceRead()
{
    QFETCH(QString, change);
    QFETCH(bool, asked);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("laptop.xml"));
    QVERIFY(QFile::copy(fixturePath(QStringLiteral("new-laptop.xml")), path));

    MainWindow window;
    openFile(window, path);
    TabElement *first = window.currentDecision();
    QVERIFY(first);
    // A second page of the same file saves first, so the file no longer holds what the first page
    // read.
    if (change == QLatin1String("other page")) {
        openFile(window, path);
        TabElement *second = window.currentDecision();
        addOption(second);
        QVERIFY(callBool(window, "save"));
        QCOMPARE(second->fileName(), path);
    } else if (change == QLatin1String("other page, save as")) {
        TabElement *other = addDecision(window, QStringLiteral("Other"));
        addCriterion(other);
        ModalScript script;
        // An unrelated page saves as over the file, confirming the overwrite question with Yes.
        script.chooseFile(path).press(QMessageBox::Yes);
        closeStrays(script);
        QVERIFY(callBool(window, "saveToNewFile"));
        QCOMPARE(other->fileName(), path);
    } else if (change == QLatin1String("program")) {
        QVERIFY(writeBytes(path, "<DECISION TITLE=\"Edited elsewhere\"/>\n"));
    } else if (change == QLatin1String("same size")) {
        QByteArray bytes = readBytes(path);
        bytes.replace("Model A", "Model C");
        QVERIFY(writeBytes(path, bytes));
    } else if (change == QLatin1String("removed")) {
        QVERIFY(QFile::remove(path));
    }
    // What an answer of No must leave on disk.
    const QByteArray before = readBytes(path);

    // Back to the first page, which gets the edit.
    tabsOf(window)->setCurrentIndex(0);
    QCOMPARE(window.currentDecision(), first);
    addCriterion(first);
    const QString question =
            QStringLiteral("The file %1 was changed since it was opened. Overwrite it?").arg(path);
    if (asked) {
        // No keeps the other's work and this page's changes.
        ModalScript script;
        script.press(QMessageBox::No);
        closeStrays(script);
        QVERIFY(!callBool(window, "save"));
        QCOMPARE(script.texts(), QStringList {question});
        // No keeps the other writer's bytes, and the page keeps its unsaved edit and its "*".
        QCOMPARE(readBytes(path), before);
        QVERIFY(first->isChanged());
        QCOMPARE(labelsOf(window).first(), QStringLiteral("New laptop*"));
    }
    // Yes (or nothing to ask) writes; after that the file is this page's again.
    ModalScript script;
    if (asked)
        script.press(QMessageBox::Yes);
    closeStrays(script);
    QVERIFY(callBool(window, "save"));
    QCOMPARE(script.texts(), asked ? QStringList {question} : QStringList());
    // The page's own edit is in the file: its added criterion, numbered third after the example's
    // two.
    QVERIFY(readBytes(path).contains("TITLE=\"Criateria 3\""));
    QVERIFY(!first->isChanged());

    // After its own save the page treats the file as its own again, so a further save asks
    // nothing.
    addCriterion(first);
    ModalScript again;
    closeStrays(again);
    QVERIFY(callBool(window, "save"));
    QCOMPARE(again.answered(), 0);
}

// Lone surrogates, control characters and the two non-characters U+FFFE and U+FFFF cannot appear
// in XML 1.0, yet every text holding them must read back equal after a save and reopen.
void TestFileOps::unwritableCharactersReadBackEqual()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("odd.xml"));
    const QChar lowSurrogate(0xDC00);
    const QChar highSurrogate(0xD83D);
    // Tab is left out of this set; it is allowed in XML and appears separately below.
    const QString control = QString(QChar(0x0001)) + QChar(0x001F) + QChar(0x0008);
    const QString nonCharacters = QString(QChar(0xFFFE)) + QChar(0xFFFF);

    MainWindow window;
    TabElement *decision = addDecision(window, QStringLiteral("Odd"));
    addCriterion(decision);
    addCriterion(decision);
    addOption(decision);
    decision->setTitle(QStringLiteral("Odd") + control + highSurrogate);
    CriteriaElement *criterion = decision->criteria().first();
    criterion->setTitle(QStringLiteral("a") + lowSurrogate + QStringLiteral("b"));
    criterion->setDescription(control + QStringLiteral("c") + nonCharacters);
    HeadElement *option = decision->options().first();
    option->setTitle(highSurrogate + QStringLiteral("x") + control);
    // The trailing tab checks that a character XML does allow is kept as it is among the others.
    option->setDescrption(nonCharacters + lowSurrogate + QStringLiteral("y\t"));
    // A semicolon inside one rating's description, while ratings are stored in one ";"-separated
    // attribute, as in the example's DESCRIPTIONS and VALUES.
    option->ratings().first()->setDescription(control + QStringLiteral("d;e") + highSurrogate);
    option->ratings().last()->setValue(-3);

    ModalScript script;
    script.chooseFile(path);
    closeStrays(script);
    actionOf(window, "actionSave_as")->trigger();
    QCOMPARE(script.titles(), QStringList {QStringLiteral("Save file")});
    QCOMPARE(decision->fileName(), path);

    ModalScript unexpected;
    closeStrays(unexpected);
    // The reopen must pose no box: the saved file may not look damaged.
    openFile(window, path);
    QCOMPARE(unexpected.answered(), 0);
    TabElement *reopened = window.currentDecision();
    QVERIFY(reopened != decision);
    QVERIFY2(!reopened->hasLoadError(), qPrintable(reopened->loadError()));
    // The whole decision, described as text, must match field for field.
    QCOMPARE(describeDecision(*reopened), describeDecision(*decision));
}

// Labels stay with their pages as tabs close and move: a changed page shows "*", and a save
// removes it from that page only.
void TestFileOps::labelsFollowTheirPages()
{
    MainWindow window;
    addDecision(window, QStringLiteral("One"));
    TabElement *two = addDecision(window, QStringLiteral("Two"));
    TabElement *three = addDecision(window, QStringLiteral("Three"));
    TabElement *four = addDecision(window, QStringLiteral("Four"));

    // An unchanged page closes without a question.
    emit tabsOf(window)->tabCloseRequested(0);
    QCOMPARE(labelsOf(window),
             QStringList({QStringLiteral("Two"), QStringLiteral("Three"), QStringLiteral("Four")}));

    addCriterion(three);
    QCOMPARE(labelsOf(window),
             QStringList({QStringLiteral("Two"), QStringLiteral("Three*"), QStringLiteral("Four")}));
    addCriterion(four);
    addCriterion(two);
    QCOMPARE(labelsOf(window),
             QStringList({QStringLiteral("Two*"), QStringLiteral("Three*"), QStringLiteral("Four*")}));

    // The same after the user drags a tab.
    tabsOf(window)->tabBar()->moveTab(0, 2);
    QCOMPARE(labelsOf(window),
             QStringList({QStringLiteral("Three*"), QStringLiteral("Four*"), QStringLiteral("Two*")}));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // After the move, index 1 holds Four.
    tabsOf(window)->setCurrentIndex(1);
    QCOMPARE(window.currentDecision(), four);
    QVERIFY(saveToFile(window, dir.filePath(QStringLiteral("four.xml"))));
    QCOMPARE(labelsOf(window),
             QStringList({QStringLiteral("Three*"), QStringLiteral("Four"), QStringLiteral("Two*")}));
    // Four was just saved, so closing it asks nothing.
    emit tabsOf(window)->tabCloseRequested(1);
    QCOMPARE(labelsOf(window), QStringList({QStringLiteral("Three*"), QStringLiteral("Two*")}));
    tabsOf(window)->setCurrentIndex(1);
    QVERIFY(saveToFile(window, dir.filePath(QStringLiteral("two.xml"))));
    QCOMPARE(labelsOf(window), QStringList({QStringLiteral("Three*"), QStringLiteral("Two")}));
    addCriterion(two);
    QCOMPARE(labelsOf(window), QStringList({QStringLiteral("Three*"), QStringLiteral("Two*")}));
}

// Each row gives the answers in order, the box titles that must appear, whether the page closes
// and whether the edit reaches plan.xml.
void TestFileOps::closePage_data()
{
    QTest::addColumn<QString>("fileName"); // "saved": saved once before the edit; "broken": unwritable name
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");

    const QString question = QStringLiteral("Project changed");
    const QString dialog = QStringLiteral("Save file");
    const QString yes = QStringLiteral("Yes");

    QTest::newRow("unchanged page closes without a question")
            << QString() << false << QStringList() << QStringList() << true << false;
    QTest::newRow("unchanged saved page closes without a question")
            << QStringLiteral("saved") << false << QStringList() << QStringList() << true << false;
    QTest::newRow("No closes without writing")
            << QStringLiteral("saved") << true << QStringList {QStringLiteral("No")} << QStringList {question}
            << true << false;
    QTest::newRow("Cancel keeps the page")
            << QStringLiteral("saved") << true << QStringList {QStringLiteral("Cancel")}
            << QStringList {question} << false << false;
    QTest::newRow("Yes saves to its file and closes")
            << QStringLiteral("saved") << true << QStringList {yes} << QStringList {question} << true << true;
    QTest::newRow("never saved, Yes, dialog cancelled keeps the page")
            << QString() << true << QStringList {yes, QStringLiteral("cancel dialog")}
            << QStringList {question, dialog} << false << false;
    QTest::newRow("never saved, Yes, file chosen saves and closes")
            << QString() << true << QStringList {yes, QStringLiteral("choose file")}
            << QStringList {question, dialog} << true << true;
    // "broken" points into a missing folder, so Yes leads to an error box and the page stays open
    // and changed.
    QTest::newRow("Yes, file cannot be written keeps the page")
            << QStringLiteral("broken") << true << QStringList {yes, QStringLiteral("OK")}
            << QStringList {question, QStringLiteral("Error")} << false << false;
}

void TestFileOps::closePage()
{
    QFETCH(QString, fileName);
    QFETCH(bool, edited);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, titles);
    QFETCH(bool, closed);
    QFETCH(bool, written);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("plan.xml"));

    MainWindow window;
    TabElement *other = addDecision(window, QStringLiteral("Other"));
    TabElement *decision = addDecision(window, QStringLiteral("Plan"));
    // Saving one criterion makes plan.xml the page's file, so the later edit is the second
    // criterion.
    if (fileName == QLatin1String("saved")) {
        addCriterion(decision);
        QVERIFY(saveToFile(window, path));
    } else if (fileName == QLatin1String("broken")) {
        decision->setFileName(dir.filePath(QStringLiteral("missing/plan.xml")));
    }
    if (edited)
        addCriterion(decision);
    QCOMPARE(decision->isChanged(), edited);
    // The page is deleted later, so deferred deletes are run before the guard is checked.
    QPointer<TabElement> guard(decision);

    ModalScript script;
    // Each word becomes the matching answer: a button to press, a cancelled dialog or plan.xml
    // chosen.
    for (const QString &answer : qAsConst(answers)) {
        if (answer == QLatin1String("Yes"))
            script.press(QMessageBox::Yes);
        else if (answer == QLatin1String("No"))
            script.press(QMessageBox::No);
        else if (answer == QLatin1String("Cancel"))
            script.press(QMessageBox::Cancel);
        else if (answer == QLatin1String("OK"))
            script.press(QMessageBox::Ok);
        else if (answer == QLatin1String("cancel dialog"))
            script.chooseFile(QString());
        else if (answer == QLatin1String("choose file"))
            script.chooseFile(path);
    }
    closeStrays(script);
    // Index 1 is Plan; Other sits at index 0.
    emit tabsOf(window)->tabCloseRequested(1);

    QCOMPARE(script.titles(), titles);
    if (!titles.isEmpty()) {
        QCOMPARE(script.texts().first(), questionFor(QStringLiteral("Plan")));
        QCOMPARE(script.icons().first(), QMessageBox::Question);
    }

    if (closed) {
        QCOMPARE(labelsOf(window), QStringList {QStringLiteral("Other")});
        runDeferredDeletes();
        QVERIFY(guard.isNull());
    } else {
        QCOMPARE(labelsOf(window), QStringList({QStringLiteral("Other"), QStringLiteral("Plan*")}));
        runDeferredDeletes();
        QVERIFY(!guard.isNull());
        QVERIFY(decision->isChanged());
    }
    QCOMPARE(window.currentDecision(), closed ? other : decision);
    // Only a save puts the edit in the file.
    const QByteArray edit =
            fileName == QLatin1String("saved") ? "TITLE=\"Criateria 2\"" : "TITLE=\"Criateria 1\"";
    QCOMPARE(readBytes(path).contains(edit), written);
}

// Yes to the close question saves the page being closed, not the current one, which stays changed
// and untouched on disk.
void TestFileOps::closeSavesThePageBeingClosed()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString firstPath = dir.filePath(QStringLiteral("first.xml"));
    const QString secondPath = dir.filePath(QStringLiteral("second.xml"));
    const QString thirdPath = dir.filePath(QStringLiteral("third.xml"));

    MainWindow window;
    // First has a file and then an edit; Second was never saved; Third is current, saved and then
    // edited.
    TabElement *first = addDecision(window, QStringLiteral("First"));
    QVERIFY(saveToFile(window, firstPath));
    addCriterion(first);
    TabElement *second = addDecision(window, QStringLiteral("Second"));
    addCriterion(second);
    TabElement *third = addDecision(window, QStringLiteral("Third"));
    QVERIFY(saveToFile(window, thirdPath));
    const QByteArray thirdBytes = readBytes(thirdPath);
    addOption(third);
    QCOMPARE(window.currentDecision(), third);

    {
        // Has a file: written there, without a dialog.
        ModalScript script;
        script.press(QMessageBox::Yes);
        closeStrays(script);
        // First is written to its own file with no dialog.
        emit tabsOf(window)->tabCloseRequested(0);
        QCOMPARE(script.texts(), QStringList {questionFor(QStringLiteral("First"))});
        QVERIFY(readBytes(firstPath).contains("<CRITERIA TITLE=\"Criateria 1\""));
    }
    {
        // Never saved: the dialog saves this page, not the current one.
        ModalScript script;
        script.press(QMessageBox::Yes).chooseFile(secondPath);
        closeStrays(script);
        // After First closed, Second is at index 0.
        emit tabsOf(window)->tabCloseRequested(0);
        QCOMPARE(script.titles(),
                 QStringList({QStringLiteral("Project changed"), QStringLiteral("Save file")}));
        QCOMPARE(script.texts().value(0), questionFor(QStringLiteral("Second")));
        const QByteArray bytes = readBytes(secondPath);
        QVERIFY2(bytes.contains("<DECISION TITLE=\"Second\">"), bytes.constData());
        QVERIFY(bytes.contains("<CRITERIA TITLE=\"Criateria 1\""));
    }
    QCOMPARE(labelsOf(window), QStringList {QStringLiteral("Third*")});
    QVERIFY(third->isChanged());
    QCOMPARE(third->fileName(), thirdPath);
    QCOMPARE(readBytes(thirdPath), thirdBytes);
}

// Closing the window asks about every changed page from the first tab on, whatever tab is current;
// Cancel keeps that page and the window, but the following pages are still asked.
void TestFileOps::closeWindowAsksInPageOrder()
{
    MainWindow window;
    window.show();
    for (const QString &title : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        addCriterion(addDecision(window, title));
    tabsOf(window)->setCurrentIndex(2);

    {
        ModalScript script;
        // A: No, B: Cancel, C: No, so A and C close and B is the only page left.
        script.press(QMessageBox::No).press(QMessageBox::Cancel).press(QMessageBox::No);
        closeStrays(script);
        QVERIFY(!window.close());
        const QString question = QStringLiteral("Project changed");
        QCOMPARE(script.titles(), QStringList({question, question, question}));
        QCOMPARE(script.texts(),
                 QStringList({questionFor(QStringLiteral("A")), questionFor(QStringLiteral("B")),
                              questionFor(QStringLiteral("C"))}));
        QVERIFY(window.isVisible());
        QCOMPARE(labelsOf(window), QStringList {QStringLiteral("B*")});
    }
    {
        // Only B remains, so exactly one question.
        ModalScript script;
        script.press(QMessageBox::No);
        closeStrays(script);
        QVERIFY(window.close());
        QCOMPARE(script.answered(), 1);
        QVERIFY(!window.isVisible());
        QCOMPARE(tabsOf(window)->count(), 0);
    }
}

// The save question names a page; that page is shown while it asks, and the
// page the user was on comes back afterwards.
void TestFileOps::closeShowsThePageItAsksAbout()
{
    MainWindow window;
    window.show();
    for (const QString &title : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        addCriterion(addDecision(window, title));
    QCOMPARE(window.currentDecision()->title(), QStringLiteral("C"));

    QStringList shown;
    // Records which page is current while each box is up, then clicks the given button.
    auto answer = [&](QMessageBox::StandardButton button) {
        return [&shown, &window, button](QWidget *widget) {
            shown << window.currentDecision()->title();
            static_cast<QMessageBox *>(widget)->button(button)->click();
        };
    };
    {
        ModalScript script;
        script.then(answer(QMessageBox::No));
        closeStrays(script);
        // Closing A while C is current: A is shown during the question and C comes back
        // afterwards.
        emit tabsOf(window)->tabCloseRequested(0);
        QCOMPARE(shown, QStringList {QStringLiteral("A")});
        QCOMPARE(labelsOf(window), QStringList({QStringLiteral("B*"), QStringLiteral("C*")}));
        QCOMPARE(window.currentDecision()->title(), QStringLiteral("C"));
    }
    shown.clear();
    ModalScript script;
    // Cancel for B, No for C, so B stays and ends as the current page.
    script.then(answer(QMessageBox::Cancel)).then(answer(QMessageBox::No));
    closeStrays(script);
    QVERIFY(!window.close());
    QCOMPARE(shown, QStringList({QStringLiteral("B"), QStringLiteral("C")}));
    // The page that stayed is the one the user answered for.
    QCOMPARE(labelsOf(window), QStringList {QStringLiteral("B*")});
    QCOMPARE(window.currentDecision()->title(), QStringLiteral("B"));
}

// With no pages there is nothing to ask and the window closes at once.
void TestFileOps::closeWindowWithoutPages()
{
    MainWindow window;
    window.show();
    ModalScript unexpected;
    closeStrays(unexpected);
    QVERIFY(window.close());
    QCOMPARE(unexpected.answered(), 0);
    QVERIFY(!window.isVisible());
}

// Three pages of 12 criteria and 12 options each, so 144 ratings per page.
void TestFileOps::closePagesFullOfCells()
{
    MainWindow window;
    window.show();
    QList<QPointer<TabElement>> decisions;
    for (int page = 0; page < 3; ++page) {
        TabElement *decision = addDecision(window, QStringLiteral("Big %1").arg(page));
        for (int i = 0; i < 12; ++i) {
            addCriterion(decision);
            addOption(decision);
        }
        decisions << decision;
    }
    // Removals whose deletions are still pending when the pages go.
    decisions.at(1)->criteria().at(3)->findChild<QToolButton *>(QStringLiteral("toolButton"))->click();
    decisions.at(2)->options().at(5)->findChild<QToolButton *>(QStringLiteral("toolButton"))->click();
    // A rating edit on the last page besides its removed row.
    decisions.at(2)->options().first()->ratings().first()->setValue(4);

    {
        ModalScript script;
        script.press(QMessageBox::No);
        closeStrays(script);
        // The middle page closes with one No.
        emit tabsOf(window)->tabCloseRequested(1);
        QCOMPARE(script.answered(), 1);
    }
    // The remaining pages still take edits after the middle one went.
    addCriterion(decisions.at(2));
    QCOMPARE(labelsOf(window), QStringList({QStringLiteral("Big 0*"), QStringLiteral("Big 2*")}));

    ModalScript script;
    // Both remaining pages are changed, so two questions, both answered No.
    script.press(QMessageBox::No).press(QMessageBox::No);
    closeStrays(script);
    QVERIFY(window.close());
    QCOMPARE(script.answered(), 2);
    // Every page must be gone once deferred deletes have run.
    runDeferredDeletes();
    for (const QPointer<TabElement> &decision : qAsConst(decisions))
        QVERIFY(decision.isNull());
}

// Closing a page, or the whole window, while a big file is being read stops
// the reading at once, also in the middle of an option's column, and leaves
// nothing of the half-read decision behind.
void TestFileOps::closeWhileLoading_data()
{
    QTest::addColumn<bool>("wholeWindow");
    QTest::newRow("page") << false;
    QTest::newRow("window") << true;
}

void TestFileOps::closeWhileLoading()
{
    QFETCH(bool, wholeWindow);
    // Tall, so that reading one option's column takes longer than the pause
    // between two turns of the event loop.
    QString text = QStringLiteral("<DECISION TITLE=\"Tall\">\n");
    // 600 criteria and 3 options, so each option's column is 600 ratings tall.
    for (int c = 0; c < 600; ++c)
        text += QStringLiteral("<CRITERIA TITLE=\"C%1\" DESCRIPTION=\"\" VALUE=\"3\"/>\n").arg(c);
    for (int o = 0; o < 3; ++o)
        text += QStringLiteral("<OPTION TITLE=\"O%1\" DESCRIPTION=\"\" DESCRIPTIONS=\"\" VALUES=\"\"/>\n")
                        .arg(o);
    text += QStringLiteral("</DECISION>\n");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tall.xml"));
    QVERIFY(DecisionFile::write(path, text));

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QPointer<TabElement> decision;
    bool wasLoading = false;
    // Fires 100 ms after openFile starts, from the event loop that reading keeps turning, and
    // closes the page or the window then.
    QTimer::singleShot(100, &window, [&] {
        decision = window.currentDecision();
        wasLoading = decision && decision->isLoading();
        if (wholeWindow)
            window.close();
        else
            emit tabs->tabCloseRequested(tabs->currentIndex());
    });
    openFile(window, path);
    // The timer must have found the page still reading.
    QVERIFY(wasLoading);
    QCOMPARE(tabs->count(), 0);
    // The page is deleted later, so QTRY_VERIFY keeps the event loop running until it is gone.
    QTRY_VERIFY(decision.isNull());
    // Closing a page leaves the window shown; closing the window hides it.
    QCOMPARE(window.isVisible(), !wholeWindow);
}

// Creates the QApplication and runs every test slot in the order declared.
QTEST_MAIN(TestFileOps)
#include "tst_fileops.moc"
