#include "reportdocument.h"

#include "analysisreport.h"
#include "contributionpainter.h"
#include "groupreport.h"
#include "scalecolour.h"
#include "translations.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QTextTable>

#include <algorithm>

namespace {

// Where the chart goes in the paged document; replaced by ChartObject.
const QString ChartPlaceholder = QStringLiteral("palvenor-chart:");
constexpr int ChartObjectType = QTextFormat::UserObject + 1;
constexpr int ChartWidthProperty = QTextFormat::UserProperty + 1;
constexpr int ChartHeightProperty = QTextFormat::UserProperty + 2;

// The cell padding and border that the tables below are written with, in
// pixels at 96 dots per inch.
constexpr int TableCellPadding = 4;
constexpr int TableBorder = 1;

// The narrowest columns that still leave room to read a criterion, an
// importance, and a rating with a few letters of its option's title; they
// decide how many options go side by side in one table on a page.
constexpr qreal CriterionColumnMm = 40;
constexpr qreal ImportanceColumnMm = 20;
constexpr qreal OptionColumnMm = 22;

// Paints the contribution chart inside the text of a paged document, as
// vectors, so that it stays sharp on paper and its texts stay text.
class ChartObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    ChartObject(const DecisionSnapshot &decision, QObject *parent)
        : QObject(parent)
        , m_chart(decision)
    { }

    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &format) override
    {
        return QSizeF(format.doubleProperty(ChartWidthProperty), format.doubleProperty(ChartHeightProperty));
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int,
                    const QTextFormat &) override
    {
        painter->save();
        painter->setFont(document->defaultFont());
        m_chart.paint(painter, rect, Qt::black);
        painter->restore();
    }

private:
    ContributionPainter m_chart;
};

QString escaped(const QString &text)
{
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    html.replace(QLatin1Char('\r'), QLatin1String("<br>"));
    return html;
}

// User text inside a sentence of ours keeps its own writing direction.
QString isolated(const QString &text, bool browser)
{
    if (browser)
        return QLatin1String("<bdi>") + escaped(text) + QLatin1String("</bdi>");
    return AnalysisReport::isolated(escaped(text));
}

// Numbers in the report's language: its locale's digits and grouping under a
// translation, the plain digits of the original texts in English.
QString localNumber(int value)
{
    return translationLocale().toString(value);
}

QString signedNumber(int value)
{
    return value > 0 ? QLatin1Char('+') + localNumber(value) : localNumber(value);
}

// At most this many of the nearest changes that alter the best option.
constexpr int ChangesShown = 10;
// At most this many of the judgements people differ on, unless more are
// decisive: a large table may have thousands.
constexpr int DifferencesShown = 20;

// One of a list of lines, without the space between paragraphs.
const char ListItem[] = "<p style=\"margin-top: 0; margin-bottom: 0\">";

// A line of ours holding user names isolated (AnalysisReport::isolated), as
// markup.
QString line(const QString &text)
{
    return escaped(text);
}

