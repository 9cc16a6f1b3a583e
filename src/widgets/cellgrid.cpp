/*
 * Keeps the criteria column, the options row and the rating grid in step while elements come,
 * leave and return. The elements in the table are read straight from the two box layouts, skipping
 * those whose ids are in the removed lists, so layout order is table order. A cell's grid row and
 * column are table ids, and positionsById() turns them into table positions so that removed
 * elements drop out. Taking out and putting back move an element's cells out of or into the other
 * side's rating lists.
 */
#include "cellgrid.h"

#include "criteriaelement.h"
#include "headelement.h"
#include "ratingelement.h"

#include <QBoxLayout>
#include <QGridLayout>

#include <algorithm>

namespace {

// Layout items without a widget, or with a widget of another kind, fail the cast and are skipped;
// removedIds.contains() is a linear search per element.
template<typename Element> QList<Element *> elementsOf(const QLayout *layout, const QList<int> &removedIds)
{
    QList<Element *> elements;
    const int count = layout->count();
    elements.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto *element = qobject_cast<Element *>(layout->itemAt(i)->widget());
        if (element && !removedIds.contains(element->tableId()))
            elements.append(element);
    }
    return elements;
}

// The last element before position in layout that is shown.
template<typename Element> Element *lastShownBefore(const QLayout *layout, int position)
{
    // Clamping lets position be count() to search from the end. An index of -1 from indexOf()
    // starts the loop at -2, so nothing is found and nullptr comes back.
    for (int i = std::min(position, layout->count()) - 1; i >= 0; --i) {
        auto *element = qobject_cast<Element *>(layout->itemAt(i)->widget());
        if (element && !element->isHidden())
            return element;
    }
    return nullptr;
}

// Every id handed out so far is in used, as 0, 1, 2, ...; the next one is
// therefore its size.
int nextTableId(QList<int> &used)
{
    // With used = {0, 1, 2} the new id is 3; this holds only as long as ids are appended here and
    // never removed from used.
    const int id = used.size();
    used.append(id);
    return id;
}

// Table positions by table id; -1 for ids of elements out of the table.
template<typename Element> QVector<int> positionsById(const QList<Element *> &elements, int idCount)
{
    // Each element's id must be below idCount. With criteria ids 0 and 2 in the table and 1 taken
    // out, the result is {0, -1, 1}.
    QVector<int> positions(idCount, -1);
    for (int i = 0; i < elements.size(); ++i)
        positions[elements.at(i)->tableId()] = i;
    return positions;
}

// Takes an element's cells out of the other side's lists, or puts them back
// at the element's own position there.
template<typename Element, typename Other> void takeOutCells(Element *element, const QList<Other *> &others)
{
    // Cell i of the element belongs to other i, because its ratings follow the other side's table
    // order; others must be that side's current table list.
    const QList<RatingElement *> cells = element->ratings();
    Q_ASSERT(cells.size() == others.size());
    for (int i = 0; i < std::min(cells.size(), others.size()); ++i)
        others.at(i)->removeRating(cells.at(i));
}

// position is the element's index in its own table list, which is also the index its cell takes in
// each of the other side's rating lists.
template<typename Element, typename Other>
void putBackCells(Element *element, int position, const QList<Other *> &others)
{
    const QList<RatingElement *> cells = element->ratings();
    Q_ASSERT(cells.size() == others.size());
    for (int i = 0; i < std::min(cells.size(), others.size()); ++i)
        others.at(i)->insertRating(position, cells.at(i));
}

} // namespace

CellGrid::CellGrid(QBoxLayout *column, QBoxLayout *row, QGridLayout *grid, QList<int> &usedCriteriaIds,
                   QList<int> &removedCriteriaIds, QList<int> &usedOptionIds, QList<int> &removedOptionIds)
    : m_column(column)
    , m_row(row)
    , m_grid(grid)
    , usedCriteriaIds(usedCriteriaIds)
    , removedCriteriaIds(removedCriteriaIds)
    , usedOptionIds(usedOptionIds)
    , removedOptionIds(removedOptionIds)
{ }

void CellGrid::append(CriteriaElement *criterion)
{
    m_column->addWidget(criterion);
    criterion->setTableId(nextTableId(usedCriteriaIds));
}

void CellGrid::append(HeadElement *option)
{
    m_row->addWidget(option);
    option->setTableId(nextTableId(usedOptionIds));
}

QList<CriteriaElement *> CellGrid::criteria() const
{
    return elementsOf<CriteriaElement>(m_column, removedCriteriaIds);
}

