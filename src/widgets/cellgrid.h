#ifndef CELLGRID_H
#define CELLGRID_H

#include <QList>
#include <QVector>

class CriteriaElement;
class HeadElement;
class QBoxLayout;
class QGridLayout;
class QWidget;
class RatingElement;

// Where the criteria, options and rating cells of a decision sit, and which
// cell belongs to which criterion and option.
//
// A cell can be reached in three ways, and all three must agree:
// - table order: the criteria column lists the criteria top to bottom and the
//   options row lists the options left to right, in the order of their
//   layouts;
// - the rating lists: a criterion's ratings() holds its cells in the order of
//   the options row, an option's ratings() holds its cells in the order of the
//   criteria column;
// - the grid: the cell of a criterion and an option sits at grid row = the
//   criterion's table id and grid column = the option's table id.
// Table ids are handed out 0, 1, 2, ... per kind in creation order and never
// reused, and elements are only ever appended, so ascending ids are table
// order: the grid lines up with the column and the row, and a cell made for a
// new element goes at the end of every list it joins.
//
// An element taken out of the table (removed, or held out by an undo step)
// stays in its layout, hidden, with its id among the removed ones, until it is
// deleted. Its cells leave the other side's lists at once, so that whatever
// reads the table next sees it without them, but stay in its own list in
// table order, which is what putting it back needs. Its grid line stays empty
// and takes no room.
//
// Everything that adds, takes out or puts back an element or a cell goes
// through here, which keeps the three in step. The id lists are the
// decision's own; this class keeps them.
class CellGrid
{
public:
    CellGrid(QBoxLayout *column, QBoxLayout *row, QGridLayout *grid, QList<int> &usedCriteriaIds,
             QList<int> &removedCriteriaIds, QList<int> &usedOptionIds, QList<int> &removedOptionIds);

    // Appends a new element at the end of its column or row and gives it the
    // next table id of its kind.
    void append(CriteriaElement *criterion);
    void append(HeadElement *option);

    // The elements in the table, in table order.
    QList<CriteriaElement *> criteria() const;
    QList<HeadElement *> options() const;
    bool isTakenOut(const CriteriaElement *criterion) const;
    bool isTakenOut(const HeadElement *option) const;

    // Puts a cell into the grid at the given table ids; it belongs to no
    // criterion or option until join().
    void place(RatingElement *cell, int criterionId, int optionId);
    // Registers a placed cell with its criterion and its option: at the end
    // of both lists, which holds because one of the two is the newest.
    void join(RatingElement *cell, CriteriaElement *criterion, HeadElement *option);

    // Takes an element out of the table or puts it back where it was; undo
    // and redo go back through the states they came from, so the rest of the
    // table is as it was when the element left. Visibility is the caller's.
    void takeOut(CriteriaElement *criterion);
    void takeOut(HeadElement *option);
    void putBack(CriteriaElement *criterion);
    void putBack(HeadElement *option);

    // The cells of the given criteria and options (table order, as criteria()
    // and options() return them): cells[c][o].
    QVector<QVector<const RatingElement *>> cells(const QList<CriteriaElement *> &column,
                                                  const QList<HeadElement *> &row) const;
    // The table positions of the criterion and the option of a cell; false
    // when the cell is not in the table.
    bool positionOf(const RatingElement *cell, int *criterion, int *option) const;

    // For the focus chain, which follows what is shown: the last shown
    // element before the given one, or the last of all for nullptr.
    CriteriaElement *shownCriterionBefore(const CriteriaElement *criterion) const;
    HeadElement *shownOptionBefore(const HeadElement *option) const;

private:
    QBoxLayout *m_column;
    QBoxLayout *m_row;
    QGridLayout *m_grid;
    QList<int> &usedCriteriaIds;
    QList<int> &removedCriteriaIds;
    QList<int> &usedOptionIds;
    QList<int> &removedOptionIds;
};

#endif // CELLGRID_H