const char BrowserStyle[] = R"(
body { font-family: sans-serif; color: #000; background: #fff; max-width: 60em; margin: 2em auto; padding: 0 1em; }
table { border-collapse: collapse; margin: 0.5em 0 1em; }
th, td { border: 1px solid #888; padding: 0.25em 0.6em; vertical-align: top; }
th { background: #eee; }
td.number { text-align: center; }
td.rating { text-align: center; font-weight: bold; }
tr.score td { font-weight: bold; }
img { max-width: 100%; }
.description { white-space: normal; margin: 0.2em 0 0.8em 1em; }
)";

} // namespace

ReportDocument::ReportDocument(const DecisionSnapshot &decision, const QDateTime &created)
    : m_decision(decision)
    , m_analysis(analyseDecision(decision))
    , m_confidence(*decisionConfidence(decision))
    , m_created(created)
{ }

void ReportDocument::setGroup(const GroupComparison &group)
{
    m_group = group;
    if (!m_group->hasConfidence)
        addGroupConfidence(&*m_group);
}

QString ReportDocument::toHtml() const
{
    return html(Flavour::Browser, 0);
}

QString ReportDocument::html(Flavour flavour, int optionsPerTable) const
{
    QString html;
    if (flavour == Flavour::Browser) {
        // The language of the report's texts, for a browser's fonts,
        // hyphenation and screen reader.
        html += QLatin1String("<!DOCTYPE html>\n<html lang=\"") + translationLocale().bcp47Name() +
                QLatin1String("\">\n<head>\n<meta charset=\"utf-8\">\n<title>") + escaped(m_decision.title) +
                QLatin1String("</title>\n<style>") + QLatin1String(BrowserStyle) +
                QLatin1String("</style>\n</head>\n<body>\n");
    } else {
        html += QLatin1String("<html><body>\n");
    }
    html += headSection(flavour);
    html += verdictSection(flavour);
    html += tableSection(optionsPerTable);
    html += chartSection(flavour);
    html += changesSection(flavour);
    html += groupSection(flavour);
    html += descriptionsSection(flavour);
    html += QLatin1String("</body>\n</html>\n");
    return html;
}

QString ReportDocument::headSection(Flavour flavour) const
{
    Q_UNUSED(flavour);
    const QString title = m_decision.title.isEmpty() ? tr("Untitled decision") : m_decision.title;
    const QLocale locale;
    const QString date = locale.toString(m_created.date(), QLocale::LongFormat) + QLatin1Char(' ') +
            locale.toString(m_created.time(), QLocale::ShortFormat);
    return QLatin1String("<h1 dir=\"auto\">") + escaped(title) + QLatin1String("</h1>\n<p>") +
            tr("Report of %1. Criteria: %2; options: %3.")
                    .arg(date.toHtmlEscaped(), localNumber(m_decision.criteria.size()),
                         localNumber(m_decision.options.size())) +
            QLatin1String("</p>\n");
}

QString ReportDocument::optionList(const QVector<int> &options, bool browser) const
{
    QStringList titles;
    for (const int o : options)
        titles << isolated(m_decision.options.at(o).name(), browser);
    return titles.join(QLatin1String(", "));
}

QString ReportDocument::verdictSection(Flavour flavour) const
{
    const bool browser = flavour == Flavour::Browser;
    QString html = QLatin1String("<h2>") + tr("Verdict") + QLatin1String("</h2>\n");
    const QVector<int> &best = m_analysis.best;
    if (best.isEmpty())
        return html + QLatin1String("<p>") + tr("There are no options to compare.") + QLatin1String("</p>\n");

    const QString top = localNumber(m_analysis.options.at(best.first()).score);
    QString verdict;
    if (best.size() > 1) {
        verdict = tr("These options share the best score of %1: %2.").arg(top, optionList(best, browser));
    } else if (m_analysis.margin) {
        verdict = tr("The best option is %1, with a score of %2, %3 ahead of the next.")
                          .arg(optionList(best, browser), top, localNumber(*m_analysis.margin));
    } else {
        verdict = tr("The only option is %1, with a score of %2.").arg(optionList(best, browser), top);
    }
    html += QLatin1String("<p><b>") + verdict + QLatin1String("</b></p>\n");

    // Highest score first; equal scores share their rank and keep table order.
    QVector<int> order;
    for (int o = 0; o < m_analysis.options.size(); ++o)
        order << o;
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return m_analysis.options.at(a).rank < m_analysis.options.at(b).rank;
    });
    html += QLatin1String("<h3>") + tr("Ranking") + QLatin1String("</h3>\n");
    html += QLatin1String("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                          "style=\"border-collapse: collapse\">\n<thead><tr><th>") +
            tr("Rank") + QLatin1String("</th><th>") + tr("Option") + QLatin1String("</th><th>") +
            tr("Score") + QLatin1String("</th><th>") + tr("Confidence") +
            QLatin1String("</th></tr></thead>\n");
    for (const int o : qAsConst(order)) {
        const DecisionAnalysis::Option &option = m_analysis.options.at(o);
        html += QLatin1String("<tr><td class=\"number\" align=\"center\">") + localNumber(option.rank) +
                QLatin1String("</td><td dir=\"auto\">") + escaped(m_decision.options.at(o).name()) +
                QLatin1String("</td><td class=\"number\" align=\"center\">") + localNumber(option.score) +
                QLatin1String("</td><td class=\"number\" align=\"center\">") +
                AnalysisReport::percentage(m_confidence.confidence.value(o)).toHtmlEscaped() +
                QLatin1String("</td></tr>\n");
    }
    html += QLatin1String("</table>\n<p>") + escaped(AnalysisReport::confidenceNote(m_confidence)) +
            QLatin1String("</p>\n");
    return html;
}

