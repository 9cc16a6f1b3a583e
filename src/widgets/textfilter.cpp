#include "textfilter.h"

#include "decisionreader.h"

TextFilter::TextFilter(Options options, QObject *parent)
    : QValidator(parent)
    , m_options(options)
{ }

QValidator::State TextFilter::validate(QString &input, int &pos) const
{
    const QString cleaned = clean(input, m_options);
    if (cleaned != input) {
        // The cursor stays behind the same kept character.
        pos = clean(input.left(pos), m_options).size();
        input = cleaned;
    }
    return Acceptable;
}

QString TextFilter::clean(const QString &text, Options options)
{
    return DecisionReader::clean(text,
                                 options.testFlag(NoSemicolon) ? DecisionReader::CellDescription
                                                               : DecisionReader::PlainText);
}
