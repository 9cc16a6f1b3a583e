#include "contributionchart.h"
#include "criteriaelement.h"
#include "exportfixture.h"
#include "headelement.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "programrun.h"
#include "ratingelement.h"
#include "tabelement.h"
#include "testsupport.h"
#include "windowdriver.h"

#include <QDockWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QXmlStreamWriter>

namespace {

// A text as a person reads it in a widget that shows it in format: markup
// taken as markup, the rest as it is.
QString seen(const QString &text, Qt::TextFormat format = Qt::AutoText)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// A tab's label as shown: "&&" is an "&", a single "&" marks the shortcut
// key and is not shown.
QString seenLabel(const QString &text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

// The decision every row uses, with name in the title, an option and a
// criterion: the option "name" scores 10 (3 x 4 + 1 x -2), "Other" 8.
void writeDecision(const QString &path, const QString &name)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QXmlStreamWriter xml(&file);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("DECISION"));
    xml.writeAttribute(QStringLiteral("TITLE"), name);
    const QList<QPair<QString, int>> criteria {{name + QStringLiteral(" cost"), 3},
                                               {QStringLiteral("Size"), 1}};
    for (const auto &criterion : criteria) {
        xml.writeEmptyElement(QStringLiteral("CRITERIA"));
        xml.writeAttribute(QStringLiteral("TITLE"), criterion.first);
        xml.writeAttribute(QStringLiteral("DESCRIPTION"), QString());
        xml.writeAttribute(QStringLiteral("VALUE"), QString::number(criterion.second));
    }
    const QList<QPair<QString, QString>> options {{name, QStringLiteral("4;-2")},
                                                  {QStringLiteral("Other"), QStringLiteral("1;5")}};
    for (const auto &option : options) {
        xml.writeEmptyElement(QStringLiteral("OPTION"));
        xml.writeAttribute(QStringLiteral("TITLE"), option.first);
        xml.writeAttribute(QStringLiteral("DESCRIPTION"), QString());
        xml.writeAttribute(QStringLiteral("DESCRIPTIONS"), QStringLiteral(";"));
        xml.writeAttribute(QStringLiteral("VALUES"), option.second);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
}

// The full texts of a list's rows, from their tooltips (the rows shorten
// long titles).
QStringList fullRows(QTreeWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        texts << seen(item->toolTip(0)) + QStringLiteral(" | ") + seen(item->toolTip(1));
    }
    return texts;
}

} // namespace

// Names are shown exactly as typed wherever they go into a text: placeholders
// like "%1" are not filled in, markup and "&" are not taken as such, and a
// right-to-left name does not reorder the words and numbers around it.
class TestTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void window_data();
    void window();
    void reports_data();
    void reports();

private:
    static void addNames();
    QTemporaryDir m_dir;
};

void TestTexts::initTestCase()
{
    useThrowawaySettings();
    QVERIFY(m_dir.isValid());
}

void TestTexts::addNames()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("%1") << QStringLiteral("Villa %1");
    QTest::newRow("%2 after digits") << QStringLiteral("Save 10%2 now");
    QTest::newRow("%L1") << QStringLiteral("Rent %L1 a month");
    QTest::newRow("ampersand and markup") << QStringLiteral("Test & <b>x</b>");
    QTest::newRow("markup first") << QStringLiteral("<i>Loft</i> %1");
    QTest::newRow("Arabic") << QStringLiteral("شقة");
    QTest::newRow("Arabic with digits") << QStringLiteral("شقة 20");
    QTest::newRow("Chinese") << QStringLiteral("公寓 %2");
}

void TestTexts::window_data()
{
    addNames();
}

