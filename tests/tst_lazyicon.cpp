#include "lazyiconengine.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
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

QTEST_MAIN(tst_LazyIcon)
#include "tst_lazyicon.moc"