QString ReportDocument::tableSection(int optionsPerTable) const
{
    QString html = QLatin1String("<h2>") + tr("Table") + QLatin1String("</h2>\n");
    const int options = m_decision.options.size();
    if (m_decision.criteria.isEmpty() && options == 0)
        return html + QLatin1String("<p>") + tr("The table is empty.") + QLatin1String("</p>\n");

    // Wide tables go in slices of columns, each with the criteria again; the
    // options are spread evenly over the slices, so that no slice holds a
    // lonely last option.
    const int most = optionsPerTable > 0 ? optionsPerTable : std::max(1, options);
    const int slices = (std::max(1, options) + most - 1) / most;
    const int perTable = (std::max(1, options) + slices - 1) / slices;
    for (int first = 0; first < std::max(1, options); first += perTable) {
        const int last = std::min(options, first + perTable);
        if (options > perTable) {
            html += QLatin1String("<p>") +
                    tr("Options %1 to %2 of %3")
                            .arg(localNumber(first + 1), localNumber(last), localNumber(options)) +
                    QLatin1String("</p>\n");
        }
        const int columns = last - first;
        const int optionPercent = columns > 0 ? 58 / columns : 0;
        html += QLatin1String("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" "
                              "style=\"border-collapse: collapse\">\n<thead><tr><th width=\"30%\"></th>"
                              "<th width=\"12%\" style=\"white-space: nowrap\">") +
                tr("Importance") + QLatin1String("</th>");
        for (int o = first; o < last; ++o) {
            html += QStringLiteral("<th width=\"%1%\" dir=\"auto\">").arg(optionPercent) +
                    escaped(m_decision.options.at(o).name()) + QLatin1String("</th>");
        }
        html += QLatin1String("</tr></thead>\n");

        for (int c = 0; c < m_decision.criteria.size(); ++c) {
            const DecisionSnapshot::Criterion &criterion = m_decision.criteria.at(c);
            html += QLatin1String("<tr><td dir=\"auto\">") + escaped(criterion.name()) +
                    QLatin1String("</td><td class=\"number\" align=\"center\">") +
                    localNumber(criterion.importance) + QLatin1String("</td>");
            for (int o = first; o < last; ++o) {
                const int rating = m_decision.rating(c, o);
                html += QStringLiteral("<td class=\"rating\" align=\"center\" bgcolor=\"%1\" "
                                       "style=\"background-color: %1\"><b>%2</b></td>")
                                .arg(ScaleColour::of(rating).name(), signedNumber(rating));
            }
            html += QLatin1String("</tr>\n");
        }

        html += QLatin1String("<tr class=\"score\"><td><b>") + tr("Score") +
                QLatin1String("</b></td><td></td>");
        for (int o = first; o < last; ++o) {
            html += QLatin1String("<td class=\"number\" align=\"center\"><b>") +
                    localNumber(m_analysis.options.at(o).score) + QLatin1String("</b></td>");
        }
        html += QLatin1String("</tr>\n</table>\n");
    }
    return html;
}

