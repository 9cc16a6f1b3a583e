// A Palvenor session that ends in a crash, for tst_recovery. It builds the
// main window, edits a decision through its widgets, waits until the
// decision's recovery copy is on disk and then either kills itself with
// SIGKILL or stays up until it is killed.
//
// Usage: recoverychild crash|hold EXPECTED [FILE]
//   EXPECTED  receives the edited decision as the program's writer gives it
//   FILE      a decision file to open and edit; without it a new decision
// "hold" prints "ready" once the copy is written. With PALVENOR_CHILD_GEOMETRY
// set ("maximised" or "x,y,width,height") the window is placed so before it
// crashes, once it has kept its place for the next start.
//
// Usage: recoverychild start
// Starts as the program does, answers the one warning about copies that
// could not be read, prints its text and ends: a start that hangs on what
// it finds in the recovery folder never prints.

#include "criteriaelement.h"
#include "headelement.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "ratingelement.h"
#include "recoverykeeper.h"
#include "startup.h"
#include "tabelement.h"
#include "testsupport.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <csignal>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

int fail(const char *message)
{
    std::fprintf(stderr, "recoverychild: %s\n", message);
    return 1;
}

void click(QWidget *owner, const char *name)
{
    owner->findChild<QToolButton *>(QLatin1String(name))->click();
}

// Edits as a user would: new rows and columns, sliders, descriptions with
// characters the file format escapes.
void edit(TabElement *decision)
{
    click(decision, "add_crit_button");
    click(decision, "add_hed_button");
    click(decision, "add_hed_button");
    CriteriaElement *criterion = decision->criteria().constLast();
    criterion->findChild<QSlider *>(QStringLiteral("slider"))->setValue(5);
    QTest::keyClicks(criterion->findChild<QLineEdit *>(QStringLiteral("description_edit")),
                     QStringLiteral("Price & \"weight\" < 2 kg"));
    HeadElement *option = decision->options().constLast();
    QTest::keyClicks(option->findChild<QLineEdit *>(QStringLiteral("description_edit")),
                     QStringLiteral("Seen in a shop"));
    option->ratings().constLast()->findChild<QSlider *>(QStringLiteral("slider"))->setValue(-4);
}

bool copyHolds(const QString &folder, const QByteArray &expected)
{
    QDirIterator it(folder, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (readBytes(it.next()) == expected)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(palvenor);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == QLatin1String("start")) {
#if defined(Q_OS_UNIX) && !defined(__SANITIZE_ADDRESS__)
        // A start that reads without end fails here instead of taking the
        // machine's memory. AddressSanitizer maps memory of its own that such
        // a cap refuses; there the parent's time limit alone ends it.
        const rlimit memory {rlim_t(4) << 30, rlim_t(4) << 30};
        setrlimit(RLIMIT_AS, &memory);
#endif
        useThrowawaySettings();
        setApplicationIdentity(QStringLiteral("1.0.0.0"));
        auto *window = new MainWindow;
        ModalScript script;
        script.press(QMessageBox::Ok);
        window->show();
        QElapsedTimer waited;
        waited.start();
        while (!script.finished()) {
            if (waited.elapsed() > 60000)
                return fail("no warning");
            QTest::qWait(10);
        }
        std::puts(qPrintable(script.texts().join(QLatin1Char('\n'))));
        std::fflush(stdout);
        delete window;
        return 0;
    }
    if (arguments.size() < 3)
        return fail("usage: recoverychild crash|hold EXPECTED [FILE]");
    useThrowawaySettings();
    setApplicationIdentity(QStringLiteral("1.0.0.0"));

    auto *window = new MainWindow;
    window->setWindowTitle(QApplication::applicationName());
    window->show();
    auto *keeper = window->findChild<RecoveryKeeper *>();
    keeper->setDelays(50, 200);
    const bool called = arguments.size() > 3
            ? QMetaObject::invokeMethod(window, "openFile", Q_ARG(QString, arguments.at(3)))
            : QMetaObject::invokeMethod(window, "createNewDecision", Q_ARG(QString, QStringLiteral("Trip")));
    if (!called)
        return fail("the main window has no slot to open or make a decision");
    TabElement *decision = window->currentDecision();
    if (!decision)
        return fail("no decision");
    edit(decision);

    bool ok = false;
    const QByteArray expected = decision->xmlText(&ok).toUtf8();
    if (!ok || !writeBytes(arguments.at(2), expected))
        return fail("cannot write the expected text");

    QElapsedTimer waited;
    waited.start();
    while (!copyHolds(keeper->store()->folder(), expected)) {
        if (waited.elapsed() > 60000)
            return fail("no recovery copy");
        QTest::qWait(10);
    }
    const QString geometry = qEnvironmentVariable("PALVENOR_CHILD_GEOMETRY");
    if (!geometry.isEmpty()) {
        if (geometry == QLatin1String("maximised")) {
            window->showMaximized();
        } else {
            const QStringList parts = geometry.split(QLatin1Char(','));
            if (parts.size() != 4)
                return fail("PALVENOR_CHILD_GEOMETRY is x,y,width,height");
            window->setGeometry(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(),
                                parts.at(3).toInt());
        }
        waited.restart();
        for (;;) {
            QCoreApplication::processEvents();
            const QSettings settings(QStringLiteral("Korvell"), QStringLiteral("Palvenor"));
            if (settings.value(QStringLiteral("Palvenor/recovery/geometry")).toByteArray() ==
                window->saveGeometry())
                break;
            if (waited.elapsed() > 60000)
                return fail("the window's place was not kept");
            QTest::qWait(10);
        }
    }
    if (arguments.at(1) == QLatin1String("hold")) {
        std::puts("ready");
        std::fflush(stdout);
        return QApplication::exec();
    }
    std::raise(SIGKILL);
    return fail("still alive");
}