// Every text the window shows with a name in it.
void TestTexts::window()
{
    QFETCH(QString, name);
    const QString path = m_dir.filePath(QStringLiteral("window.xml"));
    writeDecision(path, name);
    const QString cost = name + QStringLiteral(" cost");

    MainWindow window;
    window.show();
    QVERIFY(QMetaObject::invokeMethod(&window, "openFile", Q_ARG(QString, path)));
    TabElement *decision = window.currentDecision();
    QVERIFY(decision);
    QCOMPARE(decision->title(), name);

    // The tab's label and the verdict in the status bar.
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QCOMPARE(seenLabel(tabs->tabBar()->tabText(0)), name);
    auto *verdict = window.statusBar()->findChild<QLabel *>(QStringLiteral("verdict_label"));
    const QString verdictText = QStringLiteral("Best: ") + isolated(name) + QStringLiteral(" by 2");
    QTRY_COMPARE(verdict->text(), verdictText);
    QCOMPARE(seen(verdict->text(), verdict->textFormat()), verdict->text());

    // The titles in the table.
    HeadElement *best = decision->options().at(0);
    HeadElement *other = decision->options().at(1);
    const QList<QPair<QWidget *, QString>> titled {{best, name}, {decision->criteria().at(0), cost}};
    for (const auto &element : titled) {
        auto *label = element.first->findChild<QLabel *>(QStringLiteral("title_label"));
        QCOMPARE(seen(label->text(), label->textFormat()), element.second);
    }

    // Tooltips of the option titles, a rating slider and a remove button.
    QWidget *bestTitle = best->findChild<QWidget *>(QStringLiteral("title_label"));
    QWidget *otherTitle = other->findChild<QWidget *>(QStringLiteral("title_label"));
    const QString howSure =
            QStringLiteral(" of the tables where each rating and importance may be one step off.");
    QTRY_COMPARE(seen(toolTipOf(bestTitle)),
                 isolated(name) +
                         QStringLiteral(": score 10, rank 1 of 2\nBest; leads the next option by 2.\n") +
                         isolated(name) + QStringLiteral(" is best in 44 %") + howSure);
    QCOMPARE(seen(toolTipOf(otherTitle)),
             isolated(QStringLiteral("Other")) +
                     QStringLiteral(": score 8, rank 2 of 2\n2 behind the best option (") + isolated(name) +
                     QStringLiteral(").\n") + isolated(QStringLiteral("Other")) +
                     QStringLiteral(" is best in 56 %") + howSure);
    QWidget *slider = best->ratings().at(1)->findChild<QWidget *>(QStringLiteral("slider"));
    QCOMPARE(seen(toolTipOf(slider)),
             QStringLiteral("Contribution: 1 × -2 = -2\nAt -4, ") + isolated(name) + QStringLiteral(", ") +
                     isolated(QStringLiteral("Other")) + QStringLiteral(" would tie for best."));
    auto *remove = best->findChild<QToolButton *>(QStringLiteral("toolButton"));
    QCOMPARE(seen(remove->toolTip()), QStringLiteral("Remove option ") + isolated(name));

    // The Analysis dock: the ranking, the changes and the chart's tooltips.
    auto *dock = window.findChild<QDockWidget *>(QStringLiteral("analysisDock"));
    dock->show();
    auto *ranking = dock->findChild<QTreeWidget *>(QStringLiteral("analysis_ranking"));
    auto *changes = dock->findChild<QTreeWidget *>(QStringLiteral("analysis_changes"));
    QTRY_COMPARE(ranking->topLevelItemCount(), 2);
    QCOMPARE(ranking->topLevelItem(0)->text(0), QStringLiteral("1. ") + isolated(name));
    QCOMPARE(seen(ranking->topLevelItem(0)->toolTip(0)), QStringLiteral("1. ") + isolated(name));
    const QStringList changeRows = fullRows(changes);
    const QString others = isolated(QStringLiteral("Other"));
    for (const QString &row :
         {QStringLiteral("Importance of ") + isolated(cost) + QStringLiteral(": 3 → 2 | ") + others,
          isolated(cost) + QStringLiteral(" for ") + isolated(name) + QStringLiteral(": 4 → 3 | ") + others,
          isolated(QStringLiteral("Size")) + QStringLiteral(" for ") + isolated(name) +
                  QStringLiteral(": -2 → -4 | Tie: ") + isolated(name) + QStringLiteral(", ") + others}) {
        QVERIFY2(changeRows.contains(row),
                 qPrintable(row + QStringLiteral("\nnot in\n") + changeRows.join(QLatin1Char('\n'))));
    }
    auto *chart = dock->findChild<ContributionChart *>(QStringLiteral("analysis_chart"));
    QTRY_VERIFY(chart->isVisible() && chart->height() > 0);
    // The first bar's segment of the first criterion, found by its colour.
    const QImage image = chart->grab().toImage();
    const QRgb colour = ContributionChart::criterionBrush(0).color().rgb() & 0xFFFFFF;
    QPoint segment(-1, -1);
    for (int y = 0; y < image.height() && segment.x() < 0; ++y) {
        for (int x = 0; x < image.width() && segment.x() < 0; ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == colour)
                segment = QPoint(x + 2, y + 2);
        }
    }
    QVERIFY(segment.x() >= 0);
    QCOMPARE(seen(toolTipAt(chart, segment)),
             isolated(name) + QStringLiteral(", ") + isolated(cost) + QStringLiteral(": 12"));

    // The report of "Make decision", as designed, shown as typed.
    QString reportText;
    Qt::TextFormat reportFormat = Qt::RichText;
    ModalScript report;
    report.then([&](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        QVERIFY(box);
        reportText = box->text();
        reportFormat = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    decision->makeDecision();
    QVERIFY(report.finished());
    const QString expectedReport = isolated(name) + QStringLiteral(" has value of 10\r\n") +
            isolated(QStringLiteral("Other")) +
            QStringLiteral(" has value of 8\r\n\r\nThe best variant is ") + isolated(name) +
            QStringLiteral(" with value of 10");
    QCOMPARE(reportText, expectedReport);
    QCOMPARE(seen(reportText, reportFormat), expectedReport);

    // The notice of a removal in the status bar; undone again.
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("Removed option ") + isolated(name) + QStringLiteral(". Ctrl+Z brings it back."));
    decision->undoStack()->undo();
    QCOMPARE(decision->options().size(), 2);

    // The tab's label with its changed mark, and the question on closing.
    decision->setChanged(true);
    QCOMPARE(seenLabel(tabs->tabBar()->tabText(0)), name + QLatin1Char('*'));
    QString questionText;
    Qt::TextFormat questionFormat = Qt::RichText;
    ModalScript question;
    question.then([&](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        QVERIFY(box);
        questionText = box->text();
        questionFormat = box->textFormat();
        box->button(QMessageBox::No)->click();
    });
    bool closed = false;
    QVERIFY(QMetaObject::invokeMethod(&window, "closeTab", Q_RETURN_ARG(bool, closed), Q_ARG(int, 0)));
    QVERIFY(question.finished());
    QVERIFY(closed);
    const QString expectedQuestion =
            QStringLiteral("Do you want to save changes in ") + isolated(name) + QLatin1Char('?');
    QCOMPARE(questionText, expectedQuestion);
    QCOMPARE(seen(questionText, questionFormat), expectedQuestion);
}

