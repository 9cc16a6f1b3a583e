#ifndef SUMMARYLIST_H
#define SUMMARYLIST_H

#include <QTreeWidget>

// A list of the Analysis dock: rows of plain text, a name in the first
// column that takes the room left and figures after it, nothing to select.
// Its columns are sized once after an update (fitColumns): a header that
// resized them to their contents would measure every row again for each
// changed text, which grows with the square of the rows.
class SummaryList : public QTreeWidget
{
    Q_OBJECT

public:
    SummaryList(const QStringList &headers, QWidget *parent = nullptr);

    // Gives the list exactly rows rows, reusing the items it has; a new
    // row's figures stand at the right.
    void setRowCount(int rows);
    // Sets a cell's text, with full as its tooltip. An item leaves an equal
    // value alone without a repaint.
    static void setItemText(QTreeWidgetItem *item, int column, const QString &text, const QString &full);
    // Sizes the columns from first on to their texts, each at most widest
    // pixels (none when negative). With growOnly they only widen: columns
    // that narrowed and widened with each step of a drag would move the
    // texts and the scroll bar to and fro, and paint the list again each
    // time.
    void fitColumns(int first, bool growOnly, int widest = -1);
};

#endif // SUMMARYLIST_H
