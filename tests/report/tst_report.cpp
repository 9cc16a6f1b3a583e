#include "analysisreport.h"
#include "compactdecision.h"
#include "decisionanalysis.h"
#include "decisionconfidence.h"
#include "decisionfile.h"
#include "decisionreader.h"
#include "decisionwriter.h"
#include "exportfixture.h"
#include "programrun.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList keysOf(const QJsonObject &object)
{
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

QJsonArray ints(std::initializer_list<int> values)
{
    QJsonArray array;
    for (int value : values)
        array.append(value);
    return array;
}

} // namespace

// The command-line tool, run as a user runs it, on the test fixtures.
class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void jsonOfExample();
    void jsonOfEveryFixture_data();
    void jsonOfEveryFixture();
    void jsonReadByPython();
    void textOfExample();
    void sampledFigures();
    void alikeOptionsShareOneFigure();
    void unnamedElementsShowTheirDescriptions();
    void outputFile();
    void outputToStandardOutput_data();
    void outputToStandardOutput();
    void refusals_data();
    void refusals();
    void emptyDecisionsAreDecisions_data();
    void emptyDecisionsAreDecisions();
    void needsNoWidgets_data();
    void needsNoWidgets();
    void groupJsonReadByPython();
    void groupInText();
    void groupInPdf();

private:
    // The page and two copies: anna's differs in values, ben's has Pool
    // instead of Garden and the options the other way round.
    QStringList writeGroup();

    QTemporaryDir m_dir;
};

void TestReport::jsonOfExample()
{
    const ProgramRun run = runReport({QStringLiteral("--format"), QStringLiteral("json"),
                                      fixturePath(QStringLiteral("new-laptop.xml"))});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonObject report = document.object();
    QCOMPARE(keysOf(report),
             (QStringList {QStringLiteral("best"), QStringLiteral("cells"),
                           QStringLiteral("confidence_exact"), QStringLiteral("confidence_margin"),
                           QStringLiteral("confidence_samples"), QStringLiteral("criteria"),
                           QStringLiteral("margin"), QStringLiteral("options"), QStringLiteral("title")}));
    QCOMPARE(report.value(QLatin1String("title")).toString(), QStringLiteral("New laptop"));
    QCOMPARE(report.value(QLatin1String("best")).toArray(), ints({0}));
    QCOMPARE(report.value(QLatin1String("margin")).toInt(), 18);
    // Two options and four judgements: counted over every variation.
    QCOMPARE(report.value(QLatin1String("confidence_exact")), QJsonValue(true));
    QCOMPARE(report.value(QLatin1String("confidence_margin")), QJsonValue(0));
    QCOMPARE(report.value(QLatin1String("confidence_samples")), QJsonValue(0));

    const QJsonArray criteria = report.value(QLatin1String("criteria")).toArray();
    QCOMPARE(criteria.size(), 2);
    const QJsonObject price = criteria.at(0).toObject();
    QCOMPARE(keysOf(price),
             (QStringList {QStringLiteral("importance"), QStringLiteral("importance_range"),
                           QStringLiteral("name"), QStringLiteral("title")}));
    QCOMPARE(price.value(QLatin1String("title")).toString(), QStringLiteral("Price"));
    QCOMPARE(price.value(QLatin1String("name")).toString(), QStringLiteral("Price"));
    QCOMPARE(price.value(QLatin1String("importance")).toInt(), 5);
    QCOMPARE(price.value(QLatin1String("importance_range")).toArray(), ints({3, 5}));
    QCOMPARE(criteria.at(1).toObject().value(QLatin1String("importance_range")).toArray(), ints({1, 4}));

    const QJsonArray options = report.value(QLatin1String("options")).toArray();
    QCOMPARE(options.size(), 2);
    const QJsonObject modelB = options.at(1).toObject();
    QCOMPARE(keysOf(modelB),
             (QStringList {QStringLiteral("confidence"), QStringLiteral("dominated_by"),
                           QStringLiteral("name"), QStringLiteral("rank"), QStringLiteral("score"),
                           QStringLiteral("title")}));
    QCOMPARE(modelB.value(QLatin1String("title")).toString(), QStringLiteral("Model B"));
    QCOMPARE(modelB.value(QLatin1String("score")).toInt(), 0);
    QCOMPARE(modelB.value(QLatin1String("rank")).toInt(), 2);
    QCOMPARE(modelB.value(QLatin1String("dominated_by")).toArray(), QJsonArray());
    // The figures themselves are checked against every variation where they
    // are computed; here: that they are the ones the tool writes.
    const double shareB = modelB.value(QLatin1String("confidence")).toDouble();
    const double shareA = options.at(0).toObject().value(QLatin1String("confidence")).toDouble();
    QVERIFY2(shareB > 0 && shareB < 0.05, qPrintable(QString::number(shareB)));
    QVERIFY(qAbs(shareA + shareB - 1) < 1e-9);

    // Criterion by criterion: Price/A, Price/B, Weight/A, Weight/B.
    const QJsonArray cells = report.value(QLatin1String("cells")).toArray();
    QCOMPARE(cells.size(), 4);
    const QJsonObject priceB = cells.at(1).toObject();
    QCOMPARE(keysOf(priceB),
             (QStringList {QStringLiteral("contribution"), QStringLiteral("criterion"),
                           QStringLiteral("flip_to"), QStringLiteral("option"), QStringLiteral("rating")}));
    QCOMPARE(priceB.value(QLatin1String("criterion")).toInt(), 0);
    QCOMPARE(priceB.value(QLatin1String("option")).toInt(), 1);
    QCOMPARE(priceB.value(QLatin1String("rating")).toInt(), -2);
    QCOMPARE(priceB.value(QLatin1String("contribution")).toInt(), -10);
    QCOMPARE(priceB.value(QLatin1String("flip_to")).toInt(), 2);
    const QJsonObject weightA = cells.at(2).toObject();
    QCOMPARE(weightA.value(QLatin1String("criterion")).toInt(), 1);
    QCOMPARE(weightA.value(QLatin1String("option")).toInt(), 0);
    QVERIFY(weightA.value(QLatin1String("flip_to")).isNull());
}