void TestTexts::reports_data()
{
    addNames();
}

// Every format of the command-line tool: names as typed in the text report,
// which goes to terminals and grep, and in the data of the others; the web
// page sets them apart with its own element.
void TestTexts::reports()
{
    QFETCH(QString, name);
    const QString path = m_dir.filePath(QStringLiteral("report.xml"));
    writeDecision(path, name);
    const auto run = [&path](const QString &format) {
        const ProgramRun report = runReport({QStringLiteral("--format"), format, path});
        return report.status == 0 ? report.out : QByteArray();
    };

    const QString text = QString::fromUtf8(run(QStringLiteral("text")));
    QVERIFY2(text.startsWith(QStringLiteral("Decision: ") + name + QLatin1Char('\n')), qPrintable(text));
    QVERIFY2(text.contains(QLatin1Char('\n') + QStringLiteral("Best: ") + name + QStringLiteral(" by 2\n")),
             qPrintable(text));

    const QJsonObject json = QJsonDocument::fromJson(run(QStringLiteral("json"))).object();
    QCOMPARE(json.value(QStringLiteral("title")).toString(), name);
    QCOMPARE(json.value(QStringLiteral("options"))
                     .toArray()
                     .at(0)
                     .toObject()
                     .value(QStringLiteral("title"))
                     .toString(),
             name);

    const QString csv = QString::fromUtf8(run(QStringLiteral("csv")));
    QVERIFY2(csv.startsWith(QStringLiteral(",Importance,") + name + QStringLiteral(",Other\r\n")),
             qPrintable(csv));

    // The web page isolates names with its own element.
    const QString html = QString::fromUtf8(run(QStringLiteral("html")));
    const QString bdi = QStringLiteral("<bdi>") + name.toHtmlEscaped() + QStringLiteral("</bdi>");
    QVERIFY2(html.contains(QStringLiteral("The best option is ") + bdi +
                           QStringLiteral(", with a score of 10, 2 ahead of the next.")),
             qPrintable(html));

    // The PDF, as a PDF reader takes its text out.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    const QString pdfPath = m_dir.filePath(QStringLiteral("report.pdf"));
    QVERIFY(writeBytes(pdfPath, run(QStringLiteral("pdf"))));
    const QString pdf = pdfText(pdfPath).simplified();
    QVERIFY2(pdf.contains(QStringLiteral("with a score of 10, 2 ahead of the next.")), qPrintable(pdf));
}

QTEST_MAIN(TestTexts)
#include "tst_texts.moc"
