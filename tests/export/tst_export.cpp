#include "analysisreport.h"
#include "clipboardtable.h"
#include "csvwriter.h"
#include "decisionreader.h"
#include "decisiontable.h"
#include "exportfile.h"
#include "exportfixture.h"
#include "groupcomparison.h"
#include "reportdocument.h"
#include "scalecolour.h"
#include "testsupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using Rows = QVector<QStringList>;

// The grid of the tricky decision as a spreadsheet must show it: formula-like
// texts behind an apostrophe, numbers as they are.
Rows expectedGrid()
{
    return {
            {QString(), QStringLiteral("Importance"), QStringLiteral("Flat \"A\", centre"),
             QStringLiteral("'@home"), QStringLiteral("北京 %1")},
            {QStringLiteral("Price, total"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("-3"),
             QStringLiteral("0")},
            {QStringLiteral("'=SUM(A1:A3)"), QStringLiteral("3"), QStringLiteral("-5"), QStringLiteral("2"),
             QStringLiteral("4")},
            {QStringLiteral("שכר דירה"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0"),
             QStringLiteral("-1")},
            {QStringLiteral("通勤時間"), QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("3"),
             QStringLiteral("-2")},
            {QStringLiteral("Score"), QString(), QStringLiteral("24"), QStringLiteral("3"),
             QStringLiteral("2")},
    };
}

// The descriptions part: a row for every description that is not empty.
Rows expectedDescriptions()
{
    const QString price = QStringLiteral("Price, total");
    const QString sum = QStringLiteral("'=SUM(A1:A3)");
    const QString rent = QStringLiteral("שכר דירה");
    const QString commute = QStringLiteral("通勤時間");
    const QString flat = QStringLiteral("Flat \"A\", centre");
    const QString home = QStringLiteral("'@home");
    const QString beijing = QStringLiteral("北京 %1");
    return {
            {QStringLiteral("Criterion"), QStringLiteral("Option"), QStringLiteral("Description")},
            {price, QString(), QStringLiteral("line one\nline two, \"quoted\"")},
            {sum, QString(), QStringLiteral("'+danger")},
            {rent, QString(), QStringLiteral("تكلفة الإيجار")},
            {commute, QString(), QStringLiteral("%1 %2")},
            {QString(), flat, QStringLiteral("'-minus first")},
            {QString(), home, QStringLiteral("בית")},
            {price, flat, QStringLiteral("cheap, \"really\"")},
            {price, beijing, QStringLiteral("'\tindented")},
            {sum, home, QStringLiteral("two\r\nlines")},
            {rent, flat, QStringLiteral("עברית")},
            {commute, home, QStringLiteral("中文说明")},
            {commute, beijing, QStringLiteral("'=1+1")},
    };
}

// Runs a Python script that prints JSON: a list of rows of strings.
Rows pythonRows(const QString &script, const QString &path, QChar delimiter = QLatin1Char(','))
{
    bool ok = false;
    const QByteArray json =
            runTool(QStringLiteral("python3"), {QStringLiteral("-c"), script, path, QString(delimiter)}, &ok);
    Rows rows;
    if (!ok)
        return rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(json).array()) {
        QStringList fields;
        for (const QJsonValue &field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

const char ReadCsv[] = R"(
import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    json.dump(list(csv.reader(f, delimiter=sys.argv[2], strict=True)), sys.stdout)
)";

const char ReadTsv[] = R"(
import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    json.dump(list(csv.reader(f, delimiter='\t', strict=True)), sys.stdout)
)";

// The cells of every table row, as a browser's parser sees them.
const char ReadHtmlTable[] = R"(
import json, sys
from html.parser import HTMLParser
class Table(HTMLParser):
    def __init__(self):
        super().__init__()
        self.rows, self.cell = [], None
    def handle_starttag(self, tag, attrs):
        if tag == 'tr': self.rows.append([])
        elif tag in ('td', 'th'): self.cell = ''
        elif tag == 'br' and self.cell is not None: self.cell += '\n'
    def handle_endtag(self, tag):
        if tag in ('td', 'th'):
            self.rows[-1].append(self.cell)
            self.cell = None
    def handle_data(self, data):
        if self.cell is not None: self.cell += data
parser = Table()
parser.feed(open(sys.argv[1], encoding='utf-8').read())
json.dump(parser.rows, sys.stdout)
)";

// All text of a web page without its markup, style and script, one row.
const char ReadHtmlText[] = R"(
import json, sys
from html.parser import HTMLParser
class Text(HTMLParser):
    def __init__(self):
        super().__init__()
        self.parts, self.skip = [], 0
    def handle_starttag(self, tag, attrs):
        if tag in ('style', 'script', 'title'): self.skip += 1
    def handle_endtag(self, tag):
        if tag in ('style', 'script', 'title'): self.skip -= 1
    def handle_data(self, data):
        if not self.skip: self.parts.append(data)
parser = Text()
parser.feed(open(sys.argv[1], encoding='utf-8').read())
json.dump([[''.join(parser.parts)]], sys.stdout)
)";