void TestReport::jsonOfEveryFixture_data()
{
    addFixtureRows();
}

// Every fixture the reader takes gives a report of its whole table; every
// other one fails with the reader's reason.
void TestReport::jsonOfEveryFixture()
{
    QFETCH(QString, path);
    DecisionSnapshot snapshot;
    QString reason;
    const bool readable = DecisionReader::snapshotFromFile(path, &snapshot, &reason);
    const ProgramRun run = runReport({QStringLiteral("--format=json"), path});
    if (!readable) {
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(QString::fromUtf8(run.err).contains(reason), run.err.constData());
        return;
    }
    QCOMPARE(run.status, 0);
    const QJsonObject report = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(report.value(QLatin1String("title")).toString(), snapshot.title);
    QCOMPARE(report.value(QLatin1String("criteria")).toArray().size(), snapshot.criteria.size());
    QCOMPARE(report.value(QLatin1String("options")).toArray().size(), snapshot.options.size());
    QCOMPARE(report.value(QLatin1String("cells")).toArray().size(),
             snapshot.criteria.size() * snapshot.options.size());
    QCOMPARE(report.value(QLatin1String("margin")).isNull(), snapshot.options.size() < 2);
    const DecisionConfidence confidence = *decisionConfidence(snapshot);
    QCOMPARE(run.out, AnalysisReport::json(snapshot, analyseDecision(snapshot), &confidence));
}

// Another JSON reader than Qt's takes the output as it is, also with text
// outside ASCII and characters JSON must escape.
void TestReport::jsonReadByPython()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("quoted.xml"));
    QVERIFY(writeBytes(
            path,
            QByteArrayLiteral(
                    "<?xml version=\"1.0\"?>\n<DECISION TITLE=\"Caf\xC3\xA9 &quot;\\&quot; &#9;tab\">\n"
                    "    <CRITERIA TITLE=\"\xE2\x82\xAC price\" DESCRIPTION=\"\" VALUE=\"3\"/>\n"
                    "    <OPTION TITLE=\"A&#10;line\" DESCRIPTION=\"\" DESCRIPTIONS=\"\" VALUES=\"2\"/>\n"
                    "    <OPTION TITLE=\"B\" DESCRIPTION=\"\" DESCRIPTIONS=\"\" "
                    "VALUES=\"2\"/>\n</DECISION>\n")));
    const QString script = QStringLiteral(
            "import json, sys\n"
            "r = json.load(sys.stdin)\n"
            "assert sorted(r) == ['best', 'cells', 'confidence_exact', 'confidence_margin', "
            "'confidence_samples', 'criteria', 'margin', 'options', 'title'], sorted(r)\n"
            "assert r['title'] == 'Caf\\u00e9 \"\\\\\" \\ttab', repr(r['title'])\n"
            "assert r['criteria'][0] == {'title': '\\u20ac price', 'name': '\\u20ac price', 'importance': 3, "
            "'importance_range': [1, 5]}\n"
            "assert r['options'][0]['title'] == 'A\\nline'\n"
            "assert all(abs(o['confidence'] - 0.5) < 1e-9 for o in r['options']), r['options']\n"
            "assert r['confidence_exact'] is True and r['confidence_margin'] == 0\n"
            "assert r['confidence_samples'] == 0\n"
            "assert r['best'] == [0, 1] and r['margin'] == 0\n"
            "assert r['cells'][1] == {'criterion': 0, 'option': 1, 'rating': 2, 'contribution': 6, "
            "'flip_to': 3}\n");
    QProcess report;
    QProcess check;
    report.setStandardOutputProcess(&check);
    report.start(QStringLiteral(PALVENOR_REPORT), {QStringLiteral("--format"), QStringLiteral("json"), path});
    check.start(python, {QStringLiteral("-c"), script});
    QVERIFY(report.waitForFinished(60000));
    QVERIFY(check.waitForFinished(60000));
    QCOMPARE(report.exitCode(), 0);
    QVERIFY2(check.exitCode() == 0, check.readAllStandardError().constData());
}

