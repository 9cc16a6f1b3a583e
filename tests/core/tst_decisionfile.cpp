#include "decisionfile.h"
#include "decisionreader.h"
#include "decisionsnapshot.h"
#include "decisionwriter.h"
#include "formatexamples.h"
#include "snapshottext.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

Q_DECLARE_METATYPE(DecisionSnapshot)

// The decision file: its exact text, what survives a write and a read, the
// bytes on disk, the size limits and how a file is read and replaced.
class TestDecisionFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void writeExactText_data();
    void writeExactText();
    void roundTrip_data();
    void roundTrip();

    void decode_data();
    void decode();
    void writeIsUtf8WithoutBom();
    void limits_data();
    void limits();
    void writeRefusesPastTheLargestSize_data();
    void writeRefusesPastTheLargestSize();
    void read_data();
    void read();
    void stampTellsAChange();
};

void TestDecisionFile::initTestCase()
{
    useThrowawaySettings();
}

void TestDecisionFile::writeExactText_data()
{
    QTest::addColumn<DecisionSnapshot>("decision");
    QTest::addColumn<QString>("expected");
    for (const FormatExample &example : formatExamples())
        QTest::newRow(example.name) << example.decision << example.text;
}

// The writer's text to the byte, and the reader gives the decision back.
void TestDecisionFile::writeExactText()
{
    QFETCH(DecisionSnapshot, decision);
    QFETCH(QString, expected);
    QVERIFY(!expected.isEmpty());

    bool ok = false;
    QCOMPARE(DecisionWriter::write(decision, &ok), expected);
    QVERIFY(ok);
    DecisionSnapshot read;
    QString reason;
    QVERIFY2(DecisionReader::snapshot(expected, &read, &reason), qPrintable(reason));
    QCOMPARE(snapshotLines(read), snapshotLines(decision));
}

void TestDecisionFile::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    for (const AwkwardText &text : awkwardTexts())
        QTest::newRow(text.name) << text.text;
}

// Every title and description comes back exactly as written, and a second
// write of what was read gives the same text.
void TestDecisionFile::roundTrip()
{
    QFETCH(QString, text);

    const DecisionSnapshot original = decisionFullOf(text);
    bool ok = false;
    const QString xml = DecisionWriter::write(original, &ok);
    QVERIFY(ok);
    DecisionSnapshot reopened;
    QString reason;
    QVERIFY2(DecisionReader::snapshot(xml, &reopened, &reason), qPrintable(reason));
    QCOMPARE(snapshotLines(reopened), snapshotLines(original));
    QCOMPARE(DecisionWriter::write(reopened), xml);
}

void TestDecisionFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("UTF-8") << QByteArray("Gr\xC3\xB6\xC3\x9F"
                                         "e \xF0\x9F\x98\x80")
                           << QStringLiteral("Größe 😀");
    QTest::newRow("byte-order mark skipped") << QByteArray("\xEF\xBB\xBF<D/>") << QStringLiteral("<D/>");
    QTest::newRow("byte-order mark later is text")
            << QByteArray("x\xEF\xBB\xBF") << (QStringLiteral("x") + QChar(0xFEFF));
    QTest::newRow("cut at the first zero byte") << QByteArray("<D/>\0<E/>\0x", 11) << QStringLiteral("<D/>");
    QTest::newRow("byte-order mark, then zero byte") << QByteArray("\xEF\xBB\xBF\0<D/>", 8) << QString();
    QTest::newRow("zero byte first") << QByteArray("\0<D/>", 5) << QString();
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestDecisionFile::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecisionFile::decode(bytes), text);
}

void TestDecisionFile::writeIsUtf8WithoutBom()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("decision.xml"));

    QString error;
    const QString longText = QStringLiteral("<DECISION TITLE=\"%1\"/>\n").arg(QString(500, QLatin1Char('x')));
    QVERIFY2(DecisionFile::write(path, longText, &error), qPrintable(error));

    // Replacing a longer file leaves nothing of it behind.
    const QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<DECISION TITLE=\"Größe 😀\"/>\n");
    QVERIFY2(DecisionFile::write(path, text, &error), qPrintable(error));
    const QByteArray bytes = readBytes(path);
    QCOMPARE(bytes, text.toUtf8());
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(DecisionFile::decode(bytes), text);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList {QStringLiteral("decision.xml")});
}

