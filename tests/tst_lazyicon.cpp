#include "deferrediconengine.h"
#include "lazyiconengine.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

// The icon that decodes a size only when asked for it must show exactly what
// Qt's own engine shows for the same file.
class tst_LazyIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void matchesQtsOwnEngine_data();
    void matchesQtsOwnEngine();
    void offersEverySize();
    void paintsAtTheDevicesDensity();
    void brokenFileGivesNullPictures();
    void deferredMatchesQtsOwnEngine_data();
    void deferredMatchesQtsOwnEngine();
    void deferredReadsNothingUntilAsked();
};

void tst_LazyIcon::initTestCase()
{
    Q_INIT_RESOURCE(palvenor);
}

void tst_LazyIcon::matchesQtsOwnEngine_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("asked");
    const QString app = QStringLiteral("://images/main_icon.ico");
    const QString add = QStringLiteral(":/images/Actions-list-add.ico");
    for (int side : {16, 24, 32, 48, 64, 96, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("application icon at %1").arg(side)))
                << app << QSize(side, side);
    QTest::newRow("application icon between sizes") << app << QSize(100, 100);
    QTest::newRow("application icon above its biggest") << app << QSize(300, 300);
    QTest::newRow("application icon, not square") << app << QSize(40, 20);
    QTest::newRow("small icon at 64") << add << QSize(64, 64);
    QTest::newRow("small icon between sizes") << add << QSize(36, 36);
}

void tst_LazyIcon::matchesQtsOwnEngine()
{
    QFETCH(QString, file);
    QFETCH(QSize, asked);
    const QIcon lazy(new LazyIconEngine(file));
    QIcon eager;
    eager.addFile(file, QSize(), QIcon::Normal, QIcon::Off);

    QCOMPARE(lazy.actualSize(asked), eager.actualSize(asked));
    const QImage mine = lazy.pixmap(asked).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage theirs = eager.pixmap(asked).toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!mine.isNull());
    QCOMPARE(mine.size(), theirs.size());
    QCOMPARE(mine, theirs);
    // A disabled look exists too, made by the style.
    QVERIFY(!lazy.pixmap(asked, QIcon::Disabled).isNull());
}

void tst_LazyIcon::offersEverySize()
{
    const QIcon lazy(new LazyIconEngine(QStringLiteral(":/images/main_icon.ico")));
    QList<QSize> expected;
    for (int side : {256, 128, 96, 64, 48, 32, 24, 16})
        expected.append(QSize(side, side));
    QCOMPARE(lazy.availableSizes(), expected);
    QVERIFY(lazy.availableSizes(QIcon::Disabled).isEmpty());
    QVERIFY(!lazy.isNull());
}

// Drawn into a picture of twice the density, the icon takes the picture of
// twice the size instead of enlarging the small one.
void tst_LazyIcon::paintsAtTheDevicesDensity()
{
    const QString file = QStringLiteral(":/images/Actions-list-add.ico");
    const QIcon lazy(new LazyIconEngine(file));
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(2);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    lazy.paint(&painter, QRect(0, 0, 32, 32));
    painter.end();

    QIcon eager;
    eager.addFile(file, QSize(), QIcon::Normal, QIcon::Off);
    const QImage sixtyFour = eager.pixmap(QSize(64, 64)).toImage().convertToFormat(canvas.format());
    canvas.setDevicePixelRatio(1);
    int far = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb a = canvas.pixel(x, y);
            const QRgb b = sixtyFour.pixel(x, y);
            if (qAbs(qAlpha(a) - qAlpha(b)) > 2 || qAbs(qGreen(a) - qGreen(b)) > 2)
                ++far;
        }
    }
    QCOMPARE(far, 0);
}

void tst_LazyIcon::brokenFileGivesNullPictures()
{
    const QIcon missing(new LazyIconEngine(QStringLiteral(":/images/no-such-icon.ico")));
    QVERIFY(missing.availableSizes().isEmpty());
    QVERIFY(missing.pixmap(QSize(32, 32)).isNull());
    // A picture that is no icon file at all.
    const QIcon notIco(new LazyIconEngine(QStringLiteral(":/images/scale.png")));
    QVERIFY(notIco.availableSizes().isEmpty());
    QVERIFY(notIco.pixmap(QSize(32, 32)).isNull());
}

using FileList = QList<QPair<QString, QSize>>;