void TestReport::textOfExample()
{
    const ProgramRun run = runReport({fixturePath(QStringLiteral("new-laptop.xml"))});
    QCOMPARE(run.status, 0);
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    // Names as typed: no invisible isolates in the way of grep and copying.
    for (const QString &line :
         {QStringLiteral("Decision: New laptop"), QStringLiteral("  Price   5  3..5"),
          QStringLiteral("  Weight  2  1..4"), QStringLiteral("  Model A  18  1  98 %"),
          QStringLiteral("  Model B   0  2   2 %"),
          QStringLiteral("  Confidence: how often an option is best when each rating and importance "
                         "may be one step off."),
          QStringLiteral("  Counted over every such table."), QStringLiteral("Best: Model A by 18"),
          QStringLiteral("  Price   Model A   4   20  at 0"),
          QStringLiteral("  Weight  Model B   5   10  none")}) {
        QVERIFY2(lines.contains(line), qPrintable(line));
    }
    QVERIFY(!run.out.contains("\xE2\x81\xA8")); // U+2068
    QVERIFY(!run.out.contains("\xE2\x81\xA9")); // U+2069

    // grep finds a line by the words a user sees in the terminal.
    const QString grep = QStandardPaths::findExecutable(QStringLiteral("grep"));
    if (grep.isEmpty())
        QSKIP("grep is not installed");
    QProcess report;
    QProcess search;
    report.setStandardOutputProcess(&search);
    report.start(QStringLiteral(PALVENOR_REPORT), {fixturePath(QStringLiteral("new-laptop.xml"))});
    search.start(grep, {QStringLiteral("-x"), QStringLiteral("-F"), QStringLiteral("Best: Model A by 18")});
    QVERIFY(report.waitForFinished(60000));
    QVERIFY(search.waitForFinished(60000));
    QCOMPARE(search.exitCode(), 0);
    QCOMPARE(search.readAllStandardOutput(), QByteArray("Best: Model A by 18\n"));
}

// A decision too large to count every variation: the figures are
// estimated, and the JSON and the text say so, with their margin.
void TestReport::sampledFigures()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("large.xml"));
    const DecisionSnapshot decision = sizedDecision(40, 8);
    QVERIFY(writeBytes(path, DecisionWriter::write(decision).toUtf8()));
    const DecisionConfidence expected = *decisionConfidence(decision);
    QVERIFY(!expected.exact);

    const ProgramRun json = runReport({QStringLiteral("--format=json"), path});
    QCOMPARE(json.status, 0);
    QProcess check;
    check.start(python,
                {QStringLiteral("-c"),
                 QStringLiteral("import json, sys\n"
                                "r = json.load(sys.stdin)\n"
                                "assert r['confidence_exact'] is False\n"
                                "assert 0 < r['confidence_margin'] <= 0.01, r['confidence_margin']\n"
                                "assert r['confidence_samples'] >= 1000, r['confidence_samples']\n"
                                "shares = [o['confidence'] for o in r['options']]\n"
                                "assert all(0 <= s <= 1 for s in shares), shares\n"
                                "assert abs(sum(shares) - 1) < 1e-9, sum(shares)\n"
                                "print(r['confidence_samples'])\n")});
    check.write(json.out);
    check.closeWriteChannel();
    QVERIFY(check.waitForFinished(60000));
    QVERIFY2(check.exitCode() == 0, check.readAllStandardError().constData());
    QCOMPARE(check.readAllStandardOutput().trimmed().toInt(), expected.samples);
    const QJsonArray options =
            QJsonDocument::fromJson(json.out).object().value(QLatin1String("options")).toArray();
    for (int o = 0; o < options.size(); ++o)
        QCOMPARE(options.at(o).toObject().value(QLatin1String("confidence")).toDouble(),
                 expected.confidence.at(o));

    const ProgramRun text = runReport({path});
    QCOMPARE(text.status, 0);
    const QString note =
            QStringLiteral("  Estimated from %1 sampled tables, to within %2 percentage points (95 %).\n")
                    .arg(expected.samples)
                    .arg(expected.margin * 100, 0, 'f', 1);
    QVERIFY2(QString::fromUtf8(text.out).contains(note), text.out.constData());
    QVERIFY(QString::fromUtf8(text.out).contains(
            QStringLiteral("Options (score, rank, confidence, dominated by):")));
}

