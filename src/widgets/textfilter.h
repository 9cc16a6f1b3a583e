#ifndef TEXTFILTER_H
#define TEXTFILTER_H

#include <QValidator>

// Keeps out of a text field what a decision file cannot carry: characters
// that XML 1.0 forbids (control characters other than tab, line feed and
// carriage return, lone surrogates, U+FFFE, U+FFFF) and, for rating
// descriptions, the ";" that separates them in the file. Typed or pasted
// characters of that kind are dropped instead of rejecting the whole edit.
class TextFilter : public QValidator
{
    Q_OBJECT

public:
    enum Option {
        XmlSafe = 0x0,
        NoSemicolon = 0x1,
    };
    Q_DECLARE_FLAGS(Options, Option)

    explicit TextFilter(Options options = XmlSafe, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

    static QString clean(const QString &text, Options options = XmlSafe);

private:
    Options m_options;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TextFilter::Options)

#endif // TEXTFILTER_H
