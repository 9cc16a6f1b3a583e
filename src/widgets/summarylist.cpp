#include "summarylist.h"

#include "plaintextdelegate.h"
#include "tooltiptext.h"

#include <QHeaderView>

SummaryList::SummaryList(const QStringList &headers, QWidget *parent)
    : QTreeWidget(parent)
{
    setHeaderLabels(headers);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::TabFocus);
    setItemDelegate(new PlainTextDelegate(this));
    // A long title loses its middle, not the numbers at the end; the item's
    // tooltip has the whole text.
    setTextElideMode(Qt::ElideMiddle);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void SummaryList::setRowCount(int rows)
{
    while (topLevelItemCount() > rows)
        delete takeTopLevelItem(topLevelItemCount() - 1);
    while (topLevelItemCount() < rows) {
        auto *item = new QTreeWidgetItem(this);
        for (int i = 1; i < columnCount(); ++i)
            item->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void SummaryList::setItemText(QTreeWidgetItem *item, int column, const QString &text, const QString &full)
{
    item->setText(column, text);
    item->setToolTip(column, plainToolTip(full));
}

void SummaryList::fitColumns(int first, bool growOnly, int widest)
{
    for (int i = first; i < columnCount(); ++i) {
        int width = qMax(sizeHintForColumn(i), header()->sectionSizeHint(i));
        if (growOnly)
            width = qMax(width, columnWidth(i));
        if (widest >= 0)
            width = qMin(width, widest);
        if (width != columnWidth(i))
            setColumnWidth(i, width);
    }
}
