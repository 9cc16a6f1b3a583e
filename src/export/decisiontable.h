#ifndef DECISIONTABLE_H
#define DECISIONTABLE_H

#include "decisionsnapshot.h"

#include <QCoreApplication>
#include <QVariant>
#include <QVector>

// The decision as the grid that the exports share: a header row (an empty
// corner, "Importance", the option titles), one row per criterion (its title,
// its importance, its ratings) and a last row "Score". Numbers are ints,
// texts are strings.
class DecisionTable
{
    Q_DECLARE_TR_FUNCTIONS(DecisionTable)

public:
    static QVector<QVector<QVariant>> grid(const DecisionSnapshot &decision);

    // Text that a spreadsheet would run as a formula, made plain text with a
    // leading apostrophe; any other text unchanged.
    static QString spreadsheetText(const QString &text);
};

#endif // DECISIONTABLE_H
