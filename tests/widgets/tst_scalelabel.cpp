#include "scalelabel.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTest>

// A scale label measures as a plain label would, in every font and with
// every text it has been given, though it keeps one measure per text and
// font for all labels.
class TestScaleLabel : public QObject
{
    Q_OBJECT

private slots:
    void measuresAsALabel_data();
    void measuresAsALabel();
};

void TestScaleLabel::measuresAsALabel_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("margin");

    const QStringList scale {"-5", "0", "+5", "-4", "3", "10"};
    QTest::newRow("scale") << scale << 9 << false << 0;
    QTest::newRow("the same texts larger") << scale << 20 << false << 0;
    QTest::newRow("bold") << scale << 9 << true << 0;
    QTest::newRow("with a margin") << scale << 9 << false << 7;
    QTest::newRow("longer texts") << QStringList {"Low", "Importance", "Hoch", ""} << 11 << false << 0;
}

void TestScaleLabel::measuresAsALabel()
{
    QFETCH(QStringList, texts);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    QFETCH(int, margin);

    QFont font = QApplication::font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    // Two scale labels, so that the second takes the first one's measures.
    for (int round = 0; round < 2; ++round) {
        for (const QString &text : texts) {
            QLabel plain(text);
            ScaleLabel scale(text);
            for (QLabel *label : {&plain, static_cast<QLabel *>(&scale)}) {
                label->setFont(font);
                label->setMargin(margin);
            }
            QCOMPARE(scale.sizeHint(), plain.sizeHint());
            QCOMPARE(scale.minimumSizeHint(), plain.minimumSizeHint());
            // A label given a new text measures the new one.
            plain.setText(text + QStringLiteral("5"));
            scale.setText(text + QStringLiteral("5"));
            QCOMPARE(scale.sizeHint(), plain.sizeHint());
        }
    }
}

QTEST_MAIN(TestScaleLabel)
#include "tst_scalelabel.moc"
