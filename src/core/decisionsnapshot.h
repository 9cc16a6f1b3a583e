#ifndef DECISIONSNAPSHOT_H
#define DECISIONSNAPSHOT_H

#include "defaulttitle.h"

#include <QString>
#include <QVector>

// The name the analysis, the exports and the tools give a criterion or an
// option. A title the program made ("Criateria 3", "Option 1") says nothing,
// and people tend to write the real name into the description instead; until
// the title is changed the description stands beside it: "Option 1 (Riverside
// flat)". A title the person chose is shown alone.
inline QString shownName(const QString &title, const QString &description, DefaultTitle::Kind kind)
{
    if (description.isEmpty() || !DefaultTitle::isDefault(title, kind))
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
    QVector<Option> options; // left to right
    // ratings[c][o] is the rating (-5..+5) of option o for criterion c;
    // cellDescriptions[c][o] its description. Both are criteria x options.
    QVector<QVector<int>> ratings;
    QVector<QVector<QString>> cellDescriptions;

    int rating(int criterion, int option) const { return ratings.at(criterion).at(option); }
};

#endif // DECISIONSNAPSHOT_H
