#include "mainwindow.h"
#include "programrun.h"
#include "startup.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <cstring>

// Start-up's high-DPI switch: it must act before the application object
// exists, so every case starts this program again as a child process with
// its own environment, and the child reports what the toolkit made of it.
class tst_HighDpi : public QObject
{
    Q_OBJECT

private slots:
    void scaling_data();
    void scaling();
    void windowFitsTheScaledScreen_data();
    void windowFitsTheScaledScreen();
};

namespace {

const char ReportArgument[] = "--report-scaling";
const char WindowArgument[] = "--report-window";

// The child: set up as main() does, then say what came of it.
int report(int argc, char *argv[])
{
    enableHighDpiScaling();
    QGuiApplication application(argc, argv);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    const int scaling = QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling);
    const int pixmaps = QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps);
#else
    // Qt 6 always scales by the screen's factor and always picks pictures
    // for the screen's resolution.
    const int scaling = 1;
    const int pixmaps = 1;
#endif
    std::printf("scaling=%d pixmaps=%d passthrough=%d ratio=%g\n", scaling, pixmaps,
                int(QGuiApplication::highDpiScaleFactorRoundingPolicy() ==
                    Qt::HighDpiScaleFactorRoundingPolicy::PassThrough),
                QGuiApplication::primaryScreen()->devicePixelRatio());
    return 0;
}

// The child: start as main() does, show the window, then say whether it is
// on its screen and no larger than the screen's free area.
int reportWindow(int argc, char *argv[])
{
    enableHighDpiScaling();
    QApplication application(argc, argv);
    setApplicationIdentity(QStringLiteral("1.0.0.0"));
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    std::printf("fits=%d onscreen=%d\n",
                int(frame.width() <= available.width() && frame.height() <= available.height()),
                int(available.contains(frame.center())));
    std::fprintf(stderr, "window %dx%d at %d,%d; free area %dx%d at %d,%d\n", frame.width(), frame.height(),
                 frame.x(), frame.y(), available.width(), available.height(), available.x(), available.y());
    return 0;
}

QProcessEnvironment childEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
          "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_DEVICE_PIXEL_RATIO"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

} // namespace

void tst_HighDpi::scaling_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    // Qt 5's offscreen screen claims 100 dpi: the factor 100/96 comes through
    // as it is, where Qt 5's default policy would round it to 1. Qt 6 always
    // scales, passes fractions through and has a 96 dpi offscreen screen.
    const bool qt6 = QT_VERSION >= QT_VERSION_CHECK(6, 0, 0);
    const auto row = [qt6](const char *name, const char *variable, const char *value, const char *onQt5,
                           const char *onQt6) {
        QTest::newRow(name) << QString::fromLatin1(variable) << QString::fromLatin1(value)
                            << QString::fromLatin1(qt6 ? onQt6 : onQt5);
    };
    row("nothing set: scale to the screen", "", "", "scaling=1 pixmaps=1 passthrough=1 ratio=1.04167",
        "scaling=1 pixmaps=1 passthrough=1 ratio=1");
    row("a fractional factor by hand", "QT_SCALE_FACTOR", "1.5",
        "scaling=0 pixmaps=1 passthrough=0 ratio=1.5", "scaling=1 pixmaps=1 passthrough=1 ratio=1.5");
    row("factors per screen by hand", "QT_SCREEN_SCALE_FACTORS", "2",
        "scaling=0 pixmaps=1 passthrough=0 ratio=2", "scaling=1 pixmaps=1 passthrough=1 ratio=2");
    row("automatic scaling turned off", "QT_AUTO_SCREEN_SCALE_FACTOR", "0",
        "scaling=0 pixmaps=1 passthrough=0 ratio=1", "scaling=1 pixmaps=1 passthrough=1 ratio=1");
    row("scaling turned off", "QT_ENABLE_HIGHDPI_SCALING", "0", "scaling=0 pixmaps=1 passthrough=0 ratio=1",
        "scaling=1 pixmaps=1 passthrough=1 ratio=1");
    row("a rounding policy by hand", "QT_SCALE_FACTOR_ROUNDING_POLICY", "Round",
        "scaling=1 pixmaps=1 passthrough=0 ratio=1", "scaling=1 pixmaps=1 passthrough=0 ratio=1");
}

void tst_HighDpi::scaling()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, expected);

    QProcessEnvironment environment = childEnvironment();
    if (!variable.isEmpty())
        environment.insert(variable, value);

    const ProgramRun run =
            runProgram(QCoreApplication::applicationFilePath(), {QLatin1String(ReportArgument)}, environment);
    QVERIFY2(run.status == 0, run.err.constData());
    QCOMPARE(QString::fromLatin1(run.out).trimmed(), expected);
}

void tst_HighDpi::windowFitsTheScaledScreen_data()
{
    QTest::addColumn<QString>("factor");
    // The test screen, 800 x 600 pixels, is then 640 x 480 or 533 x 400:
    // smaller than the window's form, but not than the window can get.
    QTest::newRow("1.25") << "1.25";
    QTest::newRow("1.5") << "1.5";
}

// The form's size is in scaled pixels: on a scaled screen it can be larger
// than the screen, and the first window must still fit.
void tst_HighDpi::windowFitsTheScaledScreen()
{
    QFETCH(QString, factor);

    QProcessEnvironment environment = childEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);
    const ProgramRun run =
            runProgram(QCoreApplication::applicationFilePath(), {QLatin1String(WindowArgument)}, environment);
    QVERIFY2(run.status == 0, run.err.constData());
    const QString where = QString::fromLocal8Bit(run.err).trimmed().section(QLatin1Char('\n'), -1);
    QVERIFY2(QString::fromLatin1(run.out).trimmed() == QLatin1String("fits=1 onscreen=1"), qPrintable(where));
}

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], ReportArgument) == 0)
        return report(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], WindowArgument) == 0) {
        Q_INIT_RESOURCE(palvenor);
        return reportWindow(argc, argv);
    }
    QCoreApplication application(argc, argv);
    tst_HighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
