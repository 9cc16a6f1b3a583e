#include "criteriaelement.h"
#include "headelement.h"
#include "invariants.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "tabelement.h"
#include "testsupport.h"
#include "windowdriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

QString regressionFolder()
{
    return QStringLiteral(PALVENOR_TEST_DATA "/fuzz-regressions");
}

} // namespace

// Replays every input that once broke the decision file reader, kept in
// tests/data/fuzz-regressions, through the same checks as the fuzz target,
// and keeps the faults that the randomized editing session found.
class TestRegressions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fixtures_data();
    void readAndSaveAgain_data() { fixtures_data(); }
    void readAndSaveAgain();
    void openInWindow_data() { fixtures_data(); }
    void openInWindow();

    void hostileDocuments_data();
    void hostileDocuments();

    void pasteOfDroppedCharacters_data();
    void pasteOfDroppedCharacters();
};

void TestRegressions::initTestCase()
{
    Q_INIT_RESOURCE(palvenor);
    useThrowawaySettings();
    QVERIFY2(!QDir(regressionFolder()).entryList(QDir::Files).isEmpty(), "no regression inputs found");
}

void TestRegressions::fixtures_data()
{
    QTest::addColumn<QString>("path");
    const QFileInfoList files = QDir(regressionFolder()).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &file : files)
        QTest::newRow(qPrintable(file.fileName())) << file.absoluteFilePath();
}

void TestRegressions::readAndSaveAgain()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QString problem = readerProblem(file.readAll());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestRegressions::openInWindow()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    bool refused = false;
    readerProblem(file.readAll(), &refused);

    MainWindow window;
    window.show();
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));

    // A file that is refused or damaged may bring a warning; whichever box
    // comes is acknowledged, and what matters is the page that stays.
    ModalScript script;
    script.press(QMessageBox::Ok);
    closeStrays(script);
    QVERIFY(openFile(window, path));
    runDeferredDeletes();
    const QStringList boxes = script.texts();
    QVERIFY2(boxes.size() <= 1, qPrintable(boxes.join(QLatin1Char('\n'))));

    if (refused) {
        QCOMPARE(tabs->count(), 0);
        return;
    }
    QCOMPARE(tabs->count(), 1);
    TabElement *decision = window.currentDecision();
    QVERIFY(decision);
    const QString problem = decisionProblem(decision);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(!decision->isChanged());
    QCOMPARE(tabs->tabText(0), decision->title());
}

void TestRegressions::hostileDocuments_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const int depth = 100000;
    QTest::newRow("deeply nested") << (QByteArray("<a>").repeated(depth) +
                                       "<CRITERIA VALUE=\"2\"/><OPTION/>" +
                                       QByteArray("</a>").repeated(depth));

    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE DECISION [\n<!ENTITY l0 \"lol\">\n";
    for (int i = 1; i < 10; ++i)
        bomb += QStringLiteral("<!ENTITY l%1 \"%2\">\n")
                        .arg(i)
                        .arg(QStringLiteral("&l%1;").arg(i - 1).repeated(10))
                        .toUtf8();
    bomb += "]>\n<DECISION TITLE=\"&l9;\"><CRITERIA TITLE=\"&l9;\"/></DECISION>\n";
    QTest::newRow("entity expansion bomb") << bomb;

    QTest::newRow("entity carrying elements")
            << QByteArray("<!DOCTYPE DECISION [<!ENTITY c \"<CRITERIA VALUE='4'/>\">]>"
                          "<DECISION TITLE=\"t\">&c;&c;<OPTION VALUES=\"1;2\"/></DECISION>");
    QTest::newRow("external entity") << QByteArray(
            "<!DOCTYPE DECISION [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
            "<DECISION TITLE=\"&x;\"/>");
}

// Whatever a file holds, reading it ends without a crash, with a consistent
// decision that saves and reads back the same, or with the file refused.
void TestRegressions::hostileDocuments()
{
    QFETCH(QByteArray, bytes);
    const QString problem = readerProblem(bytes);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestRegressions::pasteOfDroppedCharacters_data()
{
    QTest::addColumn<bool>("criterion");
    QTest::newRow("criterion description") << true;
    QTest::newRow("option description") << false;
}

// Pasting only characters that the description filter drops leaves the text
// as it was, so the decision must not turn into one with unsaved changes.
void TestRegressions::pasteOfDroppedCharacters()
{
    QFETCH(bool, criterion);
    TabElement decision;
    decision.setTitle(QStringLiteral("Trip"));
    decision.findChild<QToolButton *>(QStringLiteral("add_crit_button"))->click();
    decision.findChild<QToolButton *>(QStringLiteral("add_hed_button"))->click();
    QWidget *element = criterion ? static_cast<QWidget *>(decision.criteria().first())
                                 : static_cast<QWidget *>(decision.options().first());
    auto *edit = element->findChild<QLineEdit *>(QStringLiteral("description_edit"));
    edit->setText(QStringLiteral("Price"));
    decision.toXML();
    QVERIFY(!decision.isChanged());

    edit->insert(QString::fromUtf16(u"\u0001\uFFFF"));
    QCOMPARE(edit->text(), QStringLiteral("Price"));
    QVERIFY(!decision.isChanged());
}

QTEST_MAIN(TestRegressions)
#include "tst_regressions.moc"