bool isNear(QRgb pixel, const QColor &colour)
{
    return qAbs(qRed(pixel) - colour.red()) < 6 && qAbs(qGreen(pixel) - colour.green()) < 6 &&
            qAbs(qBlue(pixel) - colour.blue()) < 6;
}

bool imageHolds(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (isNear(line[x], colour))
                return true;
        }
    }
    return false;
}

int matches(const QString &text, const QString &word)
{
    const QRegularExpression pattern(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)));
    int count = 0;
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void spreadsheetText_data();
    void spreadsheetText();
    void csvReadsBackInPython_data();
    void csvReadsBackInPython();
    void csvSeparatorFollowsTheLocale_data();
    void csvSeparatorFollowsTheLocale();
    void csvIsUtf8WithByteOrderMarkAndCrLf();
    void clipboardHoldsTheTableInBothFormats();
    void htmlReportReadsBack();
    void pdfReportHasTheTextOfEveryPart();
    void reportsSayHowSure();
    void pdfTablesBreakWithTheirHeader_data();
    void pdfTablesBreakWithTheirHeader();
    void pdfSpreadsOptionsEvenly_data();
    void pdfSpreadsOptionsEvenly();
    void pdfBreaksOnlyBetweenWords();
    void pdfKeepsHeadingsWithWhatFollows();
    void emptyDecisions_data();
    void emptyDecisions();
    void pageSizeFollowsTheLocale_data();
    void pageSizeFollowsTheLocale();
    void failedWritesAreReported();
    void unnamedElementsShowTheirDescriptions();
    void groupSectionInReports();
    void groupSectionListsDecisiveAndLargestDifferences();

private:
    QTemporaryDir m_dir;
};

namespace {

DecisionSnapshot flat(const QStringList &criteria, const QVector<int> &importances,
                      const QVector<QVector<int>> &ratings, const QStringList &options)
{
    DecisionSnapshot d;
    d.title = QStringLiteral("Flat");
    for (int c = 0; c < criteria.size(); ++c) {
        DecisionSnapshot::Criterion criterion;
        criterion.title = criteria.at(c);
        criterion.importance = importances.at(c);
        d.criteria.append(criterion);
        d.cellDescriptions.append(QVector<QString>(options.size()));
    }
    for (const QString &title : options) {
        DecisionSnapshot::Option option;
        option.title = title;
        d.options.append(option);
    }
    d.ratings = ratings;
    return d;
}

// This page and anna, ben: anna's copy lacks Garden; ben's rating of Price
// for Flat B alone makes it the group's choice.
GroupComparison flatGroup()
{
    const QStringList options {QStringLiteral("Flat A"), QStringLiteral("Flat B")};
    const QStringList criteria {QStringLiteral("Price"), QStringLiteral("Garden")};
    const DecisionSnapshot page = flat(criteria, {4, 2}, {{3, 1}, {1, 1}}, options);
    const DecisionSnapshot anna = flat({QStringLiteral("Price")}, {4}, {{4, 2}}, options);
    const DecisionSnapshot ben = flat(criteria, {2, 3}, {{2, 5}, {0, 3}}, options);
    return compareGroup({{groupMemberName(QString()), QString(), page},
                         {QStringLiteral("anna"), QStringLiteral("/home/anna/anna.xml"), anna},
                         {QStringLiteral("ben"), QStringLiteral("/home/ben/ben.xml"), ben}});
}

} // namespace

void TestExport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // To look at what the tests wrote.
    if (qEnvironmentVariableIsSet("PALVENOR_KEEP_EXPORTS")) {
        m_dir.setAutoRemove(false);
        qInfo("Exports are kept in %s", qPrintable(m_dir.path()));
    }
}

void TestExport::spreadsheetText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("equals") << "=1+1"
                            << "'=1+1";
    QTest::newRow("plus") << "+31 20 555"
                          << "'+31 20 555";
    QTest::newRow("minus") << "-x"
                           << "'-x";
    QTest::newRow("at") << "@SUM(A1)"
                        << "'@SUM(A1)";
    QTest::newRow("tab") << "\tx"
                         << "'\tx";
    QTest::newRow("carriage return") << "\rx"
                                     << "'\rx";
    QTest::newRow("inside") << "a=b+c"
                            << "a=b+c";
    QTest::newRow("after a space") << " =1"
                                   << " =1";
    QTest::newRow("apostrophe") << "'quoted'"
                                << "'quoted'";
    QTest::newRow("empty") << ""
                           << "";
}

void TestExport::spreadsheetText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(DecisionTable::spreadsheetText(text), expected);
}

void TestExport::csvReadsBackInPython_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::newRow("comma") << QChar(QLatin1Char(','));
    QTest::newRow("semicolon") << QChar(QLatin1Char(';'));
}

void TestExport::csvReadsBackInPython()
{
    QFETCH(QChar, separator);
    const QString path = m_dir.filePath(QStringLiteral("tricky.csv"));
    QString error;
    const QByteArray csv = CsvWriter::toCsv(trickyDecision(), separator);
    QVERIFY2(ExportFile::write(path, csv, &error), qPrintable(error));
    // The separator a spreadsheet splits at; the other one is only text.
    QVERIFY(csv.contains(QByteArray("Criterion") + char(separator.unicode()) + "Option"));

    const Rows rows = pythonRows(QLatin1String(ReadCsv), path, separator);
    const Rows grid = expectedGrid();
    const Rows descriptions = expectedDescriptions();
    QCOMPARE(rows.size(), grid.size() + 1 + descriptions.size());
    QCOMPARE(rows.mid(0, grid.size()), grid);
    QCOMPARE(rows.at(grid.size()), QStringList()); // the empty line between the parts
    QCOMPARE(rows.mid(grid.size() + 1), descriptions);
}