QList<HeadElement *> CellGrid::options() const
{
    return elementsOf<HeadElement>(m_row, removedOptionIds);
}

bool CellGrid::isTakenOut(const CriteriaElement *criterion) const
{
    return removedCriteriaIds.contains(criterion->tableId());
}

bool CellGrid::isTakenOut(const HeadElement *option) const
{
    return removedOptionIds.contains(option->tableId());
}

void CellGrid::place(RatingElement *cell, int criterionId, int optionId)
{
    m_grid->addWidget(cell, criterionId, optionId);
}

void CellGrid::join(RatingElement *cell, CriteriaElement *criterion, HeadElement *option)
{
    criterion->addRating(cell);
    option->addRating(cell);
}

void CellGrid::takeOut(CriteriaElement *criterion)
{
    // options() gives the options in the table, whose rating lists hold this criterion's cells in
    // the same order.
    takeOutCells(criterion, options());
    removedCriteriaIds.append(criterion->tableId());
}

void CellGrid::takeOut(HeadElement *option)
{
    takeOutCells(option, criteria());
    removedOptionIds.append(option->tableId());
}

void CellGrid::putBack(CriteriaElement *criterion)
{
    // The id leaves the removed list first so that criteria() lists the criterion again; otherwise
    // indexOf() would return -1.
    removedCriteriaIds.removeOne(criterion->tableId());
    putBackCells(criterion, criteria().indexOf(criterion), options());
}

void CellGrid::putBack(HeadElement *option)
{
    removedOptionIds.removeOne(option->tableId());
    putBackCells(option, options().indexOf(option), criteria());
}

QVector<QVector<const RatingElement *>> CellGrid::cells(const QList<CriteriaElement *> &column,
                                                        const QList<HeadElement *> &row) const
{
    // Pairs with no cell in the grid stay nullptr.
    QVector<QVector<const RatingElement *>> cells(column.size(),
                                                  QVector<const RatingElement *>(row.size(), nullptr));
    // The grid holds the cells of elements out of the table too, until they
    // are deleted; their ids map to no position.
    const QVector<int> criterionAt = positionsById(column, usedCriteriaIds.size());
    const QVector<int> optionAt = positionsById(row, usedOptionIds.size());
    // Widgets that are not rating cells leave cell null and are ignored below.
    for (int i = 0; i < m_grid->count(); ++i) {
        const auto *cell = qobject_cast<const RatingElement *>(m_grid->itemAt(i)->widget());
        int gridRow = -1, gridColumn = -1, rowSpan = 0, columnSpan = 0;
        m_grid->getItemPosition(i, &gridRow, &gridColumn, &rowSpan, &columnSpan);
        // Rows or columns past the known ids count as outside the table. With criterionAt = {0,
        // -1, 1}, grid row 2 gives c = 1 and grid row 1 gives -1.
        const int c = gridRow < criterionAt.size() ? criterionAt.at(gridRow) : -1;
        const int o = gridColumn < optionAt.size() ? optionAt.at(gridColumn) : -1;
        if (cell && c >= 0 && o >= 0)
            cells[c][o] = cell;
    }
    return cells;
}

bool CellGrid::positionOf(const RatingElement *cell, int *criterion, int *option) const
{
    // indexOf() takes a non-const widget; it returns -1 when the cell is not in the grid.
    const int index = m_grid->indexOf(const_cast<RatingElement *>(cell));
    if (index < 0)
        return false;
    int gridRow = -1, gridColumn = -1, rowSpan = 0, columnSpan = 0;
    m_grid->getItemPosition(index, &gridRow, &gridColumn, &rowSpan, &columnSpan);
    // Elements out of the table are not listed, so their ids map to no position.
    const int c = positionsById(criteria(), usedCriteriaIds.size()).value(gridRow, -1);
    const int o = positionsById(options(), usedOptionIds.size()).value(gridColumn, -1);
    if (c < 0 || o < 0)
        return false;
    *criterion = c;
    *option = o;
    return true;
}

CriteriaElement *CellGrid::shownCriterionBefore(const CriteriaElement *criterion) const
{
    // For nullptr the search starts after the last element, so the last shown criterion of all is
    // returned.
    const int position =
            criterion ? m_column->indexOf(const_cast<CriteriaElement *>(criterion)) : m_column->count();
    return lastShownBefore<CriteriaElement>(m_column, position);
}

HeadElement *CellGrid::shownOptionBefore(const HeadElement *option) const
{
    const int position = option ? m_row->indexOf(const_cast<HeadElement *>(option)) : m_row->count();
    return lastShownBefore<HeadElement>(m_row, position);
}