// Four options rated alike behind a leader, in a decision whose figures are
// sampled: the same figure for each, in the JSON and in the text.
void TestReport::alikeOptionsShareOneFigure()
{
    QVERIFY(m_dir.isValid());
    QVector<QVector<int>> ratings;
    for (int c = 0; c < 14; ++c)
        ratings.append({2, c == 0 ? 1 : 2, c == 0 ? 1 : 2, c == 0 ? 1 : 2, c == 0 ? 1 : 2});
    const DecisionSnapshot decision = compactDecision(QVector<int>(14, 3), ratings);
    QVERIFY(!decisionConfidence(decision)->exact);
    const QString path = m_dir.filePath(QStringLiteral("alike.xml"));
    QVERIFY(writeBytes(path, DecisionWriter::write(decision).toUtf8()));

    const ProgramRun json = runReport({QStringLiteral("--format=json"), path});
    QCOMPARE(json.status, 0);
    const QJsonArray options =
            QJsonDocument::fromJson(json.out).object().value(QLatin1String("options")).toArray();
    QCOMPARE(options.size(), 5);
    const double share = options.at(1).toObject().value(QLatin1String("confidence")).toDouble();
    QVERIFY2(share > 0.01, qPrintable(QString::number(share)));
    for (int o = 2; o < 5; ++o) {
        const double other = options.at(o).toObject().value(QLatin1String("confidence")).toDouble();
        QVERIFY2(other == share,
                 qPrintable(QStringLiteral("O%1: %2, O1: %3")
                                    .arg(o)
                                    .arg(other, 0, 'g', 17)
                                    .arg(share, 0, 'g', 17)));
    }

    // Their rows differ in the name alone.
    const ProgramRun text = runReport({path});
    QCOMPARE(text.status, 0);
    QStringList rows;
    for (const QString &line : QString::fromUtf8(text.out).split(QLatin1Char('\n'))) {
        for (int o = 1; o < 5; ++o) {
            const QString start = QStringLiteral("  O%1  ").arg(o);
            if (line.startsWith(start) && line.contains(QLatin1Char('%')))
                rows << line.mid(start.size());
        }
    }
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.count(rows.first()), 4);
}

// The title the program gave an element is followed by its description in
// the text; the JSON keeps the title and adds the name.
void TestReport::unnamedElementsShowTheirDescriptions()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("unnamed.xml"));
    QVERIFY(writeBytes(path, R"(<?xml version="1.0"?>
<DECISION TITLE="Flat">
    <CRITERIA TITLE="Criateria 1" DESCRIPTION="Rent per month" VALUE="5"/>
    <OPTION TITLE="Option 1" DESCRIPTION="Riverside flat" DESCRIPTIONS="" VALUES="3"/>
    <OPTION TITLE="Old town" DESCRIPTION="centre" DESCRIPTIONS="" VALUES="1"/>
</DECISION>
)"));
    const QString flat = QStringLiteral("Option 1 (Riverside flat)");
    const QString rent = QStringLiteral("Criateria 1 (Rent per month)");
    ProgramRun run = runReport({path});
    QCOMPARE(run.status, 0);
    const QString text = QString::fromUtf8(run.out);
    QVERIFY2(text.contains(QStringLiteral("Best: ") + flat + QStringLiteral(" by 10")), run.out.constData());
    QVERIFY2(text.contains(QStringLiteral("  ") + rent + QStringLiteral("  ") + flat), run.out.constData());
    QVERIFY(text.contains(QStringLiteral("  Old town")));
    QVERIFY(!text.contains(QStringLiteral("centre")));

    run = runReport({QStringLiteral("--format"), QStringLiteral("json"), path});
    QCOMPARE(run.status, 0);
    const QJsonObject report = QJsonDocument::fromJson(run.out).object();
    const QJsonObject criterion = report.value(QLatin1String("criteria")).toArray().at(0).toObject();
    QCOMPARE(criterion.value(QLatin1String("title")).toString(), QStringLiteral("Criateria 1"));
    QCOMPARE(criterion.value(QLatin1String("name")).toString(), rent);
    const QJsonArray options = report.value(QLatin1String("options")).toArray();
    QCOMPARE(options.at(0).toObject().value(QLatin1String("title")).toString(), QStringLiteral("Option 1"));
    QCOMPARE(options.at(0).toObject().value(QLatin1String("name")).toString(), flat);
    QCOMPARE(options.at(1).toObject().value(QLatin1String("name")).toString(), QStringLiteral("Old town"));
}