void TestExport::csvSeparatorFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QChar>("separator");
    QTest::newRow("German") << "de_DE" << QChar(QLatin1Char(';'));
    QTest::newRow("French") << "fr_FR" << QChar(QLatin1Char(';'));
    QTest::newRow("Spanish") << "es_ES" << QChar(QLatin1Char(';'));
    QTest::newRow("Swiss German") << "de_CH" << QChar(QLatin1Char(','));
    QTest::newRow("American") << "en_US" << QChar(QLatin1Char(','));
    QTest::newRow("British") << "en_GB" << QChar(QLatin1Char(','));
    QTest::newRow("C") << "C" << QChar(QLatin1Char(','));
}

void TestExport::csvSeparatorFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QChar, separator);
    QCOMPARE(CsvWriter::separatorFor(QLocale(locale)), separator);
}

void TestExport::csvIsUtf8WithByteOrderMarkAndCrLf()
{
    const QByteArray csv = CsvWriter::toCsv(sizedDecision(3, 2));
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QVERIFY(csv.endsWith("\r\n"));
    QCOMPARE(csv.count('\n'), csv.count("\r\n"));
    QVERIFY(csv.contains("\r\n\r\n")); // the empty line before the descriptions
    QVERIFY(csv.contains("Criterion 2,2,-4,-2\r\n"));
}

void TestExport::clipboardHoldsTheTableInBothFormats()
{
    QGuiApplication::clipboard()->setMimeData(ClipboardTable::mimeData(trickyDecision()));
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasText());
    QVERIFY(data->hasHtml());

    const QString tsvPath = m_dir.filePath(QStringLiteral("clipboard.tsv"));
    const QString htmlPath = m_dir.filePath(QStringLiteral("clipboard.html"));
    QVERIFY(writeBytes(tsvPath, data->text().toUtf8()));
    QVERIFY(writeBytes(htmlPath, data->html().toUtf8()));
    QCOMPARE(pythonRows(QLatin1String(ReadTsv), tsvPath), expectedGrid());
    QCOMPARE(pythonRows(QLatin1String(ReadHtmlTable), htmlPath), expectedGrid());

    // Line breaks stay inside their cell in both formats.
    DecisionSnapshot multiline = sizedDecision(1, 1);
    multiline.criteria[0].title = QStringLiteral("first\nsecond \"line\"");
    QGuiApplication::clipboard()->setMimeData(ClipboardTable::mimeData(multiline));
    QVERIFY(writeBytes(tsvPath, QGuiApplication::clipboard()->mimeData()->text().toUtf8()));
    QVERIFY(writeBytes(htmlPath, QGuiApplication::clipboard()->mimeData()->html().toUtf8()));
    for (const Rows &rows :
         {pythonRows(QLatin1String(ReadTsv), tsvPath), pythonRows(QLatin1String(ReadHtmlTable), htmlPath)}) {
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(1).value(0), multiline.criteria[0].title);
        QCOMPARE(rows.at(1).size(), 3);
    }
}

void TestExport::htmlReportReadsBack()
{
    const DecisionSnapshot decision = trickyDecision();
    const QString html = ReportDocument(decision, QDateTime(QDate(2026, 12, 14), QTime(9, 30))).toHtml();
    const QString path = m_dir.filePath(QStringLiteral("report.html"));
    QVERIFY(writeBytes(path, html.toUtf8()));

    const Rows rows = pythonRows(QLatin1String(ReadHtmlText), path);
    QCOMPARE(rows.size(), 1);
    const QString text = rows.first().first();
    QVERIFY2(text.contains(decision.title), qPrintable(text.left(200)));
    QVERIFY(text.contains(QStringLiteral(
            "The best option is Flat \"A\", centre, with a score of 24, 21 ahead of the next.")));
    // The nearest change: Price's importance down to 2 makes @home the best.
    QVERIFY(text.contains(QStringLiteral("Importance of Price, total from 5 to 2@home")));
    for (const DecisionSnapshot::Criterion &criterion : decision.criteria) {
        QVERIFY2(text.contains(criterion.title), qPrintable(criterion.title));
        QVERIFY2(text.contains(criterion.description.section(QLatin1Char('\n'), 0, 0)),
                 qPrintable(criterion.description));
    }
    for (const DecisionSnapshot::Option &option : decision.options)
        QVERIFY2(text.contains(option.title), qPrintable(option.title));
    for (const QString description : {"cheap, \"really\"", "עברית", "中文说明", "=1+1"})
        QVERIFY2(text.contains(description), qPrintable(description));
    // Nothing of ours runs as markup or as a placeholder.
    QVERIFY(!html.contains(QStringLiteral("<soon>")));

    // The chart travels inside the page as a picture that can be read.
    const QRegularExpressionMatch image =
            QRegularExpression(QStringLiteral("src=\"data:image/png;base64,([^\"]+)\"")).match(html);
    QVERIFY(image.hasMatch());
    const QImage chart = QImage::fromData(QByteArray::fromBase64(image.captured(1).toLatin1()), "PNG");
    QVERIFY(!chart.isNull());
    QVERIFY(chart.width() > 500);
}

