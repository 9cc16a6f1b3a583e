#include "decisionfile.h"
#include "recoverycopy.h"
#include "recoveryfixture.h"
#include "recoverystore.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The recovery copies on disk: their format, who owns them, and what is set
// aside or refused when they cannot be trusted. Keeping them for the window's
// decisions is the application's (tests/app/tst_recovery.cpp).
class TestRecoveryStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void copyFormat();
    void ownersKeepTheirCopies();
    void unreadableCopies_data();
    void unreadableCopies();
    void copiesAtTheLimitsReadBack_data();
    void copiesAtTheLimitsReadBack();
    void sideCarsThatCannotBeTrusted_data();
    void sideCarsThatCannotBeTrusted();
};

void TestRecoveryStore::initTestCase()
{
    useThrowawaySettings();
    catchRecoveryWarnings();
}

void TestRecoveryStore::init()
{
    QDir(recoveryFolder()).removeRecursively();
    clearRecoveryWarnings();
}

void TestRecoveryStore::copyFormat()
{
    RecoveryCopy copy = copyOf(QStringLiteral("Trip"), 3, QStringLiteral("/home/me/trip \"ü\".xml"));
    copy.title = QStringLiteral("Trip & \"more\"");
    copy.fileStamp.path = copy.fileName;
    copy.fileStamp.size = 1234567;
    copy.fileStamp.modified = QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6, 789), Qt::UTC);
    copy.fileStamp.hash = QByteArray::fromHex("00ff10e0");
    QString instance;
    {
        RecoveryStore store;
        QVERIFY(store.instanceFolder().isEmpty()); // nothing on disk before the first copy
        QVERIFY(store.write(7, copy));
        store.waitForWrites();
        instance = store.instanceFolder();
        const QString base = QDir(instance).filePath(QStringLiteral("7"));
        // The text is the writer's, byte for byte: the copy opens as a decision file.
        QCOMPARE(readBytes(base + QStringLiteral(".xml")), copy.text.toUtf8());
        RecoveryCopy read;
        QString reason;
        QVERIFY2(RecoveryCopy::read(base, &read, &reason), qPrintable(reason));
        QCOMPARE(read.text, copy.text);
        QCOMPARE(read.title, copy.title);
        QCOMPARE(read.fileName, copy.fileName);
        QCOMPARE(read.position, 3);
        QVERIFY(read.fileStamp == copy.fileStamp);

        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
        const QFile::Permissions everyone = ownerOnly | QFile::ExeOwner | QFile::ReadGroup |
                QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(base + QStringLiteral(".xml")) & everyone, ownerOnly);
        QCOMPARE(QFile::permissions(base + QStringLiteral(".json")) & everyone, ownerOnly);
        QCOMPARE(QFile::permissions(instance) & everyone, ownerOnly | QFile::ExeOwner);
        QCOMPARE(QFile::permissions(recoveryFolder()) & everyone, ownerOnly | QFile::ExeOwner);

        store.remove(7);
        store.waitForWrites();
        QVERIFY(copyFiles().isEmpty());
        QVERIFY(QFileInfo::exists(instance));
        store.removeAll();
        QVERIFY(!QFileInfo::exists(instance));
        QCOMPARE(QDir(recoveryFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
}

void TestRecoveryStore::ownersKeepTheirCopies()
{
    auto owner = std::make_unique<RecoveryStore>();
    QVERIFY(owner->write(owner->newId(), copyOf(QStringLiteral("Alive"), 0)));
    owner->waitForWrites();
    const QStringList before = copyFiles();
    QCOMPARE(before.size(), 1);

    RecoveryStore next;
    QList<RecoveryStore::Damaged> damaged;
    QVERIFY(next.takeOver(&damaged).isEmpty());
    QCOMPARE(copyFiles(), before);

    // Its owner gone without removing them, as after a crash, the copies
    // move to the next instance.
    owner.reset();
    QCOMPARE(copyFiles(), before);
    const QList<RecoveryStore::Found> found = next.takeOver(&damaged);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.at(0).copy.title, QStringLiteral("Alive"));
    QVERIFY(damaged.isEmpty());
    const QStringList after = copyFiles();
    QCOMPARE(after.size(), 1);
    QVERIFY(after.at(0).startsWith(next.instanceFolder() + QLatin1Char('/')));
    QCOMPARE(readBytes(after.at(0)), copyOf(QStringLiteral("Alive"), 0).text.toUtf8());
    // The dead instance's folder and lock are gone.
    QCOMPARE(QDir(recoveryFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
}

void TestRecoveryStore::unreadableCopies_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("setAside");

    const QByteArray info = copyOf(QStringLiteral("Broken"), 1).infoText().toUtf8();
    const QByteArray text(Trip);
    // A null array: the file is missing.
    QTest::newRow("text cut off") << info << text.left(text.size() / 2) << true;
    QTest::newRow("empty text") << info << QByteArray("") << true;
    QTest::newRow("text of another kind") << info << QByteArray("<?xml version=\"1.0\"?>\n<html/>\n") << true;
    QTest::newRow("text without its description") << QByteArray() << text << true;
    QTest::newRow("description not JSON") << QByteArray("{\"title\": ") << text << true;
    QTest::newRow("description of something else") << QByteArray("{\"format\": 99}") << text << true;
    QTest::newRow("description without text") << info << QByteArray() << false;
}

void TestRecoveryStore::unreadableCopies()
{
    QFETCH(QByteArray, info);
    QFETCH(QByteArray, text);
    QFETCH(bool, setAside);

    leaveDeadInstance({copyOf(QStringLiteral("Good"), 0)});
    const QString dead = QFileInfo(copyFiles().at(0)).path();
    const QString base = QDir(dead).filePath(QStringLiteral("99"));
    if (!info.isNull())
        QVERIFY(writeBytes(base + QStringLiteral(".json"), info));
    if (!text.isNull())
        QVERIFY(writeBytes(base + QStringLiteral(".xml"), text));
    // A write that was cut off leaves its temporary file behind.
    QVERIFY(writeBytes(QDir(dead).filePath(QStringLiteral("1.xml.AbCdEf")), "<?xml"));

    RecoveryStore next;
    QList<RecoveryStore::Damaged> damaged;
    const QList<RecoveryStore::Found> found = next.takeOver(&damaged);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.at(0).copy.title, QStringLiteral("Good"));
    QVERIFY(!QFileInfo::exists(dead));
    QCOMPARE(damaged.size(), setAside ? 1 : 0);
    if (setAside) {
        // Never deleted: every byte is kept where the warning says.
        const QString moved = damaged.at(0).movedTo;
        QVERIFY(moved.contains(QLatin1String("/damaged/")));
        QVERIFY(!damaged.at(0).reason.isEmpty());
        QCOMPARE(readBytes(moved + QStringLiteral(".json")), info);
        QCOMPARE(readBytes(moved + QStringLiteral(".xml")), text);
        QCOMPARE(QFileInfo::exists(moved + QStringLiteral(".json")), !info.isNull());
        QCOMPARE(warningCount(), 1);
    }
}