void TestReport::outputFile()
{
    QVERIFY(m_dir.isValid());
    const QString target = m_dir.filePath(QStringLiteral("report.json"));
    ProgramRun run = runReport({QStringLiteral("-o"), target, QStringLiteral("--format"),
                                QStringLiteral("json"), fixturePath(QStringLiteral("new-laptop.xml"))});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.isEmpty());
    QVERIFY(QJsonDocument::fromJson(readBytes(target)).isObject());

    // An output that cannot be written is reported and fails.
    const QString missing = m_dir.filePath(QStringLiteral("no/such/folder/report.txt"));
    run = runReport({QStringLiteral("-o"), missing, fixturePath(QStringLiteral("new-laptop.xml"))});
    QCOMPARE(run.status, 1);
    QVERIFY2(QString::fromUtf8(run.err).contains(missing), run.err.constData());
}

void TestReport::outputToStandardOutput_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("appending"); // standard output appends to a file, else it is a pipe

    QTest::newRow("- into a pipe") << QStringLiteral("-") << false;
    QTest::newRow("- appending to a file") << QStringLiteral("-") << true;
    QTest::newRow("/dev/stdout into a pipe") << QStringLiteral("/dev/stdout") << false;
    QTest::newRow("/dev/stdout appending to a file") << QStringLiteral("/dev/stdout") << true;
}

// Standard output named as the output gets the report where its reader
// looks, and a file it appends to keeps what it held.
void TestReport::outputToStandardOutput()
{
    QFETCH(QString, output);
    QFETCH(bool, appending);
    if (output.startsWith(QLatin1String("/dev/")) && !QFileInfo::exists(output))
        QSKIP("this system has no /dev/stdout");

    const QStringList arguments {QStringLiteral("--format"), QStringLiteral("json"),
                                 fixturePath(QStringLiteral("new-laptop.xml"))};
    const QByteArray expected = runReport(arguments).out;
    QVERIFY(QJsonDocument::fromJson(expected).isObject());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("log.txt"));
    QVERIFY(writeBytes(file, "earlier\n"));
    QProcess process;
    if (appending)
        process.setStandardOutputFile(file, QIODevice::Append);
    process.start(QStringLiteral(PALVENOR_REPORT), arguments + QStringList {QStringLiteral("-o"), output});
    QVERIFY(process.waitForFinished(60000));
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 0, err.constData());
    QVERIFY2(err.isEmpty(), err.constData());
    if (appending)
        QCOMPARE(readBytes(file), QByteArray("earlier\n") + expected);
    else
        QCOMPARE(process.readAllStandardOutput(), expected);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("log.txt")});
}

void TestReport::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QVERIFY(m_dir.isValid());

    const QString big = m_dir.filePath(QStringLiteral("big.xml"));
    QByteArray padding(int(DecisionFile::MaxFileSize) + 1, ' ');
    padding.replace(0, 10, "<DECISION>");
    QVERIFY(writeBytes(big, padding));
    const QString wide = m_dir.filePath(QStringLiteral("wide.xml"));
    QVERIFY(writeBytes(wide,
                       "<DECISION>" + QByteArrayLiteral("<OPTION/>").repeated(DecisionFile::MaxOptions + 1) +
                               "</DECISION>"));
    // Well-formed XML of another kind: nothing of a decision to report on.
    const QString picture = m_dir.filePath(QStringLiteral("bild.xml"));
    QVERIFY(writeBytes(picture,
                       "<?xml version=\"1.0\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                       "<rect width=\"10\" height=\"10\"/></svg>\n"));
    const QString missing = m_dir.filePath(QStringLiteral("missing.xml"));
    const QString truncated = QStringLiteral(PALVENOR_SOURCE_DIR "/tests/fuzz_corpus/truncated.xml");

    QTest::newRow("missing file") << QStringList {missing} << 1 << missing;
    QTest::newRow("folder") << QStringList {m_dir.path()} << 1 << m_dir.path();
    QTest::newRow("too big") << QStringList {big} << 1 << QStringLiteral("larger than 8 MB");
    QTest::newRow("too many options") << QStringList {wide} << 1 << QStringLiteral("more than 1000 options");
    QTest::newRow("damaged") << QStringList {truncated} << 1
                             << QStringLiteral("damaged or not a decision file (line");
    QTest::newRow("not a decision")
            << QStringList {picture} << 1
            << QStringLiteral("Can not open file %1: it is not a decision file").arg(picture);
    QTest::newRow("no file") << QStringList {} << 2 << QStringLiteral("one decision file");
    QTest::newRow("two files") << QStringList {truncated, truncated} << 2
                               << QStringLiteral("one decision file");
    QTest::newRow("unknown format") << QStringList {QStringLiteral("--format=xls"), truncated} << 2
                                    << QStringLiteral("Unknown format 'xls'");
    QTest::newRow("unknown option") << QStringList {QStringLiteral("--colour"), truncated} << 2
                                    << QStringLiteral("colour");

    // Copies are read as the decision file is, and must share something.
    const QStringList group = writeGroup();
    const QString car = m_dir.filePath(QStringLiteral("car.xml"));
    QVERIFY(writeBytes(car,
                       "<DECISION TITLE=\"Car\"><CRITERIA TITLE=\"Speed\" VALUE=\"3\"/>"
                       "<OPTION TITLE=\"Flat A\" VALUES=\"2\"/></DECISION>"));
    const QString street = m_dir.filePath(QStringLiteral("street.xml"));
    QVERIFY(writeBytes(street,
                       "<DECISION TITLE=\"Street\"><CRITERIA TITLE=\"Price\" VALUE=\"3\"/>"
                       "<OPTION TITLE=\"House\" VALUES=\"2\"/></DECISION>"));
    const QString with = QStringLiteral("--with");
    QTest::newRow("missing copy") << QStringList {with, group.at(1), with, missing, group.at(0)} << 1
                                  << QStringLiteral("Can not open file ") + missing;
    QTest::newRow("damaged copy") << QStringList {with, truncated, group.at(0)} << 1
                                  << QStringLiteral("damaged or not a decision file (line");
    QTest::newRow("too big a copy") << QStringList {with, big, group.at(0)} << 1
                                    << QStringLiteral("larger than 8 MB");
    QTest::newRow("copy shares no criterion")
            << QStringList {with, car, group.at(0)} << 1
            << QStringLiteral("Can not compare %1 with %2: It shares no criterion with this decision.")
                       .arg(car, group.at(0));
    QTest::newRow("copy shares no option") << QStringList {with, street, group.at(0)} << 1
                                           << QStringLiteral("It shares no option with this decision.");
    QTest::newRow("csv with copies") << QStringList {QStringLiteral("-f"), QStringLiteral("csv"), with,
                                                     group.at(1), group.at(0)}
                                     << 2 << QStringLiteral("leave out --with");
}

