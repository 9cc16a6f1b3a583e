#ifndef CLIPBOARDTABLE_H
#define CLIPBOARDTABLE_H

#include "decisionsnapshot.h"

#include <QString>

class QMimeData;

// The decision's table for the clipboard, as tab-separated text and as an
// HTML table, so that a paste into a spreadsheet puts one value in each cell.
class ClipboardTable
{
public:
    static QString toTsv(const DecisionSnapshot &decision);
    static QString toHtml(const DecisionSnapshot &decision);
    // Both formats; the caller owns the result (the clipboard takes it over).
    static QMimeData *mimeData(const DecisionSnapshot &decision);
};

#endif // CLIPBOARDTABLE_H