// The ranking in the web page and on paper has each option's confidence,
// and one sentence says what it means.
void TestExport::reportsSayHowSure()
{
    DecisionSnapshot decision;
    QString reason;
    QVERIFY2(DecisionReader::snapshotFromFile(fixturePath(QStringLiteral("new-laptop.xml")), &decision,
                                              &reason),
             qPrintable(reason));
    const ReportDocument report(decision);
    const QStringList note {QStringLiteral("Confidence: how often an option is best when each rating and "
                                           "importance may be one step off."),
                            QStringLiteral("Counted over every such table.")};

    const QString htmlPath = m_dir.filePath(QStringLiteral("sure.html"));
    QVERIFY(writeBytes(htmlPath, report.toHtml().toUtf8()));
    const Rows rows = pythonRows(QLatin1String(ReadHtmlTable), htmlPath);
    QVERIFY(rows.size() > 3);
    QCOMPARE(rows.at(0),
             (QStringList {QStringLiteral("Rank"), QStringLiteral("Option"), QStringLiteral("Score"),
                           QStringLiteral("Confidence")}));
    QCOMPARE(rows.at(1),
             (QStringList {QStringLiteral("1"), QStringLiteral("Model A"), QStringLiteral("18"),
                           QStringLiteral("98 %")}));
    QCOMPARE(rows.at(2),
             (QStringList {QStringLiteral("2"), QStringLiteral("Model B"), QStringLiteral("0"),
                           QStringLiteral("2 %")}));
    const QString html = pythonRows(QLatin1String(ReadHtmlText), htmlPath).value(0).value(0);
    for (const QString &sentence : note)
        QVERIFY2(html.contains(sentence), qPrintable(sentence));

    const QString pdfPath = m_dir.filePath(QStringLiteral("sure.pdf"));
    QVERIFY(ExportFile::write(pdfPath, report.toPdf(QPageSize(QPageSize::A4))));
    const QString text = pdfText(pdfPath).simplified();
    for (const QString &sentence : note)
        QVERIFY2(text.contains(sentence),
                 qPrintable(sentence + QStringLiteral("\nnot in\n") + text.left(600)));
    // pdftotext guesses the spaces between words from their distance.
    const QString words = QString(text).remove(QLatin1Char(' '));
    for (const QString &expected : {QStringLiteral("RankOptionScoreConfidence"),
                                    QStringLiteral("1ModelA1898%"), QStringLiteral("2ModelB02%")})
        QVERIFY2(words.contains(expected),
                 qPrintable(expected + QStringLiteral("\nnot in\n") + text.left(600)));
}

void TestExport::pdfReportHasTheTextOfEveryPart()
{
    const DecisionSnapshot decision = trickyDecision();
    const QByteArray pdf = ReportDocument(decision).toPdf(QPageSize(QPageSize::A4));
    QVERIFY(pdf.startsWith("%PDF"));
    const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
    QVERIFY(ExportFile::write(path, pdf));

    const QString text = pdfText(path);
    for (const QString &expected :
         {decision.title, QStringLiteral("Verdict"), QStringLiteral("Ranking"), QStringLiteral("Importance"),
          QStringLiteral("Contributions"), QStringLiteral("Nearest changes that alter the best option"),
          QStringLiteral("Descriptions"), QStringLiteral("Page 1 of")})
        QVERIFY2(text.contains(expected), qPrintable(expected));
    for (const DecisionSnapshot::Criterion &criterion : decision.criteria)
        QVERIFY2(text.contains(criterion.title), qPrintable(criterion.title));
    for (const DecisionSnapshot::Option &option : decision.options)
        QVERIFY2(text.contains(option.title), qPrintable(option.title));
    for (const QString description :
         {"تكلفة الإيجار", "cheap, \"really\"", "עברית", "中文说明", "=1+1", "%1 %2"})
        QVERIFY2(text.contains(description), qPrintable(description));

    // The first page shows the ratings on their scale colours.
    QTemporaryDir pictures;
    bool ok = false;
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
             path, pictures.filePath(QStringLiteral("page"))},
            &ok);
    QVERIFY(ok);
    const QImage page(pictures.filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    for (const int rating : {-5, 0, 5})
        QVERIFY2(imageHolds(page, ScaleColour::of(rating)), qPrintable(QString::number(rating)));
}

void TestExport::pdfTablesBreakWithTheirHeader_data()
{
    QTest::addColumn<int>("criteria");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("slices"); // tables of options side by side on an A4 page
    QTest::newRow("long") << 90 << 3 << 1;
    QTest::newRow("wide") << 4 << 14 << 3;
    QTest::newRow("long and wide") << 60 << 12 << 3;
}