// Whatever keeps a file from being analysed ends with a reason on standard
// error, nothing on standard output and a failing status.
void TestReport::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    const ProgramRun run = runReport(arguments);
    QCOMPARE(run.status, status);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
}

void TestReport::emptyDecisionsAreDecisions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");

    QTest::newRow("decision without criteria or options")
            << QByteArray("<DECISION TITLE=\"Empty\"/>\n") << QStringLiteral("Empty");
    // The elements count wherever they stand, as when the file is opened.
    QTest::newRow("criterion without a decision around it")
            << QByteArray("<notes><CRITERIA TITLE=\"Price\" VALUE=\"3\"/></notes>\n") << QString();
}

// A decision with nothing to compare is still a decision: it is reported.
void TestReport::emptyDecisionsAreDecisions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("empty.xml"));
    QVERIFY(writeBytes(path, bytes));
    const ProgramRun run = runReport({QStringLiteral("--format=json"), path});
    QVERIFY2(run.status == 0, run.err.constData());
    QCOMPARE(QJsonDocument::fromJson(run.out).object().value(QLatin1String("title")).toString(), title);
}

void TestReport::needsNoWidgets_data()
{
    QTest::addColumn<QString>("library");
    QTest::newRow("widgets") << QStringLiteral("Widgets");
}

// The tool runs where there is no display, so it links no widget library
// (the reports it paints need the GUI library, on no display).
void TestReport::needsNoWidgets()
{
    QFETCH(QString, library);
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    if (readelf.isEmpty())
        QSKIP("readelf is not installed");
    QProcess process;
    process.start(readelf, {QStringLiteral("-d"), QStringLiteral(PALVENOR_REPORT)});
    QVERIFY(process.waitForFinished(60000));
    const QString dynamic = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY(dynamic.contains(QLatin1String("libQt5Core")) || dynamic.contains(QLatin1String("libQt6Core")));
    QVERIFY2(!dynamic.contains(QStringLiteral("libQt5%1").arg(library)), qPrintable(dynamic));
    QVERIFY2(!dynamic.contains(QStringLiteral("libQt6%1").arg(library)), qPrintable(dynamic));
}