void TestDecisionFile::limits_data()
{
    QTest::addColumn<int>("criteria");
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("reason");

    QTest::newRow("1000 criteria") << 1000 << 0 << true << QString();
    QTest::newRow("1001 criteria") << 1001 << 0 << false << QStringLiteral("it has more than 1000 criteria");
    QTest::newRow("1000 options") << 0 << 1000 << true << QString();
    QTest::newRow("1001 options") << 0 << 1001 << false << QStringLiteral("it has more than 1000 options");
    QTest::newRow("200 x 200 cells") << 200 << 200 << true << QString();
    QTest::newRow("201 x 200 cells") << 201 << 200 << false
                                     << QStringLiteral("it has more than 40000 ratings");
    QTest::newRow("1000 x 40 cells") << 1000 << 40 << true << QString();
    QTest::newRow("40 x 1001 cells") << 40 << 1001 << false
                                     << QStringLiteral("it has more than 1000 options");
    QTest::newRow("500 x 500 cells") << 500 << 500 << false
                                     << QStringLiteral("it has more than 40000 ratings");
}

void TestDecisionFile::limits()
{
    QFETCH(int, criteria);
    QFETCH(int, options);
    QFETCH(bool, accepted);
    QFETCH(QString, reason);

    QString xml = QStringLiteral("<DECISION TITLE=\"big\">\n");
    for (int i = 0; i < criteria; ++i)
        xml += QStringLiteral("<CRITERIA/>\n");
    for (int i = 0; i < options; ++i)
        xml += QStringLiteral("<OPTION/>\n");
    xml += QStringLiteral("</DECISION>\n");

    // The reader refuses the whole text, before anything is built of it.
    const DecisionReader reader(xml);
    QCOMPARE(reader.limitPassed() == DecisionFile::Limit::None, accepted);
    QCOMPARE(reader.limitReason(), reason);
    QCOMPARE(reader.atEnd(), !accepted);

    // The writer writes exactly what the reader takes, and refuses the rest
    // for the reader's reason, so that a save leaves the old file as it was.
    DecisionSnapshot snapshot;
    snapshot.criteria.resize(criteria);
    snapshot.options.resize(options);
    snapshot.ratings.fill(QVector<int>(options), criteria);
    bool written = false;
    QString why;
    const QString text = DecisionWriter::write(snapshot, &written, &why);
    QCOMPARE(written, accepted);
    QCOMPARE(why, reason);
    if (accepted) {
        DecisionSnapshot read;
        QVERIFY2(DecisionReader::snapshot(text, &read, &why), qPrintable(why));
        QCOMPARE(read.criteria.size(), criteria);
        QCOMPARE(read.options.size(), options);
    }
}

void TestDecisionFile::writeRefusesPastTheLargestSize_data()
{
    QTest::addColumn<QString>("last"); // the title's last character
    QTest::addColumn<int>("extra"); // bytes past the largest size
    QTest::addColumn<QString>("reason");

    QTest::newRow("exactly the largest size") << QStringLiteral("x") << 0 << QString();
    QTest::newRow("one byte more") << QStringLiteral("xx") << 1 << QStringLiteral("it is larger than 8 MB");
    // Counted in bytes as stored, not in characters.
    QTest::newRow("one byte more in a two-byte character")
            << QString(QChar(0xE9)) << 1 << QStringLiteral("it is larger than 8 MB");
}