void TestExport::pdfTablesBreakWithTheirHeader()
{
    QFETCH(int, criteria);
    QFETCH(int, options);
    QFETCH(int, slices);
    const QString path = m_dir.filePath(QStringLiteral("sized.pdf"));
    QVERIFY(ExportFile::write(
            path, ReportDocument(sizedDecision(criteria, options)).toPdf(QPageSize(QPageSize::A4))));

    const int pages = pdfPageCount(path);
    QVERIFY(pages > 0);
    QString tables;
    int headers = 0;
    int tablePages = 0;
    for (int page = 1; page <= pages; ++page) {
        QString text = pdfText(path, page, page);
        const int chart = text.indexOf(QStringLiteral("Contributions"));
        const int table = text.indexOf(QStringLiteral("\nTable\n"));
        if (table >= 0)
            text = text.mid(table);
        if (chart >= 0)
            text = text.left(text.indexOf(QStringLiteral("Contributions")));
        if (text.contains(QRegularExpression(QStringLiteral("\\bCriterion \\d+\\b")))) {
            ++tablePages;
            // Every page of table rows starts with the header row.
            QVERIFY2(text.contains(QStringLiteral("Importance")), qPrintable(QString::number(page)));
            headers += matches(text, QStringLiteral("Importance"));
        }
        // Titles may wrap inside their cells.
        tables += text.simplified() + QLatin1Char(' ');
        if (chart >= 0)
            break;
    }
    // The report goes on to its end after the tables.
    QVERIFY(pdfText(path, pages, pages).contains(QStringLiteral("Nothing is described.")));
    if (criteria > 40)
        QVERIFY2(tablePages > 1, "the long table should need more than one page");
    QVERIFY(headers >= slices);
    // Every row and every column is there, and each row once per slice.
    for (int c = 1; c <= criteria; ++c)
        QCOMPARE(matches(tables, QStringLiteral("Criterion %1").arg(c)), slices);
    for (int o = 1; o <= options; ++o)
        QVERIFY2(matches(tables, QStringLiteral("Option %1").arg(o)) >= 1, qPrintable(QString::number(o)));
}

void TestExport::pdfSpreadsOptionsEvenly_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<QStringList>("slices"); // on an A4 page, at most five options side by side
    QTest::newRow("one table") << 5 << QStringList();
    QTest::newRow("six") << 6 << QStringList {"Options 1 to 3 of 6", "Options 4 to 6 of 6"};
    QTest::newRow("eleven") << 11
                            << QStringList {"Options 1 to 4 of 11", "Options 5 to 8 of 11",
                                            "Options 9 to 11 of 11"};
}