QStringList TestReport::writeGroup()
{
    const QString folder = m_dir.filePath(QStringLiteral("group"));
    QDir().mkpath(folder);
    const QString page = folder + QStringLiteral("/flat.xml");
    const QString anna = folder + QStringLiteral("/anna.xml");
    const QString ben = folder + QStringLiteral("/ben.xml");
    const QByteArray head = "<?xml version=\"1.0\"?>\n<DECISION TITLE=\"Flat\">\n";
    writeBytes(page,
               head +
                       "<CRITERIA TITLE=\"Price\" DESCRIPTION=\"\" VALUE=\"3\"/>\n"
                       "<CRITERIA TITLE=\"Garden\" DESCRIPTION=\"\" VALUE=\"2\"/>\n"
                       "<CRITERIA TITLE=\"View\" DESCRIPTION=\"\" VALUE=\"1\"/>\n"
                       "<OPTION TITLE=\"Flat A\" DESCRIPTION=\"\" DESCRIPTIONS=\";;\" VALUES=\"2;0;0\"/>\n"
                       "<OPTION TITLE=\"Flat B\" DESCRIPTION=\"\" DESCRIPTIONS=\";;\" VALUES=\"1;4;0\"/>\n"
                       "</DECISION>\n");
    writeBytes(anna,
               head +
                       "<CRITERIA TITLE=\"Price\" DESCRIPTION=\"\" VALUE=\"3\"/>\n"
                       "<CRITERIA TITLE=\"Garden\" DESCRIPTION=\"\" VALUE=\"2\"/>\n"
                       "<CRITERIA TITLE=\"View\" DESCRIPTION=\"\" VALUE=\"5\"/>\n"
                       "<OPTION TITLE=\"Flat A\" DESCRIPTION=\"\" DESCRIPTIONS=\";;\" VALUES=\"3;0;0\"/>\n"
                       "<OPTION TITLE=\"Flat B\" DESCRIPTION=\"\" DESCRIPTIONS=\";;\" VALUES=\"1;0;0\"/>\n"
                       "</DECISION>\n");
    writeBytes(ben,
               head +
                       "<CRITERIA TITLE=\"Price\" DESCRIPTION=\"\" VALUE=\"4\"/>\n"
                       "<CRITERIA TITLE=\"Pool\" DESCRIPTION=\"\" VALUE=\"2\"/>\n"
                       "<CRITERIA TITLE=\"View\" DESCRIPTION=\"\" VALUE=\"2\"/>\n"
                       "<OPTION TITLE=\"Flat B\" DESCRIPTION=\"\" DESCRIPTIONS=\";;\" VALUES=\"-5;3;1\"/>\n"
                       "<OPTION TITLE=\"Flat A\" DESCRIPTION=\"\" DESCRIPTIONS=\";;\" VALUES=\"4;0;2\"/>\n"
                       "</DECISION>\n");
    return {page, anna, ben};
}

// The group's figures as a program reads them: Python's json module on the
// tool's output, with the copies in the order given after the page.
// Matched: Price and View; Garden (not in ben's) and Pool (only his) are
// left out. Means: Price 10/3, View 8/3; Flat A: Price 3, View 2/3; Flat B:
// Price -1, View 1/3. Group scores: A 10 + 16/9 = 11.78, B -10/3 + 8/9 = -2.44.
void TestReport::groupJsonReadByPython()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    QVERIFY(m_dir.isValid());
    const QStringList files = writeGroup();
    const QString script = QStringLiteral(
            "import json, sys\n"
            "r = json.load(sys.stdin)\n"
            "assert r['title'] == 'Flat' and len(r['criteria']) == 3, r['criteria']\n"
            "g = r['group']\n"
            "assert sorted(g) == ['agreement', 'best', 'confidence_exact', 'confidence_margin', "
            "'confidence_samples', 'criteria', 'differences', 'left_out', 'options', 'people'], sorted(g)\n"
            "names = [p['name'] for p in g['people']]\n"
            "assert names == ['flat', 'anna', 'ben'], names\n"
            "assert [p['file'] for p in g['people']] == sys.argv[1:], g['people']\n"
            "assert sorted(g['people'][0]) == ['best', 'file', 'name', 'scores']\n"
            "assert [p['scores'] for p in g['people']] == [[6, 3], [9, 3], [20, -18]], g['people']\n"
            "assert [p['best'] for p in g['people']] == [[0], [0], [0]]\n"
            "assert [c['title'] for c in g['criteria']] == ['Price', 'View']\n"
            "assert [o['title'] for o in g['options']] == ['Flat A', 'Flat B']\n"
            "assert sorted(g['options'][0]) == ['confidence', 'name', 'score', 'title']\n"
            "assert abs(g['options'][0]['score'] - 106 / 9) < 1e-9, g['options']\n"
            "assert abs(g['options'][1]['score'] + 22 / 9) < 1e-9, g['options']\n"
            "assert abs(sum(o['confidence'] for o in g['options']) - 1) < 1e-9\n"
            "assert g['options'][0]['confidence'] > g['options'][1]['confidence']\n"
            "assert g['best'] == [0]\n"
            "assert g['agreement'] == 1, g['agreement']\n"
            "assert g['confidence_exact'] is True and g['confidence_samples'] == 0\n"
            "d = g['differences']\n"
            "assert all(sorted(x) == ['criterion', 'decisive', 'option', 'spread', 'values'] for x in d)\n"
            "assert d[0] == {'criterion': 0, 'option': 1, 'values': {'flat': 1, 'anna': 1, 'ben': -5}, "
            "'spread': 6, 'decisive': False}, d[0]\n"
            "imp = [x for x in d if x['option'] is None]\n"
            "assert imp == [{'criterion': 1, 'option': None, 'values': {'flat': 1, 'anna': 5, 'ben': 2}, "
            "'spread': 4, 'decisive': False}, {'criterion': 0, 'option': None, 'values': {'flat': 3, "
            "'anna': 3, 'ben': 4}, 'spread': 1, 'decisive': False}], imp\n"
            "spreads = [x['spread'] for x in d]\n"
            "assert spreads == sorted(spreads, reverse=True), spreads\n"
            "assert g['left_out'] == [{'kind': 'criterion', 'title': 'Garden', 'missing_from': ['ben']}, "
            "{'kind': 'criterion', 'title': 'Pool', 'missing_from': ['flat', 'anna']}], g['left_out']\n");
    QProcess report;
    QProcess check;
    report.setStandardOutputProcess(&check);
    report.start(QStringLiteral(PALVENOR_REPORT),
                 {QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("--with"), files.at(1),
                  QStringLiteral("--with"), files.at(2), files.at(0)});
    check.start(python, {QStringLiteral("-c"), script, files.at(0), files.at(1), files.at(2)});
    QVERIFY(report.waitForFinished(60000));
    QVERIFY(check.waitForFinished(60000));
    QCOMPARE(report.exitCode(), 0);
    QVERIFY2(check.exitCode() == 0, check.readAllStandardError().constData());

    // Without copies, no group.
    const ProgramRun alone = runReport({QStringLiteral("--format=json"), files.at(0)});
    QCOMPARE(alone.status, 0);
    QVERIFY(!QJsonDocument::fromJson(alone.out).object().contains(QStringLiteral("group")));
}

