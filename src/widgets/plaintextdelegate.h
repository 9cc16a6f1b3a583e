#ifndef PLAINTEXTDELEGATE_H
#define PLAINTEXTDELEGATE_H

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Paints one line of plain text per cell, measured once and laid out once
// per text. The style's own item painting lays the text out four or five
// times over to place it, which lists that change with every step of a drag
// feel. Only for cells with text alone (no icon, no check box).
class PlainTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The style's measure, kept for each text and font.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    mutable QHash<QString, QSize> m_sizes;
    mutable QHash<QString, QStaticText> m_texts;
    mutable QHash<QString, int> m_advances;
};

#endif // PLAINTEXTDELEGATE_H