QString ReportDocument::chartSection(Flavour flavour) const
{
    if (m_decision.options.isEmpty() || m_decision.criteria.isEmpty())
        return QString();
    QString html = QLatin1String("<h2>") + tr("Contributions") + QLatin1String("</h2>\n<p>") +
            tr("What each criterion adds to or takes from an option's score (rating × importance).") +
            QLatin1String("</p>\n");
    if (flavour == Flavour::Pages)
        return html + QLatin1String("<p><img src=\"") + ChartPlaceholder + QLatin1String("\"></p>\n");

    // Drawn at twice the size it is shown at, for sharp text on fine screens.
    QFont font(QStringLiteral("Sans Serif"), 10);
    font.setStyleHint(QFont::SansSerif);
    const ContributionPainter chart(m_decision);
    const qreal width = 720;
    // At 96 dots per inch whatever the screen says, so the page comes out
    // the same everywhere.
    constexpr int DotsPerMeter = 3780;
    QImage probe(1, 1, QImage::Format_ARGB32);
    probe.setDotsPerMeterX(DotsPerMeter);
    probe.setDotsPerMeterY(DotsPerMeter);
    const qreal height = chart.heightFor(width, QFontMetricsF(font, &probe));
    QImage image(QSize(int(width), int(height + 1)) * 2, QImage::Format_ARGB32);
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    chart.paint(&painter, QRectF(0, 0, width, height), Qt::black);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return html +
            QStringLiteral("<p><img width=\"%1\" alt=\"%2\" src=\"data:image/png;base64,")
                    .arg(QString::number(int(width)), tr("Contribution chart").toHtmlEscaped()) +
            QString::fromLatin1(png.toBase64()) + QLatin1String("\"></p>\n");
}

QString ReportDocument::changesSection(Flavour flavour) const
{
    if (m_decision.options.size() < 2)
        return QString();
    const bool browser = flavour == Flavour::Browser;
    QString html = QLatin1String("<h2>") + tr("Nearest changes that alter the best option") +
            QLatin1String("</h2>\n");
    const QVector<DecisionChange> changes = nearestChanges(m_decision, m_analysis, ChangesShown);
    if (changes.isEmpty()) {
        return html + QLatin1String("<p>") +
                tr("No change of a single importance or rating alters the best option.") +
                QLatin1String("</p>\n");
    }
    html += QLatin1String("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" "
                          "style=\"border-collapse: collapse\">\n<thead><tr><th width=\"60%\">") +
            tr("Change") + QLatin1String("</th><th>") + tr("Best option then") +
            QLatin1String("</th></tr></thead>\n");
    for (const DecisionChange &change : changes) {
        const QString criterion = isolated(m_decision.criteria.at(change.criterion).name(), browser);
        QString text;
        if (change.kind == DecisionChange::Importance) {
            text = tr("Importance of %1 from %2 to %3")
                           .arg(criterion, localNumber(change.from), localNumber(change.to));
        } else {
            text = tr("Rating of %1 for %2 from %3 to %4")
                           .arg(isolated(m_decision.options.at(change.option).name(), browser), criterion,
                                signedNumber(change.from), signedNumber(change.to));
        }
        html += QLatin1String("<tr><td>") + text + QLatin1String("</td><td>") +
                optionList(change.best, browser) + QLatin1String("</td></tr>\n");
    }
    return html + QLatin1String("</table>\n");
}