void TestDecisionFile::writeRefusesPastTheLargestSize()
{
    QFETCH(QString, last);
    QFETCH(int, extra);
    QFETCH(QString, reason);

    const QString head = QStringLiteral("<?xml version=\"1.0\"?>\n<DECISION TITLE=\"");
    const QString tail = QStringLiteral("\"/>\n");
    const int fill =
            int(DecisionFile::MaxFileSize) + extra - head.size() - tail.size() - last.toUtf8().size();
    const QString text = head + QString(fill, QLatin1Char('x')) + last + tail;
    QCOMPARE(text.toUtf8().size(), int(DecisionFile::MaxFileSize) + extra);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("decision.xml"));
    const QByteArray old("<DECISION TITLE=\"old\"/>\n");
    QVERIFY(writeBytes(path, old));
    QString error;
    QCOMPARE(DecisionFile::write(path, text, &error), reason.isEmpty());
    QCOMPARE(error, reason);
    QString read;
    QString why;
    if (reason.isEmpty()) {
        QVERIFY2(DecisionFile::read(path, &read, &why), qPrintable(why));
        QCOMPARE(read, text);
    } else {
        QCOMPARE(readBytes(path), old);
    }
}

void TestDecisionFile::read_data()
{
    QTest::addColumn<QByteArray>("bytes"); // null: see kind
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text"); // null: refused
    QTest::addColumn<QString>("reason");

    const QByteArray head("\xEF\xBB\xBF<DECISION TITLE=\"x\"/>");
    QTest::newRow("decoded as Open does") << (head + QByteArray("\0rest", 5)) << QStringLiteral("file")
                                          << QStringLiteral("<DECISION TITLE=\"x\"/>") << QString();
    QByteArray largest = head + QByteArray(int(DecisionFile::MaxFileSize) - head.size(), ' ');
    QTest::newRow("exactly the largest size") << largest << QStringLiteral("file")
                                              << (QStringLiteral("<DECISION TITLE=\"x\"/>") +
                                                  QString(largest.size() - head.size(), QLatin1Char(' ')))
                                              << QString();
    QTest::newRow("one byte more") << (largest + ' ') << QStringLiteral("file") << QString()
                                   << QStringLiteral("it is larger than 8 MB");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("missing") << QString()
                             << QStringLiteral("No such file or directory");
    QTest::newRow("folder") << QByteArray() << QStringLiteral("folder") << QString()
                            << QStringLiteral("it is not a regular file");
    QTest::newRow("named pipe without a writer") << QByteArray() << QStringLiteral("fifo") << QString()
                                                 << QStringLiteral("it is not a regular file");
    QTest::newRow("device that never ends") << QByteArray() << QStringLiteral("/dev/zero") << QString()
                                            << QStringLiteral("it is not a regular file");
}

void TestDecisionFile::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("decision.xml"));
    if (kind == QLatin1String("file")) {
        QVERIFY(writeBytes(path, bytes));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("decision.xml")));
    } else if (kind == QLatin1String("fifo")) {
#ifdef Q_OS_UNIX
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
#else
        QSKIP("no named pipes here");
#endif
    } else if (kind.startsWith(QLatin1Char('/'))) {
        path = kind;
    }

    QString read = QStringLiteral("untouched");
    QString why;
    QCOMPARE(DecisionFile::read(path, &read, &why), !text.isNull());
    QCOMPARE(why, reason);
    QCOMPARE(read, text.isNull() ? QStringLiteral("untouched") : text);
}

void TestDecisionFile::stampTellsAChange()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("decision.xml"));
    DecisionFile::Stamp written;
    QVERIFY(DecisionFile::write(path, QStringLiteral("<DECISION TITLE=\"a\"/>\n"), nullptr, &written));
    QVERIFY(written.isValid());
    QCOMPARE(DecisionFile::stampOf(path), written);

    QString text;
    DecisionFile::Stamp read;
    QVERIFY(DecisionFile::read(path, &text, nullptr, &read));
    QCOMPARE(read, written);

    // Same size, same time: only the content tells.
    const QDateTime time = QFileInfo(path).lastModified();
    QVERIFY(writeBytes(path, "<DECISION TITLE=\"b\"/>\n"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(QFileInfo(path).lastModified(), time);
    QVERIFY(DecisionFile::stampOf(path) != written);

    QVERIFY(QFile::remove(path));
    QVERIFY(!DecisionFile::stampOf(path).isValid());
}

QTEST_MAIN(TestDecisionFile)
#include "tst_decisionfile.moc"