void TestRecoveryStore::copiesAtTheLimitsReadBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("refusal"); // empty: the copy is kept and reads back

    const auto decision = [](int criteria, int options, const QString &title = QStringLiteral("Big")) {
        return QStringLiteral("<?xml version=\"1.0\"?>\n<DECISION TITLE=\"%1\">\n%2%3</DECISION>\n")
                .arg(title, QStringLiteral("    <CRITERIA/>\n").repeated(criteria),
                     QStringLiteral("    <OPTION/>\n").repeated(options));
    };
    QTest::newRow("1000 criteria") << decision(1000, 0) << QStringLiteral("Big") << QString();
    QTest::newRow("1000 options") << decision(0, 1000) << QStringLiteral("Big") << QString();
    QTest::newRow("40000 ratings") << decision(200, 200) << QStringLiteral("Big") << QString();
    // A title takes twice its bytes in the copy's description, escaped there.
    const int room = int(DecisionFile::MaxFileSize) - decision(0, 0, QString()).toUtf8().size();
    const QString title(room, QLatin1Char('\\'));
    QTest::newRow("title as large as the file may be") << decision(0, 0, title) << title << QString();
    const QString longer = title + QLatin1Char('\\');
    QTest::newRow("one byte larger") << decision(0, 0, longer) << longer
                                     << QStringLiteral("it is larger than 8 MB");
    QTest::newRow("40200 ratings") << decision(201, 200) << QStringLiteral("Big")
                                   << QStringLiteral("it has more than 40000 ratings");
}

// Whatever the writer keeps as a copy, the copy reader takes back whole;
// what a file could not hold is not kept at all.
void TestRecoveryStore::copiesAtTheLimitsReadBack()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, refusal);

    RecoveryStore store;
    RecoveryCopy copy;
    copy.text = text;
    copy.title = title;
    copy.position = 0;
    QVERIFY(store.write(1, copy));
    store.waitForWrites();
    const QString base = QDir(store.instanceFolder()).filePath(QStringLiteral("1"));
    RecoveryCopy read;
    QString reason;
    const bool kept = RecoveryCopy::read(base, &read, &reason);
    if (refusal.isEmpty()) {
        QVERIFY2(kept, qPrintable(reason));
        QCOMPARE(read.text, text);
        QCOMPARE(read.title, title);
    } else {
        QVERIFY(!kept);
        QVERIFY(!QFileInfo::exists(base + RecoveryCopy::textSuffix()));
        QVERIFY(!QFileInfo::exists(base + RecoveryCopy::infoSuffix()));
        const QStringList warnings = recoveryWarnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(refusal), qPrintable(warnings.first()));
    }
}

