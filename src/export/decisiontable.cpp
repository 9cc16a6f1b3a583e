#include "decisiontable.h"

#include "decisionanalysis.h"

QVector<QVector<QVariant>> DecisionTable::grid(const DecisionSnapshot &decision)
{
    QVector<QVector<QVariant>> rows;
    rows.reserve(decision.criteria.size() + 2);

    QVector<QVariant> header {QString(), tr("Importance")};
    for (const DecisionSnapshot::Option &option : decision.options)
        header << option.name();
    rows << header;

    for (int c = 0; c < decision.criteria.size(); ++c) {
        const DecisionSnapshot::Criterion &criterion = decision.criteria.at(c);
        QVector<QVariant> row {criterion.name(), criterion.importance};
        for (int o = 0; o < decision.options.size(); ++o)
            row << decision.rating(c, o);
        rows << row;
    }

    QVector<QVariant> scoreRow {tr("Score"), QString()};
    for (const DecisionAnalysis::Option &option : analyseDecision(decision).options)
        scoreRow << option.score;
    rows << scoreRow;
    return rows;
}

QString DecisionTable::spreadsheetText(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.at(0)))
        return QLatin1Char('\'') + text;
    return text;
}
