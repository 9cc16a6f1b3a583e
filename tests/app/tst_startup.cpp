#include "lateiconstyle.h"
#include "mainwindow.h"
#include "programrun.h"
#include "qtcompat.h"
#include "startup.h"
#include "windowdriver.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QPainter>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstring>

Q_DECLARE_METATYPE(QStyle::StandardPixmap)

// The style start-up wraps around the application's: its icons of the parts
// that start hidden are made late, yet drawn exactly as the style draws them,
// and the window looks the same with it; what it spares is loading every
// image plug-in before the first paint, which a child process shows.
class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void lateIconsDrawAsTheStyle_data();
    void lateIconsDrawAsTheStyle();
    void windowLooksTheSame();
    void imagePluginsAtFirstPaint_data();
    void imagePluginsAtFirstPaint();
    void versionText_data();
    void versionText();
};

namespace {

const char PluginsArgument[] = "--report-image-plugins";

QImage drawn(const QIcon &icon, int size, qreal ratio, QIcon::Mode mode)
{
    QImage image(QSize(size, size) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(0, 0, size, size), Qt::AlignCenter, mode);
    return image;
}

QStyle *freshStyle()
{
    return QStyleFactory::create(QApplication::style()->objectName());
}

// The image plug-ins mapped into this process, by file name.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QSet<QString> names;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int at = line.indexOf("/imageformats/");
        if (at >= 0)
            names.insert(QString::fromLocal8Bit(line.mid(at + int(std::strlen("/imageformats/")))));
    }
    QStringList sorted(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The child: start as main() does, with or without the late icons, paint
// the window once, then name the image plug-ins it has loaded.
int reportImagePlugins(int argc, char *argv[])
{
    const bool late = argc > 2 && std::strcmp(argv[2], "late") == 0;
    enableHighDpiScaling();
    QApplication application(argc, argv);
    if (late)
        useLateIconStyle();
    setApplicationIdentity(QStringLiteral("1.0.0.0"));
    installTranslations();
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.repaint();
    std::printf("%s\n", qPrintable(loadedImagePlugins().join(QLatin1Char(' '))));
    return 0;
}

} // namespace

void tst_Startup::lateIconsDrawAsTheStyle_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::addColumn<int>("option");

    const struct
    {
        const char *name;
        QStyle::StandardPixmap which;
    } icons[] = {
            {"tool bar arrow", QStyle::SP_ToolBarHorizontalExtensionButton},
            {"vertical tool bar arrow", QStyle::SP_ToolBarVerticalExtensionButton},
            {"dock close", QStyle::SP_TitleBarCloseButton},
            {"dock float", QStyle::SP_TitleBarNormalButton},
            {"not late: file dialog", QStyle::SP_DirIcon},
    };
    // 0: no option (the menu bar's arrow), 1: left to right, 2: right to
    // left, in the larger option a dock passes.
    for (const auto &icon : icons) {
        for (int option : {0, 1, 2})
            QTest::addRow("%s, option %d", icon.name, option) << icon.which << option;
    }
}

