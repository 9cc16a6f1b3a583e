#ifndef DECISIONREADER_H
#define DECISIONREADER_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

struct DecisionSnapshot;

// Reads decision file text token by token and says what each token means for
// the decision: the one place that knows the file's elements and attributes
// and how their values become titles, importances, ratings and descriptions.
// The decision tab builds its widgets from these items; snapshot() builds
// plain values from the same items, so both read a file alike.
class DecisionReader
{
public:
    enum Item {
        Other, // nothing for the decision in this token
        Title, // a DECISION element: title() is the decision's title
        Criterion, // a CRITERIA element: criterion()
        Option, // an OPTION element: option()
    };

    struct CriterionItem
    {
        QString title;
        QString description;
        int importance = 1; // 1..5
    };

    // The option's cells are one per criterion read before it, in that
    // order. A VALUES or DESCRIPTIONS list of another length is ignored as a
    // whole: then values or descriptions is empty and those cells keep 0 and
    // an empty description.
    struct OptionItem
    {
        QString title;
        QString description;
        QList<int> values; // -5..+5, empty or one per cell
        QStringList descriptions; // empty or one per cell
    };

    explicit DecisionReader(const QString &text);

    bool atEnd() const { return m_xml.atEnd(); }
    // Reads the next token. Elements are recognised by their exact name at
    // any depth; reading stops at the end of the text or at its first error.
    Item readNext();

    QString title() const { return m_title; }
    const CriterionItem &criterion() const { return m_criterion; }
    const OptionItem &option() const { return m_option; }
    // Criteria read so far: the number of cells an option read now gets.
    int criteriaRead() const { return m_criteriaRead; }

    // After the end: whether the text was well-formed, and if not, where and
    // why reading stopped ("line 3, column 7: ...").
    bool hasError() const { return m_xml.hasError(); }
    QString errorString() const;

    // The whole text as plain values, exactly as the decision tab shows it
    // after reading it into a new, untitled page. A criterion read after
    // options has rating 0 and no description for those options. False,
    // with the reason, when the text is damaged; snapshot then holds what
    // could be read.
    static bool snapshot(const QString &text, DecisionSnapshot *snapshot, QString *reason = nullptr);
    // A decision file read as "Open..." reads it: the same checks, limits and
    // refusals (DecisionFile::read), then snapshot(). False, with the reason,
    // when it is refused, cannot be read or is damaged.
    static bool snapshotFromFile(const QString &path, DecisionSnapshot *snapshot, QString *reason = nullptr);

    // What a decision file can carry of a text: characters that XML 1.0
    // forbids are dropped (control characters other than tab, line feed and
    // carriage return, lone surrogates, U+FFFE, U+FFFF), and for rating
    // descriptions also the ";" that separates them in the file.
    enum TextKind { PlainText, CellDescription };
    static QString clean(const QString &text, TextKind kind = PlainText);

private:
    QXmlStreamReader m_xml;
    QString m_title;
    CriterionItem m_criterion;
    OptionItem m_option;
    int m_criteriaRead = 0;
};

#endif // DECISIONREADER_H