void TestReport::groupInText()
{
    QVERIFY(m_dir.isValid());
    const QStringList files = writeGroup();
    // The copies in another order: people follow it.
    const ProgramRun run = runReport(
            {QStringLiteral("--with"), files.at(2), QStringLiteral("--with"), files.at(1), files.at(0)});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QString text = QString::fromUtf8(run.out).remove(QChar(0x2068)).remove(QChar(0x2069));
    // The page's own report comes first, unchanged.
    const ProgramRun alone = runReport({files.at(0)});
    QVERIFY(text.startsWith(QString::fromUtf8(alone.out).remove(QChar(0x2068)).remove(QChar(0x2069))));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line :
         {QStringLiteral("Group: flat, ben, anna"), QStringLiteral("  flat  Flat A   6"),
          QStringLiteral("  ben   Flat A  20"), QStringLiteral("  anna  Flat A   9"),
          QStringLiteral("  Flat A  11.78  98 %"), QStringLiteral("  Flat B  -2.44   2 %"),
          QStringLiteral("The group's choice: Flat A at 11.78"), QStringLiteral("Agreement: 1.00"),
          QStringLiteral("  Price for Flat B: flat +1, ben -5, anna +1"),
          QStringLiteral("  Importance of View: flat 1, ben 2, anna 5"),
          QStringLiteral("  Garden: not in ben's copy"),
          QStringLiteral("  Pool: not in the copies of flat, anna")})
        QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral("\nnot in\n") + text));
}

// The PDF the tool writes has the group's section, as pdftotext reads it.
void TestReport::groupInPdf()
{
    QVERIFY(m_dir.isValid());
    const QStringList files = writeGroup();
    const QString pdf = m_dir.filePath(QStringLiteral("group.pdf"));
    const ProgramRun run = runReport({QStringLiteral("-f"), QStringLiteral("pdf"), QStringLiteral("-o"), pdf,
                                      QStringLiteral("--with"), files.at(1), QStringLiteral("--with"),
                                      files.at(2), files.at(0)});
    QCOMPARE(run.status, 0);
    const QString words = pdfText(pdf).remove(QChar(0x2068)).remove(QChar(0x2069)).remove(QLatin1Char(' '));
    for (const QString &expected :
         {QStringLiteral("Comparedwiththecopiesofthesamedecision:flat,anna,ben."),
          QStringLiteral("Thegroup'schoice:FlatAat11.78"), QStringLiteral("Agreement:1.00"),
          QStringLiteral("PriceforFlatB:flat+1,anna+1,ben-5"), QStringLiteral("Garden:notinben'scopy")})
        QVERIFY2(words.contains(expected), qPrintable(expected));
}

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
