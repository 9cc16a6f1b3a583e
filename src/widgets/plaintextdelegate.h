#ifndef PLAINTEXTDELEGATE_H
#define PLAINTEXTDELEGATE_H

#include <QFont>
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

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // The style's measure, kept for each text and font.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The font's key, the part of every cache key that names the font; a
    // list paints all its cells in one font, so the last one is kept.
    const QString &fontKey(const QFont &font) const;

    mutable QFont m_keyFont;
    mutable QString m_fontKey;
    mutable QHash<QString, QSize> m_sizes;
    mutable QHash<QString, QStaticText> m_texts;
    mutable QHash<QString, int> m_advances;
    mutable QHash<QString, QString> m_elided;
};

#endif // PLAINTEXTDELEGATE_H