QString ReportDocument::groupSection(Flavour flavour) const
{
    if (!m_group)
        return QString();
    Q_UNUSED(flavour);
    const GroupComparison &group = *m_group;
    const QString table = QLatin1String("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                                        "style=\"border-collapse: collapse\">\n<thead><tr>");
    const QString number = QLatin1String("<td class=\"number\" align=\"center\">");
    QStringList names;
    for (const GroupComparison::Person &person : group.people)
        names << AnalysisReport::isolated(person.name);
    QString html = QLatin1String("<h2>") + tr("Group") + QLatin1String("</h2>\n<p>") +
            line(tr("Compared with the copies of the same decision: %1.")
                         .arg(names.join(QStringLiteral(", ")))) +
            QLatin1String("</p>\n");

    html += QLatin1String("<h3>") + tr("People") + QLatin1String("</h3>\n") + table + QLatin1String("<th>") +
            tr("Person") + QLatin1String("</th><th>") + tr("Best option") + QLatin1String("</th><th>") +
            tr("Score") + QLatin1String("</th></tr></thead>\n");
    for (const GroupComparison::Person &person : group.people) {
        QStringList best;
        for (int o : person.best)
            best << AnalysisReport::isolated(group.options.at(o).name);
        html += QLatin1String("<tr><td dir=\"auto\">") + escaped(person.name) + QLatin1String("</td><td>") +
                line(best.join(QStringLiteral(", "))) + QLatin1String("</td>") + number +
                (person.best.isEmpty() ? QString() : localNumber(person.scores.at(person.best.first()))) +
                QLatin1String("</td></tr>\n");
    }
    html += QLatin1String("</table>\n");

    html += QLatin1String("<h3>") + tr("Group ranking") + QLatin1String("</h3>\n");
    const QString verdict = GroupReport::verdict(group);
    if (!verdict.isEmpty())
        html += QLatin1String("<p><b>") + line(verdict) + QLatin1String("</b></p>\n");
    QVector<int> order;
    for (int o = 0; o < group.options.size(); ++o)
        order << o;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return group.scaledScores.at(a) > group.scaledScores.at(b); });
    html += table + QLatin1String("<th>") + tr("Option") + QLatin1String("</th><th>") + tr("Group score") +
            QLatin1String("</th><th>") + tr("Group confidence") + QLatin1String("</th></tr></thead>\n");
    for (int o : qAsConst(order)) {
        html += QLatin1String("<tr><td dir=\"auto\">") + escaped(group.options.at(o).name) +
                QLatin1String("</td>") + number + GroupReport::score(group.options.at(o).score) +
                QLatin1String("</td>") + number +
                AnalysisReport::percentage(group.options.at(o).confidence).toHtmlEscaped() +
                QLatin1String("</td></tr>\n");
    }
    html += QLatin1String("</table>\n<p>") + escaped(GroupReport::confidenceNote(group)) +
            QLatin1String("</p>\n<p>") + escaped(GroupReport::agreementText(group)) + QLatin1String("<br>") +
            escaped(GroupReport::agreementToolTip()) + QLatin1String("</p>\n");

    html += QLatin1String("<h3>") + tr("Where you differ") + QLatin1String("</h3>\n");
    if (group.differences.isEmpty())
        html += QLatin1String("<p>") + tr("Everyone gave every importance and rating the same value.") +
                QLatin1String("</p>\n");
    int shown = 0;
    for (const GroupComparison::Difference &difference : group.differences) {
        if (!difference.decisive && shown >= DifferencesShown)
            break;
        ++shown;
        const QString text = line(GroupReport::differenceLine(group, difference));
        html += QLatin1String(ListItem) +
                (difference.decisive ? QLatin1String("<b>") + text + QLatin1String("</b>") : text) +
                QLatin1String("</p>\n");
    }
    if (shown < group.differences.size()) {
        html += QLatin1String("<p>") +
                tr("%1 more judgements where you differ, by as much or less.")
                        .arg(localNumber(group.differences.size() - shown)) +
                QLatin1String("</p>\n");
    }

    if (!group.leftOut.isEmpty()) {
        html += QLatin1String("<h3>") + tr("Left out") + QLatin1String("</h3>\n");
        for (const GroupComparison::LeftOut &leftOut : group.leftOut)
            html += QLatin1String(ListItem) + line(GroupReport::leftOutLine(group, leftOut)) +
                    QLatin1String("</p>\n");
    }
    return html;
}

