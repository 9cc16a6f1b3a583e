#include "clipboardtable.h"

#include "decisiontable.h"

#include <QMimeData>

namespace {

bool isNumber(const QVariant &value)
{
    return value.userType() == QMetaType::Int;
}

// Spreadsheets read pasted text the way they read CSV with tabs: a field
// that holds a tab, a line break or a quote is quoted, quotes doubled.
QString tsvField(const QVariant &value)
{
    if (isNumber(value))
        return QString::number(value.toInt());
    QString text = DecisionTable::spreadsheetText(value.toString());
    if (text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('"'))) {
        text.replace(QLatin1Char('"'), QLatin1String("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

QString htmlCell(const QVariant &value)
{
    if (isNumber(value))
        return QStringLiteral("<td>%1</td>").arg(value.toInt());
    QString text = DecisionTable::spreadsheetText(value.toString()).toHtmlEscaped();
    text.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    text.replace(QLatin1Char('\r'), QLatin1String("<br>"));
    return QLatin1String("<td dir=\"auto\">") + text + QLatin1String("</td>");
}

} // namespace

QString ClipboardTable::toTsv(const DecisionSnapshot &decision)
{
    QString text;
    for (const QVector<QVariant> &row : DecisionTable::grid(decision)) {
        QStringList fields;
        for (const QVariant &value : row)
            fields << tsvField(value);
        text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString ClipboardTable::toHtml(const DecisionSnapshot &decision)
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    for (const QVector<QVariant> &row : DecisionTable::grid(decision)) {
        html += QLatin1String("<tr>");
        for (const QVariant &value : row)
            html += htmlCell(value);
        html += QLatin1String("</tr>\n");
    }
    html += QLatin1String("</table></body></html>\n");
    return html;
}

QMimeData *ClipboardTable::mimeData(const DecisionSnapshot &decision)
{
    auto *data = new QMimeData;
    data->setText(toTsv(decision));
    data->setHtml(toHtml(decision));
    return data;
}