void tst_Startup::lateIconsDrawAsTheStyle()
{
    QFETCH(QStyle::StandardPixmap, which);
    QFETCH(int, option);

    QStyle *plain = freshStyle();
    LateIconStyle late(freshStyle());
    QWidget widget;
    QIcon expected;
    QIcon made;
    {
        // Option and widget end before the icon is drawn, as they do when
        // a bar makes its hidden arrow.
        QStyleOptionDockWidget dockOption;
        dockOption.direction = option == 2 ? Qt::RightToLeft : Qt::LeftToRight;
        const QStyleOption *given = option == 0 ? nullptr : &dockOption;
        QWidget *owner = new QWidget(&widget);
        expected = plain->standardIcon(which, given, owner);
        made = late.standardIcon(which, given, owner);
        delete owner;
    }
    delete plain;

    QVERIFY(!made.isNull());
    QCOMPARE(made.availableSizes(), expected.availableSizes());
    for (int size : {16, 32}) {
        QCOMPARE(made.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
        for (qreal ratio : {1.0, 2.0}) {
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
                QCOMPARE(drawn(made, size, ratio, mode), drawn(expected, size, ratio, mode));
        }
    }
}

// The window with a page and the dock open, and once so narrow that the tool
// bar shows its arrow: the same pixels with the late icons as without.
void tst_Startup::windowLooksTheSame()
{
    const auto draw = [](int width, bool *arrowShown) {
        MainWindow window;
        addDecision(window, QStringLiteral("Holiday"));
        window.findChild<QDockWidget *>()->show();
        window.resize(900, 500);
        // The window cannot get narrower than its status bar; the tool bar can.
        window.findChild<QToolBar *>(QStringLiteral("mainToolBar"))->setMaximumWidth(width);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return QImage();
        auto *arrow = window.findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        *arrowShown = arrow && arrow->isVisible();
        return window.grab().toImage();
    };

    bool wideArrow = true;
    bool narrowArrow = false;
    const QImage wide = draw(QWIDGETSIZE_MAX, &wideArrow);
    const QImage narrow = draw(120, &narrowArrow);
    QVERIFY(!wideArrow);
    QVERIFY(narrowArrow);

    const QString styleName = QApplication::style()->objectName();
    QApplication::setStyle(new LateIconStyle(QApplication::style()));
    bool lateWideArrow = true;
    bool lateNarrowArrow = false;
    const QImage lateWide = draw(QWIDGETSIZE_MAX, &lateWideArrow);
    const QImage lateNarrow = draw(120, &lateNarrowArrow);
    QApplication::setStyle(QStyleFactory::create(styleName));

    QVERIFY(!lateWideArrow);
    QVERIFY(lateNarrowArrow);
    QCOMPARE(lateWide, wide);
    QCOMPARE(lateNarrow, narrow);
}

void tst_Startup::imagePluginsAtFirstPaint_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("onlyIco");

    // Without the late icons the first PNG brings in every image plug-in
    // installed: the fault the late icons mend, shown where there are any.
    QTest::newRow("late icons") << "late" << true;
    QTest::newRow("the style alone") << "plain" << false;
}

void tst_Startup::imagePluginsAtFirstPaint()
{
    QFETCH(QString, style);
    QFETCH(bool, onlyIco);
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("This system does not list a process's mapped files.");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const ProgramRun run = runProgram(QCoreApplication::applicationFilePath(),
                                      {QLatin1String(PluginsArgument), style}, environment);
    QVERIFY2(run.status == 0, run.err.constData());
    const QStringList loaded =
            QString::fromLocal8Bit(run.out).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);

    // The designed icons come through the ICO plug-in either way.
    QVERIFY2(loaded.contains(QStringLiteral("libqico.so")), qPrintable(loaded.join(QLatin1Char(' '))));
    if (onlyIco) {
        QCOMPARE(loaded, QStringList {QStringLiteral("libqico.so")});
        return;
    }
    const QString plugins = qtLibraryPath(QLibraryInfo::PluginsPath);
    const QStringList installed =
            QDir(plugins + QStringLiteral("/imageformats")).entryList({QStringLiteral("*.so")}, QDir::Files);
    QVERIFY2(loaded.size() > 1 || installed.size() == 1,
             qPrintable(QStringLiteral("installed: %1").arg(installed.join(QLatin1Char(' ')))));
}

void tst_Startup::versionText_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");

    QTest::newRow("palvenor executable") << QStringLiteral(PALVENOR_EXECUTABLE) << QStringLiteral("1.0.0.0");
    QTest::newRow("large parts in full decimal")
            << QStringLiteral(PALVENOR_VERSION_FIXTURE) << QStringLiteral("10.20.300.4000");
    QTest::newRow("executable without version")
            << QCoreApplication::applicationFilePath() << QStringLiteral("1.0.0.0");
    QTest::newRow("missing file") << QDir::temp().filePath(QStringLiteral("palvenor-no-such-file"))
                                  << QStringLiteral("1.0.0.0");
}

// The version start-up gives the application: the one stamped into the
// executable, every part in full; 1.0.0.0 when there is none.
void tst_Startup::versionText()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QCOMPARE(::versionText(path), text);
}

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], PluginsArgument) == 0) {
        Q_INIT_RESOURCE(palvenor);
        return reportImagePlugins(argc, argv);
    }
    Q_INIT_RESOURCE(palvenor);
    QApplication application(argc, argv);
    tst_Startup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
