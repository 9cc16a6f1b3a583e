#include "analysisreport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("AnalysisReport", text);
}

QJsonArray intArray(const QVector<int> &values)
{
    QJsonArray array;
    for (int value : values)
        array.append(value);
    return array;
}

QJsonValue optionalInt(const std::optional<int> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Rows of cells as columns padded to their widest entry; columns listed in
// rightAligned hold numbers.
QString table(const QVector<QStringList> &rows, const QVector<int> &rightAligned)
{
    QVector<int> widths;
    for (const QStringList &row : rows) {
        for (int i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths.append(0);
            widths[i] = qMax(widths.at(i), row.at(i).size());
        }
    }
    QString out;
    for (const QStringList &row : rows) {
        QString line = QStringLiteral("  ");
        for (int i = 0; i < row.size(); ++i) {
            if (i > 0)
                line += QStringLiteral("  ");
            line += rightAligned.contains(i) ? row.at(i).rightJustified(widths.at(i))
                                             : row.at(i).leftJustified(i + 1 < row.size() ? widths.at(i) : 0);
        }
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out += line + QLatin1Char('\n');
    }
    return out;
}

} // namespace

namespace AnalysisReport {

QString isolated(const QString &name)
{
    return QChar(0x2068) + name + QChar(0x2069);
}

QString optionTitles(const DecisionSnapshot &snapshot, const QVector<int> &options)
{
    QStringList titles;
    for (int o : options)
        titles << isolated(snapshot.options.at(o).name());
    return titles.join(QStringLiteral(", "));
}

QString verdict(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis)
{
    if (analysis.best.isEmpty())
        return QString();
    // One arg() call each: a title may itself hold "%1" or "%2".
    const int bestScore = analysis.options.at(analysis.best.first()).score;
    if (analysis.best.size() > 1)
        return tr("Tie: %1 at %2").arg(optionTitles(snapshot, analysis.best), QString::number(bestScore));
    const QString title = isolated(snapshot.options.at(analysis.best.first()).name());
    if (!analysis.margin)
        return tr("Best: %1").arg(title);
    return tr("Best: %1 by %2").arg(title, QString::number(*analysis.margin));
}

QString text(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis)
{
    // Names are isolated in the tables too: a terminal that orders text by
    // direction would otherwise take the numbers after a right-to-left name
    // into it.
    QString out = tr("Decision: %1\n").arg(isolated(snapshot.title));

    out += QLatin1Char('\n') + tr("Criteria (importance, range of importance that keeps the best option):\n");
    if (snapshot.criteria.isEmpty())
        out += QStringLiteral("  ") + tr("none") + QLatin1Char('\n');
    QVector<QStringList> rows;
    for (int c = 0; c < snapshot.criteria.size(); ++c) {
        const DecisionAnalysis::Criterion &criterion = analysis.criteria.at(c);
        rows.append({isolated(snapshot.criteria.at(c).name()), QString::number(criterion.importance),
                     QStringLiteral("%1..%2").arg(criterion.importanceLow).arg(criterion.importanceHigh)});
    }
    out += table(rows, {1});

    out += QLatin1Char('\n') + tr("Options (score, rank, dominated by):\n");
    if (snapshot.options.isEmpty())
        out += QStringLiteral("  ") + tr("none") + QLatin1Char('\n');
    rows.clear();
    for (int o = 0; o < snapshot.options.size(); ++o) {
        const DecisionAnalysis::Option &option = analysis.options.at(o);
        rows.append({isolated(snapshot.options.at(o).name()), QString::number(option.score),
                     QString::number(option.rank), optionTitles(snapshot, option.dominatedBy)});
    }
    out += table(rows, {1, 2});

    const QString line = verdict(snapshot, analysis);
    out += QLatin1Char('\n') + (line.isEmpty() ? tr("Nothing to compare.") : line) + QLatin1Char('\n');

    if (!snapshot.criteria.isEmpty() && !snapshot.options.isEmpty()) {
        out += QLatin1Char('\n') +
                tr("Ratings (rating, contribution, nearest rating that changes the best option):\n");
        rows.clear();
        for (int c = 0; c < snapshot.criteria.size(); ++c) {
            for (int o = 0; o < snapshot.options.size(); ++o) {
                const DecisionAnalysis::Cell &cell = analysis.cells.at(c).at(o);
                rows.append({isolated(snapshot.criteria.at(c).name()),
                             isolated(snapshot.options.at(o).name()), QString::number(cell.rating),
                             QString::number(cell.contribution),
                             cell.flipTo ? tr("at %1").arg(*cell.flipTo) : tr("none")});
            }
        }
        out += table(rows, {2, 3});
    }
    return out;
}

QByteArray json(const DecisionSnapshot &snapshot, const DecisionAnalysis &analysis)
{
    QJsonArray criteria;
    for (int c = 0; c < snapshot.criteria.size(); ++c) {
        const DecisionAnalysis::Criterion &criterion = analysis.criteria.at(c);
        criteria.append(QJsonObject {
                {QStringLiteral("title"), snapshot.criteria.at(c).title},
                {QStringLiteral("name"), snapshot.criteria.at(c).name()},
                {QStringLiteral("importance"), criterion.importance},
                {QStringLiteral("importance_range"),
                 QJsonArray {criterion.importanceLow, criterion.importanceHigh}},
        });
    }
    QJsonArray options;
    for (int o = 0; o < snapshot.options.size(); ++o) {
        const DecisionAnalysis::Option &option = analysis.options.at(o);
        options.append(QJsonObject {
                {QStringLiteral("title"), snapshot.options.at(o).title},
                {QStringLiteral("name"), snapshot.options.at(o).name()},
                {QStringLiteral("score"), option.score},
                {QStringLiteral("rank"), option.rank},
                {QStringLiteral("dominated_by"), intArray(option.dominatedBy)},
        });
    }
    QJsonArray cells;
    for (int c = 0; c < analysis.cells.size(); ++c) {
        for (int o = 0; o < analysis.cells.at(c).size(); ++o) {
            const DecisionAnalysis::Cell &cell = analysis.cells.at(c).at(o);
            cells.append(QJsonObject {
                    {QStringLiteral("criterion"), c},
                    {QStringLiteral("option"), o},
                    {QStringLiteral("rating"), cell.rating},
                    {QStringLiteral("contribution"), cell.contribution},
                    {QStringLiteral("flip_to"), optionalInt(cell.flipTo)},
            });
        }
    }
    const QJsonObject report {
            {QStringLiteral("title"), snapshot.title},
            {QStringLiteral("criteria"), criteria},
            {QStringLiteral("options"), options},
            {QStringLiteral("best"), intArray(analysis.best)},
            {QStringLiteral("margin"), optionalInt(analysis.margin)},
            {QStringLiteral("cells"), cells},
    };
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}

} // namespace AnalysisReport