QString ReportDocument::descriptionsSection(Flavour flavour) const
{
    const bool browser = flavour == Flavour::Browser;
    // name is markup already.
    const auto entry = [](const QString &name, const QString &detail, const QString &description) {
        QString html = QLatin1String("<p dir=\"auto\"><b>") + name + QLatin1String("</b>");
        if (!detail.isEmpty())
            html += QLatin1String(" (") + detail + QLatin1Char(')');
        return html +
                QLatin1String("</p>\n<p class=\"description\" dir=\"auto\" style=\"margin-left: 1em\">") +
                escaped(description) + QLatin1String("</p>\n");
    };

    QString criteria;
    for (const DecisionSnapshot::Criterion &criterion : m_decision.criteria) {
        if (!criterion.description.isEmpty())
            criteria +=
                    entry(escaped(criterion.title),
                          tr("importance %1").arg(localNumber(criterion.importance)), criterion.description);
    }
    QString options;
    for (const DecisionSnapshot::Option &option : m_decision.options) {
        if (!option.description.isEmpty())
            options += entry(escaped(option.title), QString(), option.description);
    }
    QString ratings;
    for (int c = 0; c < m_decision.criteria.size(); ++c) {
        for (int o = 0; o < m_decision.options.size(); ++o) {
            const QString &description = m_decision.cellDescriptions.at(c).at(o);
            if (description.isEmpty())
                continue;
            // Each title keeps its own direction; "/" only separates them.
            const QString name = isolated(m_decision.criteria.at(c).name(), browser) + QStringLiteral(" / ") +
                    isolated(m_decision.options.at(o).name(), browser);
            ratings += entry(name, tr("rating %1").arg(signedNumber(m_decision.rating(c, o))), description);
        }
    }

    QString html = QLatin1String("<h2>") + tr("Descriptions") + QLatin1String("</h2>\n");
    if (criteria.isEmpty() && options.isEmpty() && ratings.isEmpty())
        return html + QLatin1String("<p>") + tr("Nothing is described.") + QLatin1String("</p>\n");
    if (!criteria.isEmpty())
        html += QLatin1String("<h3>") + tr("Criteria") + QLatin1String("</h3>\n") + criteria;
    if (!options.isEmpty())
        html += QLatin1String("<h3>") + tr("Options") + QLatin1String("</h3>\n") + options;
    if (!ratings.isEmpty())
        html += QLatin1String("<h3>") + tr("Ratings") + QLatin1String("</h3>\n") + ratings;
    return html;
}

void ReportDocument::placeChart(QTextDocument *document) const
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat() ||
                fragment.charFormat().toImageFormat().name() != ChartPlaceholder)
                continue;
            auto *handler = new ChartObject(m_decision, document);
            document->documentLayout()->registerHandler(ChartObjectType, handler);
            const ContributionPainter chart(m_decision);
            const qreal width = document->pageSize().width();
            const QFontMetricsF metrics(document->defaultFont(), document->documentLayout()->paintDevice());
            QTextCharFormat format;
            format.setObjectType(ChartObjectType);
            format.setProperty(ChartWidthProperty, width);
            format.setProperty(ChartHeightProperty, chart.heightFor(width, metrics));
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
            return;
        }
    }
}

// The lowest line of text or picture on each page.
QVector<qreal> ReportDocument::contentBottoms(const QTextDocument &document, int pages)
{
    QVector<qreal> bottoms(pages, 0);
    const qreal height = document.pageSize().height();
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF rect = layout->blockBoundingRect(block);
        const QTextLayout *lines = block.layout();
        if (rect.isEmpty() || !lines)
            continue;
        // Line by line: a paragraph can go on over the next pages, and one
        // that starts a new page has its box begin on the page before.
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QRectF line = lines->lineAt(i).rect().translated(rect.topLeft());
            const int page = std::min(pages - 1, std::max(0, int(line.top() / height)));
            bottoms[page] = std::max(bottoms.at(page), std::min(line.bottom(), (page + 1) * height));
        }
    }
    return bottoms;
}

QVector<QRectF> ReportDocument::tableRects(const QTextDocument &document)
{
    QVector<QRectF> rects;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        if (qobject_cast<QTextTable *>(frame))
            rects << document.documentLayout()->frameBoundingRect(frame);
    }
    return rects;
}

