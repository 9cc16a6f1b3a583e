#ifndef DECISIONSNAPSHOT_H
#define DECISIONSNAPSHOT_H

#include <QCoreApplication>
#include <QString>
#include <QVector>

// The name the analysis, the exports and the tools give a criterion or an
// option. A title the program made ("Criateria 3", "Option 1") says nothing,
// and people tend to write the real name into the description instead; until
// the title is changed the description stands beside it: "Option 1 (Riverside
// flat)". A title the person chose is shown alone.
enum class DefaultTitle { Criterion, Option };
inline bool isDefaultTitle(const QString &title, DefaultTitle kind)
{
    // The patterns TabElement numbers new elements with, as written and in
    // the language of the running program: a file may come from either.
    const char *const pattern = kind == DefaultTitle::Criterion ? "Criateria %1" : "Option %1";
    const QString patterns[] = {QString::fromLatin1(pattern),
                                QCoreApplication::translate("TabElement", pattern)};
    for (const QString &candidate : patterns) {
        const int at = candidate.indexOf(QLatin1String("%1"));
        const QString prefix = candidate.left(at);
        const QString suffix = candidate.mid(at + 2);
        if (at < 0 || !title.startsWith(prefix) || !title.endsWith(suffix))
            continue;
        const QString number = title.mid(prefix.size(), title.size() - prefix.size() - suffix.size());
        if (number.isEmpty() || number.size() > 9 || number.at(0) == QLatin1Char('0'))
            continue;
        bool digits = true;
        for (const QChar c : number)
            digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (digits)
            return true;
    }
    return false;
}
inline QString shownName(const QString &title, const QString &description, DefaultTitle kind)
{
    if (description.isEmpty() || !isDefaultTitle(title, kind))
        return title;
    return title + QLatin1String(" (") + description + QLatin1Char(')');
}

// A decision as plain values, detached from the widgets that show it: what
// the analysis, the exports and the command-line tools work on.
struct DecisionSnapshot
{
    struct Criterion
    {
        QString title;
        QString description;
        int importance = 1; // 1..5
        // Its table id while the decision is open, which it keeps while it
        // exists (its chart colour follows it); -1 when read from a file.
        int tableId = -1;

        QString name() const { return shownName(title, description, DefaultTitle::Criterion); }
    };
    struct Option
    {
        QString title;
        QString description;

        QString name() const { return shownName(title, description, DefaultTitle::Option); }
    };

    QString title;
    QVector<Criterion> criteria; // top to bottom
    QVector<Option> options;     // left to right
    // ratings[c][o] is the rating (-5..+5) of option o for criterion c;
    // cellDescriptions[c][o] its description. Both are criteria x options.
    QVector<QVector<int>> ratings;
    QVector<QVector<QString>> cellDescriptions;

    int rating(int criterion, int option) const { return ratings.at(criterion).at(option); }
};

#endif // DECISIONSNAPSHOT_H
