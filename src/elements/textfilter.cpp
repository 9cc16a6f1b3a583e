#include "textfilter.h"

namespace {

bool isXmlChar(char16_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xFFFD);
}

} // namespace

TextFilter::TextFilter(Options options, QObject *parent)
    : QValidator(parent)
    , m_options(options)
{
}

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
    const bool noSemicolon = options.testFlag(NoSemicolon);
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
