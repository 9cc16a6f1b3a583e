#include "decisionreader.h"

#include "decisionfile.h"
#include "decisionsnapshot.h"
#include "qtcompat.h"

#include <QCoreApplication>

namespace {

constexpr int MinImportance = 1;
constexpr int MaxImportance = 5;
constexpr int MinRating = -5;
constexpr int MaxRating = 5;

bool isXmlChar(char16_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xFFFD);
}

} // namespace

DecisionReader::DecisionReader(const QString &text)
    : m_xml(text)
{ }

DecisionReader::Item DecisionReader::readNext()
{
    m_xml.readNext();
    if (!m_xml.isStartElement())
        return Other;

    // The values are QStringRef on Qt 5 and QStringView on Qt 6.
    const auto name = m_xml.name();
    const QXmlStreamAttributes attributes = m_xml.attributes();
    const auto text = [&attributes](const char *attribute) {
        return clean(attributes.value(QLatin1String(attribute)).toString());
    };

    if (name == QLatin1String("DECISION")) {
        m_title = text("TITLE");
        return Title;
    }

    if (name == QLatin1String("CRITERIA")) {
        m_criterion.title = text("TITLE");
        m_criterion.description = text("DESCRIPTION");
        // Not a number reads as 0; the importance slider keeps it within 1..5.
        const int value = readNumber(attributes.value(QLatin1String("VALUE")));
        m_criterion.importance = qBound(MinImportance, value, MaxImportance);
        ++m_criteriaRead;
        return Criterion;
    }

    if (name == QLatin1String("OPTION")) {
        m_option.title = text("TITLE");
        m_option.description = text("DESCRIPTION");
        m_option.values.clear();
        m_option.descriptions.clear();

        // Entry i belongs to the i-th criterion; a list that does not have
        // one entry per cell cannot be matched to the cells and is dropped.
        const QChar separator(QLatin1Char(';'));
        const auto valueParts = attributes.value(QLatin1String("VALUES")).split(separator);
        if (m_criteriaRead > 0 && valueParts.size() == m_criteriaRead) {
            m_option.values.reserve(m_criteriaRead);
            for (const auto &part : valueParts)
                m_option.values.append(qBound(MinRating, readNumber(part), MaxRating));
        }
        const auto descriptionParts = attributes.value(QLatin1String("DESCRIPTIONS")).split(separator);
        if (m_criteriaRead > 0 && descriptionParts.size() == m_criteriaRead) {
            m_option.descriptions.reserve(m_criteriaRead);
            for (const auto &part : descriptionParts)
                m_option.descriptions.append(clean(part.toString(), CellDescription));
        }
        return Option;
    }
    return Other;
}

QString DecisionReader::errorString() const
{
    if (!m_xml.hasError())
        return QString();
    return QCoreApplication::translate("DecisionReader", "line %1, column %2: %3")
            .arg(QString::number(m_xml.lineNumber()), QString::number(m_xml.columnNumber()),
                 m_xml.errorString());
}

bool DecisionReader::snapshot(const QString &text, DecisionSnapshot *snapshot, QString *reason)
{
    *snapshot = DecisionSnapshot();
    DecisionReader reader(text);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case Title:
            snapshot->title = reader.title();
            break;
        case Criterion: {
            const CriterionItem &item = reader.criterion();
            snapshot->criteria.append({item.title, item.description, item.importance});
            // Options read before it get a cell for it, rated 0.
            const int options = snapshot->options.size();
            snapshot->ratings.append(QVector<int>(options, 0));
            snapshot->cellDescriptions.append(QVector<QString>(options));
            break;
        }
        case Option: {
            const OptionItem &item = reader.option();
            snapshot->options.append({item.title, item.description});
            for (int c = 0; c < snapshot->criteria.size(); ++c) {
                snapshot->ratings[c].append(item.values.isEmpty() ? 0 : item.values.at(c));
                snapshot->cellDescriptions[c].append(item.descriptions.isEmpty() ? QString()
                                                                                 : item.descriptions.at(c));
            }
            break;
        }
        case Other:
            break;
        }
    }
    if (reader.hasError()) {
        if (reason) {
            *reason =
                    QCoreApplication::translate("DecisionReader", "it is damaged or not a decision file (%1)")
                            .arg(reader.errorString());
        }
        return false;
    }
    return true;
}

bool DecisionReader::snapshotFromFile(const QString &path, DecisionSnapshot *snapshot, QString *reason)
{
    QString text;
    if (!DecisionFile::read(path, &text, reason)) {
        *snapshot = DecisionSnapshot();
        return false;
    }
    return DecisionReader::snapshot(text, snapshot, reason);
}

QString DecisionReader::clean(const QString &text, TextKind kind)
{
    const bool noSemicolon = kind == CellDescription;
    QString result;
    bool copying = false;
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        int keep = 0;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < size && QChar::isLowSurrogate(text.at(i + 1).unicode()))
                keep = 2;
        } else if (!QChar::isLowSurrogate(c) && isXmlChar(c) && !(noSemicolon && c == u';')) {
            keep = 1;
        }
        if (keep == 0 && !copying) {
            // The first dropped character: from here on build a copy.
            result = text.left(i);
            copying = true;
        } else if (keep > 0 && copying) {
            result.append(text.constData() + i, keep);
        }
        i += keep > 1 ? keep - 1 : 0;
    }
    return copying ? result : text;
}