bool ReportDocument::print(QPagedPaintDevice *device) const
{
    QPainter painter;
    if (!painter.begin(device))
        return false;

    QFont font(QStringLiteral("Sans Serif"), 10);
    font.setStyleHint(QFont::SansSerif);
    QFont footerFont = font;
    footerFont.setPointSizeF(8);
    const QFontMetricsF footerMetrics(footerFont, device);
    const qreal footerHeight = footerMetrics.height() * 2.5;
    const QSizeF body(device->width(), device->height() - footerHeight);

    QTextDocument document;
    document.documentLayout()->setPaintDevice(device);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setPageSize(body);
    const qreal widthMm = device->widthMM();
    const int optionsPerTable =
            std::max(1, int((widthMm - CriterionColumnMm - ImportanceColumnMm) / OptionColumnMm));
    document.setHtml(html(Flavour::Pages, optionsPerTable));
    placeChart(&document);
    // The layout of a change after the first layout can stop short of the
    // end, and the rest would be laid out later by a timer; lay all of it
    // out now, after every change below too.
    document.markContentsDirty(0, document.characterCount());
    // Each round settles at least one word or heading for good.
    for (int round = 0; round < 100; ++round) {
        document.pageCount();
        const bool hyphenated = hyphenateBrokenWords(&document);
        if (!hyphenated && !keepHeadingsWithNext(&document))
            break;
        document.markContentsDirty(0, document.characterCount());
    }

    const int pages = document.pageCount();
    const QVector<qreal> bottoms = contentBottoms(document, pages);
    const QVector<QRectF> tables = tableRects(document);
    // A table row that does not fit on a page goes to the next one, and the
    // row before it is drawn down to the foot of the page. Each page ends
    // below its last line of text instead, with the table's border drawn
    // there.
    const qreal pixel = device->logicalDpiY() / 96.0;
    const qreal cellEnd = (TableCellPadding + TableBorder) * pixel;
    const QString title = m_decision.title.isEmpty() ? tr("Untitled decision") : m_decision.title;
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !device->newPage())
            return false;
        const qreal top = page * body.height();
        const qreal bottom = std::min(top + body.height(), bottoms.at(page) + cellEnd);
        const QRectF area(0, top, body.width(), bottom - top);
        painter.save();
        painter.translate(0, -top);
        painter.setClipRect(area);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        for (const QRectF &table : tables) {
            if (table.top() < bottom && table.bottom() > bottom) {
                painter.setPen(QPen(Qt::darkGray, TableBorder * pixel, Qt::SolidLine, Qt::FlatCap));
                const qreal y = bottom - TableBorder * pixel / 2;
                painter.drawLine(QPointF(table.left(), y), QPointF(table.right(), y));
            }
        }
        painter.restore();

        painter.setFont(footerFont);
        painter.setPen(Qt::darkGray);
        const QString number = tr("Page %1 of %2").arg(localNumber(page + 1), localNumber(pages));
        const QRectF footer(0, body.height(), body.width(), footerHeight);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom, number);
        const qreal titleWidth = body.width() - footerMetrics.horizontalAdvance(number) * 1.5;
        painter.drawText(QRectF(footer.left(), footer.top(), titleWidth, footer.height()),
                         Qt::AlignLeft | Qt::AlignBottom,
                         footerMetrics.elidedText(title, Qt::ElideRight, titleWidth));
    }
    return painter.end();
}

namespace {

bool isBreakAllowed(const QString &text, int position)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    finder.setPosition(position);
    return finder.isAtBoundary();
}

// Where a word may be hyphenated: between two letters, leaving at least
// two of them on either side.
QVector<int> hyphenPositions(const QString &text, int start, int end)
{
    QVector<int> positions;
    for (int i = start + 2; i <= end - 2; ++i) {
        if (text.at(i - 2).isLetter() && text.at(i - 1).isLetter() && text.at(i).isLetter() &&
            text.at(i + 1).isLetter())
            positions << i;
    }
    return positions;
}

} // namespace

// A word too wide for its line (a long title in a narrow column) would be
// cut wherever the line ends, without a sign. Such a word gets soft hyphens
// between its letters, so that it breaks with a hyphen; every other word
// still breaks only at its ends.
bool ReportDocument::hyphenateBrokenWords(QTextDocument *document)
{
    bool changed = false;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const QString text = block.text();
        if (!layout || layout->lineCount() < 2 || text.contains(QChar::SoftHyphen))
            continue;
        QVector<int> positions;
        int wordEnd = -1;
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int end = line.textStart() + line.textLength();
            if (end <= 0 || end >= text.size() || end < wordEnd || isBreakAllowed(text, end))
                continue;
            QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
            finder.setPosition(end);
            const int start = std::max(0, int(finder.toPreviousBoundary()));
            finder.setPosition(end);
            wordEnd = int(finder.toNextBoundary());
            if (wordEnd < 0)
                wordEnd = text.size();
            positions += hyphenPositions(text, start, wordEnd);
        }
        // From the end, so that the positions before stay where they are.
        for (int i = positions.size() - 1; i >= 0; --i) {
            QTextCursor cursor(document);
            cursor.setPosition(block.position() + positions.at(i));
            cursor.insertText(QString(QChar::SoftHyphen));
            changed = true;
        }
    }
    return changed;
}