void TestExport::pdfSpreadsOptionsEvenly()
{
    QFETCH(int, options);
    QFETCH(QStringList, slices);
    const QString path = m_dir.filePath(QStringLiteral("even.pdf"));
    QVERIFY(ExportFile::write(path,
                              ReportDocument(sizedDecision(3, options)).toPdf(QPageSize(QPageSize::A4))));
    const QString text = pdfText(path);
    const QRegularExpression slice(QStringLiteral("Options \\d+ to \\d+ of \\d+"));
    QStringList found;
    for (auto it = slice.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    QCOMPARE(found, slices);
}

// Long names in narrow columns: a word that fits its line is never cut, and
// one that must be cut says so with a hyphen.
void TestExport::pdfBreaksOnlyBetweenWords()
{
    DecisionSnapshot decision = sizedDecision(3, 6);
    const QStringList titles = {"Flat in the old town (Stuttgart)",
                                "Attic with a roof terrace (Ludwigsburg)",
                                "Townhouse with garden (Esslingen am Neckar)",
                                "Studio \u201CCentral\u201D (Bad Cannstatt)",
                                "Kindergartenplatzvergabeverfahren",
                                "Office"};
    for (int o = 0; o < titles.size(); ++o)
        decision.options[o].title = titles.at(o);
    const QString path = m_dir.filePath(QStringLiteral("words.pdf"));
    QVERIFY(ExportFile::write(path, ReportDocument(decision).toPdf(QPageSize(QPageSize::A4))));

    bool ok = false;
    // In the order drawn, so that the lines of a table cell follow each other.
    const QString text = QString::fromUtf8(
            runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")}, &ok));
    QVERIFY(ok);
    for (const QString &title : titles) {
        for (const QString &word : title.split(QLatin1Char(' '))) {
            for (int cut = 1; cut < word.size(); ++cut) {
                const QString broken = word.left(cut) + QLatin1Char('\n') + word.mid(cut);
                QVERIFY2(!text.contains(broken), qPrintable(broken));
            }
        }
    }
    // The one word too long for any column comes out hyphenated.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Kindergarten\\w*-\\n\\w+"))));
    QVERIFY(text.contains(QStringLiteral("\u201CCentral\u201D")));
}

// A heading, or the line that introduces a table or the chart, never ends
// a page: across decisions whose sections end at every height of a page.
void TestExport::pdfKeepsHeadingsWithWhatFollows()
{
    const QStringList headings = {
            "Verdict",
            "Ranking",
            "Table",
            "Contributions",
            "Nearest changes that alter the best option",
            "Descriptions",
            "Criteria",
            "Options",
            "Ratings",
            "What each criterion adds to or takes from an option's score (rating × importance)."};
    const QRegularExpression slice(QStringLiteral("^Options \\d+ to \\d+ of \\d+$"));
    for (int criteria = 29; criteria <= 38; ++criteria) {
        for (const int options : {3, 7}) {
            DecisionSnapshot decision = sizedDecision(criteria, options);
            for (int c = 0; c < criteria; c += 3)
                decision.criteria[c].description = QStringLiteral("described");
            const QString path = m_dir.filePath(QStringLiteral("headings.pdf"));
            QVERIFY(ExportFile::write(path, ReportDocument(decision).toPdf(QPageSize(QPageSize::A4))));
            const int pages = pdfPageCount(path);
            for (int page = 1; page < pages; ++page) {
                QStringList lines;
                for (const QString &line : pdfText(path, page, page).split(QLatin1Char('\n'))) {
                    if (!line.trimmed().isEmpty())
                        lines << line.trimmed();
                }
                // The last lines are the foot: the title and the page number.
                lines.removeAll(decision.title);
                lines.erase(std::remove_if(lines.begin(), lines.end(),
                                           [](const QString &line) {
                                               return line.startsWith(QLatin1String("Page "));
                                           }),
                            lines.end());
                QVERIFY(!lines.isEmpty());
                const QString last = lines.constLast();
                QVERIFY2(!headings.contains(last) && !slice.match(last).hasMatch(),
                         qPrintable(QStringLiteral("%1x%2, page %3 ends with %4")
                                            .arg(criteria)
                                            .arg(options)
                                            .arg(page)
                                            .arg(last)));
            }
        }
    }
}

void TestExport::emptyDecisions_data()
{
    QTest::addColumn<int>("criteria");
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("nothing") << 0 << 0 << "There are no options to compare.";
    QTest::newRow("criteria only") << 2 << 0 << "There are no options to compare.";
    QTest::newRow("options only") << 0 << 2 << "These options share the best score of 0: Option 1, Option 2.";
    QTest::newRow("one option") << 1 << 1 << "The only option is Option 1, with a score of -5.";
}

void TestExport::emptyDecisions()
{
    QFETCH(int, criteria);
    QFETCH(int, options);
    QFETCH(QString, verdict);
    const DecisionSnapshot decision = sizedDecision(criteria, options);

    const QString csvPath = m_dir.filePath(QStringLiteral("empty.csv"));
    QVERIFY(ExportFile::write(csvPath, CsvWriter::toCsv(decision)));
    const Rows rows = pythonRows(QLatin1String(ReadCsv), csvPath);
    // Nothing is described: the descriptions part is its heading alone.
    QCOMPARE(rows.size(), criteria + 2 + 1 + 1);
    QCOMPARE(rows.first().size(), 2 + options);
    QCOMPARE(rows.at(criteria + 1).first(), QStringLiteral("Score"));

    const QString pdfPath = m_dir.filePath(QStringLiteral("empty.pdf"));
    QVERIFY(ExportFile::write(pdfPath, ReportDocument(decision).toPdf(QPageSize(QPageSize::A4))));
    const QString text = pdfText(pdfPath).simplified();
    QVERIFY2(text.contains(verdict), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Nothing is described.")));
}

void TestExport::pageSizeFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("size");
    QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
    QTest::newRow("Canada, French") << "fr_CA" << int(QPageSize::Letter);
    QTest::newRow("Mexico") << "es_MX" << int(QPageSize::Letter);
    QTest::newRow("United Kingdom") << "en_GB" << int(QPageSize::A4);
    QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
    QTest::newRow("Japan") << "ja_JP" << int(QPageSize::A4);
    QTest::newRow("C") << "C" << int(QPageSize::A4);
}

void TestExport::pageSizeFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, size);
    QCOMPARE(int(ReportDocument::pageSize(QLocale(locale)).id()), size);

    // The paper setting of the environment wins over the language.
    qputenv("LANG", "de_DE.UTF-8");
    qputenv("LC_PAPER", (locale + QStringLiteral(".UTF-8")).toLatin1());
    qunsetenv("LC_ALL");
    QCOMPARE(int(ReportDocument::paperSize().id()), size);
    // The export and the print take the same paper.
    QCOMPARE(int(ReportDocument::pageLayout().pageSize().id()), size);
    qunsetenv("LC_PAPER");
}