void TestRecoveryStore::sideCarsThatCannotBeTrusted_data()
{
    QTest::addColumn<QString>("key"); // in the side-car, "stamp/..." within the stamp
    QTest::addColumn<QJsonValue>("value"); // put in place of what the program wrote
    QTest::addColumn<bool>("fileKept");
    QTest::addColumn<bool>("stampKept");
    QTest::addColumn<int>("position");

    QTest::newRow("as written") << QString() << QJsonValue() << true << true << 2;
    // A stamp describes the copy's own file or none.
    QTest::newRow("stamp of another file")
            << QStringLiteral("stamp/path") << QJsonValue(QStringLiteral("/elsewhere/other.xml")) << true
            << false << 2;
    QTest::newRow("relative stamp path")
            << QStringLiteral("stamp/path") << QJsonValue(QStringLiteral("trip.xml")) << true << false << 2;
    QTest::newRow("no file, a stamp")
            << QStringLiteral("file") << QJsonValue(QString()) << false << false << 2;
    // Saved to wherever the program runs: no file at all.
    QTest::newRow("relative file") << QStringLiteral("file") << QJsonValue(QStringLiteral("trip.xml"))
                                   << false << false << 2;
    // Numbers out of range are refused, never wrapped or rounded.
    QTest::newRow("size past exact numbers")
            << QStringLiteral("stamp/size") << QJsonValue(1e300) << true << false << 2;
    QTest::newRow("negative size") << QStringLiteral("stamp/size") << QJsonValue(-5) << true << false << 2;
    QTest::newRow("fractional size") << QStringLiteral("stamp/size") << QJsonValue(10.5) << true << false
                                     << 2;
    QTest::newRow("size as text") << QStringLiteral("stamp/size") << QJsonValue(QStringLiteral("10")) << true
                                  << false << 2;
    QTest::newRow("time past exact numbers")
            << QStringLiteral("stamp/modified") << QJsonValue(-1e300) << true << false << 2;
    QTest::newRow("position past an int")
            << QStringLiteral("position") << QJsonValue(1e10) << true << true << -1;
    QTest::newRow("negative position") << QStringLiteral("position") << QJsonValue(-7) << true << true << -1;
    QTest::newRow("fractional position")
            << QStringLiteral("position") << QJsonValue(1.5) << true << true << -1;
}

// What a side-car says about the copy's file is only taken when it can be
// what the program wrote: a stamp that does not fit its file would let a
// save overwrite that file without asking.
void TestRecoveryStore::sideCarsThatCannotBeTrusted()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, fileKept);
    QFETCH(bool, stampKept);
    QFETCH(int, position);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/trip.xml");
    QVERIFY(writeBytes(file, Trip));
    RecoveryCopy copy = copyOf(QStringLiteral("Trip"), 2, file);
    copy.fileStamp = DecisionFile::stampOf(file);
    QVERIFY(copy.fileStamp.isValid());

    QJsonObject info = QJsonDocument::fromJson(copy.infoText().toUtf8()).object();
    if (key.startsWith(QLatin1String("stamp/"))) {
        QJsonObject stamp = info.value(QStringLiteral("stamp")).toObject();
        stamp.insert(key.mid(6), value);
        info.insert(QStringLiteral("stamp"), stamp);
    } else if (!key.isEmpty()) {
        info.insert(key, value);
    }
    const QString base = dir.filePath(QStringLiteral("1"));
    QVERIFY(writeBytes(base + RecoveryCopy::textSuffix(), copy.text.toUtf8()));
    QVERIFY(writeBytes(base + RecoveryCopy::infoSuffix(), QJsonDocument(info).toJson()));

    // The copy itself is still offered.
    RecoveryCopy read;
    QString reason;
    QVERIFY2(RecoveryCopy::read(base, &read, &reason), qPrintable(reason));
    QCOMPARE(read.text, copy.text);
    QCOMPARE(read.fileName, fileKept ? file : QString());
    QCOMPARE(read.fileStamp.isValid(), stampKept);
    if (stampKept)
        QVERIFY(read.fileStamp == copy.fileStamp);
    QCOMPARE(read.position, position);
}

QTEST_MAIN(TestRecoveryStore)
#include "tst_recoverystore.moc"
