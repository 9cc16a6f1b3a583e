#include "criteriaelement.h"
#include "headelement.h"
#include "qtcompat.h"
#include "startup.h"
#include "tabelement.h"

#include <QApplication>
#include <QBuffer>
#include <QEnterEvent>
#include <QIcon>
#include <QScopeGuard>
#include <QTest>
#include <QTextStream>

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QTextCodec>
#endif

// What the program does where Qt 5 and Qt 6 behave differently on their
// own. Every build runs these and must pass them alike.
class TestQtVersions : public QObject
{
    Q_OBJECT

private slots:
    void numbersReadAlike_data();
    void numbersReadAlike();
    void textStreamsWriteUtf8();
    void highDpiScaling();
    void enterEvents();
};

namespace {

// Overrides enterEvent() the way both versions accept.
class EnterCounter : public QWidget
{
public:
    int entered = 0;

protected:
    void enterEvent(EnterEvent *event) override
    {
        ++entered;
        QWidget::enterEvent(event);
    }
};

} // namespace

void TestQtVersions::numbersReadAlike_data()
{
    QTest::addColumn<QString>("number"); // as it stands in the file
    QTest::addColumn<int>("importance"); // of a criterion with that VALUE, 1..5
    QTest::addColumn<int>("rating"); // of a cell with that value, -5..+5

    QTest::newRow("plain") << QStringLiteral("3") << 3 << 3;
    QTest::newRow("signs") << QStringLiteral("+2|-4") << 2 << -4;
    QTest::newRow("ASCII spaces around") << QStringLiteral(" 4 ") << 4 << 4;
    QTest::newRow("no-break space before") << QStringLiteral("&#160;2") << 2 << 2;
    QTest::newRow("no-break space after") << QStringLiteral("2&#160;") << 2 << 2;
    QTest::newRow("em space, ideographic space") << QStringLiteral("&#x2003;3&#x3000;") << 3 << 3;
    QTest::newRow("line separator") << QStringLiteral("&#x2028;4") << 4 << 4;
    QTest::newRow("tab and line feed as references") << QStringLiteral("&#9;-3&#10;") << 1 << -3;
    QTest::newRow("minus sign U+2212") << QStringLiteral("&#x2212;5") << 1 << -5;
    QTest::newRow("minus sign between spaces") << QStringLiteral("&#160;&#x2212;2 ") << 1 << -2;
    // Not numbers in either version.
    QTest::newRow("space inside") << QStringLiteral("1 0") << 1 << 0;
    QTest::newRow("zero-width space") << QStringLiteral("&#x200B;3") << 1 << 0;
    QTest::newRow("full-width digit") << QStringLiteral("&#xFF15;") << 1 << 0;
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("&#x0665;") << 1 << 0;
    QTest::newRow("two minus signs") << QStringLiteral("&#x2212;-2") << 1 << 0;
    QTest::newRow("minus sign after") << QStringLiteral("2&#x2212;") << 1 << 0;
    QTest::newRow("hexadecimal") << QStringLiteral("0x5") << 1 << 0;
    QTest::newRow("decimal point") << QStringLiteral("2.0") << 1 << 0;
    QTest::newRow("beyond int") << QStringLiteral("99999999999") << 1 << 0;
    QTest::newRow("only a space") << QStringLiteral("&#160;") << 1 << 0;
}

void TestQtVersions::numbersReadAlike()
{
    QFETCH(QString, number);
    QFETCH(int, importance);
    QFETCH(int, rating);

    // "+2|-4" stands for two numbers: the criterion takes the first, the cell
    // the second.
    const QStringList parts = number.split(QLatin1Char('|'));
    TabElement decision;
    decision.fromXML(QStringLiteral("<DECISION TITLE=\"T\"><CRITERIA TITLE=\"c\" VALUE=\"%1\"/>"
                                    "<OPTION TITLE=\"o\" VALUES=\"%2\"/></DECISION>")
                             .arg(parts.first(), parts.last()));
    QVERIFY2(!decision.hasLoadError(), qPrintable(decision.loadError()));
    QCOMPARE(decision.criteria().size(), 1);
    QCOMPARE(decision.options().size(), 1);
    QCOMPARE(decision.criteria().first()->value(), importance);
    QCOMPARE(decision.options().first()->values(), QStringList {QString::number(rating)});
}

void TestQtVersions::textStreamsWriteUtf8()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 5 streams write the locale's encoding: make it one that is not UTF-8.
    QTextCodec *localeCodec = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    auto restore = qScopeGuard([localeCodec] { QTextCodec::setCodecForLocale(localeCodec); });
#endif
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QTextStream stream(&buffer);
    useUtf8(stream);
    stream << QStringLiteral("Zo\u00EB \u20AC \U0001F600");
    stream.flush();
    QCOMPARE(bytes, QByteArray("Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80"));
}

void TestQtVersions::highDpiScaling()
{
    // main() made the application as the program does, on a screen the user
    // scaled by 2: pictures come at twice the size asked for, not enlarged.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    const QPixmap pixmap = QIcon(QStringLiteral(":/images/Actions-document-new.ico")).pixmap(QSize(16, 16));
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    QCOMPARE(pixmap.size(), QSize(32, 32));
}

void TestQtVersions::enterEvents()
{
    EnterCounter widget;
    const QPointF position(5, 5);
    QEnterEvent event(position, position, position);
    QCoreApplication::sendEvent(&widget, &event);
    QCOMPARE(widget.entered, 1);
}

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(palvenor);
    qputenv("QT_SCALE_FACTOR", "2");
    enableHighDpiScaling();
    QApplication application(argc, argv);
    TestQtVersions test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qtversions.moc"