void TestExport::failedWritesAreReported()
{
    QString error;
    const QString folder = m_dir.filePath(QStringLiteral("folder.csv"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!ExportFile::write(folder, "new", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!ExportFile::write(m_dir.filePath(QStringLiteral("missing/x.csv")), "new", &error));
    QVERIFY(!error.isEmpty());
}

// A criterion or an option with the title the program gave it is known by
// its description until it is renamed; a named one by its title alone.
void TestExport::unnamedElementsShowTheirDescriptions()
{
    DecisionSnapshot decision;
    decision.title = QStringLiteral("Flat");
    decision.criteria = {{QStringLiteral("Criateria 1"), QStringLiteral("Rent per month"), 5},
                         {QStringLiteral("Light"), QStringLiteral("south"), 2}};
    decision.options = {{QStringLiteral("Option 1"), QStringLiteral("Riverside flat")},
                        {QStringLiteral("Old town"), QStringLiteral("centre")},
                        {QStringLiteral("Option 3"), QString()}};
    decision.ratings = {{4, -1, 0}, {1, 3, 0}};
    decision.cellDescriptions = {{QStringLiteral("cheap"), QString(), QString()},
                                 {QString(), QString(), QString()}};
    const QString flat = QStringLiteral("Option 1 (Riverside flat)");
    const QString rent = QStringLiteral("Criateria 1 (Rent per month)");

    const QString csvPath = m_dir.filePath(QStringLiteral("unnamed.csv"));
    QVERIFY(ExportFile::write(csvPath, CsvWriter::toCsv(decision)));
    const Rows csv = pythonRows(QLatin1String(ReadCsv), csvPath);
    const Rows grid {
            {QString(), QStringLiteral("Importance"), flat, QStringLiteral("Old town"),
             QStringLiteral("Option 3")},
            {rent, QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("-1"), QStringLiteral("0")},
            {QStringLiteral("Light"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3"),
             QStringLiteral("0")},
            {QStringLiteral("Score"), QString(), QStringLiteral("22"), QStringLiteral("1"),
             QStringLiteral("0")}};
    QCOMPARE(csv.mid(0, grid.size()), grid);
    // Beside its own description an element needs no reminder of it; a
    // rating's row names both.
    QCOMPARE(csv.mid(grid.size() + 1),
             (Rows {{QStringLiteral("Criterion"), QStringLiteral("Option"), QStringLiteral("Description")},
                    {QStringLiteral("Criateria 1"), QString(), QStringLiteral("Rent per month")},
                    {QStringLiteral("Light"), QString(), QStringLiteral("south")},
                    {QString(), QStringLiteral("Option 1"), QStringLiteral("Riverside flat")},
                    {QString(), QStringLiteral("Old town"), QStringLiteral("centre")},
                    {rent, flat, QStringLiteral("cheap")}}));

    const QString tsvPath = m_dir.filePath(QStringLiteral("unnamed.tsv"));
    const std::unique_ptr<QMimeData> clipboard(ClipboardTable::mimeData(decision));
    QVERIFY(writeBytes(tsvPath, clipboard->text().toUtf8()));
    QCOMPARE(pythonRows(QLatin1String(ReadTsv), tsvPath), grid);

    const QString htmlPath = m_dir.filePath(QStringLiteral("unnamed.html"));
    QVERIFY(writeBytes(htmlPath, ReportDocument(decision).toHtml().toUtf8()));
    const QString html = pythonRows(QLatin1String(ReadHtmlText), htmlPath).value(0).value(0);
    QVERIFY2(html.contains(QStringLiteral("The best option is ") + flat), qPrintable(html));
    QVERIFY2(html.contains(rent + QStringLiteral(" / ") + flat), qPrintable(html));
    QVERIFY(!html.contains(QStringLiteral("Old town (")));
    QVERIFY(!html.contains(QStringLiteral("Light (south)")));

    const QString pdfPath = m_dir.filePath(QStringLiteral("unnamed.pdf"));
    QVERIFY(ExportFile::write(pdfPath, ReportDocument(decision).toPdf(QPageSize(QPageSize::A4))));
    const QString pdf = pdfText(pdfPath).simplified();
    QVERIFY2(pdf.contains(flat), qPrintable(pdf));
    QVERIFY2(pdf.contains(rent), qPrintable(pdf));
    QVERIFY(!pdf.contains(QStringLiteral("Old town (")));
}

// While copies are compared, the web page and the PDF have the group's
// figures in words and tables; without, they have nothing of it.
void TestExport::groupSectionInReports()
{
    // Price: importances 4, 4, 2 (mean 10/3); ratings Flat A 3, 4, 2 (mean 3),
    // Flat B 1, 2, 5 (mean 8/3). Group scores 10, 80/9.
    const GroupComparison group = flatGroup();
    QCOMPARE(group.best, QVector<int> {0});
    QVERIFY(!group.hasConfidence);
    // The report computes what the window has not yet.
    GroupComparison sure = group;
    QVERIFY(addGroupConfidence(&sure));
    const DecisionSnapshot page =
            flat({QStringLiteral("Price"), QStringLiteral("Garden")}, {4, 2}, {{3, 1}, {1, 1}},
                 {QStringLiteral("Flat A"), QStringLiteral("Flat B")});
    ReportDocument report(page);
    const QString plainHtml = report.toHtml();
    report.setGroup(group);
    const QString html = report.toHtml();
    QVERIFY(!plainHtml.contains(QStringLiteral("Where you differ")));

    const QStringList sentences {
            QStringLiteral("Compared with the copies of the same decision: This page, anna, ben."),
            QStringLiteral("The group's choice: Flat A at 10"),
            QStringLiteral("Group confidence: how often an option is best when each importance and rating is "
                           "taken from one of the people, each equally likely."),
            QStringLiteral("Agreement: 0.11"),
            QStringLiteral(
                    "Price for Flat B: This page +1, anna +2, ben +5 \u2014 ben's view makes Flat B the "
                    "group's choice"),
            QStringLiteral("Importance of Price: This page 4, anna 4, ben 2"),
            QStringLiteral("Garden: not in anna's copy"),
    };
    const QString htmlPath = m_dir.filePath(QStringLiteral("group.html"));
    QVERIFY(writeBytes(htmlPath, html.toUtf8()));
    const QString text = pythonRows(QLatin1String(ReadHtmlText), htmlPath)
                                 .value(0)
                                 .value(0)
                                 .remove(QChar(0x2068))
                                 .remove(QChar(0x2069));
    for (const QString &sentence : sentences)
        QVERIFY2(text.contains(sentence), qPrintable(sentence));
    const Rows rows = pythonRows(QLatin1String(ReadHtmlTable), htmlPath);
    for (const QStringList &row :
         {QStringList {QStringLiteral("Person"), QStringLiteral("Best option"), QStringLiteral("Score")},
          QStringList {QStringLiteral("This page"), QStringLiteral("Flat A"), QStringLiteral("12")},
          QStringList {QStringLiteral("anna"), QStringLiteral("Flat A"), QStringLiteral("16")},
          QStringList {QStringLiteral("ben"), QStringLiteral("Flat B"), QStringLiteral("10")},
          QStringList {QStringLiteral("Option"), QStringLiteral("Group score"),
                       QStringLiteral("Group confidence")},
          QStringList {QStringLiteral("Flat A"), QStringLiteral("10"),
                       AnalysisReport::percentage(sure.options.at(0).confidence)},
          QStringList {QStringLiteral("Flat B"), QStringLiteral("8.89"),
                       AnalysisReport::percentage(sure.options.at(1).confidence)}}) {
        QStringList cells = row;
        for (QString &cell : cells)
            cell = cell.trimmed();
        bool found = false;
        for (QStringList actual : rows) {
            for (QString &cell : actual)
                cell = cell.remove(QChar(0x2068)).remove(QChar(0x2069)).trimmed();
            found = found || actual == cells;
        }
        QVERIFY2(found, qPrintable(row.join(QLatin1Char('|'))));
    }

    const QString pdfPath = m_dir.filePath(QStringLiteral("group.pdf"));
    QVERIFY(ExportFile::write(pdfPath, report.toPdf(QPageSize(QPageSize::A4))));
    const QString pdf = pdfText(pdfPath).remove(QChar(0x2068)).remove(QChar(0x2069)).simplified();
    // pdftotext guesses the spaces between words from their distance.
    const QString words = QString(pdf).remove(QLatin1Char(' '));
    for (const QString &sentence : sentences) {
        const QString squeezed = QString(sentence).remove(QLatin1Char(' '));
        QVERIFY2(words.contains(squeezed), qPrintable(sentence + QStringLiteral("\nnot in\n") + pdf));
    }
    for (const QString &row : {QStringLiteral("PersonBestoptionScore"), QStringLiteral("ThispageFlatA12"),
                               QStringLiteral("benFlatB10"), QStringLiteral("FlatB8.89")})
        QVERIFY2(words.contains(row), qPrintable(row + QStringLiteral("\nnot in\n") + pdf));

    const QString plainPdfPath = m_dir.filePath(QStringLiteral("plain.pdf"));
    QVERIFY(ExportFile::write(plainPdfPath, ReportDocument(page).toPdf(QPageSize(QPageSize::A4))));
    QVERIFY(!pdfText(plainPdfPath).contains(QStringLiteral("Where you")));
}

// A large table may have thousands of differences: the decisive ones all,
// the others up to a limit, the rest counted.
void TestExport::groupSectionListsDecisiveAndLargestDifferences()
{
    // Both rate Option 1 +1 throughout, far ahead of the rest, on which they
    // differ by one step each: 30 differences, none decisive.
    DecisionSnapshot page = sizedDecision(6, 6);
    DecisionSnapshot copy = page;
    for (int c = 0; c < 6; ++c) {
        for (int o = 0; o < 6; ++o) {
            page.ratings[c][o] = o == 0 ? 1 : 0;
            copy.ratings[c][o] = o == 0 ? 1 : (c + o) % 2 ? 1 : -1;
        }
    }
    GroupComparison group = compareGroup({{QStringLiteral("This page"), QString(), page},
                                          {QStringLiteral("anna"), QStringLiteral("anna.xml"), copy}});
    QCOMPARE(group.differences.size(), 30);
    const QString marker = QStringLiteral("margin-top: 0; margin-bottom: 0");
    ReportDocument report(page);
    report.setGroup(group);
    QString html = report.toHtml();
    QVERIFY(html.contains(QStringLiteral("10 more judgements where you differ, by as much or less.")));
    QCOMPARE(html.count(marker), 20);
    QVERIFY(!html.contains(QStringLiteral("<b>\u2068Criterion")));

    // Decisive ones past the limit are all listed, in bold.
    for (int d = 0; d < 25; ++d)
        group.differences[d].decisive = true;
    report.setGroup(group);
    html = report.toHtml();
    QVERIFY(html.contains(QStringLiteral("5 more judgements where you differ, by as much or less.")));
    QCOMPARE(html.count(marker), 25);
    QCOMPARE(html.count(QStringLiteral("<b>\u2068Criterion")), 25);
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
