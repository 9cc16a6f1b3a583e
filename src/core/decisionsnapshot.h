#ifndef DECISIONSNAPSHOT_H
#define DECISIONSNAPSHOT_H

#include <QString>
#include <QVector>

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
    };
    struct Option
    {
        QString title;
        QString description;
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