// A heading, or a line that introduces a table or the chart, stays on the
// page of what it introduces: where that begins on a later page, the page
// breaks before the heading. One heading at a time, from the top, since
// every break moves all that follows.
bool ReportDocument::keepHeadingsWithNext(QTextDocument *document)
{
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    const qreal height = document->pageSize().height();
    const auto pageOf = [height](qreal y) { return int(y / height); };

    struct Item
    {
        QTextBlock block; // or a table
        QTextTable *table = nullptr;
    };
    QVector<Item> items;
    QTextFrame *root = document->rootFrame();
    for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame()))
            items.append({QTextBlock(), table});
        else if (it.currentBlock().isValid() && !it.currentBlock().text().trimmed().isEmpty())
            items.append({it.currentBlock(), nullptr});
    }
    const auto firstLineTop = [layout](const QTextBlock &block) {
        const QRectF rect = layout->blockBoundingRect(block);
        const QTextLayout *lines = block.layout();
        return lines && lines->lineCount() > 0 ? rect.top() + lines->lineAt(0).y() : rect.top();
    };
    // Where an item's own content starts: a table's first row below its
    // header, which is repeated on every page anyway.
    const auto contentTop = [&](const Item &item) {
        if (!item.table)
            return firstLineTop(item.block);
        const QTextTableFormat format = item.table->format();
        const int row = std::min(item.table->rows() - 1, std::max(0, format.headerRowCount()));
        return firstLineTop(item.table->cellAt(row, 0).firstCursorPosition().block());
    };
    const auto introduces = [&](int i) {
        if (items.at(i).table || i + 1 >= items.size())
            return false;
        if (items.at(i).block.blockFormat().headingLevel() > 0)
            return true;
        const Item &next = items.at(i + 1);
        return next.table || next.block.text().contains(QChar::ObjectReplacementCharacter);
    };

    for (int i = 0; i + 1 < items.size(); ++i) {
        if (!introduces(i))
            continue;
        const QRectF rect = layout->blockBoundingRect(items.at(i).block);
        if (pageOf(rect.bottom() - 1) == pageOf(contentTop(items.at(i + 1)) + 1))
            continue;
        int first = i;
        while (first > 0 && introduces(first - 1))
            --first;
        QTextBlockFormat format = items.at(first).block.blockFormat();
        // Already at the top of a page: moving it on would not help.
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            continue;
        const qreal top = layout->blockBoundingRect(items.at(first).block).top();
        if (first == 0 || pageOf(top) * height == top)
            continue;
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(items.at(first).block).setBlockFormat(format);
        return true;
    }
    return false;
}

QByteArray ReportDocument::toPdf(const QPageSize &pageSize) const
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    QPdfWriter writer(&buffer);
    writer.setPageSize(pageSize);
    writer.setPageMargins(pageMargins(), QPageLayout::Millimeter);
    writer.setTitle(m_decision.title);
    writer.setCreator(QCoreApplication::applicationName());
    if (!print(&writer))
        return QByteArray();
    return pdf;
}

QPageSize ReportDocument::pageSize(const QLocale &locale)
{
    switch (locale.country()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Philippines:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::PuertoRico:
    case QLocale::CostaRica:
    case QLocale::Guatemala:
    case QLocale::Panama:
    case QLocale::ElSalvador:
    case QLocale::Nicaragua:
    case QLocale::DominicanRepublic:
        return QPageSize(QPageSize::Letter);
    default:
        return QPageSize(QPageSize::A4);
    }
}

QPageSize ReportDocument::paperSize()
{
    return pageSize(paperLocale());
}

QPageLayout ReportDocument::pageLayout()
{
    return QPageLayout(paperSize(), QPageLayout::Portrait, pageMargins(), QPageLayout::Millimeter);
}

QLocale ReportDocument::paperLocale()
{
    // The order in which the C library picks the paper of LC_PAPER.
    for (const char *name : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return QLocale(value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0));
    }
    return QLocale::system();
}

#include "reportdocument.moc"
