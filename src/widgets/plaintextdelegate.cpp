#include "plaintextdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStaticText>
#include <QStyle>
#include <QTextOption>

const QString &PlainTextDelegate::fontKey(const QFont &font) const
{
    // Building the key formats every attribute of the font; comparing two
    // fonts compares a few fields.
    if (m_fontKey.isEmpty() || font != m_keyFont) {
        m_keyFont = font;
        m_fontKey = font.key();
    }
    return m_fontKey;
}

void PlainTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget *widget = item.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // Where the style puts the focus frame, before the text is taken out;
    // finding it lays the text out, so only for the item that has the focus.
    const bool hasFocus = item.state & QStyle::State_HasFocus;
    const QRect focus =
            hasFocus ? style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &item, widget) : QRect();
    const QString text = item.text;
    item.text.clear();
    // The background, as the style paints it, without text or focus frame.
    item.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = item.rect.adjusted(margin, 0, -margin, 0);
    painter->save();
    painter->setClipRect(item.rect);
    painter->setFont(item.font);
    painter->setLayoutDirection(item.direction);
    painter->setPen(item.palette.color(
            group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    // A list repaints the same texts after every edit: each text's width and
    // its laid-out glyphs are kept, so that painting it again shapes nothing.
    const QFontMetrics metrics(item.font);
    const QString &font = fontKey(item.font);
    const QString advanceKey = text + QChar(0) + font;
    auto advance = m_advances.constFind(advanceKey);
    if (advance == m_advances.constEnd()) {
        if (m_advances.size() > 4096)
            m_advances.clear();
        advance = m_advances.insert(advanceKey, metrics.horizontalAdvance(text));
    }
    QString shown = text;
    if (*advance > textRect.width()) {
        // Shortening lays the whole text out again; a list too narrow for
        // its texts would do that for each of them on every paint.
        const QString elidedKey = advanceKey + QChar(0) + QString::number(textRect.width()) + QChar(0) +
                QString::number(int(item.textElideMode));
        auto elided = m_elided.constFind(elidedKey);
        if (elided == m_elided.constEnd()) {
            if (m_elided.size() > 4096)
                m_elided.clear();
            elided = m_elided.insert(elidedKey,
                                     metrics.elidedText(text, item.textElideMode, textRect.width()));
        }
        shown = *elided;
    }
    const Qt::Alignment alignment = QStyle::visualAlignment(item.direction, item.displayAlignment);
    const QString key = shown + QChar(0) + font + QChar(item.direction == Qt::RightToLeft ? 'r' : 'l');
    auto found = m_texts.find(key);
    if (found == m_texts.end()) {
        if (m_texts.size() > 4096)
            m_texts.clear();
        QStaticText staticText(shown);
        staticText.setTextFormat(Qt::PlainText);
        QTextOption option;
        option.setTextDirection(item.direction);
        staticText.setTextOption(option);
        staticText.prepare(QTransform(), item.font);
        found = m_texts.insert(key, staticText);
    }
    // Placed where a single-line drawText() in textRect would put it.
    const QFontMetricsF exact(item.font);
    const qreal width = found->size().width();
    qreal x = 0;
    if (alignment & Qt::AlignRight)
        x = textRect.width() - width;
    else if (alignment & Qt::AlignHCenter)
        x = (textRect.width() - width) / 2;
    const qreal y = (textRect.height() - (exact.ascent() + exact.descent())) / 2;
    painter->drawStaticText(QPointF(textRect.x() + x, textRect.y() + y), *found);
    if (hasFocus) {
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(item);
        frame.rect = focus;
        frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item | QStyle::State_HasFocus;
        frame.backgroundColor = item.palette.color(
                group, item.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, widget);
    }
    painter->restore();
}

QSize PlainTextDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // The size the style gives, kept for each text: lists fitted to their
    // texts after every edit measure the same texts again and again.
    const QString key = item.text + QChar(0) + fontKey(item.font);
    auto found = m_sizes.constFind(key);
    if (found != m_sizes.constEnd())
        return *found;
    if (m_sizes.size() > 4096)
        m_sizes.clear();
    const QWidget *widget = item.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), widget);
    m_sizes.insert(key, size);
    return size;
}