// The style's own pictures, grouped as the style makes its icons of them:
// one icon a name, one file a size.
void tst_LazyIcon::deferredMatchesQtsOwnEngine_data()
{
    QTest::addColumn<FileList>("files");
    QTest::addColumn<bool>("onState"); // the second half added as the "on" state

    const QDir folder(QStringLiteral(":/qt-project.org/styles/commonstyle/images"));
    const QRegularExpression sized(QStringLiteral("^(.*)-(\\d+)\\.png$"));
    QMap<QString, FileList> icons;
    const QStringList names = folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = sized.match(name);
        if (match.hasMatch()) {
            const int side = match.captured(2).toInt();
            icons[match.captured(1)].append({folder.filePath(name), QSize(side, side)});
        } else {
            icons[name].append({folder.filePath(name), QSize()});
        }
    }
    QVERIFY(icons.size() > 20);
    for (auto it = icons.cbegin(); it != icons.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.value() << false;
    // Mixed states and a file without its size.
    const FileList mixed {{folder.filePath(QStringLiteral("dirclosed-16.png")), QSize(16, 16)},
                          {folder.filePath(QStringLiteral("dirclosed-32.png")), QSize()},
                          {folder.filePath(QStringLiteral("diropen-16.png")), QSize(16, 16)},
                          {folder.filePath(QStringLiteral("diropen-128.png")), QSize()}};
    QTest::newRow("folder, open when on") << mixed << true;
    QTest::newRow("a file that is not there")
            << FileList {{QStringLiteral(":/no/such/picture-16.png"), QSize(16, 16)},
                         {folder.filePath(QStringLiteral("stop-32.png")), QSize(32, 32)}}
            << false;
}

void tst_LazyIcon::deferredMatchesQtsOwnEngine()
{
    QFETCH(FileList, files);
    QFETCH(bool, onState);

    QIcon theirs;
    QIcon mine(new DeferredIconEngine);
    for (int i = 0; i < files.size(); ++i) {
        const QIcon::State state = onState && i >= files.size() / 2 ? QIcon::On : QIcon::Off;
        theirs.addFile(files.at(i).first, files.at(i).second, QIcon::Normal, state);
        mine.addFile(files.at(i).first, files.at(i).second, QIcon::Normal, state);
    }
    // This test links no icon plugin of ours: theirs is Qt's own engine.
    QCOMPARE(iconEngineKey(theirs), QStringLiteral("QPixmapIconEngine"));

    QCOMPARE(mine.isNull(), theirs.isNull());
    for (QIcon::State state : {QIcon::Off, QIcon::On}) {
        QCOMPARE(mine.availableSizes(QIcon::Normal, state), theirs.availableSizes(QIcon::Normal, state));
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (int side : {8, 13, 16, 24, 32, 48, 64, 100, 128, 256}) {
                const QSize asked(side, side);
                const QByteArray where = QStringLiteral("mode %1, state %2, size %3")
                                                 .arg(int(mode))
                                                 .arg(int(state))
                                                 .arg(side)
                                                 .toLatin1();
                QVERIFY2(mine.actualSize(asked, mode, state) == theirs.actualSize(asked, mode, state),
                         where.constData());
                const QImage a = mine.pixmap(asked, mode, state).toImage().convertToFormat(QImage::Format_ARGB32);
                const QImage b = theirs.pixmap(asked, mode, state).toImage().convertToFormat(QImage::Format_ARGB32);
                QVERIFY2(a == b, where.constData());
            }
        }
    }
}

// Made, copied and asked whether it is empty, the icon has read no picture;
// drawn, it reads the one it draws.
void tst_LazyIcon::deferredReadsNothingUntilAsked()
{
    // A file that exists but is no picture: reading it would fail, so an
    // icon that still has its size has not read it.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fake = folder.filePath(QStringLiteral("fake-16.png"));
    const QString real = QStringLiteral(":/qt-project.org/styles/commonstyle/images/stop-32.png");
    {
        QFile file(fake);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    QIcon icon(new DeferredIconEngine);
    icon.addFile(fake, QSize(16, 16));
    icon.addFile(real, QSize(32, 32));
    const QIcon copy = icon;
    QVERIFY(!copy.isNull());
    QCOMPARE(icon.availableSizes(), (QList<QSize> {QSize(16, 16), QSize(32, 32)}));
    // Drawn at 16, the unreadable picture is dropped for the next best one.
    QCOMPARE(icon.pixmap(QSize(16, 16)).size(), QSize(16, 16));
    QCOMPARE(icon.availableSizes(), (QList<QSize> {QSize(32, 32)}));
}

QTEST_MAIN(tst_LazyIcon)
#include "tst_lazyicon.moc"
