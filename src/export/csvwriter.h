#ifndef CSVWRITER_H
#define CSVWRITER_H

#include "decisionsnapshot.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QVariant>

// A decision as comma-separated values for spreadsheets (RFC 4180): the
// table, an empty line, then every description that is not empty. UTF-8
// with a byte-order mark, which spreadsheet programs need to read it as UTF-8.
class CsvWriter
{
    Q_DECLARE_TR_FUNCTIONS(CsvWriter)

public:
    static QByteArray toCsv(const DecisionSnapshot &decision);

    // One field: numbers as they are, text protected against formulas and
    // quoted where it holds a comma, a quote or a line break.
    static QString field(const QVariant &value);
};

#endif // CSVWRITER_H
