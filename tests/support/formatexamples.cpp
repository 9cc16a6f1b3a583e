#include "formatexamples.h"

#include "testsupport.h"

namespace {

// One criterion x option table from the options' columns, as a page is
// filled: per option its cells' values and descriptions, top to bottom.
struct Column
{
    QString title;
    QString description;
    QVector<int> values;
    QVector<QString> descriptions;
};

DecisionSnapshot decision(const QString &title, const QVector<DecisionSnapshot::Criterion> &criteria,
                          const QVector<Column> &columns)
{
    DecisionSnapshot snapshot;
    snapshot.title = title;
    snapshot.criteria = criteria;
    snapshot.ratings.fill(QVector<int>(columns.size()), criteria.size());
    snapshot.cellDescriptions.fill(QVector<QString>(columns.size()), criteria.size());
    for (int o = 0; o < columns.size(); ++o) {
        const Column &column = columns.at(o);
        snapshot.options.append({column.title, column.description});
        for (int c = 0; c < criteria.size(); ++c) {
            snapshot.ratings[c][o] = column.values.value(c);
            snapshot.cellDescriptions[c][o] = column.descriptions.value(c);
        }
    }
    return snapshot;
}

} // namespace

DecisionSnapshot newLaptop()
{
    return decision(QStringLiteral("New laptop"),
                    {{QStringLiteral("Price"), QStringLiteral("Below budget"), 5},
                     {QStringLiteral("Weight"), QString(), 2}},
                    {{QStringLiteral("Model A"), QString(), {4, -1}, {QStringLiteral("Cheapest"), QString()}},
                     {QStringLiteral("Model B"),
                      QStringLiteral("Seen in a shop"),
                      {-2, 5},
                      {QString(), QStringLiteral("Very light")}}});
}

QVector<FormatExample> formatExamples()
{
    return {
            {"empty decision is one empty-element tag", decision(QStringLiteral("Trip"), {}, {}),
             QStringLiteral("<?xml version=\"1.0\"?>\n<DECISION TITLE=\"Trip\"/>\n")},
            {"criteria without options",
             decision(QStringLiteral("Trip"),
                      {{QStringLiteral("Cost"), QStringLiteral("cheap"), 4},
                       {QStringLiteral("Fun"), QString(), 1}},
                      {}),
             QStringLiteral("<?xml version=\"1.0\"?>\n"
                            "<DECISION TITLE=\"Trip\">\n"
                            "    <CRITERIA TITLE=\"Cost\" DESCRIPTION=\"cheap\" VALUE=\"4\"/>\n"
                            "    <CRITERIA TITLE=\"Fun\" DESCRIPTION=\"\" VALUE=\"1\"/>\n"
                            "</DECISION>\n")},
            {"options without criteria",
             decision(QStringLiteral("Trip"), {},
                      {{QStringLiteral("Rome"), QStringLiteral("by train"), {}, {}},
                       {QStringLiteral("Oslo"), QString(), {}, {}}}),
             QStringLiteral(
                     "<?xml version=\"1.0\"?>\n"
                     "<DECISION TITLE=\"Trip\">\n"
                     "    <OPTION TITLE=\"Rome\" DESCRIPTION=\"by train\" DESCRIPTIONS=\"\" VALUES=\"\"/>\n"
                     "    <OPTION TITLE=\"Oslo\" DESCRIPTION=\"\" DESCRIPTIONS=\"\" VALUES=\"\"/>\n"
                     "</DECISION>\n")},
            {"escapes",
             decision(QStringLiteral("A & B <\"C\"> it's"),
                      {{QStringLiteral("x\ty"), QStringLiteral("line\nnext\rend"), 3}},
                      {{QStringLiteral("Größe 😀"), QStringLiteral("a > b"), {-5}, {QStringLiteral("<b>")}}}),
             QStringLiteral(
                     "<?xml version=\"1.0\"?>\n"
                     "<DECISION TITLE=\"A &amp; B &lt;&quot;C&quot;&gt; it's\">\n"
                     "    <CRITERIA TITLE=\"x&#9;y\" DESCRIPTION=\"line&#10;next&#13;end\" VALUE=\"3\"/>\n"
                     "    <OPTION TITLE=\"Größe 😀\" DESCRIPTION=\"a &gt; b\" DESCRIPTIONS=\"&lt;b&gt;\" "
                     "VALUES=\"-5\"/>\n"
                     "</DECISION>\n")},
            {"documented example", newLaptop(),
             QString::fromUtf8(readBytes(fixturePath(QStringLiteral("new-laptop.xml"))))},
    };
}

QVector<AwkwardText> awkwardTexts()
{
    return {
            {"markup characters", QStringLiteral("a & b < c > d \"e\"")},
            {"apostrophes", QStringLiteral("it's 'quoted'")},
            {"line breaks", QStringLiteral("one\ntwo\r\nthree\rfour\n")},
            {"tabs", QStringLiteral("\tcol1\tcol2\t")},
            {"non-ASCII", QStringLiteral("Größe – 価格 € 😀")},
            {"spaces kept at both ends", QStringLiteral("  padded  ")},
            {"text that looks like markup", QStringLiteral("&amp; &#10; <![CDATA[x]]> <!-- c -->")},
            {"empty", QString()},
    };
}

DecisionSnapshot decisionFullOf(const QString &text)
{
    const QString cell = QString(text).remove(QLatin1Char(';'));
    return decision(
            text,
            {{text, text, 4}, {QStringLiteral("plain"), QString(), 2}, {text + QLatin1Char('2'), text, 1}},
            {{text, text, {5, -3, 0}, {cell, QString(), cell}},
             {QStringLiteral("other"), text, {-5, 1, 2}, {}}});
}
